#pragma once

#include "engine/draw/graphic.h"

/// How `FillAmount` uncovers an image.
enum class FillMethod { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite stretched over its node's rectangle, nine-sliced if the sprite has borders.
/// Without a sprite it draws nothing, unless it is made `Solid`.
class Image : public Graphic {
public:
    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value);
    /// By resource path; a missing picture is a logged error.
    void SetSprite(std::string_view path);
    /// Shown in place of the sprite until it is set back to null.
    void SetOverrideSprite(const Sprite* value);
    const Sprite* ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    /// A plain rectangle of the image's colour while there is no sprite.
    void SetSolid(bool value) { style.solid = value; }
    bool IsBlank() const { return !ShownSprite() && !style.solid; }
    /// Fits the sprite inside the rectangle instead of distorting it.
    void SetPreserveAspect(bool value) { style.preserveAspect = value; }
    /// Covers the rectangle with the sprite, cutting off what is too much.
    void SetCover(bool value) { style.cover = value; }
    /// Repeats the sprite at its own size.
    void SetTiled(bool value) { style.tiled = value; }
    /// Scales nine-slice borders and tiles.
    void SetBorderScale(float value) { style.borderScale = value; }

    /// From 0 to 1. A nine-sliced bar keeps its round ends as it grows.
    float FillAmount() const { return style.fillAmount; }
    void SetFillAmount(float amount);
    /// The side that the fill grows from, or its direction from twelve o'clock.
    void SetFillMethod(FillMethod method) { style.fillMethod = method; }

    Vec2 NativeSize() const { return ShownSprite() ? ShownSprite()->size : Vec2{}; }
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    void Draw(Painter& painter) override;
    std::optional<Rect> DrawnBounds() const override { return GetNode()->LocalRect(); }
    void CopyLookTo(Node& twin) const override;

private:
    struct Style {
        float fillAmount = 1;
        float borderScale = 1;
        FillMethod fillMethod = FillMethod::Left;
        bool solid = false;
        bool preserveAspect = false;
        bool cover = false;
        bool tiled = false;
    };

    void Show(const Sprite*& slot, const Sprite* value);

    const Sprite* sprite = nullptr;
    const Sprite* overrideSprite = nullptr;
    Style style;
};

/// A sprite in the world, at its own size around its own pivot.
class SpriteRenderer : public Graphic {
public:
    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value) { sprite = value; }
    /// By resource path; a missing picture is a logged error.
    void SetSprite(std::string_view path);
    void SetFlipX(bool value) { flipX = value; }

    void Draw(Painter& painter) override;
    std::optional<Rect> DrawnBounds() const override;
    void CopyLookTo(Node& twin) const override;

private:
    Transform Placement() const;

    const Sprite* sprite = nullptr;
    bool flipX = false;
};
