/*
 * Hands a finger's press, release and tap at a place in the world to the callbacks set on the
 * component, and a tap to the layout's handler as well, after `OnClicked`. While `Interactable` is
 * false all three do nothing.
 */
#include "map/input/platform_click.h"

#include "engine/layout/layout.h"

REGISTER_COMPONENT(PlatformClick);

void PlatformClick::Configure(LayoutAttributes& attributes) {
    onClick = attributes.ReadHandler("click");
}

void PlatformClick::OnTouchDown(Vec2 worldPos) const {
    if (Interactable && OnClickDown) OnClickDown(worldPos);
}

void PlatformClick::OnTouchUp(Vec2 worldPos) const {
    if (Interactable && OnClickUp) OnClickUp(worldPos);
}

void PlatformClick::OnTouchClicked(Vec2 worldPos) const {
    if (!Interactable) return;
    if (OnClicked) OnClicked(worldPos);
    if (onClick) onClick({GetNode()});
}
