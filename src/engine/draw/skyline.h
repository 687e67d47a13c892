#pragma once

#include <optional>
#include <vector>

/// Finds room on a page for rectangles that come one by one: each sinks as low as it can onto
/// those before it.
class Skyline {
public:
    struct Spot {
        int x, y;
    };

    Skyline(int width, int height) : tops(size_t(width)), ceiling(height) {}

    /// None when it fits nowhere.
    std::optional<Spot> Place(int width, int height);
    void Clear() { tops.assign(tops.size(), 0); }

private:
    /// How high each column is filled.
    std::vector<int> tops;
    int ceiling;
};
