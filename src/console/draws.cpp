#include "console/draws.h"

#include "console/console.h"

namespace console {

std::int32_t Draws::roll_dice(int count, int sides, int bonus) {
    std::int32_t sum = bonus;
    for (int i = 0; i < count; ++i) sum += roll_die(sides);
    return sum;
}

void Draws::roll_each(int sides, std::span<int> dice) {
    for (int& die : dice) die = roll_die(sides);
}

int ConsoleDraws::random_below(int n) { return con_.random_below(n); }
int ConsoleDraws::roll_die(int n) { return con_.roll_die(n); }
std::int32_t ConsoleDraws::roll_dice(int count, int sides, int bonus) { return con_.roll_dice(count, sides, bonus); }
void ConsoleDraws::roll_each(int sides, std::span<int> dice) {
    for (int& die : dice) die = con_.roll_die(sides);
}

}  // namespace console
