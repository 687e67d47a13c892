#pragma once

#include <optional>
#include <vector>

/// Finds room on a page for rectangles that come one by one: each sinks as low as it can onto
/// those before it, and of the lowest spots takes the one furthest left.
class Skyline {
public:
    struct Spot {
        int x, y;
    };

    Skyline(int width, int height) : width(width), ceiling(height) {}

    /// None when it fits nowhere.
    std::optional<Spot> Place(int width, int height);
    void Clear() { steps = {{0, 0}}; }

private:
    /// From its column up to the next step's, the page is filled this high. A page holds a few
    /// dozen steps and is some two thousand columns wide, and a busy frame seeks room for a
    /// hundred pictures on each page.
    struct Step {
        int x;
        int top;
    };

    void Raise(int x, int end, int top);

    std::vector<Step> steps{{0, 0}};
    int width;
    int ceiling;
};
