#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/widgets/signal.h"

class PlatformClick;

/// What the map's two readers of fingers, taps and the camera, agree on.
struct InputUtils {
    /// A finger that travels this far, in pixels squared, is no longer tapping.
    static constexpr float ClickTheadholdSqr = 100;
};

/// Hands the touches that miss the interface to the `PlatformClick` under the finger, and tells of
/// taps and long presses on empty ground. Sits on the camera.
class PlatformRaycast : public Component {
public:
    static bool IsTouchGameScene(const Touch& touch) { return !Input::IsOverUI(touch); }

    void Update() override;

    /// With the place in the world.
    static inline Signal<Vec2> OnClickEmpty;
    /// True in every frame of a long press, and false when any press on empty ground ends.
    static inline Signal<bool> OnPressEmptyDelayCall;

private:
    static constexpr float pressDelayTime = 0.3f;

    void Press(const Touch& touch);
    void Release(const Touch& touch);
    Vec2 WorldPointOf(const Touch& touch) const;

    Handle<PlatformClick> target;
    /// None unless the press began on the map, so that no other release counts as a tap.
    std::optional<Vec2> beginPos;
    bool isPress = false;
    float pressTime = 0;
};
