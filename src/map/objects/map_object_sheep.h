#pragma once

#include "map/objects/map_object.h"
#include "map/stroll.h"

/// Wanders, grazes and dozes near its spot. Every tap puffs it up, until it bursts.
class MapObjectSheep : public MapObject {
public:
    void Update() override;

private:
    void Init() override;
    void EventClicked() override { ScaleToMax(); }

    void RandomAction();
    void ActionMove();
    void ActionEat();
    void ActionNormal();
    void ScaleToMax();
    void ActionBomb();

    Vec2 initPos;
    Stroll moveTween;
    Tween scaleTween;
    int curScaleIndex = 0;
    bool isBomb = false;
};
