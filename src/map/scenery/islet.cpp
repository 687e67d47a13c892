/*
 * Dresses an islet for the current sea area and keeps its surf moving. Dress reads climate and
 * colours from MapSea, so the sea must exist and have its area set first; Update then drives foam
 * and ripple from one shared phase.
 */
#include "map/scenery/islet.h"

#include "base/random.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "map/objects/map_object.h"
#include "map/scenery/map_sea.h"

REGISTER_COMPONENT(Islet);

namespace {

constexpr float kSurfSeconds = 4.5f;
/// How far, in world units, the foam and the ripple after it run out from the shore.
constexpr float kFoamReach = 0.07f;
constexpr float kRippleReach = 0.6f;

void Widen(SpriteRenderer& ring, float units) {
    const Vec2 radius = ring.GetSprite()->size / (2 * Scene::kPixelsPerUnit);
    // Adds the same world distance whatever the sprite's size: a radius of 1.5 widened by 0.6
    // gives scale 1.4.
    ring.GetNode()->SetScale((radius + Vec2{units, units * 0.65f}) / radius);
}

}  // namespace

void Islet::OnStart() {
    tide = Random::Cosmetic().Value();
}

void Islet::Dress(int variant) {
    for (SpriteRenderer* layer :
         {shallows.Get(), ripple.Get(), foam.Get(), shore.Get(), lawn.Get()}) {
        std::string path = layer->GetSprite()->path;
        // Variant 7 gives 7 % 3 = 1, so outline '2'. Variants must not be negative.
        path.back() = char('1' + variant % kOutlinesPerFamily);
        layer->SetSprite(path);
    }
    const Climate& climate = MapSea::CurrentClimate();
    lawn->SetColor(climate.lawnColor);
    for (auto* tree : GetNode()->GetAllInChildren<MapObjectTree>()) tree->Grow(climate.trees);
    SetShoreColor(MapSea::CurrentColors().seaIslandColor);
}

void Islet::Update() {
    tide = std::fmod(tide + Time::Delta() / kSurfSeconds, 1.0f);
    Widen(*foam, kFoamReach * std::sin(tide * 2 * std::numbers::pi_v<float>));
    Widen(*ripple, kRippleReach * tide);
    // Peaks at 0.8 when tide is 0.2 and is 0 at both ends, which hides the ripple's jump back to
    // the shore.
    ripple->SetAlpha(std::min(tide * 4, 1 - tide));
}
