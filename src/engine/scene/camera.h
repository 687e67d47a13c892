#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

/// Looks at the world from its node's position, `OrthographicSize` units up and down.
class Camera : public Component {
public:
    /// The running camera that was enabled last, or null. Without one the world is not drawn.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color color) { backgroundColor = color; }

    /// Shows only this subtree of the world, so that scenes can lie on top of each other.
    void SetSubject(Node* root) { subject = root; }
    Node* Subject() const;

    Transform View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View().Apply(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().Apply(point); }
    Rect VisibleRect() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize = 5.4f;
    Color backgroundColor = Color::Hex(0x1670b0);
    Handle<Node> subject;
};

/// Zooms the main camera so that exactly `FIX_WIDTH` world units fill the screen's width.
class CameraFixWidth : public Component {
public:
    void OnStart() override;

    float FIX_WIDTH = 750;
};
