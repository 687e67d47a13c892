#pragma once

#include "engine/input/input.h"
#include "engine/layout/layout.h"
#include "engine/widgets/signal.h"

/// A window on its first child, the content. It follows the finger and the wheel, coasts when let
/// go, and springs back from beyond its ends. Its child "thumb" shows where the view stands.
class ScrollView : public Component, public DragHandler {
public:
    Node* Content() const { return GetNode()->Child(0); }

    /// How far the view has moved rightwards and downwards from the content's top-left corner.
    Vec2 Offset() const { return offset; }
    Vec2 MaxOffset() const;
    /// Jumps, or glides for `seconds`; never beyond the ends.
    void ScrollTo(Vec2 target, float seconds = 0);
    void ScrollToStart(float seconds = 0) { ScrollTo({}, seconds); }
    void ScrollToEnd(float seconds = 0);
    /// Brings a node of the content as near the middle as the ends allow.
    void CenterOn(const Node& item, float seconds = 0);
    void StopMovement();

    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position, float seconds = 0);

    /// Places the content without regard to the ends, for one who has disabled the view.
    void SetOffset(Vec2 value);

    bool horizontal = false;
    bool vertical = true;
    /// The normalised position, whenever the content has moved.
    Signal<Vec2> onValueChanged;

    void Configure(LayoutAttributes& attributes) override;
    void LateUpdate() override;
    void OnDisable() override;
    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnEndDrag(const Touch& touch) override;
    bool OnWheel(float notches) override;

protected:
    /// The direction of a view that scrolls one way only: 0 for x, 1 for y.
    int MainAxis() const { return vertical ? 1 : 0; }
    /// Brings the sizes of view and content up to date.
    virtual void Settle();
    virtual void OnScrolled() {}
    /// Where a view that would coast to `natural` should come to rest instead.
    virtual std::optional<Vec2> SnapPoint(Vec2 /*natural*/) const { return std::nullopt; }

private:
    struct Glide {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        float elapsed = 0;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Vec2 Clamped(Vec2 point) const;
    Vec2 FingerOffset(const Touch& touch) const;
    void Coast(float seconds);
    void PlaceThumb();

    Vec2 offset;
    Vec2 velocity;
    /// While dragged: the offset at which the finger would stand at the view's origin.
    std::optional<Vec2> grip;
    std::optional<Glide> glide;
    Handle<Node> thumb;
};
