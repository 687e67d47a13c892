#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/math/color.h"
#include "engine/resources/sprite.h"

class DrawList;
class Node;

/// A picture that can be drawn into, and then shown like any sprite, read or saved.
class RenderTexture {
public:
    explicit RenderTexture(Vec2 size);
    ~RenderTexture();

    const Sprite* AsSprite() const { return &sprite; }
    Vec2 Size() const { return sprite.size; }

    /// Four bytes to a pixel, top row first.
    std::vector<uint8_t> ReadPixels();
    bool SavePng(const std::filesystem::path& file);

private:
    friend class Renderer;

    void BindAsTarget();

    TexturePage texture;
    Sprite sprite;
    unsigned framebuffer = 0;
};

/// Sends the scene to the graphics card. It needs an open `Window`, which may be an unseen one.
class Renderer {
public:
    /// The world and the canvas, into the window or else into `target`. Answers the draw calls.
    static int DrawScreen(RenderTexture* target = nullptr);
    static void Draw(const DrawList& list, Color background, RenderTexture* target);
};

/// Photographs one part of the interface by itself.
class ScreenCapture {
public:
    /// Draws `root` as if it lay directly on a canvas of the texture's size. Without `rt`, a new
    /// texture of the screen's size is made.
    static std::shared_ptr<RenderTexture> CaptureToRT(const Node& root,
                                                      std::shared_ptr<RenderTexture> rt = nullptr);
};
