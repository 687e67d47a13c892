#pragma once

#include <functional>
#include <vector>

#include "engine/animation/routine.h"
#include "engine/layout/layout.h"

/// Makes its node appear or leave with an overshooting scale and a fade.
class BhvTweenFadeScale : public Component {
public:
    /// `callback` runs when the scale has arrived.
    void ShowAction(float startScale, float endScale, float scaleDuration, float startAlpha,
                    float endAlpha, float alphaDuration, std::function<void()> callback = {});
    void StopAtions();
};

/// Fades its node in and out. It catches no touches from the moment it starts to fade out.
class UIFade : public Component {
public:
    /// Both answer how long the fade takes.
    float Show() { return FadeTo(true); }
    float Hide() { return FadeTo(false); }

    float duration = 0.4f;

private:
    float FadeTo(bool isShown);
};

/// The cover under which one scene gives way to the next.
class TransitionEffectMgr : public Component {
public:
    static TransitionEffectMgr& Instance();

    /// `callBack` runs when all is covered, `hideCallBack` when the cover has gone again.
    void ShowEnterEffect(std::function<void()> callBack, std::function<void()> hideCallBack = {});
    /// The same for a change that is too heavy for one frame: each step runs in a frame of its
    /// own while all is covered, and the cover waits for the last.
    void ShowEnterEffect(std::vector<std::function<void()>> steps,
                         std::function<void()> hideCallBack = {});
    bool IsShowing() const { return running > 0; }

private:
    Routine RunSteps(std::vector<std::function<void()>> steps, std::function<void()> hideCallBack);
    void Uncover(std::function<void()> hideCallBack);

    Bound<Node> enterEffect{this, "enterEffect"};
    int running = 0;
};
