#pragma once

#include "engine/layout/layout.h"

/// Turns its node by `speed` degrees every frame.
class Rotate : public Component {
public:
    void Configure(LayoutAttributes& attributes) override { attributes.Read("speed", speed); }
    void Update() override {
        GetNode()->SetRotation(std::fmod(GetNode()->Rotation() + speed, 360.0f));
    }

    float speed = 1;
};
