/*
 * Answers what is visible and tappable at this moment by going through the graphics in draw order,
 * the world's colliders and the controls that the input system reports. Nothing is cached, so each
 * query looks at the scene afresh, and the node pointers in an answer hold only as long as those
 * nodes live. Selectors are resolved step by step from the two scene roots; a search for a control
 * also demands at every step that a tap there would lead to a reachable control. The time spent in
 * listing texts and controls is summed up for the thread that looks.
 */
#include "drive/sight.h"

#include <ctime>

#include "base/numbers.h"
#include "base/strings.h"
#include "base/type_name.h"
#include "config/localization.h"
#include "drive/failure.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/guide/type_text_component.h"
#include "ui/ui_page.h"

namespace {

constexpr float kFaintestSeen = 0.05f;
constexpr float kOpaque = 0.97f;
constexpr std::string_view kByText = "text:";

using NodeFilter = std::function<bool(const Node&)>;

// Grows whenever a Looking goes out of scope. One Looking inside another would count the same time
// twice; Texts and Controls do not call each other.
double spentMs = 0;

double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Adds the CPU time of a look at the screen, while it lasts, to what the eyes have taken.
class Looking {
public:
    Looking() : start(ThreadMs()) {}
    ~Looking() { spentMs += ThreadMs() - start; }
    // A copy would add the same stretch of time again when it is destroyed.
    Looking(const Looking&) = delete;
    Looking& operator=(const Looking&) = delete;

private:
    double start;
};

float AlphaOf(const PlacedGraphic& placed) {
    return placed.alpha * placed.graphic->Alpha();
}

/// Pictures that stop touches are panels and backdrops; others may be full of holes.
bool Hides(const PlacedGraphic& placed, const Rect& rect) {
    if (!placed.graphic->IsRaycastTarget() || AlphaOf(placed) < kOpaque) return false;
    const auto* image = dynamic_cast<const Image*>(placed.graphic);
    // One image has to cover the whole rect, within its own clip. Two panels that each cover half
    // of a text do not hide it.
    return image && !image->IsBlank() &&
           placed.toScreen.Apply(placed.rect).Intersection(placed.clip.rect).Contains(rect);
}

// A nameless node borrows the name of its nearest named ancestor, so that a control can still be
// told apart in lists and messages.
std::string NameOf(const Node& node) {
    return node.Name().empty() && node.Parent() ? NameOf(*node.Parent()) : node.Name();
}

// Tries up to 25 points of the collider's visible bounds, the centre first, and takes the first
// where a press would land on this very collider. Bounds that are 100 wide are tried at x 50, 30,
// 70, 10 and 90 for each height. A collider that is partly covered thus still counts, with a point
// where it is free.
std::optional<SeenControl> Reach(Collider& collider, const Camera& camera,
                                 const std::vector<PlacedGraphic>& order) {
    const Rect rect =
        camera.View().Apply(collider.WorldBounds()).Intersection({{}, Scene::ScreenSize()});
    if (rect.IsEmpty()) return std::nullopt;
    for (float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        for (float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Vec2 point = rect.At({x, y});
            // A press on the guide's arrow is taken to what it points at.
            const Vec2 pressed = Input::PressedPoint(point);
            // A graphic that is picked at this place takes the press before the world behind it.
            if (DrawOrder::Pick(order, pressed)) continue;
            const auto hits = Collider::At(camera.ScreenToWorld(pressed));
            if (!hits.empty() && hits.front() == &collider) {
                // The answer holds the point before redirection, because a tap there goes through
                // the same redirection again.
                return SeenControl{collider.GetNode(), "", rect, point};
            }
        }
    }
    return std::nullopt;
}

/// "cell#3" is the name "cell" and the index 2.
std::pair<std::string_view, std::optional<size_t>> SplitIndex(std::string_view step) {
    const size_t mark = step.rfind('#');
    // Without a number after the mark the whole step is the name, mark included. "#0" wraps around
    // to a huge index, which Select answers with no node.
    const auto number = mark == step.npos ? std::nullopt : ParseInt(step.substr(mark + 1));
    if (!number) return {step, std::nullopt};
    return {step.substr(0, mark), size_t(*number - 1)};
}

std::vector<Node*> NodesShowing(std::string_view wanted) {
    std::vector<Node*> nodes;
    for (const SeenText& seen : Sight::Texts()) {
        if (Sight::Reads(seen.text, wanted)) nodes.push_back(seen.source->GetNode());
    }
    return nodes;
}

/// The nodes that a selector stands for, among those that pass the filter at every step.
std::vector<Node*> Select(std::string_view selector, const NodeFilter& counts) {
    std::vector<Node*> scopes{Scene::World(), Scene::Canvas()};
    while (!selector.empty()) {
        const bool byText = selector.starts_with(kByText);
        // A text may itself contain slashes, so "text:" takes all that is left and can only be the
        // last step.
        const size_t length =
            byText ? selector.size() : std::min(selector.find('/'), selector.size());
        const auto [name, index] = SplitIndex(selector.substr(0, length));
        selector.remove_prefix(std::min(length + 1, selector.size()));

        // Looked up once per step, since listing the texts goes through the whole screen.
        const auto showing =
            byText ? NodesShowing(name.substr(kByText.size())) : std::vector<Node*>{};
        std::vector<Node*> found;
        for (const Node* scope : scopes) {
            scope->ForEach([&](const Node& node) {
                // A scope is no match for its own name, but it may show the text itself:
                // "buyButton/text:Buy" also works when the button's node carries the text.
                if (!node.IsActiveInHierarchy() || (&node == scope && !byText)) return;
                const bool fits = byText ? std::ranges::count(showing, &node) : node.Name() == name;
                // Scopes can lie within each other and reach the same node twice. Counting it
                // twice would shift what "#2" and the like stand for.
                if (fits && counts(node) && !std::ranges::count(found, &node)) {
                    found.push_back(const_cast<Node*>(&node));
                }
            });
        }
        // The index counts the matches of all scopes together, after the filter. With "cell#3" and
        // only two cells that pass, nothing is left.
        if (index)
            found = *index < found.size() ? std::vector{found[*index]} : std::vector<Node*>{};
        scopes = std::move(found);
    }
    return scopes;
}

/// The control that a tap on `node` means: itself, the one it lies on, or the first within it.
const SeenControl* ControlFor(const Node& node, const std::vector<SeenControl>& controls) {
    // At the node itself its own control comes first, then the first listed one inside it. Only
    // then does the search climb, until it meets a control or a node that handles the pointer.
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto own = std::ranges::find(controls, above, &SeenControl::node);
        if (own != controls.end()) return &*own;
        if (above == &node) {
            for (const SeenControl& control : controls) {
                if (control.node->IsInside(&node)) return &control;
            }
        }
        // A control that is out of reach does not pass the tap on to one around it.
        if (above->Get<PointerHandler>()) break;
    }
    return nullptr;
}

