#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

/// A walk through points of the world, in straight lines at an even speed. Only `Step` moves it.
class Stroll {
public:
    static float LengthOf(const std::vector<Vec2>& points);

    /// From where the walker stands; replaces the walk under way.
    void Start(Node* walker, std::vector<Vec2> points, float speed, std::function<void()> onFinish);
    void Step(float seconds);
    void Stop() { walker.Reset(); }

    /// Hears of each point as the walker sets off for it.
    std::function<void(Vec2 nextPoint)> onTurn;

private:
    void HeadFor(size_t index);

    Handle<Node> walker;
    std::vector<Vec2> points;
    size_t next = 0;
    float speed = 0;
    std::function<void()> onFinish;
};
