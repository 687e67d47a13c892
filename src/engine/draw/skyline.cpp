#include "engine/draw/skyline.h"

#include <algorithm>

std::optional<Skyline::Spot> Skyline::Place(int wide, int high) {
    std::optional<Spot> best;
    // Only where the skyline steps can a rectangle sink lower than one column to its left.
    for (size_t first = 0; first < steps.size() && steps[first].x + wide <= width; ++first) {
        // A spot this high is no better than the best, or leaves the page.
        const int bar = std::min(best ? best->y : ceiling, ceiling - high + 1);
        const int x = steps[first].x;
        int y = 0;
        size_t step = first;
        for (; step < steps.size() && steps[step].x < x + wide && steps[step].top < bar; ++step) {
            y = std::max(y, steps[step].top);
        }
        if (step < steps.size() && steps[step].x < x + wide) {
            // No spot from here up to the step that is too high, and above it, is better either.
            first = step;
            continue;
        }
        best = {x, y};
    }
    if (best) Raise(best->x, best->x + wide, best->y + high);
    return best;
}

void Skyline::Raise(int x, int end, int top) {
    const auto after = std::ranges::upper_bound(steps, end, {}, &Step::x);
    const int topAfter = std::prev(after)->top;
    auto at = steps.erase(std::ranges::lower_bound(steps, x, {}, &Step::x), after);
    // Neighbours as high as each other make one step.
    if (end < width && topAfter != top) at = steps.insert(at, {end, topAfter});
    if (at == steps.begin() || std::prev(at)->top != top) steps.insert(at, {x, top});
}