// Line breaks and spaces depend on how a text was wrapped, so both sides of a comparison drop
// them.
std::string WithoutBlanks(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "\n", ""), " ", "");
}

}  // namespace

std::vector<std::string> Sight::Pages() {
    std::vector<const Component*> pages;
    Scene::Canvas()->ForEach([&pages](const Node& node) {
        if (!node.IsActiveInHierarchy()) return;
        if (const auto* page = node.Get<UIPage>()) pages.push_back(page);
        // It lies outside the page framework, but to a player it is a dialog like any other.
        if (const auto* question = node.Get<ConfirmDialog>()) pages.push_back(question);
    });
    // Pages of equal depth keep the order in which the canvas was walked.
    std::ranges::stable_sort(pages, {},
                             [](auto* page) { return DrawOrder::DepthOf(*page->GetNode()); });
    std::vector<std::string> names;
    for (const Component* view : pages) {
        const auto* page = dynamic_cast<const UIPage*>(view);
        names.push_back(page ? page->PageName() : TypeName(typeid(*view)));
    }
    return names;
}

std::vector<SeenText> Sight::Texts() {
    const Looking looking;
    const std::vector<PlacedGraphic> order = DrawOrder::OfScreen();
    std::vector<SeenText> texts;
    // Later entries are drawn on top, so only those after a text can hide it. A text goes unlisted
    // when it is too faint, clipped away entirely, or wholly under one opaque picture.
    for (auto placed = order.begin(); placed != order.end(); ++placed) {
        const auto* text = dynamic_cast<const Text*>(placed->graphic);
        if (!text || AlphaOf(*placed) < kFaintestSeen) continue;
        const Rect rect = placed->toScreen.Apply(text->InkRect()).Intersection(placed->clip.rect);
        const auto hides = [&rect](const PlacedGraphic& later) { return Hides(later, rect); };
        if (rect.IsEmpty() || std::any_of(placed + 1, order.end(), hides)) continue;
        texts.push_back({text, text->PlainText(), rect});
    }
    return texts;
}

