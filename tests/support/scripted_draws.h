// A draw source that hands out scripted results and checks that each draw is
// the one expected (which operation, over what range), so the order of draws
// is under test too.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "draws/draws.h"

namespace test {

struct Draw {
    enum Kind { BELOW, DIE } kind;
    int n;       // random_below(n) or roll_die(n)
    int result;  // what it returns
};

inline Draw below(int n, int result) { return {Draw::BELOW, n, result}; }
inline Draw die(int n, int result) { return {Draw::DIE, n, result}; }
// A run of d10 results.
inline std::vector<Draw> d10s(std::initializer_list<int> results) {
    std::vector<Draw> out;
    for (int r : results) out.push_back(die(10, r));
    return out;
}
// A run of random_below(100) results.
inline std::vector<Draw> b100(std::initializer_list<int> results) {
    std::vector<Draw> out;
    for (int r : results) out.push_back(below(100, r));
    return out;
}
inline std::vector<Draw> operator+(std::vector<Draw> a, const std::vector<Draw>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ScriptedDraws : public draws::Draws {
public:
    explicit ScriptedDraws(const std::vector<Draw>& script) : script_(script.begin(), script.end()) {}

    int random_below(int n) override { return take(Draw::BELOW, n); }
    int roll_die(int n) override { return take(Draw::DIE, n); }
    std::size_t left() const { return script_.size(); }

private:
    int take(Draw::Kind kind, int n) {
        const char* name = kind == Draw::BELOW ? "random_below" : "roll_die";
        if (script_.empty()) {
            ADD_FAILURE() << "unscripted " << name << "(" << n << ")";
            return kind == Draw::BELOW ? 0 : 1;
        }
        Draw d = script_.front();
        script_.pop_front();
        EXPECT_TRUE(d.kind == kind && d.n == n)
            << "drew " << name << "(" << n << ") where the script has "
            << (d.kind == Draw::BELOW ? "random_below" : "roll_die") << "(" << d.n << ")";
        return d.result;
    }

    std::deque<Draw> script_;
};

}  // namespace test
