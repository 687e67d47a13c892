/*
 * Lays out one sea as a winding row of islets joined by dotted routes and plays the passage to the
 * island just reached. InitItems places the cells and draws the state before the passage, with the
 * last route still dark and the target grey. StartAction then sends the ship along that route
 * while its dots light up, colours the target and raises its flag. Each cell owns the route to the
 * next islet, so a passage involves the cell left and the cell reached.
 */
#include "islands/stage_map/ui/stage_map_item.h"

#include "config/island_tables.h"
#include "islands/stage_map/stage_map_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(StageMapCellItem);
REGISTER_COMPONENT(MoveShip);
REGISTER_COMPONENT(StageMapItem);

namespace {

/// How many seas and islets have been drawn; a longer voyage starts over with the first.
constexpr int kDrawnSeas = 8;
constexpr int kDrawnIslets = 10;

constexpr float kBeat = 0.2f;
constexpr float kDotSpacing = 30;
/// From the middle of its islet.
constexpr Rect kNamePlate{{-125, -108}, {125, -44}};

/// The first half of the islands runs east along the top, the second half back along the bottom.
Vec2 IsletCenter(int index, int count) {
    constexpr float kHalfWidth = 555;
    constexpr float kRowY = 172;
    constexpr float kSway = 42;
    // With 7 islands a row has 4 places: indices 0 to 3 fill the top from the left, and 4 to 6
    // take columns 3, 2 and 1 below. An odd count leaves the lower left place empty.
    const int perRow = (count + 1) / 2;
    const bool isTop = index < perRow;
    const int column = isTop ? index : 2 * perRow - 1 - index;
    // Four columns lie at -555, -185, 185 and 555. A single column is centred, which also avoids
    // dividing by zero.
    const float x =
        perRow > 1 ? Lerp(-kHalfWidth, kHalfWidth, float(column) / float(perRow - 1)) : 0;
    return {x, (isTop ? kRowY - 16 : -kRowY - 30) + (column % 2 == 0 ? kSway : -kSway)};
}

/// Dots along a bow between two islets, left out where the islets and their names are.
std::vector<Vec2> RouteBetween(Vec2 from, Vec2 to) {
    // The last islet above and the first one below share a column, and the same formula gives them
    // exactly equal x values.
    const bool isTurn = from.x == to.x;
    // This is the control point of a quadratic curve, which passes only halfway to it: the turn
    // swings out by 135 and a normal leg rises by 8.
    const Vec2 bend = (from + to) / 2 + (isTurn ? Vec2{270, 0} : Vec2{0, 16});
    const auto isAshore = [](Vec2 offset) {
        return std::hypot(offset.x / 106, offset.y / 70) < 1 || kNamePlate.Contains(offset);
    };
    std::vector<Vec2> dots;
    for (float t = 0; t <= 1; t += 0.002f) {
        const Vec2 point = Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t);
        if (isAshore(point - from) || isAshore(point - to)) continue;
        // The curve is sampled far more finely than the dots are set, so the distance to the last
        // dot kept gives nearly even gaps at any length of route.
        if (dots.empty() || (point - dots.back()).Length() >= kDotSpacing) dots.push_back(point);
    }
    return dots;
}

void SetLit(const Node& dot, bool isLit) {
    // The dot's first child is its unlit look, so lighting a dot hides that child.
    dot.Child(0)->SetActive(!isLit);
}

}  // namespace

void StageMapCellItem::Init(const IslandCfg& island, int selfIndex, int targetIndex) {
    // Sea 9 uses the pictures of sea 1, and the eleventh islet of a sea those of the first.
    icon->SetSprite(fmt::format("StageMap/Sea{}/islet{}", (island.seaAreaId - 1) % kDrawnSeas + 1,
                                selfIndex % kDrawnIslets + 1));
    // The target counts as ahead too, so it stays grey until the ship arrives. The first islet is
    // never grey, even with a target of -1.
    isAhead = selfIndex > 0 && selfIndex >= targetIndex;
    icon->SetGrey(isAhead);
    textName->SetText(Localization::Get(fmt::format("island_name_{}", island.ID)));
    flag->SetActive(false);
    flagBg->SetActive(false);
    currentTag->SetActive(selfIndex == targetIndex);
    currentTag->SetScale(1);
    for (Node* dot : dots->Children()) {
        dot->SetScale(1);
        // With target 3, the routes from islets 0 and 1 are lit; the one from islet 2 stays dark
        // for the passage to light.
        SetLit(*dot, selfIndex < targetIndex - 1);
    }
}

// An island still ahead says how to get there; the chart has nothing else to tap.
void StageMapCellItem::OnIsletClicked() {
    if (isAhead) TipMgr::Show(Localization::Get("StageMapCellItem_ahead"));
}

void StageMapCellItem::Place(Vec2 center, const std::vector<Vec2>& route) {
    GetNode()->SetLocalPosition(center);
    dotCount = static_cast<int>(route.size());
    // Dots are children of the cell, so the chart's coordinates are made relative to the islet.
    // GetMovePath adds the position back for the ship.
    Layout::Fill<Node>(*dots, route,
                       [center](Node& dot, Vec2 point) { dot.SetLocalPosition(point - center); });
}

