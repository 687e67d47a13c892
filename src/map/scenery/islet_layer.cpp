#include "engine/draw/image.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "map/map_grid.h"

namespace {

/// One layer of an islet's ground. Most of its picture is clear, or lies under the next layer, and
/// a machine with no graphics card pays for every pixel. So it paints only the ring that shows:
/// `ring` gives its inner and outer reach in grid steps.
class IsletLayer : public SpriteRenderer {
public:
    void Configure(LayoutAttributes& attributes) override {
        SetSprite(attributes.Get<const Sprite*>("sprite", nullptr));
        SetColor(attributes.Get("tint", Color::White()));
        const Vec2 reach = attributes.Get("ring", Vec2{});
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            const Vec2 heading = Vec2::FromAngle(360.0f * float(spoke) / kSpokes);
            const float squared =
                std::sqrt(std::hypot(heading.x * heading.x, heading.y * heading.y));
            const Vec2 outwards = MapGrid::Offset(heading / squared);
            rim.insert(rim.end(), {kMiddle + outwards * reach.x, kMiddle + outwards * reach.y});
            for (const int corner : {0, 1, 3, 0, 3, 2}) {
                indices.push_back(uint16_t((2 * spoke + corner) % (2 * kSpokes)));
            }
        }
    }

    void Draw(Painter& painter) override {
        if (shaped != GetSprite()) Shape();
        painter.DrawMesh(shaped, vertices, indices);
    }

private:
    /// The ring's corners hold for as long as its picture does.
    void Shape() {
        shaped = GetSprite();
        const Vec2 size = shaped->size / Scene::kPixelsPerUnit;
        const Vec2 corner = -size * shaped->pivot;
        vertices.clear();
        for (const Vec2 point : rim) {
            const Vec2 share = (point - corner) / size;
            const Vec2 uv{Clamp01(share.x), Clamp01(share.y)};
            vertices.push_back({corner + uv * size, uv, Color::White()});
        }
    }

    static constexpr int kSpokes = 32;
    /// Halfway down the cliff.
    static constexpr Vec2 kMiddle{0, -0.22f};

    std::vector<Vec2> rim;
    std::vector<uint16_t> indices;
    const Sprite* shaped = nullptr;
    std::vector<MeshVertex> vertices;
};

}  // namespace

REGISTER_COMPONENT(IsletLayer);
