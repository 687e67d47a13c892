#include "drive/script/looks.h"

#include "drive/sight.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/image.h"
#include "engine/layout/layout.h"
#include "engine/scene/camera.h"

namespace {

constexpr float kFigureTolerance = 0.01f;
constexpr float kPixelTolerance = 3;

/// Holds while the selector's node is shown and `gap` measures no more than the tolerance on it.
Condition IsWithin(float tolerance, const std::string& selector,
                   const std::function<float(const Node&)>& gap) {
    return {[=] {
                const Node* node = Sight::FindNode(selector);
                return node && std::abs(gap(*node)) <= tolerance;
            },
            [=] {
                const Node* node = Sight::FindNode(selector);
                return node ? fmt::format("it is off by {}", gap(*node)) : "it is not shown";
            }};
}

Color ColorNamed(const std::string& name) {
    const std::optional<Color> digits = name.starts_with('#') ? Color::Parse(name) : std::nullopt;
    return digits ? *digits : Theme::GetColor(name);
}

float Difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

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

}  // namespace

std::optional<Condition> ReadLookCondition(const std::string& kind, Words& words) {
    if (kind == "zoom") {
        const auto zoom = [] { return Camera::Main()->OrthographicSize(); };
        return Condition{
            [=, wanted = words.Number()] { return std::abs(zoom() - wanted) <= kFigureTolerance; },
            [=] { return fmt::format("it is {}", zoom()); }};
    }
    if (kind == "moving") {
        return Condition{[selector = words.Next()] {
                             const Node* node = Sight::FindNode(selector);
                             return node && IsMoving(*node);
                         },
                         Sight::Summary};
    }
    if (kind == "place") {
        const std::string selector = words.Next();
        return IsWithin(kPixelTolerance, selector, [wanted = words.Point()](const Node& node) {
            return Distance(node.ScreenRect().Center(), wanted);
        });
    }
    if (kind == "scale") {
        const std::string selector = words.Next();
        return IsWithin(kFigureTolerance, selector, [wanted = words.Number()](const Node& node) {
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
        return IsWithin(kFigureTolerance, selector,
                        [wanted = ColorNamed(words.Next())](const Node& node) {
                            const Graphic* graphic = node.Get<Graphic>();
                            return graphic ? Difference(graphic->GetColor(), wanted) : INFINITY;
                        });
    }
    return std::nullopt;
}
