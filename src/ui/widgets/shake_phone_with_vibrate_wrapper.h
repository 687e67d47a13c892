#pragma once

#include "engine/layout/layout.h"

/// Reports a shake: a rise of the accelerometer by more than `Distance` within one frame.
class ShakePhoneWithVibrateWrapper : public Component {
public:
    void Init(std::function<void()> shakeListener, float shakeSensitive);
    void Shake();

    float Distance() const { return distance; }
    void SetDistance(float value) { distance = Clamp01(value); }

    void Update() override { Shake(); }

private:
    std::function<void()> shakeAction;
    float distance = 0.75f;
    float old_y = 0;
};
