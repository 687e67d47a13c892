/*
 * Holds one islet's walking map: the curves between its doors, the links to neighbouring islets,
 * and a count of the walkers in each door. Init must come before Connect, which compares rows and
 * columns, and Connect before HasBridge can find a way across. Agents ask for paths and door
 * positions in world coordinates, and report their passage through OpenDoor and CloseDoor.
 */
#include "map/walkers/ai_path.h"

#include <sstream>

#include "base/log.h"
#include "engine/layout/layout.h"
#include "islands/building/building.h"
#include "map/building_view.h"

REGISTER_COMPONENT(AIPath);

namespace {

struct CurveName {
    const char* attribute;
    Dir from;
    Dir to;
};

// Each pair of the four doors appears once, in one direction; GetPath turns the curve round for
// the other.
constexpr CurveName kCurveNames[] = {
    {"leftBottom", Dir::Left, Dir::Down}, {"leftTop", Dir::Left, Dir::Up},
    {"leftRight", Dir::Left, Dir::Right}, {"topBottom", Dir::Up, Dir::Down},
    {"topRight", Dir::Up, Dir::Right},    {"bottomRight", Dir::Down, Dir::Right}};

/// From each door's anchor to the spot just inside it.
constexpr Vec2 kDoorSteps[] = {{0.7f, 0}, {-0.8f, 0}, {0, -0.6f}, {0, 0.7f}};

bool IsDoor(Dir dir) {
    if (dir == Dir::None) Log::Error("方向输入错误");
    return dir != Dir::None;
}

size_t IndexOf(Dir door) {
    // Doors count from 1, and None has no slot, so callers must rule it out first.
    return size_t(door) - 1;
}

}  // namespace

void AIPath::Configure(LayoutAttributes& attributes) {
    for (const auto& [name, from, to] : kCurveNames) {
        // "x,y x,y ..."
        std::istringstream text(attributes.Get<std::string>(name, {}));
        char comma = 0;
        // The text "1,2 3,4" gives the points (1, 2) and (3, 4). An absent attribute leaves that
        // pair of doors without a curve.
        for (Vec2 point; text >> point.x >> comma >> point.y;) curves[{from, to}].push_back(point);
    }
}

void AIPath::Init(int index, int row, int col) {
    BuildingIndex = index;
    Row = row;
    Col = col;
}

void AIPath::Clear() {
    // Doors are closed while the view is still held, since it is the only way to reach them.
    for (const Dir door : kDoors) {
        if (view) view->GetBuildingShow()->CloseDoor(door);
    }
    sides = {};
    view.Reset();
    // Neighbours keep their links to this path, and this flag makes HasValidConnectedPath turn it
    // down.
    IsUnlocked = false;
}

void AIPath::Connect(AIPath& other) {
    const auto bridge =
        BuildingShow::BridgeTowards({float(other.Col - Col), float(other.Row - Row)});
    const Dir side = bridge ? BuildingShow::GateOf(*bridge) : Dir::None;
    if (side == Dir::None) return;
    // Links both ways, so one call for each pair is enough.
    sides[IndexOf(side)].neighbour = &other;
    other.sides[IndexOf(Tools::Inversed(side))].neighbour = this;
}

void AIPath::OpenDoor(Dir dir) {
    if (!IsDoor(dir)) return;
    // The first walker in opens the door and the last one out closes it: for two walkers the count
    // goes 1, 2, 1, 0. It runs even without a view, so each OpenDoor needs its CloseDoor.
    if (++sides[IndexOf(dir)].passing == 1 && view) view->GetBuildingShow()->OpenDoor(dir);
}

void AIPath::CloseDoor(Dir dir) {
    if (!IsDoor(dir)) return;
    if (--sides[IndexOf(dir)].passing == 0 && view) view->GetBuildingShow()->CloseDoor(dir);
}

Vec2 AIPath::GetOutDoorPos(Dir dir) const {
    return (IsDoor(dir) ? anchors[IndexOf(dir)].Get() : GetNode())->WorldPosition();
}

Vec2 AIPath::GetInDoorPos(Dir dir) const {
    // For None, GetOutDoorPos has already logged the error and fallen back on the node's own
    // position, so no step is added.
    return GetOutDoorPos(dir) + (dir != Dir::None ? kDoorSteps[IndexOf(dir)] : Vec2{});
}

AIPath* AIPath::GetConnectedPath(Dir dir) const {
    return IsDoor(dir) ? sides[IndexOf(dir)].neighbour.Get() : nullptr;
}

bool AIPath::HasValidConnectedPath(Dir dir) const {
    const AIPath* neighbour = GetConnectedPath(dir);
    return neighbour && neighbour->IsUnlocked;
}

bool AIPath::HasBridge(Dir dir) const {
    // HasValidConnectedPath must come first, as it rules out the null neighbour that the last term
    // would dereference.
    return HasValidConnectedPath(dir) && view && view->IsBridgedTo(*GetConnectedPath(dir)->view);
}

std::vector<Vec2> AIPath::GetPath(Dir from, Dir to) const {
    const bool isReversed = !curves.contains({from, to});
    const auto curve = isReversed ? curves.find({to, from}) : curves.find({from, to});
    // Also reached when both doors are the same, as no curve joins a door to itself.
    if (curve == curves.end()) {
        Log::Error("路径查找错误=>{} {} {}", GetNode()->Path(), int(from), int(to));
        return {};
    }
    std::vector<Vec2> points = curve->second;
    // Shifts a copy, so the stored points stay relative to the node. With the node at (10, 5), a
    // curve (-1, 0), (1, 0) becomes (9, 5), (11, 5), or the same points in reverse when asked for
    // the other way.
    for (Vec2& point : points) point += GetNode()->WorldPosition();
    if (isReversed) std::ranges::reverse(points);
    return points;
}

std::string AIPath::ToString() const {
    return fmt::format("AIPath=>BuildingType={}|Row:{} Col:{}|BuildingIndex={}|IsUnlocked={}",
                       view ? view->GetdataBuilding()->GetId() : 0, Row, Col, BuildingIndex,
                       IsUnlocked);
}
