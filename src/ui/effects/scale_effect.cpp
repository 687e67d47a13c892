/*
 * Pulses a node's scale with a two-part tween, and picks by kind of prop which icon gets the
 * pulse.
 */
#include "ui/effects/scale_effect.h"

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "rewards/prop_type.h"

ScaleEffect::ScaleEffect(Node* target) : target(target) {}

void ScaleEffect::DoAction() const {
    Node* node = target.Get();
    // An effect made without a target, or whose node has gone, does nothing.
    if (!node) return;
    Tweens::Kill(node);
    Tweens::NewSequence(node)
        .Append(Tweens::Scale(node, kScale, kSeconds))
        .Append(Tweens::Scale(node, 1.0f, kSeconds));
}

void IconScaleEffects::DoIconScaleEffect(PropType propType) const {
    // Asked before the switch, because a predicate decides it and not one enum value.
    if (IsProfileArt(propType)) return playerIconEffect.DoAction();
    switch (propType) {
        case PropType::Coin: return coinEffect.DoAction();
        case PropType::Diamond: return diamondEffect.DoAction();
        case PropType::Rum: return rumEffect.DoAction();
        default: return;
    }
}
