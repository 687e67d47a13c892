#include "engine/draw/skyline.h"

std::optional<Skyline::Spot> Skyline::Place(int width, int height) {
    std::optional<Spot> best;
    for (int x = 0; x + width <= std::ssize(tops);) {
        // Only where the skyline steps can a rectangle sink lower than one column to its left.
        const bool isStep = x == 0 || tops[x] != tops[x - 1];
        // A spot this high is no better than the best, or leaves the page.
        const int bar = std::min(best ? best->y : ceiling, ceiling - height + 1);
        if (!isStep || tops[x] >= bar) {
            ++x;
            continue;
        }
        const auto span = std::span(tops).subspan(x, width);
        const auto blocker = std::ranges::find_if(span, [bar](int top) { return top >= bar; });
        if (blocker != span.end()) {
            // No spot further left than the blocking column, and above it, can be better either.
            x += int(blocker - span.begin()) + 1;
            continue;
        }
        best = {x, std::ranges::max(span)};
        ++x;
    }
    if (best) std::fill_n(tops.begin() + best->x, width, best->y + height);
    return best;
}
