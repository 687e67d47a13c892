/*
 * Moves a node along a list of points: Start sets up the walk, and each Step spends its distance
 * on as many points as it covers, then reports the end through onFinish.
 */
#include "map/stroll.h"

float Stroll::LengthOf(const std::vector<Vec2>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

void Stroll::Start(Node* node, std::vector<Vec2> way, float unitsPerSecond,
                   std::function<void()> whenThere) {
    walker = node;
    points = std::move(way);
    speed = unitsPerSecond;
    onFinish = std::move(whenThere);
    // A walk may list the spot it starts from, which gives no direction to face.
    const bool startsHere = !points.empty() && Distance(points[0], node->WorldPosition()) < 0.001f;
    HeadFor(startsHere ? 1 : 0);
}

void Stroll::HeadFor(size_t index) {
    next = index;
    if (next < points.size() && onTurn) onTurn(points[next]);
}

void Stroll::Step(float seconds) {
    if (!walker) return;
    float reach = speed * seconds;
    for (; next < points.size(); HeadFor(next + 1)) {
        const Vec2 here = walker->WorldPosition();
        const float distance = Distance(here, points[next]);
        // With points at 2 and 6 and a reach of 3 from 0, the walker lands on 2, then goes 1 of
        // the next 4 units, to 3.
        if (distance > reach) {
            return walker->SetWorldPosition(Lerp(here, points[next], reach / distance));
        }
        walker->SetWorldPosition(points[next]);
        reach -= distance;
    }
    // Stop and the emptying of onFinish come before the call, because the callback may Start the
    // next walk, which a later Stop would cancel.
    Stop();
    if (const auto finished = std::exchange(onFinish, {})) finished();
}
