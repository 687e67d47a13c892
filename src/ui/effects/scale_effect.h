#pragma once

#include "base/owner.h"

class Node;
enum class PropType;

/// The short pulse with which an icon or a button takes in what has flown to it: up to 1.3 and
/// back, a tenth of a second each way. A pulse during a pulse starts another from where the first
/// had got to, so a swarm of arrivals keeps the icon swelling without its growing for good.
class ScaleEffect {
public:
    static constexpr float kScale = 1.3f;
    static constexpr float kSeconds = 0.1f;

    ScaleEffect() = default;
    explicit ScaleEffect(Node* target);

    void DoAction() const;

private:
    Handle<Node> target;
};

/// The pulses of a top bar: its coin, diamond and rum icons and the player's portrait, each taking
/// the props that fly to it. Every other kind of prop lands elsewhere and pulses nothing here.
struct IconScaleEffects {
    ScaleEffect coinEffect, diamondEffect, rumEffect, playerIconEffect;

    void DoIconScaleEffect(PropType propType) const;
};
