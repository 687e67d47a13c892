/*
 * Runs fades on single nodes and the covered change of scene. A transition fades the cover in,
 * runs its steps as a coroutine, holds, and fades out again. Transitions may overlap and share one
 * cover, so running counts those under way.
 */
#include "ui/effects/fades.h"

#include "engine/animation/routine.h"
#include "engine/animation/tween.h"
#include "ui/overlay.h"

REGISTER_COMPONENT(BhvTweenFadeScale);
REGISTER_COMPONENT(UIFade);
REGISTER_COMPONENT(TransitionEffectMgr);

namespace {

constexpr float kCoverInSeconds = 0.8f;
constexpr float kCoverHoldSeconds = 0.5f;
constexpr float kCoverOutSeconds = 0.5f;

}  // namespace

void BhvTweenFadeScale::ShowAction(float startScale, float endScale, float scaleDuration,
                                   float startAlpha, float endAlpha, float alphaDuration,
                                   std::function<void()> callback) {
    StopAtions();
    Node* node = GetNode();
    node->SetScale(startScale);
    node->SetAlpha(startAlpha);
    const Sequence action = Tweens::NewSequence(this);
    action.Append(Tweens::Scale(node, endScale, scaleDuration).SetEase(Ease::OutBack));
    // Appended before the fade is inserted, so it marks the end of the scale: with a scale of 0.3
    // and a fade of 0.5 seconds it runs at 0.3.
    if (callback) action.AppendCallback(std::move(callback));
    action.Insert(0, Tweens::Fade(node, endAlpha, alphaDuration));
}

void BhvTweenFadeScale::StopAtions() {
    Tweens::Kill(this);
}

float UIFade::FadeTo(bool isShown) {
    GetNode()->SetTouchable(isShown);
    Tweens::Kill(this);
    // Sets no starting alpha, so a fade turned round midway goes on from where it stands.
    Tweens::NewSequence(this).Append(Tweens::Fade(GetNode(), isShown ? 1 : 0, duration));
    return duration;
}

TransitionEffectMgr& TransitionEffectMgr::Instance() {
    return Overlay<TransitionEffectMgr>("UI/Common/Transition");
}

void TransitionEffectMgr::ShowEnterEffect(std::function<void()> callBack,
                                          std::function<void()> hideCallBack) {
    std::vector<std::function<void()>> steps;
    // An empty function would throw when called, so it is left out and the cover simply comes and
    // goes.
    if (callBack) steps.push_back(std::move(callBack));
    ShowEnterEffect(std::move(steps), std::move(hideCallBack));
}

void TransitionEffectMgr::ShowEnterEffect(std::vector<std::function<void()>> steps,
                                          std::function<void()> hideCallBack) {
    Node* cover = enterEffect;
    cover->SetActive(true);
    ++running;
    Tweens::NewSequence(this)
        .Append(Tweens::Fade(cover, 1, kCoverInSeconds))
        .AppendCallback([this, steps = std::move(steps), hideCallBack]() mutable {
            Routines::Start(this, RunSteps(std::move(steps), std::move(hideCallBack)));
        });
}

// The parameters are taken by value, since the coroutine must own them across its waits. Three
// steps take two waits, and an empty list goes straight to Uncover.
Routine TransitionEffectMgr::RunSteps(std::vector<std::function<void()>> steps,
                                      std::function<void()> hideCallBack) {
    for (size_t step = 0; step < steps.size(); ++step) {
        if (step > 0) co_await Wait::NextFrame();
        steps[step]();
    }
    Uncover(std::move(hideCallBack));
}

void TransitionEffectMgr::Uncover(std::function<void()> hideCallBack) {
    Node* cover = enterEffect;
    Tweens::NewSequence(this)
        .AppendInterval(kCoverHoldSeconds)
        .Append(Tweens::Fade(cover, 0, kCoverOutSeconds))
        .OnComplete([this, cover, hideCallBack] {
            // Runs before the count falls: if it starts a transition, running goes from 1 to 2 and
            // back to 1, and the cover stays.
            if (hideCallBack) hideCallBack();
            // A transition that has begun meanwhile still needs the cover.
            if (--running == 0) cover->SetActive(false);
        });
}
