#include "base/strings.h"
#include "config/localization.h"
#include "drive/sight.h"
#include "drive/tutorial.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "map/building_info_view.h"
#include "map/camera/camera_keep_clear.h"
#include "map/input/platform_click.h"
#include "shell/game.h"
#include "ui/ui_page.h"

namespace {

/// In the layout's units: a rounded corner may hang this far over the edge of the screen.
constexpr float kEdgeTolerance = 4;

/// In the layout's units: how far a glyph may reach past a clipping edge, as antialiasing does,
/// unseen.
constexpr float kClipTolerance = 2;

/// The layout's units are drawn larger on a larger window, and so is what they forgive: in screen
/// pixels, a tolerance that held at 1920x1080 flagged at 3840x2160 what it let pass there.
float OnScreen(float layoutUnits) {
    return layoutUnits * Scene::Canvas()->Scale().y;
}

/// A word such as "shop_title", or a key that was never translated.
bool LooksLikeKey(const std::string& word) {
    const auto isKeyCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (word.empty() || word.starts_with("Hero_")) return false;
    return std::ranges::all_of(word, isKeyCharacter) && word.find('_') != word.npos &&
           std::isalpha(static_cast<unsigned char>(word.front()));
}

bool HasRawKey(const std::string& text) {
    const auto isCamelCase = [&text] {
        return text.find(' ') == text.npos && text.size() > 1 &&
               std::any_of(text.begin() + 1, text.end(),
                           [](unsigned char c) { return !std::islower(c); });
    };
    return text.find("{0") != text.npos || text.find("{1") != text.npos ||
           (Localization::Exists(text) && Localization::Get(text) != text && isCamelCase()) ||
           std::ranges::any_of(Split(ReplaceAll(text, "\n", " "), ' '), LooksLikeKey);
}

void FindTextFlaws(std::vector<std::string>& flaws) {
    for (const auto& [source, text, rect] : Sight::Texts()) {
        const auto report = [&](std::string_view flaw) {
            flaws.push_back(fmt::format("{}: \"{}\" {}", source->GetNode()->Path(), text, flaw));
        };
        // Plain texts are what players wrote.
        if (source->Style().rich && HasRawKey(text)) report("shows a raw key or placeholder");
        if (const std::string missing = source->MissingGlyphs(); !missing.empty()) {
            report("has no glyph for " + missing);
        }
        if (source->Overflows()) {
            const Vec2 box = source->GetNode()->Size(), needed = source->InkRect().Size();
            report(fmt::format("leaves its box: needs {:.0f}x{:.0f}, has {:.0f}x{:.0f}", needed.x,
                               needed.y, box.x, box.y));
        }
    }
}

/// The nearest list within `clipper` whose scrolling content carries `node`, which is then meant to
/// pass the clipper's edge: a list may lie in a mask of its own shape.
const ScrollView* ScrollingList(const Node& clipper, const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        const auto* view = above->Get<ScrollView>();
        if (view && view->Content() && node.IsInside(view->Content())) return view;
        if (above == &clipper) break;
    }
    return nullptr;
}

/// A row of a list may be scrolled partly out of view; but not past an edge that the list cannot
/// scroll beyond, and not when the row, or a box within it, stands wholly in view and still has its
/// words cut, for then they have left it. What does not scroll, such as a list's empty state or a
/// masked label, must never be cut at all.
bool IsCutBy(const Node& clipper, const Node& node, const Rect& ink) {
    const Rect window = clipper.ScreenRect().Grown(OnScreen(kClipTolerance));
    if (window.Contains(ink)) return false;
    const ScrollView* list = ScrollingList(clipper, node);
    if (!list) return true;
    for (const int axis : {0, 1}) {
        const bool isCut = ink.min[axis] < window.min[axis] || ink.max[axis] > window.max[axis];
        if (isCut && list->MaxOffset()[axis] <= 0) return true;
    }
    for (const Node* box = &node; box != list->Content(); box = box->Parent()) {
        if (window.Contains(box->ScreenRect())) return true;
    }
    return false;
}

void FindClippedTexts(std::vector<std::string>& flaws) {
    for (const auto& [source, text, rect] : Sight::Texts()) {
        const Node& node = *source->GetNode();
        const Rect ink = node.LocalToScreen().Apply(source->InkRect());
        for (const Node* clipper = node.Parent(); clipper; clipper = clipper->Parent()) {
            if (clipper->Clips() && IsCutBy(*clipper, node, ink)) {
                flaws.push_back(fmt::format("{}: \"{}\" is cut off by the edge of {}", node.Path(),
                                            text, clipper->Path()));
                break;
            }
        }
    }
}

