/*
 * Turns the words after a look keyword into a Condition, a pair of closures that measure the
 * running game anew on every call. ReadLookCondition picks a branch by `kind`, takes the arguments
 * off `words` straight away and stores them in the closures, which therefore never touch the Words
 * again. Kinds that name a node and a wanted value go through IsWithin; the others ask the camera,
 * the views in the world and on the canvas, or the conquest's field. An unknown kind yields
 * nullopt with no word taken.
 */
#include "drive/script/looks.h"

#include "base/strings.h"
#include "drive/failure.h"
#include "drive/script/record_path.h"
#include "drive/sight.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/image.h"
#include "engine/layout/layout.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "map/building_info_view.h"
#include "map/building_view.h"
#include "map/camera/camera_keep_clear.h"
#include "modes/conquest/ui/conquest_scene.h"
#include "shell/game.h"

namespace {

// An absolute margin, not a share: zoom, scale, fill and each colour channel may be off by this
// much in their own units.
constexpr float kFigureTolerance = 0.01f;
constexpr float kPixelTolerance = 3;

/// Holds while the selector's node is shown and `gap` measures no more than the tolerance on it.
Condition IsWithin(float tolerance, const std::string& selector,
                   const std::function<float(const Node&)>& gap) {
    // Both closures copy their arguments, because they outlive this call. The node is looked up on
    // every look, since it may appear or go away between two of them.
    return {[=] {
                const Node* node = Sight::FindNode(selector);
                // A gap of INFINITY, which `fill` and `color` give when the node lacks the
                // component, is above any tolerance, so the condition does not hold.
                return node && std::abs(gap(*node)) <= tolerance;
            },
            [=] {
                const Node* node = Sight::FindNode(selector);
                // The gap keeps its sign here: a scale of 0.5 where 1 is wanted reads "off by
                // -0.5".
                return node ? fmt::format("it is off by {}", gap(*node)) : "it is not shown";
            }};
}

Color ColorNamed(const std::string& name) {
    // Only a leading '#' is tried as digits. If they do not parse, the whole name, '#' included,
    // is looked up in the theme.
    const std::optional<Color> digits = name.starts_with('#') ? Color::Parse(name) : std::nullopt;
    return digits ? *digits : Theme::GetColor(name);
}

// The largest gap among red, green and blue, so one channel that is 0.02 off fails a tolerance of
// 0.01. Alpha is left out: a half-faded graphic still matches its colour.
float Difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Motion means live particles or a skeleton that plays a clip at a time scale above zero. Other
// graphics never count, so a plain image that slides across the screen is not moving by this test.
bool IsMoving(const Node& node) {
    return std::ranges::any_of(node.GetAllInChildren<Graphic>(), [](const Graphic* graphic) {
        if (!graphic->GetNode()->IsActiveInHierarchy()) return false;
        if (const auto* particles = dynamic_cast<const Particles*>(graphic)) {
            return particles->Count() > 0;
        }
        const auto* figure = dynamic_cast<const Skeleton*>(graphic);
        return figure && figure->TimeScale() > 0 && !figure->CurrentClip().empty();
    });
}

/// What the conquest's field holds, which is painted rather than made of nodes: the player's tanks
/// on the roads, or the enemy's troops in its castles and on the roads. None outside a level.
std::optional<int> ConquestCount(const std::string& what) {
    conquest::GameMgr* game = conquest::GameMgr::Instance();
    const conquest::Battlefield* field = game ? game->Field() : nullptr;
    if (!field) return std::nullopt;
    // The enemy's number is the field's own counter, while the player's tanks are counted one by
    // one. Any word but "enemies" means tanks here; ReadLookCondition has already refused other
    // words.
    if (what == "enemies") return field->otherCount;
    return static_cast<int>(std::ranges::count_if(field->Tanks(), [](const conquest::Tank& tank) {
        return tank.isActive && tank.ownState == conquest::OwnState::Our;
    }));
}

/// The buildings' plates and build buttons on the screen that a fixed panel covers, even in part:
/// "Forge's plate under HomeBottomPage/...". A sign off the screen is covered by nothing.
std::vector<std::string> CoveredSigns() {
    const Rect screen{{}, Scene::ScreenSize()};
    std::vector<std::pair<std::string, Rect>> panels;
    for (const CameraKeepClear* panel : Scene::Canvas()->GetAllInChildren<CameraKeepClear>()) {
        // Clipped to the screen, so a panel that has partly slid out covers signs only with the
        // part still in view.
        const Rect rect = panel->GetNode()->ScreenRect().Intersection(screen);
        if (panel->GetNode()->IsActiveInHierarchy() && !rect.IsEmpty())
            panels.emplace_back(panel->GetNode()->Path(), rect);
    }
    std::vector<std::string> covered;
    for (const BuildingInfoView* view : Scene::World()->GetAllInChildren<BuildingInfoView>()) {
        if (!view->GetNode()->IsActiveInHierarchy() || !view->IsSignShown()) continue;
        const Rect sign = view->SignOnScreen().Intersection(screen);
        if (sign.IsEmpty()) continue;
        const auto building = Game::buildingMgr->GetBuildingByIndex(view->GetBuildingIndex(), true);
        if (!building) continue;
        // A sign under two panels is listed twice, once with each panel's path.
        for (const auto& [path, panel] : panels) {
            if (!sign.Overlaps(panel)) continue;
            covered.push_back(fmt::format("{}'s {} under {}", building->GetName(),
                                          building->IsLocked() ? "build button" : "plate", path));
        }
    }
    return covered;
}

/// Where the middles of the islets of the buildings lie on the screen.
std::vector<Vec2> IsletsOnScreen() {
    std::vector<Vec2> places;
    for (const BuildingView* view : Scene::World()->GetAllInChildren<BuildingView>()) {
        if (view->GetNode()->IsActiveInHierarchy())
            places.push_back(view->GetNode()->ScreenPosition());
    }
    return places;
}

// Only the middle counts: an islet whose edge alone reaches into the screen is not shown.
bool IsAnIsletShown() {
    const Rect screen{{}, Scene::ScreenSize()};
    return std::ranges::any_of(IsletsOnScreen(),
                               [&](Vec2 place) { return screen.Contains(place); });
}

}  // namespace