std::vector<Vec2> StageMapCellItem::GetMovePath() const {
    std::vector<Vec2> path;
    for (int k = 0; k < dotCount; ++k)
        path.push_back(GetNode()->LocalPosition() + dots->Child(k)->LocalPosition());
    return path;
}

void StageMapCellItem::LightPointEffect(std::function<void()> callBack) {
    const Sequence lighting = Tweens::NewSequence(this);
    for (int k = 0; k < dotCount; ++k) {
        Node* dot = dots->Child(k);
        // The starts are spread evenly: of 10 dots, the sixth begins halfway through the route
        // time.
        const float start = kRouteDelay + kRouteSeconds * float(k) / float(dotCount);
        lighting.InsertCallback(start, [dot] { SetLit(*dot, true); })
            .Insert(start, Tweens::Scale(dot, 0.5f, kBeat))
            .Insert(start + kBeat, Tweens::Scale(dot, 2, kBeat))
            .Insert(start + 2 * kBeat, Tweens::Scale(dot, 1, kBeat));
    }
    // Appending puts the callback after the last dot has finished its three beats. Without any
    // dots it still runs, so the chain goes on.
    lighting.AppendCallback(std::move(callBack));
}

void StageMapCellItem::ShowIconLightEffect(std::function<void()> callBack) {
    icon->SetGrey(false);
    Tweens::Delay(this, 0.5f, std::move(callBack));
}

void StageMapCellItem::ShowFlag() {
    flag->SetActive(true);
    flag->SetScale(0);
    // The tag shrinks for 0.2 seconds, the flag's backing appears at 0.3, and the flag grows past
    // its size and settles by 0.7.
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(currentTag, 0, kBeat))
        .AppendInterval(0.1f)
        .AppendCallback([this] { flagBg->SetActive(true); })
        .Append(Tweens::Scale(flag, 1.2f, kBeat))
        .Append(Tweens::Scale(flag, 1, kBeat));
}

void StageMapCellItem::Clear() {
    Tweens::Kill(this);
}

void MoveShip::Move(std::vector<Vec2> path, float delay, float duration) {
    // A direction needs two points; with fewer, the ship stays as it is.
    if (path.size() < 2) return;
    Node* ship = GetNode();
    SetActive(true);
    ship->SetAlpha(1);
    ship->SetScale({path.back().x > path.front().x ? 1.0f : -1.0f, 1});
    ship->SetLocalPosition(path.front());
    // The ship already stands on the first point, so the path to follow starts with the second.
    path.erase(path.begin());
    Tweens::NewSequence(this)
        .AppendInterval(delay)
        .Append(Tweens::Path(ship, std::move(path), duration).SetEase(Ease::InOutSine))
        .Append(Tweens::Fade(ship, 0, 2 * kBeat))
        .AppendCallback([this] { SetActive(false); });
}

void MoveShip::HideShip() {
    Tweens::Kill(this);
    SetActive(false);
}

void StageMapItem::InitItems(int targetIndex, int seaAreaId) {
    // The running animations are stopped through the old list of cells, so this has to come before
    // the list is emptied.
    Clear();
    cellItems.clear();
    const auto islands = StageMapMgr::GetIslandCfgsBySeaAreaId(seaAreaId);
    const int count = static_cast<int>(islands.size());
    Layout::Fill<StageMapCellItem>(
        *cellRoot, islands, [&](StageMapCellItem& cell, const IslandCfg* island, int index) {
            const Vec2 center = IsletCenter(index, count);
            // The last islet has no successor and gets an empty route.
            cell.Place(center, index + 1 < count
                                   ? RouteBetween(center, IsletCenter(index + 1, count))
                                   : std::vector<Vec2>{});
            // Place has to come first, because Init sets the scale and light of the dots that
            // Place lays out.
            cell.Init(*island, index, targetIndex);
            cellItems.push_back(&cell);
        });
}

void StageMapItem::StartAction(int targetIndex) {
    // A stage that is on no chart arrives as -1 and plays nothing.
    if (targetIndex < 0 || targetIndex >= std::ssize(cellItems)) return;
    StageMapCellItem* reached = cellItems[targetIndex];
    // Nothing on this chart leads to its first islet, so only the flag is shown.
    if (targetIndex == 0) return reached->ShowFlag();

    StageMapCellItem* left = cellItems[targetIndex - 1];
    // The ship sets off with the first dot and takes two beats longer than the dots' starts are
    // spread over, so it arrives as the last ones light up.
    moveShip->Move(left->GetMovePath(), StageMapCellItem::kRouteDelay,
                   StageMapCellItem::kRouteSeconds + 2 * kBeat);
    // Each stage starts when the one before has finished: the dots, then the islet's colour, then
    // the flag.
    left->LightPointEffect(
        [reached] { reached->ShowIconLightEffect([reached] { reached->ShowFlag(); }); });
}

void StageMapItem::Clear() {
    for (StageMapCellItem* cell : cellItems) cell->Clear();
    moveShip->HideShip();
}
