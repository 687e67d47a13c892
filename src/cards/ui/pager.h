#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/animation/tween.h"

/// Leafs through a list: the dialog slides out at one side and comes back, changed, from the other.
class Pager {
public:
    /// `step` is 1 or -1. The list wraps round, and is entered at its end if it lacks `current`.
    template <class T, class Show>
    void Turn(Node& content, const std::vector<T>& items, const T& current, int step, Show show) {
        const int count = std::ssize(items);
        if (count == 0 || slide.IsActive()) return;
        int index = std::ranges::find(items, current) - items.begin();
        if (index == count && step > 0) index = -1;
        Slide(content, step, [show, next = items[(index + step + count) % count]] { show(next); });
    }
    /// Drops a turn that is under way.
    void Stop(Node& content);

private:
    void Slide(Node& content, int step, std::function<void()> whileAway);

    Tween slide;
};
