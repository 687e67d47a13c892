/*
 * Simulates and draws the particles of a preset. Each update moves what is in the air, drops what
 * has outlived its life, and then launches what came due in the frame. Speeds and positions stay
 * in design pixels throughout; drawing alone converts them to the units of the node's space. Each
 * particle points to its emitter, whose gravity, drag and curves are read afresh each frame.
 */
#include "engine/animation/particles.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace {

float DrawFromRange(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

template <class T>
T DrawOneOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[Random::Cosmetic().Range(0, int(choices.size()))];
}

}  // namespace

Particles* Particles::Spawn(Node* parent, std::string_view presetName, Vec2 position) {
    Node* node = parent->AddChild(std::string(presetName));
    node->SetLocalPosition(position);
    Particles* spawned = node->Add<Particles>(presetName);
    // With an unknown preset nothing plays, so the child goes away at its first update.
    spawned->destroyWhenDone = true;
    return spawned;
}

void Particles::SetPreset(std::string_view name) {
    Clear();
    preset = ParticlePreset::Find(name);
    if (!preset) Log::Error("There is no particle preset '{}'", name);
    // Ends the old run even when the component is hidden; in that case `OnEnable` starts the new
    // preset later.
    emitting = false;
    if (playOnEnable && IsActiveAndEnabled()) Play();
}

void Particles::SetPlayOnEnable(bool value) {
    playOnEnable = value;
    // At time 0 nothing has been emitted yet, so this takes back a start that has only just been
    // made. A run already under way goes on.
    if (!value && time == 0) Stop();
}

void Particles::Play() {
    time = 0;
    emitting = preset != nullptr;
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    Clear();
}

void Particles::Update() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= particle.emitter->gravity * gravityScale * seconds;
        // Exponential decay gives the same slowdown however the time is cut into frames: a drag of
        // 1 leaves about 37% of the speed after a second.
        particle.velocity *= std::exp(-particle.emitter->drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.life; });
    // Comes after the movement, so that new particles are first drawn at age 0 and where they were
    // launched.
    if (emitting) Emit(seconds);
    if (destroyWhenDone && !IsPlaying()) GetNode()->Destroy();
}

void Particles::Emit(float seconds) {
    const double before = std::exchange(time, time + seconds);
    emitting = false;
    for (const ParticleEmitter& emitter : preset->emitters) {
        // At rate 10 and frames of 0.0625 seconds the totals run 1, 2, 2, so the frames launch 1,
        // 1 and 0.
        const int64_t due = emitter.EmittedBefore(time) - emitter.EmittedBefore(before);
        for (int64_t i = 0; i < due; ++i) Launch(emitter);
        emitting |= !emitter.IsSpentAt(time);
    }
}

void Particles::Launch(const ParticleEmitter& emitter) {
    // The override applies to the first emitter, which is recognised by its address.
    const bool overridden = spriteOverride && &emitter == &preset->emitters.front();
    // Half a unit to either side, so `area` is the full width and height around the pivot: 100 by
    // 40 spreads x from -50 to 50 and y from -20 to 20.
    const Vec2 spot{DrawFromRange({-0.5f, 0.5f}), DrawFromRange({-0.5f, 0.5f})};
    const Vec2 heading = Vec2::FromAngle(DrawFromRange(emitter.angleRange));
    // The life is held to at least one frame, because `Draw` divides by it.
    particles.push_back({.emitter = &emitter,
                         .sprite = overridden ? spriteOverride : DrawOneOf(emitter.sprites),
                         .color = DrawOneOf(emitter.colors),
                         .position = spot * emitter.area,
                         .velocity = heading * DrawFromRange(emitter.speedRange),
                         .rotation = DrawFromRange(emitter.rotationRange),
                         .spin = DrawFromRange(emitter.spinRange),
                         .size = DrawFromRange(emitter.sizeRange),
                         .life = std::max(DrawFromRange(emitter.lifeRange), Scene::kFrameSeconds),
                         .age = 0});
}

void Particles::Draw(Painter& painter) {
    for (const Particle& particle : particles) {
        const ParticleEmitter& emitter = *particle.emitter;
        const float share = particle.age / particle.life;
        // Dividing by the picture's width makes `size` the drawn width: size 32 with a picture 64
        // wide scales by 0.5. The height follows in proportion, and the `width` curve then
        // stretches x alone.
        const float scale = particle.size * emitter.scale.At(share) / particle.sprite->size.x;
        const float rotation = emitter.aimed ? particle.velocity.Angle() : particle.rotation;
        const Vec2 stretch = Vec2{emitter.width.At(share), 1} * scale * unitsPerPixel;
        painter.brush.blend = emitter.blend;
        painter.DrawSprite(*particle.sprite,
                           Transform::From(particle.position * unitsPerPixel, rotation, stretch),
                           particle.color.WithAlpha(particle.color.a * emitter.alpha.At(share)));
    }
}

WorldParticles::WorldParticles(std::string_view presetName) {
    unitsPerPixel = 1 / Scene::kPixelsPerUnit;
    // An empty name leaves the preset to a later `SetPreset` without logging an error.
    if (!presetName.empty()) SetPreset(presetName);
}
