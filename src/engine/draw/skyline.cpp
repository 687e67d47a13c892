#include "engine/draw/skyline.h"

std::optional<Skyline::Spot> Skyline::Place(int width, int height) {
    std::optional<Spot> best;
    for (int x = 0; x + width <= std::ssize(tops); ++x) {
        const bool isStep = x == 0 || tops[x] != tops[x - 1];
        if (!isStep || (best && tops[x] >= best->y)) continue;
        const int y = std::ranges::max(std::span(tops).subspan(x, width));
        if (y + height <= ceiling && (!best || y < best->y)) best = {x, y};
    }
    if (best) std::fill_n(tops.begin() + best->x, width, best->y + height);
    return best;
}
