/*
 * Dresses an island: each free cell that borders a building gets a cay, one of the island's own
 * decorations or a sea mark, and then boats and gulls are sent across the map, each moved by its
 * own Voyager. All chance drawn here comes from one stream seeded with the island's id, first in
 * FillFreeCells and then in LaunchTraffic. Adding, dropping or reordering a draw therefore shifts
 * the draws that follow it and changes the look of existing islands. Strollers are added by a
 * separate call and handed to the pedestrian manager.
 */
#include "map/scenery/island_scenery.h"

#include "base/random.h"
#include "engine/scene/time.h"
#include "map/map_grid.h"
#include "map/scenery/islet.h"
#include "shell/res_mgr.h"

namespace {

/// Each stands once on every island, so that there is one chance of each present.
constexpr std::string_view kCays[] = {"FishingCay", "CampCay", "PastureCay", "WreckCay"};
constexpr std::string_view kSeaMarks[] = {"Reef", "LeapingFish", "Buoy", "SeaStack", "Whale"};
/// In columns; rows stay true, to keep the boats' channels free.
constexpr float kCellJitter = 0.1f;

/// Boats keep to the channel between the outermost plots and the cays, in rows.
constexpr float kChannel = 0.62f;
/// Traffic appears and vanishes this many columns beyond the buildings.
constexpr float kHorizon = 2.2f;
constexpr float kBoatSpeed = 0.55f;
constexpr float kGullSpeed = 1.7f;

/// Where a stroll over a bridge begins, as a share of the way between the islets.
constexpr float kBridgehead = 0.25f;

/// Crosses the map again and again, fading in and out at the ends of its course.
class Voyager : public Component {
public:
    // The time for the whole crossing: 8 units at speed 0.5 take 16 seconds. The two ends must lie
    // apart, since Update divides by it.
    Voyager(Vec2 from, Vec2 to, float speed, float progress)
        : from(from), to(to), seconds(Distance(from, to) / speed), progress(progress) {}

    void OnCreate() override { GetNode()->SetScale({to.x > from.x ? 1.0f : -1.0f, 1}); }
    void Update() override {
        progress = std::fmod(progress + Time::Delta() / seconds, 1.0f);
        GetNode()->SetWorldPosition(Lerp(from, to, progress));
        // Time to the nearer end over the fade time: on a 20-second crossing, progress 0.05 is 1
        // second in and gives alpha 0.5. The node is thus invisible when fmod throws it back to
        // the start.
        GetNode()->SetAlpha(Clamp01(std::min(progress, 1 - progress) * seconds / kFadeSeconds));
    }

private:
    static constexpr float kFadeSeconds = 2;

    Vec2 from;
    Vec2 to;
    float seconds;
    float progress;
};

/// In the order of the buildings that they lie beside.
std::vector<Vec2> FreeCellsBeside(const std::vector<Vec2>& taken) {
    constexpr Vec2 kAround[] = {{0, 1}, {-1, 0}, {1, -1}, {0, -1}, {1, 0}, {-1, 1}};
    // Starting with the taken cells makes the search below reject them along with the free cells
    // already found. The loop runs over `taken`, not `cells`, which keeps the ring one cell deep.
    std::vector<Vec2> cells = taken;
    for (const Vec2 cell : taken) {
        for (const Vec2 step : kAround) {
            if (std::ranges::count(cells, cell + step) == 0) cells.push_back(cell + step);
        }
    }
    return {cells.begin() + std::ssize(taken), cells.end()};
}

}  // namespace

void IslandScenery::Populate(int islandId, const std::vector<Vec2>& takenCells,
                             const std::vector<std::string_view>& decorations) {
    // The calls to front() below need at least one cell.
    if (takenCells.empty()) return;
    RandomStream chance(islandId);
    FillFreeCells(takenCells, decorations, chance);
    Rect cells{takenCells.front(), takenCells.front()};
    for (const Vec2 cell : takenCells) cells = cells.Including(cell);
    LaunchTraffic(cells, chance);
}