void FindBlankPictures(std::vector<std::string>& flaws) {
    const std::string sought = Join(Resources::TakeMissingSprites(), ", ");
    for (const PlacedGraphic& placed : DrawOrder::OfScreen()) {
        const auto* image = dynamic_cast<const Image*>(placed.graphic);
        const auto* prop = dynamic_cast<const SpriteRenderer*>(placed.graphic);
        const bool blank = (image && image->IsBlank()) || (prop && !prop->GetSprite());
        if (blank && placed.alpha * placed.graphic->Alpha() > 0) {
            flaws.push_back(fmt::format("{} is shown without a picture (sought in vain: {})",
                                        placed.graphic->GetNode()->Path(), sought));
        }
    }
}

/// What lies in a list or another clipping node is meant to be scrolled into view.
bool IsClipped(const Node& node) {
    return node.Clips() || (node.Parent() && IsClipped(*node.Parent()));
}

void FindControlsOffScreen(std::vector<std::string>& flaws) {
    const Rect screen = Rect{{}, Scene::ScreenSize()}.Grown(OnScreen(kEdgeTolerance));
    for (const Control* control : Scene::Canvas()->GetAllInChildren<Control>()) {
        const Node& node = *control->GetNode();
        if (!control->IsActiveAndEnabled() || IsClipped(node)) continue;
        const Rect rect = node.ScreenRect();
        const bool isBackdrop = rect.Grown(2 * OnScreen(kEdgeTolerance)).Contains(screen);
        if (!screen.Contains(rect) && !isBackdrop)
            flaws.push_back(node.Path() + " is off the screen");
    }
}

/// The open pages that stand over the map as its bars: those with panels that the camera keeps
/// the signs clear of. None if another page is open, for then the map lies behind it.
std::vector<const UIPage*> BarsOverTheMap() {
    std::vector<const UIPage*> bars;
    for (const UIPage* page : Scene::Canvas()->GetAllInChildren<UIPage>()) {
        if (!page->IsActiveAndEnabled()) continue;
        if (page->GetNode()->GetAllInChildren<CameraKeepClear>().empty()) return {};
        bars.push_back(page);
    }
    return bars;
}

/// The words of a building's plate or build button seen under a button of the bars over the map,
/// or under a label of theirs, read as part of it: "Sign-in Prison".
void FindPlatesUnderButtons(std::vector<std::string>& flaws) {
    const std::vector<const UIPage*> bars = BarsOverTheMap();
    const auto isOnABar = [&bars](const Node* node) {
        return std::ranges::any_of(
            bars, [&](const UIPage* bar) { return node->IsInside(bar->GetNode()); });
    };
    std::vector<std::pair<const Node*, Rect>> overMap;
    for (const SeenControl& control : Sight::Controls()) {
        if (isOnABar(control.node)) overMap.emplace_back(control.node, control.rect);
    }
    const std::vector<SeenText> texts = Sight::Texts();
    for (const SeenText& text : texts) {
        const Node* node = text.source->GetNode();
        if (isOnABar(node)) overMap.emplace_back(node, text.rect);
    }
    for (const BuildingInfoView* view : Scene::World()->GetAllInChildren<BuildingInfoView>()) {
        if (!view->GetNode()->IsActiveInHierarchy() || !view->IsSignShown()) continue;
        const auto building = Game::buildingMgr->GetBuildingByIndex(view->GetBuildingIndex(), true);
        if (!building) continue;
        // The sign's own words, where they are seen: its name, and the coins that it holds.
        for (const SeenText& text : texts) {
            if (!text.source->GetNode()->IsInside(view->Sign())) continue;
            const auto covering = std::ranges::find_if(
                overMap, [&](const auto& over) { return text.rect.Overlaps(over.second); });
            if (covering == overMap.end()) continue;
            flaws.push_back(fmt::format("{}'s {} \"{}\" lies under {}", building->GetName(),
                                        building->IsLocked() ? "build button" : "plate", text.text,
                                        covering->first->Path()));
            break;
        }
    }
}

