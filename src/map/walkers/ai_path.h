#pragma once

#include <array>
#include <map>

#include "engine/scene/bound.h"
#include "shell/tools.h"

class BuildingView;

/// Where one can walk on an islet: a door on each of its four sides, and a curve round the building
/// between every two of them. A door stands open for as long as somebody is passing it.
class AIPath : public Component {
public:
    static constexpr Dir kDoors[] = {Dir::Left, Dir::Right, Dir::Up, Dir::Down};

    void Init(int index, int row, int col);
    /// Forgets its neighbours and its view, and shuts its doors.
    void Clear();
    /// Makes the two cells neighbours, if they lie side by side.
    void Connect(AIPath& other);

    void OpenDoor(Dir dir);
    void CloseDoor(Dir dir);
    Vec2 GetOutDoorPos(Dir dir) const;
    Vec2 GetInDoorPos(Dir dir) const;

    AIPath* GetConnectedPath(Dir dir) const;
    bool HasValidConnectedPath(Dir dir) const;
    /// Neighbours are many, but only the islets before and after this one have a bridge to it.
    bool HasBridge(Dir dir) const;
    /// In the world; empty if there is no such curve.
    std::vector<Vec2> GetPath(Dir from, Dir to) const;

    std::string ToString() const;

    void Configure(LayoutAttributes& attributes) override;

    Handle<BuildingView> view;
    int BuildingIndex = 0;
    bool IsUnlocked = false;
    int Row = 0;
    int Col = 0;

private:
    struct Side {
        Handle<AIPath> neighbour;
        int passing = 0;
    };

    Bound<Node> anchors[4]{{this, "leftTf"}, {this, "rightTf"}, {this, "upTf"}, {this, "downTf"}};
    /// In the order of `kDoors`, like the anchors.
    std::array<Side, 4> sides;
    /// Each pair of doors is stored one way round, relative to the cell.
    std::map<std::pair<Dir, Dir>, std::vector<Vec2>> curves;
};
