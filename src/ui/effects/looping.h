#pragma once

#include "engine/animation/tween.h"
#include "engine/layout/layout.h"

// Endless animations that a layout puts on a node, with no code of the page's.

/// One endless tween, made when the component starts.
class LoopingBehaviour : public Component {
public:
    /// Makes the tween unless it exists.
    void Init();
    void Pause();
    void Play();
    /// Lets the tween go, so that nothing rewrites the node until the next `Play` starts afresh.
    /// A paused tween still sets its value on every frame.
    void Stop() { tween.Kill(); }

    void Configure(LayoutAttributes& attributes) override;
    void OnStart() override { Init(); }
    void OnDestroy() override { tween.Kill(); }

    float duration = 0.5f;

protected:
    virtual Tween MakeTween() = 0;
    static Tween PingPong(const Tween& oneWay);

private:
    Tween tween;
};

class BhvScalePingPong : public LoopingBehaviour {
public:
    /// A single bounce, from whatever scale: up to `scaleBig`, down to `scaleMin`, and to rest.
    static void ScalePingPongOnce(Node* scaleGo, float scaleBig, float scaleMin, float scaleNormal,
                                  float time, std::function<void()> callBack = {});
    static void ScaleJellyEffect(Node* scaleGo, float scaleBig = 1.1f, float scaleMin = 0.9f,
                                 float scaleNormal = 1, float time = 0.15f) {
        ScalePingPongOnce(scaleGo, scaleBig, scaleMin, scaleNormal, time);
    }

    void Reset() { GetNode()->SetScale(initScale); }
    /// Bounces while `isPlaying`; otherwise stops at rest, so a paused button is not left swollen.
    void SetPlaying(bool isPlaying) {
        if (isPlaying) {
            Play();
        } else {
            Stop();
            Reset();
        }
    }

    void Configure(LayoutAttributes& attributes) override;
    void OnCreate() override { Init(); }

    Vec2 toValue;

private:
    Tween MakeTween() override;

    Vec2 initScale{1, 1};
};

class BhvFadePingPong : public LoopingBehaviour {
public:
    float Alpha() const { return GetNode()->Alpha(); }
    void SetAlpha(float value) { GetNode()->SetAlpha(value); }

    void Configure(LayoutAttributes& attributes) override;

    /// A layout gives it as `toAlpha`.
    float alpha = 0;

private:
    Tween MakeTween() override { return PingPong(Tweens::Fade(GetNode(), alpha, duration)); }
};

class BhvColorPingPong : public LoopingBehaviour {
public:
    void Configure(LayoutAttributes& attributes) override;

    Color toColor;

private:
    Tween MakeTween() override;
};

class BhvMovePingPong : public LoopingBehaviour {
public:
    void Configure(LayoutAttributes& attributes) override;
    /// How far it has swayed from where it started, towards `offset`.
    Vec2 Swayed() const { return offset * reached; }

    Vec2 offset;

private:
    Tween MakeTween() override;

    float reached = 0;
};

class BhvRotation : public LoopingBehaviour {
public:
    BhvRotation() { duration = 10; }

    void InitTween() { Init(); }
    void Reset() { GetNode()->SetRotation(0); }

private:
    Tween MakeTween() override;
};

/// Blinks the node that the layout names as `target`, or else its own first child.
class BhvActivePingPong : public LoopingBehaviour {
public:
    void Configure(LayoutAttributes& attributes) override;

    float interval = 0.1f;
    Handle<Node> targetGo;

private:
    Tween MakeTween() override;
};

/// A star that twinkles here and there within `radius` of its place.
class BhvStarEffect : public LoopingBehaviour {
public:
    void Configure(LayoutAttributes& attributes) override;

    float radius = 5;

private:
    Tween MakeTween() override;
};

/// Swells and shrinks between `little` and `big`.
class BreathEffect : public Component {
public:
    void Breath(float delay = 0);

    void Configure(LayoutAttributes& attributes) override;
    void OnStart() override;

    float big = 1.2f;
    float little = 1;
    float during = 0.5f;
    bool isAutoBreath = true;
};

/// Turns its node by `speed` degrees every frame.
class Rotate : public Component {
public:
    void Configure(LayoutAttributes& attributes) override { attributes.Read("speed", speed); }
    void Update() override;

    float speed = 1;
};
