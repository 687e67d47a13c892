/*
 * Walks a figure to and fro on one clock: Update turns the seconds of the present leg into a clip,
 * a facing and a position, and swaps the two ends when the leg is over.
 */
#include "map/animation/scene_extra.h"

#include "engine/layout/layout.h"
#include "engine/scene/time.h"

REGISTER_COMPONENT(SceneExtra);

namespace {

constexpr float kErrandSpeed = 0.6f;

}  // namespace

void SceneExtra::Configure(LayoutAttributes& attributes) {
    figure = GetNode()->Get<Skeleton>();
    ownTimeScale = figure->TimeScale();
    from = GetNode()->LocalPosition();
    if (Vec2 place; attributes.Read("to", place)) to = place;
    attributes.Read("go", go);
    attributes.Read("back", back);
    attributes.Read("stay", stay);
    attributes.Read("pause", pause);
}

void SceneExtra::SetMoving(bool moving) {
    figure->SetTimeScale(moving ? ownTimeScale : 0);
}

void SceneExtra::Update() {
    if (!to) return;
    // Scaling by the figure's own rate makes SetMoving(false) stop the errand along with the clip.
    time += Time::Delta() * figure->TimeScale();
    const float walkSeconds = Distance(from, *to) / kErrandSpeed;
    // A way of 3 units takes 5 seconds at 0.6, so with a pause of 1.8 the leg ends at 6.8.
    if (time >= walkSeconds + pause) {
        time = 0;
        std::swap(from, *to);
        std::swap(go, back);
    }
    const std::string& clip = time < walkSeconds ? go : stay;
    if (figure->CurrentClip() != clip) figure->Loop(clip);
    figure->SetFlipX(to->x < from.x);
    GetNode()->SetLocalPosition(Lerp(from, *to, Clamp01(time / walkSeconds)));
}