/// What a tap at the point would reach: a control of the pages or the map, or else the first
/// plot or other thing of the world that answers taps there.
const Node* ReachedBy(Vec2 point) {
    const Vec2 pressed = Input::PressedPoint(point);
    if (Input::IsOverUI(pressed)) return Input::ControlAt(pressed);
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    for (const Collider* hit : Collider::At(camera->ScreenToWorld(pressed))) {
        const auto* clickable = hit->GetNode()->Get<PlatformClick>();
        if (clickable && clickable->Interactable) return hit->GetNode();
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> Sight::Flaws() {
    std::vector<std::string> flaws;
    FindTextFlaws(flaws);
    FindClippedTexts(flaws);
    FindBlankPictures(flaws);
    FindControlsOffScreen(flaws);
    std::ranges::move(UnderTheArrow(), std::back_inserter(flaws));
    FindPlatesUnderButtons(flaws);
    return flaws;
}

/// The guide's arrow may lie over the caption of what it points at, the words across its middle,
/// but over no others: a player reads what stands around a button before tapping it, and a card's
/// power or name is no less worth reading for being the card's own. Nor may it lie over another
/// control that a tap would reach, for a newcomer follows it to whatever it touches.
std::vector<std::string> Sight::UnderTheArrow() {
    std::vector<std::string> flaws;
    const Node* target = Tutorial::ArrowTarget();
    const Node* arm = target ? FindNode("guideArrowGo") : nullptr;
    // While it drops in, the arrow is ten times its size and on its way.
    if (!arm || arm->Scale() != Vec2{1, 1} || arm->LocalPosition() != Vec2{}) return flaws;
    const Image* arrow = arm->GetInChildren<Image>();
    if (!arrow) return flaws;
    // The picture's corners are air around the arrow's shape, which is what hides words; but a
    // finger that lands anywhere on the picture lands on the arrow.
    const Rect picture = arrow->GetNode()->ScreenRect();
    const Rect covered =
        picture.Shrunk(Insets::All(std::min(picture.Size().x, picture.Size().y) / 6));
    const Vec2 middle = target->ScreenRect().Center();
    // What lies under the veil of the dialog that the arrow points into is dimmed, and out of
    // reach; what lies under the background of a page is not seen at all.
    const UIPage* page = target->GetInParents<UIPage>();
    const Node* veil = nullptr;
    for (const char* name : {"backdrop", "pageBackground"}) {
        if (!veil && page) veil = page->GetNode()->Find(name);
    }
    const std::vector<int> veilDepth =
        veil && veil->IsActiveInHierarchy() ? DrawOrder::DepthOf(*veil) : std::vector<int>{};
    const auto isBeneathTheVeil = [&](const Node& node) {
        return !veilDepth.empty() && (node.IsInside(veil) || DrawOrder::DepthOf(node) < veilDepth);
    };
    for (const auto& [source, text, rect] : Texts()) {
        const Node& node = *source->GetNode();
        const Rect ink = node.LocalToScreen().Apply(source->InkRect());
        if (node.IsInside(target) && ink.Contains(middle)) continue;
        if (isBeneathTheVeil(node)) continue;
        if (!ink.Intersection(covered).IsEmpty()) {
            flaws.push_back(
                fmt::format("{}: \"{}\" lies under the guide's arrow, which points at {}",
                            node.Path(), text, target->Path()));
        }
    }
    // Whatever a tap on the arrow would reach, through the very way that taps take: a button of
    // the pages or of a plate, or a plot, whose collider reaches past its islet into the sea. The
    // target's own parts, the list or button that holds it, and what a tap at its middle reaches
    // are the target to a finger.
    const Node* aimed = ReachedBy(middle);
    std::vector<const Node*> reported;
    for (const float y : {0.03f, 0.25f, 0.5f, 0.75f, 0.97f}) {
        for (const float x : {0.03f, 0.25f, 0.5f, 0.75f, 0.97f}) {
            const Node* reached = ReachedBy(picture.At({x, y}));
            if (!reached || reached == aimed || std::ranges::count(reported, reached)) continue;
            if (reached->IsInside(target) || target->IsInside(reached)) continue;
            if (isBeneathTheVeil(*reached)) continue;
            reported.push_back(reached);
            flaws.push_back(fmt::format("{} lies under the guide's arrow, which points at {}",
                                        reached->Path(), target->Path()));
        }
    }
    return flaws;
}
