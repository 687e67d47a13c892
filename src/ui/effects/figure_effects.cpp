/*
 * Plays skeleton figures and puts away effects that have ended. EntryAnimation goes round between
 * idling for a random time and one act; SkeletonGraphicEffectPlay keeps a queue of free copies, to
 * which a copy returns when its effect ends.
 */
#include "ui/effects/figure_effects.h"

#include "base/random.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"

REGISTER_COMPONENT(EntryAnimation);
REGISTER_COMPONENT(SkeletonGraphicEffectPlay);
REGISTER_COMPONENT(BhvParticleAutoHide);

namespace {

constexpr float kShortestIdle = 5;
constexpr float kLongestIdle = 15;

}  // namespace

void EntryAnimation::OnEnable() {
    Skeleton* skeleton = GetNode()->GetInChildren<Skeleton>();
    // The end of an act calls OnEnable again, perhaps after the node was put away, so an inactive
    // one starts no new wait.
    if (!skeleton || !skeleton->Data() || !IsActiveAndEnabled()) return;
    skeleton->Loop(Idle);
    Tweens::Delay(this, Random::Cosmetic().Range(kShortestIdle, kLongestIdle),
                  [this, skeleton] { skeleton->Play(Play, [this] { OnEnable(); }); });
}

void EntryAnimation::OnDisable() {
    Tweens::Kill(this);
}

void SkeletonGraphicEffectPlay::Configure(LayoutAttributes& attributes) {
    attributes.Read("playName", playName);
    effectSke = GetNode()->GetInChildren<Skeleton>();
    // Hiding a figure on this very node would hide the node too, and its clones would land beside
    // it.
    if (!effectSke || effectSke->GetNode() == GetNode()) {
        effectSke = nullptr;
        return attributes.Report("class", "the effect must be a <Skeleton> below this node");
    }
    effectSke->SetActive(false);
    effctQueue.push_back(effectSke);
}

Skeleton* SkeletonGraphicEffectPlay::PlayEffect() {
    if (!effectSke) return nullptr;
    // A clone is made when no copy is free: three calls in quick succession use the pattern and
    // two clones.
    if (effctQueue.empty()) {
        const Node& pattern = *effectSke->GetNode();
        effctQueue.push_back(pattern.CloneLook(pattern.Parent())->Get<Skeleton>());
    }
    Skeleton* copy = effctQueue.front();
    effctQueue.pop_front();
    copy->SetActive(true);
    copy->Play(playName, [this, copy] {
        copy->SetActive(false);
        effctQueue.push_back(copy);
    });
    return copy;
}

void BhvParticleAutoHide::LateUpdate() {
    const Particles* particles = GetNode()->GetInChildren<Particles>();
    if (particles && !particles->IsPlaying()) SetActive(false);
}
