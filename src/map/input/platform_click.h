#pragma once

#include "engine/layout/layout_attributes.h"
#include "engine/scene/node.h"

/// Makes the collider on its node something to tap, on the map or in a battle. The callbacks get
/// the finger's place in the world; a layout may name a handler as `click`.
class PlatformClick : public Component {
public:
    using Callback = std::function<void(Vec2 worldPos)>;

    void OnTouchDown(Vec2 worldPos) const;
    void OnTouchUp(Vec2 worldPos) const;
    void OnTouchClicked(Vec2 worldPos) const;

    void Configure(LayoutAttributes& attributes) override;

    Callback OnClickDown;
    Callback OnClickUp;
    Callback OnClicked;
    bool Interactable = true;

private:
    LayoutAttributes::Action onClick;
};
