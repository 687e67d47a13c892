#pragma once

#include <functional>
#include <limits>

#include "engine/animation/tween.h"
#include "engine/layout/layout.h"

class CardSkill;
class Image;
class Skeleton;
class Text;

// The small things that come and go in a fight. Each plays itself, and hides when it is done.

/// Shows a hidden child of `pool` in front of the others, or a new copy of the first one. A pool
/// that has grown to its limit gives its oldest child instead.
Node& TakeIdleChild(Node& pool, int limit);
void HideChildren(Node& pool);

template <class Effect>
Effect& TakeIdle(Node& pool, int limit = std::numeric_limits<int>::max()) {
    return *TakeIdleChild(pool, limit).Get<Effect>();
}

class Bullet : public Component {
public:
    void SetBulletSpite(const Sprite* sp);
    /// Between two points of the world, on the playback's clock.
    void Fly(Vec2 from, Vec2 to, float time);

private:
    Bound<Image> bulletSp{this, "bulletSp"};
};

/// A number or a word that rises from a fighter. It takes its time at any playback speed.
class BattleTip : public Component {
public:
    void Show(const std::string& tip, Color color, Color outline);
    void Show();
    void OnDisable() override { rise.Kill(); }

private:
    Bound<Text> damageText{this, "damageText"};
    Tween rise;
};

/// The badge over a captain who uses a skill. The skill strikes as the badge fades.
class ReleaseSkillEffect : public Component {
public:
    void Show(const CardSkill& skill, std::function<void()> showEffect);
    void AddShowEffect(std::function<void()> showEffect);

private:
    void PlayAnimation();

    Bound<Node> rootTf{this, "rootTf"};
    Bound<Image> skillFrame{this, "skillFrame"};
    Bound<Image> skillIcon{this, "skillIcon"};
    std::vector<std::function<void()>> OnShowEffect;
};

/// What a skill looks like on the one it reaches.
class SkeletonEffect : public Component {
public:
    /// An effect or a clip that is missing is logged, and the fight goes on without it.
    void Show(const std::string& resPath, const std::string& animationName);

private:
    Bound<Skeleton> skeletonAnimation{this, "effectFigure"};
};

/// A bar of hit points, with a pale trail that shows what was just lost.
class HpBar : public Component {
public:
    void SetShare(float share);
    /// Without any trail.
    void Reset(float share);
    void LateUpdate() override;

private:
    Bound<Image> hpProgressImg{this, "hpProgressImg"};
    Bound<Image> hpProgressAnimImg{this, "hpProgressAnimImg"};
    Tween refill;
};