std::vector<SeenControl> Sight::Controls() {
    const Looking looking;
    std::vector<SeenControl> controls;
    // Without a main camera no collider can be placed on the screen, and only the input system's
    // controls are listed.
    if (const Camera* camera = Camera::Main()) {
        const std::vector<PlacedGraphic> order = DrawOrder::OfScreen();
        for (Collider* collider : Collider::All()) {
            if (const auto control = Reach(*collider, *camera, order)) controls.push_back(*control);
        }
    }
    for (const ReachableControl& each : Input::ReachableControls()) {
        controls.push_back({each.node, "", each.rect, each.point});
    }

    // The first control of a name keeps it bare and later ones become "buyButton#2", "buyButton#3"
    // and so on, in the order of the list. FindControl relies on these names.
    std::map<std::string, int> uses;
    for (SeenControl& control : controls) {
        control.name = NameOf(*control.node);
        const int use = ++uses[control.name];
        if (use > 1) control.name += fmt::format("#{}", use);
    }
    return controls;
}

Node* Sight::FindNode(std::string_view selector) {
    // The filter lets every node pass, so the node found may be covered or out of reach of a tap.
    const std::vector<Node*> nodes = Select(selector, [](const Node&) { return true; });
    return nodes.empty() ? nullptr : nodes.front();
}

std::optional<SeenControl> Sight::FindControl(std::string_view selector) {
    const std::vector<SeenControl> controls = Controls();
    // The listed names go first, so that a name taken from Summary leads back to that same
    // control. Select numbers nodes in the order of its walk, which may differ from that of the
    // list.
    const auto listed = std::ranges::find(controls, selector, &SeenControl::name);
    if (listed != controls.end()) return *listed;

    // Nodes that lead to no reachable control are dropped before an index is applied, so "#2"
    // means the second that can be tapped.
    const std::vector<Node*> nodes =
        Select(selector, [&controls](const Node& node) { return ControlFor(node, controls); });
    if (nodes.empty()) return std::nullopt;
    return *ControlFor(*nodes.front(), controls);
}

double Sight::SpentMs() {
    return spentMs;
}

bool Sight::Reads(std::string_view shown, std::string_view wanted) {
    if (!wanted.starts_with('@')) return shown.find(wanted) != shown.npos;
    const std::string_view key = wanted.substr(1);
    if (!Localization::Exists(key)) throw Failure("there is no text with the key \"{}\"", key);

    // A guide's line carries marks for the pace of its typing, which never show.
    Text pattern;
    pattern.SetText(TypeTextComponent::ReplaceSpeed(Localization::Get(key)));
    const std::string text = WithoutBlanks(shown);
    size_t from = 0;
    // The fixed pieces between the placeholders must appear in this order. "Pay {0} gold" gives
    // "Pay" and "gold"; in "Pay50gold" the first is found at 0 and the second, searched from 3, at
    // 5.
    for (const std::string& piece : Split(WithoutBlanks(pattern.PlainText()), '{')) {
        // Drops the rest of a placeholder, as in "0}gold". A piece without a closing brace stays
        // whole, because npos + 1 is 0.
        const std::string fixed = piece.substr(piece.find('}') + 1);
        from = text.find(fixed, from);
        if (from == text.npos) return false;
        // Going past the match keeps one stretch of the text from serving two pieces.
        from += fixed.size();
    }
    return true;
}

std::string Sight::Summary() {
    std::vector<std::string> names;
    for (const SeenControl& control : Controls()) names.push_back(control.name);
    return fmt::format("pages: {}; controls: {}", Join(Pages(), " "), Join(names, " "));
}
