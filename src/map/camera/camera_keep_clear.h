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

    void OnEnable() override;
    void OnDisable() override;
};
