#include "map/camera/camera_keep_clear.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/layout/layout.h"
#include "engine/scene/scene.h"

namespace {

std::vector<CameraKeepClear*>& Panels() {
    static std::vector<CameraKeepClear*> panels;
    return panels;
}

}  // namespace

REGISTER_COMPONENT(CameraKeepClear);

std::vector<Rect> CameraKeepClear::ShownPanels() {
    const Rect screen{{}, Scene::ScreenSize()};
    std::vector<Rect> shown;
    for (const CameraKeepClear* panel : Panels()) {
        // A panel slid off the screen, or still without a size, covers nothing.
        const Rect rect = panel->GetNode()->ScreenRect().Intersection(screen);
        if (!rect.IsEmpty()) shown.push_back(rect);
    }
    return shown;
}

Vec2 CameraKeepClear::StepOut(const std::vector<Rect>& panels, Rect onScreen) {
    const Rect screen{{}, Scene::ScreenSize()};
    Vec2 moved;
    // Each pass steps the rectangle out of the panels it meets, the shortest way that stays on the
    // screen and, where it can, out of the others too; more passes answer the steps that could not.
    const auto cost = [&](Vec2 step) {
        const Rect there = onScreen.Moved(step);
        const bool meetsAnother =
            std::ranges::any_of(panels, [&](const Rect& panel) { return there.Overlaps(panel); });
        return std::tuple(!screen.Contains(there), meetsAnother, step.Length());
    };
    for (size_t pass = 0; pass <= panels.size(); ++pass) {
        const auto met = std::ranges::find_if(
            panels, [&](const Rect& panel) { return onScreen.Overlaps(panel); });
        if (met == panels.end()) break;
        const Rect& panel = *met;
        const std::array<Vec2, 4> steps{
            Vec2{panel.min.x - onScreen.max.x, 0}, Vec2{panel.max.x - onScreen.min.x, 0},
            Vec2{0, panel.min.y - onScreen.max.y}, Vec2{0, panel.max.y - onScreen.min.y}};
        const Vec2 best =
            *std::ranges::min_element(steps, [&](Vec2 a, Vec2 b) { return cost(a) < cost(b); });
        onScreen = onScreen.Moved(best);
        moved += best;
    }
    return moved;
}

void CameraKeepClear::OnEnable() {
    Panels().push_back(this);
}

void CameraKeepClear::OnDisable() {
    std::erase(Panels(), this);
}
