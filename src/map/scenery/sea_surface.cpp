// The two layers of the open sea. Both paint whatever the camera sees, so the sea has no edge.

#include "base/random.h"
#include "engine/draw/draw_list.h"
#include "engine/layout/layout.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace {

Rect SeaInView() {
    const Camera* camera = Camera::Main();
    return camera ? camera->VisibleRect() : Rect{};
}

/// Calls `paint(place, chance)` for one spot in each cell of a lattice that can be seen. A cell
/// always gets the same chance, so the sea keeps its pattern without storing it.
void ScatterOverView(Vec2 cellSize, uint64_t pattern, const auto& paint) {
    const Rect view = SeaInView();
    const Vec2 first = view.min / cellSize - Vec2{1.5f, 1.5f};
    const Vec2 last = view.max / cellSize + Vec2{0.5f, 0.5f};
    for (int row = int(std::ceil(first.y)); float(row) < last.y; ++row) {
        for (int column = int(std::ceil(first.x)); float(column) < last.x; ++column) {
            RandomStream chance(pattern << 48 ^ uint64_t(uint16_t(row)) << 24 ^ uint16_t(column));
            const Vec2 inCell{chance.Value(), chance.Value()};
            paint((Vec2{float(column), float(row)} + inCell) * cellSize, chance);
        }
    }
}

/// From 0 to 1, over and over, from a start of its own.
float CycleOf(float seconds, RandomStream& chance) {
    return float(std::fmod(Time::Now() / seconds + chance.Value(), 1.0));
}

float RiseAndFall(float cycle) {
    return std::sin(cycle * std::numbers::pi_v<float>);
}

void Stamp(Painter& painter, const Sprite& sprite, Vec2 place, Vec2 scale, float alpha) {
    painter.DrawSprite(sprite, Transform::From(place, 0, scale / Scene::kPixelsPerUnit),
                       Color::White().WithAlpha(alpha));
}

/// The water's light, which is strongest at the top of the screen.
class SeaLight : public Graphic {
public:
    void Draw(Painter& painter) override {
        const Rect view = SeaInView();
        const Color dark = Color::White().WithAlpha(0);
        const MeshVertex corners[] = {{view.At({0, 0}), {}, dark},
                                      {view.At({1, 0}), {}, dark},
                                      {view.At({1, 1}), {}, Color::White()},
                                      {view.At({0, 1}), {}, Color::White()}};
        painter.DrawMesh(nullptr, corners, DrawList::kQuad);
    }
};

/// Swells that wander, crests that rise and sink, and glints of sun.
class SeaWaves : public Graphic {
public:
    void Draw(Painter& painter) override {
        ScatterOverView({9, 5}, 1, [&](Vec2 place, RandomStream& chance) {
            const float cycle = CycleOf(16, chance);
            const float size = chance.Range(0.9f, 1.5f);
            Stamp(painter, *swell, place + Vec2{cycle * 1.6f, 0}, {size, size},
                  RiseAndFall(cycle) * 0.13f);
        });
        ScatterOverView({3.2f, 1.9f}, 2, [&](Vec2 place, RandomStream& chance) {
            const float cycle = CycleOf(chance.Range(4.0f, 6.5f), chance);
            const float height = RiseAndFall(cycle);
            const float size = chance.Range(0.8f, 1.25f);
            Stamp(painter, *crests[chance.Range(0, 2)], place + Vec2{cycle * 0.6f, height * 0.1f},
                  Vec2{0.8f + 0.2f * height, 0.4f + 0.6f * height} * size, height * 0.5f);
        });
        ScatterOverView({4, 3}, 3, [&](Vec2 place, RandomStream& chance) {
            const float flash = CycleOf(chance.Range(4.0f, 9.0f), chance) * 8;
            if (flash < 1) Stamp(painter, *glint, place, Vec2{1, 1} * RiseAndFall(flash), 0.9f);
        });
    }

private:
    const Sprite* swell = Resources::RequireSprite("Map/swell");
    const Sprite* glint = Resources::RequireSprite("Map/glint");
    const Sprite* crests[2] = {Resources::RequireSprite("Map/crest1"),
                               Resources::RequireSprite("Map/crest2")};
};

}  // namespace

REGISTER_COMPONENT(SeaLight);
REGISTER_COMPONENT(SeaWaves);
