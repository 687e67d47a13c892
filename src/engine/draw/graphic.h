#pragma once

#include <optional>

#include "engine/draw/painter.h"
#include "engine/scene/node.h"

/// A component that is seen, on the canvas or in the world. Subclasses only say what to `Draw`.
class Graphic : public Component {
public:
    virtual void Draw(Painter& painter) = 0;
    /// All that `Draw` may paint, in local space; a graphic with bounds is skipped off screen.
    virtual std::optional<Rect> DrawnBounds() const { return std::nullopt; }

    Color GetColor() const { return brush.tint; }
    void SetColor(Color color) { brush.tint = color; }
    float Alpha() const { return brush.tint.a; }
    void SetAlpha(float alpha) { brush.tint.a = alpha; }
    void SetBlend(Blend blend) { brush.blend = blend; }
    Material GetMaterial() const { return brush.material; }
    void SetMaterial(Material material, float amount = 1) {
        brush.material = material;
        brush.amount = amount;
    }
    void SetGrey(bool grey) { SetMaterial(grey ? Material::Grey : Material::Default); }
    const Brush& GetBrush() const { return brush; }
    void SetBrush(const Brush& value) { brush = value; }

    /// Whether a touch on the node's rectangle stops here. Off until asked for.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// Grows the touched area to at least this size, for small buttons.
    void SetMinHitSize(Vec2 size) { minHitSize = size; }
    /// The touched area of a node whose own rectangle is `rect`.
    Rect HitRect(const Rect& rect) const {
        return rect.Union(Rect::Around(rect.Center(), minHitSize));
    }

private:
    Brush brush;
    Vec2 minHitSize;
    bool raycastTarget = false;
};

/// Catches touches and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { SetRaycastTarget(true); }
    void Draw(Painter&) override {}
};
