#include "map/camera/camera_keep_clear.h"

#include <algorithm>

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

void CameraKeepClear::OnEnable() {
    Panels().push_back(this);
}

void CameraKeepClear::OnDisable() {
    std::erase(Panels(), this);
}
