#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

/// Marks a panel that stands fixed over the map (a bar, a side bar, the entry grid, a building's
/// panel). What the camera frames, it keeps clear of every such panel on screen.
class CameraKeepClear : public Component {
public:
    /// The screen rectangles of the panels that are shown now.
    static std::vector<Rect> ShownPanels();
    /// The shortest step that takes a rectangle of the screen out from under the panels: one that
    /// keeps it on the screen and, where it can, out of the other panels too. None if it is clear.
    static Vec2 StepOut(const std::vector<Rect>& panels, Rect onScreen);

    void OnEnable() override;
    void OnDisable() override;
};
