#pragma once

#include "ui/ui_page.h"

struct IslandCfg;

/// One island on the chart, and the dotted route from it to the next.
class StageMapCellItem : public Component {
public:
    static constexpr float kRouteDelay = 1;
    static constexpr float kRouteSeconds = 1;

    /// Draws the island at `selfIndex` as it looks just before the player reaches `targetIndex`.
    void Init(const IslandCfg& island, int selfIndex, int targetIndex);
    /// Both in the chart's space.
    void Place(Vec2 center, const std::vector<Vec2>& route);
    /// The route's dots, in the chart's space.
    std::vector<Vec2> GetMovePath() const;
    void LightPointEffect(std::function<void()> callBack);
    void ShowIconLightEffect(std::function<void()> callBack);
    void ShowFlag();
    void Clear();

private:
    HANDLER(OnIsletClicked);

    Bound<Image> icon{this, "islet"};
    Bound<Node> flag{this, "flag"};
    Bound<Node> flagBg{this, "flagBg"};
    Bound<Node> currentTag{this, "currentTag"};
    Bound<Text> textName{this, "textIslandName"};
    Bound<Node> dots{this, "dots"};
    int dotCount = 0;
    bool isAhead = false;
};

/// The player's ship, seen on the chart only while it is under way.
class MoveShip : public Component {
public:
    void Move(std::vector<Vec2> path, float delay, float duration);
    void HideShip();
};

/// The islands of one sea, strung on a route that crosses the chart and comes back.
class StageMapItem : public Component {
public:
    void InitItems(int targetIndex, int seaAreaId);
    /// Lights the route to the island and raises its flag. A sea's first island has no route.
    void StartAction(int targetIndex);
    void Clear();

private:
    Bound<Node> cellRoot{this, "cells"};
    Bound<MoveShip> moveShip{this, "moveShip"};
    std::vector<StageMapCellItem*> cellItems;
};
