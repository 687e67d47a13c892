/*
 * Switches a plot between its looks and runs the effects that go with them. Commands and unlock
 * timers are recorded as they start, so that one reset can put the actors back and cancel what is
 * pending; going to the locked state triggers it. An unlock shows the site, pops the decorations
 * up one by one, then plays the burst and hands over to the caller's callback. The burst and
 * upgrade effects are held apart from the recorded commands, so pausing and resetting pass them
 * by.
 */
#include "map/animation/building_animation.h"

#include "engine/layout/layout.h"
#include "map/animation/scene_extra.h"
#include "shell/audio_mgr.h"
#include "shell/sound_define.h"

REGISTER_COMPONENT(BuildingAnimation);

namespace {

constexpr float kDecorationPopSeconds = 0.5f;
/// The finished building takes the place of the site while the burst is at its thickest.
constexpr float kRevealDelay = 0.5f;
constexpr float kUpgradeEffectSpeed = 1.5f;

}  // namespace

void BuildingAnimation::Configure(LayoutAttributes& attributes) {
    attributes.Read("allTime", allTime);
    attributes.Read("buildingId", buildingId);
    // PopDecorations pairs entry i with child i and shrinks the pieces to 0, so the sizes are
    // taken beforehand and the children must keep their order.
    for (const Node* piece : decoratorGroupTf->Children()) {
        decorationScales.push_back(piece->Scale());
    }
}

void BuildingAnimation::OnCreate() {
    selectSr->SetActive(false);
}

void BuildingAnimation::SwitchAnimationState(BuildingAnimationState state) {
    using enum BuildingAnimationState;
    animationState = state;
    // The state is recorded even without these optional nodes, but the reset below is then
    // skipped, so a subclass lacking them has to call ReInit itself.
    if (!objNoraml || !objLock || !objUnlocking) return;
    objNoraml->SetActive(state == Noraml);
    objLock->SetActive(state == Lock);
    objUnlocking->SetActive(state == UnLocking);
    // None leaves the decorations as they were.
    if (state != None) decoratorGroupTf->SetActive(state != Lock);
    if (state == Lock) ReInit();
}

void BuildingAnimation::ReInit() {
    SetExtrasMoving(true);
    // Last to first, so that the oldest command on each actor has the final word.
    const CommandList recorded = std::exchange(commands, {});
    // A door moved from 0 to 3 and then from 3 to 5 goes back to 3 and then to 0; the other way
    // round it would end at 3.
    for (const auto& command : recorded | std::views::reverse) command->ReInit();
    undoCommands.clear();
    // This is what cancels an unlock's callback, during the building time as well as during the
    // burst.
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
}

void BuildingAnimation::Pause() {
    for (const auto& command : commands) command->Pause();
    SetExtrasMoving(false);
}

void BuildingAnimation::Resume() {
    // The commands come last, since they know an actor's speed better.
    SetExtrasMoving(true);
    for (const auto& command : commands) command->Resume();
}

void BuildingAnimation::SetExtrasMoving(bool moving) {
    if (!objNoraml) return;
    for (SceneExtra* extra : objNoraml->GetAllInChildren<SceneExtra>()) extra->SetMoving(moving);
}

// With the default allTime the callback comes after 3 s, or after 3.5 s if there is an effect to
// cover the change. The state stays UnLocking until the callback, or someone else, switches it.
void BuildingAnimation::UnLockAnima(Then callBack) {
    // Calling an empty std::function throws, so the timers get one that does nothing.
    if (!callBack) callBack = [] {};
    SwitchAnimationState(BuildingAnimationState::UnLocking);
    tweens.push_back(Tweens::Delay(this, allTime, [this, callBack] {
        if (!finishedEffect) return callBack();
        PlayFinishedEffect();
        tweens.push_back(Tweens::Delay(this, kRevealDelay, callBack));
    }));
    PopDecorations();
}

void BuildingAnimation::PopDecorations() {
    const int count = int(decorationScales.size());
    for (int i = 0; i < count; ++i) {
        Node* piece = decoratorGroupTf->Child(i);
        piece->SetScale(0);
        // Starts are spread evenly over allTime: 6 pieces in 3 s start at 0, 0.5 and so on up to
        // 2.5, and the last is full size at 3.
        Tweens::Scale(piece, decorationScales[i], kDecorationPopSeconds)
            .SetDelay(allTime / float(count) * float(i))
            .SetEase(Ease::OutBack);
    }
}

void BuildingAnimation::PlayFinishedEffect() {
    AudioMgr::PlaySound(SoundDefine::BuildingUnlocked);
    unlockEffect = PlayEffect(std::to_string(buildingId), 1);
}

void BuildingAnimation::ShowUpgradeEffect() {
    upgradeEffect = PlayEffect(fmt::format("{}sj", buildingId), kUpgradeEffectSpeed);
}

// Notify ties the hiding of the effect to the command's lifetime, so callers keep the returned
// pointer in a member. Null means that the layout has no effect.
std::shared_ptr<ICommand> BuildingAnimation::PlayEffect(const std::string& clip, float timeScale) {
    if (!finishedEffect) return nullptr;
    finishedEffect->SetActive(true);
    const auto effect = std::make_shared<SkeletonAnimaCommand>(
        finishedEffect, clip, false, [this] { finishedEffect->SetActive(false); });
    effect->SetTimeScale(timeScale);
    effect->Execute();
    return effect;
}

void BuildingAnimation::ShowLookAtEffect() {
    SpriteRenderer* ring = selectSr;
    ring->SetActive(true);
    // Both the fade and the old sequence have to go, or a second call would have its ring hidden
    // by the first one's last step.
    Tweens::Kill(ring);
    showSeq.Kill();
    Tweens::Fade(ring, 1, 0.1f);
    ring->GetNode()->SetScale(0);
    showSeq = Tweens::NewSequence(this)
                  .Append(Tweens::Scale(ring->GetNode(), 1, 0.3f))
                  .AppendInterval(1)
                  .Append(Tweens::Fade(ring, 0, 1))
                  .AppendCallback([ring] { ring->SetActive(false); });
}

int BuildingAnimation::GetRendererOrderByName(const std::string& strName,
                                              int addSortingOrder) const {
    // An unknown name counts as 0 here, whereas GetDefaultSortingOrder throws. With 2 added on
    // layer 100, a name registered at 5 gives 107 and an unknown one 102.
    const auto own = defaultSortingOrder.find(strName);
    return addSortingOrder + (own != defaultSortingOrder.end() ? own->second : 0) +
           buildingSortingLayer;
}