Node* IslandScenery::Place(std::string_view res, Vec2 position) {
    Node* node = ResMgr::GetMapObject(res).Instantiate(GetNode(), false);
    node->SetWorldPosition(position);
    node->SetActive(true);
    return node;
}

void IslandScenery::FillFreeCells(const std::vector<Vec2>& takenCells,
                                  const std::vector<std::string_view>& decorations,
                                  RandomStream& chance) {
    const std::vector<Vec2> cells = FreeCellsBeside(takenCells);
    // Spreads the cays along the list: 10 free cells give spacing 2 and cays at 0, 2, 4 and 6,
    // while 6 cells give spacing 1 and cays at 0 to 3. The minimum of 1 keeps `i % spacing` from
    // dividing by zero.
    const size_t spacing = std::max<size_t>(cells.size() / std::size(kCays), 1);
    const size_t firstCay = chance.Bits() % std::size(kCays);
    size_t nextMark = chance.Bits() % std::size(kSeaMarks);
    size_t nextDecoration = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Vec2 jitter{chance.Range(-kCellJitter, kCellJitter), 0};
        const Vec2 position = MapGrid::Position(cells[i] + jitter);
        // Without the second test, 10 cells would get a fifth cay at index 8.
        if (i % spacing == 0 && i / spacing < std::size(kCays)) {
            const Node* cay = Place(kCays[(firstCay + i / spacing) % std::size(kCays)], position);
            cay->Get<Islet>()->Dress(chance.Range(0, 100));
        } else if (nextDecoration < decorations.size()) {
            Place(decorations[nextDecoration++], position);
        } else {
            const Node* mark = Place(kSeaMarks[nextMark++ % std::size(kSeaMarks)], position);
            // Starts the animation at a random point, so that marks of one kind don't move in
            // step.
            mark->GetInChildren<Skeleton>()->Advance(chance.Range(0.0f, 8.0f));
        }
    }
}

void IslandScenery::LaunchTraffic(const Rect& cells, RandomStream& chance) {
    const auto launch = [&](std::string_view res, Vec2 from, Vec2 to, float speed) {
        // The position given here is provisional, as Voyager sets its own at each Update. A start
        // 0.25 to 0.6 of the way along means that traffic is already well under way when the
        // island appears.
        Place(res, {})->Add<Voyager>(MapGrid::Position(from), MapGrid::Position(to), speed,
                                     chance.Range(0.25f, 0.6f));
    };
    // Buildings in columns 0 to 2 give courses from -2.2 to 4.2.
    const float west = cells.min.x - kHorizon;
    const float east = cells.max.x + kHorizon;
    launch("Dinghy", {west, cells.max.y + kChannel}, {east, cells.max.y + kChannel}, kBoatSpeed);
    launch("Sloop", {east, cells.min.y - kChannel}, {west, cells.min.y - kChannel}, kBoatSpeed);
    launch("Gulls", {west, cells.min.y}, {east, cells.max.y}, kGullSpeed);
    launch("Gulls", {east, cells.min.y + 1}, {west, cells.Center().y - 1}, kGullSpeed * 0.8f);
}

void IslandScenery::AddStrollers(Vec2 oneIslet, Vec2 otherIslet) {
    // Covers the middle half of the way: islets at x 0 and 4 give a path from 1 to 3.
    const std::vector<Vec2> path{Lerp(oneIslet, otherIslet, kBridgehead),
                                 Lerp(otherIslet, oneIslet, kBridgehead)};
    pedestrianMgr.AddPath(path);
    for (const Vec2 end : path) {
        // Both must stand at their ends before StartWalk, which chooses walkers by where they
        // stand.
        pedestrianMgr.AddPedestrian(Place("Pedestrian", end)->Get<MapObjectPedestrian>());
    }
    pedestrianMgr.StartWalk();
}
