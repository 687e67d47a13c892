#pragma once

#include "base/enum_names.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/layout/handler.h"
#include "engine/scene/bound.h"

class Text;

/// The names are the groups of the speech texts.
NAMED_ENUM(MapObjectType, None, Fish, Fire, Chat, Tree, Skeleton, Sheep, Pedestrian);

/// A speech bubble that pops up for a few seconds.
class MapObectDialog : public Component {
public:
    void Show(const std::string& desc);
    void Hide();

private:
    Bound<Node> contentGo{this, "contentGo"};
    Bound<Text> textDesc{this, "textDesc"};
    Tween delay;
};

/// Something on the map that answers a tap. Most say a line; the fisherman and the camp fire may,
/// once, have a small present.
class MapObject : public Component {
public:
    void Configure(LayoutAttributes& attributes) override;
    void OnCreate() override { Init(); }

protected:
    virtual void Init() {}
    virtual void EventClicked() {}

    Bound<Skeleton> skeletonAnimation{this, "skeletonAnimation", Binding::Optional};

private:
    HANDLER(OnObjectClicked);

    void LogClickEvent() const;
    void TriggerReward();
    void ShowDesc();
    std::string GetRandomDesc() const;

    Bound<MapObectDialog> dialog{this, "dialog", Binding::Optional};
    MapObjectType objectType = MapObjectType::None;
    bool isCanReward = true;
};

/// Loops one clip, and plays another once when tapped.
class MapObjectChangeAnimasion : public MapObject {
public:
    void Configure(LayoutAttributes& attributes) override;

private:
    void Init() override;
    void EventClicked() override;

    std::string normalName;
    std::string playName;
    bool isNormal = true;
};

/// Lands a fish every ten seconds or so, or when tapped.
class MapObjectFish : public MapObject {
private:
    void Init() override { Fishing(); }
    void EventClicked() override { Fishing(); }
    void Fishing();

    bool isFishing = false;
    Tween dealyTween;
};

class MapObjectTree : public MapObject {
public:
    /// Becomes one of these kinds, which are clips of its skeleton.
    void Grow(const std::vector<std::string>& names);

private:
    void Init() override { Grow({"huangshu", "lvshu", "songshu", "yezishu"}); }
};

/// Lets any plant swell and sink, out of step with its neighbours.
class TreeBreath : public Component {
public:
    void Breath(float delay);

    void Configure(LayoutAttributes& attributes) override;
    void OnStart() override;

private:
    float big = 1.04f;
    float little = 1;
    float during = 1;
    bool isAutoBreath = true;
    Tween tween;
};
