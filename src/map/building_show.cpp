/*
 * Spaces the planks of an islet's bridges once in `OnCreate`; later calls switch bridges and gates
 * on or off, or grow their pieces from nothing. `BridgeDir` serves as the shared index, so the
 * course table and the `bridges` array must keep its order. `Dir` does the same for gates and
 * doors, shifted by one.
 */
#include "map/building_show.h"

#include "base/log.h"
#include "engine/draw/image.h"
#include "engine/layout/layout.h"
#include "map/map_grid.h"
#include "shell/tools.h"

REGISTER_COMPONENT(BuildingShow);

namespace {

struct BridgeCourse {
    /// Columns and rows to the other islet.
    Vec2 cells;
    /// The share of the way, in its middle, that the planks cover.
    float span;
    Dir gate;
};

// `BridgeTowards` turns a row's position into the enum: cells (1, 0) match row 2, `Right`, while
// (2, 0) match no row and give no bridge.
constexpr BridgeCourse kBridgeCourses[] = {
    {{0, -1}, 0.32f, Dir::Up},   {{0, 1}, 0.32f, Dir::Down},  {{1, 0}, 0.32f, Dir::Right},
    {{-1, 0}, 0.32f, Dir::Left}, {{1, -1}, 0.44f, Dir::None}, {{-1, 1}, 0.44f, Dir::None}};

constexpr float kPieceGrowSeconds = 0.2f;
constexpr float kPieceInterval = 0.1f;

}  // namespace

std::optional<BridgeDir> BuildingShow::BridgeTowards(Vec2 cells) {
    const auto* course = std::ranges::find(kBridgeCourses, cells, &BridgeCourse::cells);
    if (course == std::end(kBridgeCourses)) return std::nullopt;
    return BridgeDir(course - kBridgeCourses);
}

Dir BuildingShow::GateOf(BridgeDir bridge) {
    return kBridgeCourses[int(bridge)].gate;
}

void BuildingShow::OnCreate() {
    for (size_t i = 0; i < std::size(bridges); ++i) {
        const BridgeCourse& course = kBridgeCourses[i];
        const Vec2 way = MapGrid::Offset(course.cells);
        for (Node* piece : bridges[i]->Children()) {
            const float along =
                (float(piece->SiblingIndex()) + 0.5f) / float(bridges[i]->ChildCount());
            // With four planks and a span of 0.32, `along` runs from 0.125 to 0.875, which puts
            // the planks between 0.38 and 0.62 of the way.
            piece->SetLocalPosition(way * (0.5f + (along - 0.5f) * course.span));
            piece->Add<DepthSorted>();
        }
    }
}

void BuildingShow::ShowBridge(std::optional<BridgeDir> bridge) {
    for (size_t i = 0; i < std::size(bridges); ++i) bridges[i]->SetActive(BridgeDir(i) == bridge);
}

void BuildingShow::ShowBridgeAction(BridgeDir bridge, Callback actionCallBack) {
    BridgeGo(bridge)->SetActive(true);
    ShowAction(BridgeGo(bridge), std::move(actionCallBack));
}

void BuildingShow::KeepGates(const std::vector<Dir>& sides) {
    for (Node* gate : wallRootGo->Children()) {
        // The first gate stands for direction 1, so the `Dir::None` of a diagonal bridge keeps no
        // gate.
        gate->SetActive(std::ranges::count(sides, Dir(gate->SiblingIndex() + 1)) > 0);
    }
}

void BuildingShow::ShowWallAction(Callback actionCallBack) {
    SetIsShowWallRoot(true);
    const std::vector<Node*> gates = wallRootGo->Children();
    // The gates grow side by side in separate sequences; only the last one carries the callback,
    // so that it runs once.
    for (Node* gate : gates) ShowAction(gate, gate == gates.back() ? actionCallBack : Callback{});
}

void BuildingShow::ShowAction(Node* go, Callback callBack) {
    const Sequence growth = Tweens::NewSequence(this);
    for (Node* piece : go->Children()) {
        piece->SetScale(0);
        // Neighbours overlap, as each starts 0.1 s after the one before and takes 0.2 s: five
        // pieces need 0.4 + 0.2 = 0.6 s.
        growth.Insert(float(piece->SiblingIndex()) * kPieceInterval,
                      Tweens::Scale(piece, 1, kPieceGrowSeconds));
    }
    if (callBack) growth.AppendCallback(std::move(callBack));
}

void BuildingShow::SetDoorClosed(Dir dir, bool isClosed) {
    if (dir == Dir::None) return Log::Error("方向输入错误");
    doors[int(dir) - 1]->SetEnabled(isClosed);
}