std::optional<Condition> ReadLookCondition(const std::string& kind, Words& words) {
    if (kind == "zoom") {
        const auto zoom = [] { return Camera::Main()->OrthographicSize(); };
        // `wanted` is read once, while the closure is built; the zoom is measured on each look.
        return Condition{
            [=, wanted = words.Number()] { return std::abs(zoom() - wanted) <= kFigureTolerance; },
            [=] { return fmt::format("it is {}", zoom()); }};
    }
    if (kind == "signs") {
        if (!words.Accept("clear")) throw Failure("write \"signs clear\"");
        // The description gathers the signs again, so it names those covered at the moment of the
        // failure.
        return Condition{[] { return CoveredSigns().empty(); },
                         [] { return Join(CoveredSigns(), "; "); }};
    }
    if (kind == "island") {
        if (!words.Accept("shown")) throw Failure("write \"island shown\"");
        return Condition{IsAnIsletShown, [] {
                             const Vec2 camera = Camera::Main()->GetNode()->WorldPosition();
                             return fmt::format(
                                 "no islet's middle is on the screen; the camera "
                                 "stands at {} {}, its size {}",
                                 camera.x, camera.y, Camera::Main()->OrthographicSize());
                         }};
    }
    if (kind == "conquest") {
        const std::string what = words.Next();
        if (what != "tanks" && what != "enemies") {
            throw Failure("the conquest counts \"tanks\" or \"enemies\", not \"{}\"", what);
        }
        // Taken as it stands; Compare is what refuses an unknown comparison, once there is a count
        // to compare.
        const std::string comparison = words.Next();
        const Json wanted = Json(words.Number());
        return Condition{[=] {
                             const std::optional<int> count = ConquestCount(what);
                             // Outside a level nothing holds, not even "!=", because there is no
                             // count to compare.
                             return count && Compare(Json(*count), comparison, wanted);
                         },
                         [=] {
                             const std::optional<int> count = ConquestCount(what);
                             return count ? fmt::format("{} is {}", what, *count)
                                          : "no level is being played";
                         }};
    }
    if (kind == "moving") {
        return Condition{[selector = words.Next()] {
                             const Node* node = Sight::FindNode(selector);
                             return node && IsMoving(*node);
                         },
                         Sight::Summary};
    }
    if (kind == "place") {
        // The selector needs a statement of its own. The lambda below takes the next words while
        // the arguments of IsWithin are evaluated, and C++ leaves the order of arguments open. The
        // same goes for `scale`, `fill` and `color`.
        const std::string selector = words.Next();
        return IsWithin(kPixelTolerance, selector, [wanted = words.Point()](const Node& node) {
            // A distance, so the tolerance is a circle around the point: 2 across and 2 up is
            // about 2.8 and holds, 3 across and 1 up is about 3.2 and does not.
            return Distance(node.ScreenRect().Center(), wanted);
        });
    }
    if (kind == "scale") {
        const std::string selector = words.Next();
        return IsWithin(kFigureTolerance, selector, [wanted = words.Number()](const Node& node) {
            // Only the vertical scale is compared, so a node mirrored or stretched sideways fits
            // all the same.
            return node.Scale().y - wanted;
        });
    }
    if (kind == "fill") {
        const std::string selector = words.Next();
        return IsWithin(kFigureTolerance, selector, [wanted = words.Number()](const Node& node) {
            const Image* image = node.Get<Image>();
            return image ? image->FillAmount() - wanted : INFINITY;
        });
    }
    if (kind == "color") {
        const std::string selector = words.Next();
        // The colour's name is resolved here, once, and not on each look.
        return IsWithin(kFigureTolerance, selector,
                        [wanted = ColorNamed(words.Next())](const Node& node) {
                            const Graphic* graphic = node.Get<Graphic>();
                            return graphic ? Difference(graphic->GetColor(), wanted) : INFINITY;
                        });
    }
    return std::nullopt;
}
