#pragma once

#include "map/objects/map_object.h"
#include "map/stroll.h"

/// Walks up and down one path, and stops for a chat with whoever comes the other way.
class MapObjectPedestrian : public MapObject {
public:
    /// Takes the next of the costumes, which are handed out in turn.
    void InitSkin();
    void SetSkin(int index);
    void Walk(std::vector<Vec2> points, bool reverse);
    bool IsUnderWay() const { return !way.empty(); }
    /// Does nothing during a chat, or shortly after one.
    void Talk(float duration);
    bool IsTalking() const { return isTalking; }
    void Clear();

    void Update() override;

private:
    void WalkOneWay();
    void UpdateDir(Vec2 nextPoint);
    void ShowPose();

    static inline int skinIndex = 0;

    int costume = 0;
    std::vector<Vec2> way;
    Stroll moveTween;
    Tween delayTween;
    bool isTalking = false;
    bool isCanTalking = true;
    /// Towards the viewer.
    bool isForward = true;
};

/// Sends the island's pedestrians on their paths, and lets those who meet have a chat.
class PedestrianMgr {
public:
    void AddPath(std::vector<Vec2> path) { paths.push_back(std::move(path)); }
    void AddPedestrian(MapObjectPedestrian* role) { pedestrians.push_back(role); }
    /// Whoever stands near the end of a path, and is not under way yet, starts along it.
    void StartWalk();
    void Tick(float dt);
    void Clear();

private:
    std::vector<std::vector<Vec2>> paths;
    std::vector<MapObjectPedestrian*> pedestrians;
    float totalTime = 0;
};
