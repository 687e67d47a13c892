#pragma once

#include <functional>
#include <optional>

#include "engine/scene/bound.h"

class SpriteRenderer;
enum class Dir;

/// The six ways in which a bridge can leave an islet.
enum class BridgeDir { Up, Down, Right, Left, RightUp, LeftDown };

/// The bridges that leave a building's islet, and the gates at the bridgeheads. Only the four
/// bridges that run along the grid have gates.
class BuildingShow : public Component {
public:
    using Callback = std::function<void()>;

    /// The bridge to the cell so many columns and rows away, if one can reach it.
    static std::optional<BridgeDir> BridgeTowards(Vec2 cells);
    static Dir GateOf(BridgeDir bridge);

    bool IsShowBridge(BridgeDir bridge) const { return BridgeGo(bridge)->IsActiveSelf(); }
    /// Takes away all others.
    void ShowBridge(std::optional<BridgeDir> bridge);
    /// Lays the bridge piece by piece.
    void ShowBridgeAction(BridgeDir bridge, Callback actionCallBack);

    bool IsShowWallRoot() const { return wallRootGo->IsActiveSelf(); }
    void SetIsShowWallRoot(bool isShow) { wallRootGo->SetActive(isShow); }
    /// Of the four gates, keeps those on these sides.
    void KeepGates(const std::vector<Dir>& sides);
    void ShowWallAction(Callback actionCallBack);

    void OpenDoor(Dir dir) { SetDoorClosed(dir, false); }
    void CloseDoor(Dir dir) { SetDoorClosed(dir, true); }

    void OnCreate() override;

private:
    Node* BridgeGo(BridgeDir bridge) const { return bridges[int(bridge)]; }
    void SetDoorClosed(Dir dir, bool isClosed);
    /// Grows the children of `go`, one after the other.
    void ShowAction(Node* go, Callback callBack);

    Bound<Node> bridges[6]{{this, "bridgeUpGo"},      {this, "bridgeDownGo"},
                           {this, "bridgeRightGo"},   {this, "bridgeLeftGo"},
                           {this, "bridgeRightUpGo"}, {this, "bridgeLeftDownGo"}};
    /// The gates, like their doors, stand in the order of `Dir`.
    Bound<Node> wallRootGo{this, "wallRootGo"};
    Bound<SpriteRenderer> doors[4]{
        {this, "leftDoorSR"}, {this, "rightDoorSR"}, {this, "upDoorSR"}, {this, "downDoorSR"}};
};
