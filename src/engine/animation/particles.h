#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/particle_preset.h"
#include "engine/draw/graphic.h"

/// Plays a preset from content/particles around its node's pivot, in design pixels. It starts
/// whenever its node is shown, unless told not to. Particles move with the node.
class Particles : public Graphic {
public:
    Particles() = default;
    explicit Particles(std::string_view presetName) { SetPreset(presetName); }

    /// Plays a preset once, in design pixels, on a new child of `parent` that goes away afterwards.
    static Particles* Spawn(Node* parent, std::string_view presetName, Vec2 position = {});

    /// A missing preset is a logged error.
    void SetPreset(std::string_view name);
    void SetPlayOnEnable(bool value);
    /// Replaces the picture of the preset's first emitter; null brings it back.
    void SetSprite(const Sprite* value) { spriteOverride = value; }
    void SetGravityScale(float scale) { gravityScale = scale; }

    /// Starts emitting afresh; what is in the air stays there.
    void Play();
    /// Emits no more; what is in the air lives out its time.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int Count() const { return int(particles.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(Painter& painter) override;

protected:
    float unitsPerPixel = 1;

private:
    struct Particle {
        const ParticleEmitter* emitter;
        const Sprite* sprite;
        Color color;
        Vec2 position, velocity;
        float rotation, spin, size, life, age;
    };

    void Emit(float seconds);
    void Launch(const ParticleEmitter& emitter);

    const ParticlePreset* preset = nullptr;
    const Sprite* spriteOverride = nullptr;
    std::vector<Particle> particles;
    double time = 0;
    float gravityScale = 1;
    bool emitting = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false;
};

/// Particles in the world, at `Scene::kPixelsPerUnit`.
class WorldParticles : public Particles {
public:
    explicit WorldParticles(std::string_view presetName = {});
};
