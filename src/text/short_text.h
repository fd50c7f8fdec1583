// A short text made on the stack, for the pieces of a line that are built
// before they are written: a score's box, a signed bonus, a number.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace text {

class ShortText {
public:
    static constexpr std::size_t CAPACITY = 40;

    ShortText() = default;
    explicit ShortText(std::string_view text) { *this << text; }

    // Appends, as far as the capacity takes it.
    ShortText& operator<<(std::string_view text) {
        const std::size_t n = std::min(text.size(), CAPACITY - size_);
        std::memcpy(data_ + size_, text.data(), n);
        size_ += n;
        return *this;
    }
    ShortText& operator<<(char c) { return *this << std::string_view(&c, 1); }
    // A whole number in decimal, at least `width` characters with the sign
    // and leading zeros after it, as printf's %0*ld gives it.
    ShortText& number(long value, int width = 0) {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        const char* first = digits;
        if (value < 0) {
            *this << '-';
            ++first;
        }
        for (auto n = static_cast<int>(end - digits); n < width; ++n) *this << '0';
        return *this << std::string_view(first, static_cast<std::size_t>(end - first));
    }
    ShortText& operator<<(long value) { return number(value); }
    ShortText& operator<<(int value) { return number(value); }

    std::string_view view() const { return {data_, size_}; }
    operator std::string_view() const { return view(); }
    friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }

private:
    char data_[CAPACITY];
    std::size_t size_ = 0;
};

}  // namespace text
