// The key decoder under any bytes from the terminal. The input is a byte of
// settings (UTF-8 or not, a resize code in the stream) and the stream: each
// byte as it came, except that 0xFF and the byte after it stand for a curses
// key code (256 and up, or the resize). The stream is decoded key press by
// key press as the curses terminal does, with what curses' own function-key
// table makes of the key codes. Every input read ends up in a key, in a
// swallowed sequence or given back to be read again; each key press takes at
// least one input, so the stream always ends; a key is a PC key the program
// can take (or the swallowed mark); only inputs of the key press itself go
// back, last read first; and no read waits without a time limit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/curses_keys.h"
#include "platform/key_decoder.h"

namespace fuzz {

namespace key_decoder_detail {

constexpr int RESIZE = 0x19A;  // where curses puts KEY_RESIZE

class StreamInput : public platform::KeyInput {
public:
    explicit StreamInput(std::vector<int> inputs) : inputs_(std::move(inputs)) {}

    int next(int timeout_ms) override {
        require(timeout_ms >= 0, "a sequence waited without a time limit");
        int input = platform::NO_INPUT;
        if (!back_.empty()) {
            input = back_.back();
            back_.pop_back();
        } else if (pos_ < inputs_.size()) {
            input = inputs_[pos_++];
        }
        if (input != platform::NO_INPUT) read_.push_back(input);
        return input;
    }

    // As curses gives back: the last input given back is read first, so
    // inputs go back in the reverse order they were read.
    void unread(int input) override {
        require(input != platform::NO_INPUT, "no input given back");
        require(!read_.empty() && read_.back() == input, "given back an input that is not the last one read");
        read_.pop_back();
        back_.push_back(input);
    }

    // Inputs taken for good so far.
    std::size_t consumed() const { return pos_ - back_.size(); }
    bool done() const { return consumed() >= inputs_.size(); }
    // The first input of a key press: what it may give back starts here.
    int first() {
        read_.clear();
        return next(0);
    }

private:
    std::vector<int> inputs_;
    std::vector<int> back_;
    std::vector<int> read_;  // read during this key press and not given back
    std::size_t pos_ = 0;
};

inline bool takeable(const platform::RawKey& key) {
    if (key == platform::SWALLOWED_KEY) return true;
    if (key.scan != 0) return key.ascii == 0;  // an extended key: scan code alone
    return true;                               // a character key
}

}  // namespace key_decoder_detail

inline std::optional<std::string> key_decoder_target(const std::uint8_t* data, std::size_t size) {
    using namespace key_decoder_detail;
    ByteReader in(data, size);
    return fault_of([&] {
        const std::uint8_t settings = in.take();
        platform::KeyDecoding how;
        how.utf8 = (settings & 0x01) == 0;
        how.sequence_ms = 50;
        how.resize_code = (settings & 0x02) ? RESIZE : platform::NO_INPUT;
        how.function_key = [](int code) { return platform::curses_function_key(code); };

        std::vector<int> inputs;
        while (!in.empty()) {
            std::uint8_t b = in.take();
            if (b == 0xFF && !in.empty()) {
                std::uint8_t code = in.take();
                inputs.push_back(code == 0xFF ? RESIZE : platform::FIRST_KEY_CODE + code);
            } else {
                inputs.push_back(b);
            }
        }

        StreamInput stream(inputs);
        std::size_t presses = 0;
        while (!stream.done()) {
            const std::size_t before = stream.consumed();
            const int first = stream.first();
            require(first != platform::NO_INPUT, "nothing to read before the end of the stream");
            // The curses terminal handles the resize itself, before decoding.
            if (first == RESIZE && how.resize_code == RESIZE) continue;
            const platform::RawKey key = platform::decode_key(first, stream, how);
            require(stream.consumed() > before, "a key press took no input");
            require(takeable(key), "a key the program cannot take");
            require(++presses <= inputs.size(), "more key presses than inputs");
        }
        require(stream.consumed() == inputs.size(), "inputs left unread");
    });
}

}  // namespace fuzz
