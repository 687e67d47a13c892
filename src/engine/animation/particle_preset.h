#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/draw/painter.h"

/// One source of particles. A `Vec2` called a range is the least and the most; each particle
/// draws its own value from it.
struct ParticleEmitter {
    /// How many particles it has given off `time` seconds after the start.
    int64_t EmittedBefore(double time) const;
    bool IsSpentAt(double time) const;

    std::vector<const Sprite*> sprites;
    std::vector<Color> colors;
    int burst = 0;
    float rate = 0;
    float delay = 0;
    /// How long `rate` goes on; 0 is for ever.
    float duration = 0;

    Vec2 area;
    Vec2 lifeRange{1, 1};
    Vec2 sizeRange{32, 32};
    Vec2 speedRange;
    Vec2 angleRange{0, 360};
    Vec2 rotationRange;
    Vec2 spinRange;
    float gravity = 0;
    float drag = 0;
    /// Points the picture's right side along its flight.
    bool aimed = false;
    Blend blend = Blend::Normal;

    // Over a particle's life, from 0 to 1.
    Curve scale{{{0, 1}}};
    Curve width{{{0, 1}}};
    Curve alpha{{{0, 1}}};
};

/// The emitters of one effect, read from content/particles; see docs/animation.md.
struct ParticlePreset {
    /// "burst" is content/particles/burst.fx. Null when there is none, and when it is broken,
    /// which is a logged error.
    static const ParticlePreset* Find(std::string_view name);
    /// Throws `ScriptError` with file and line.
    static ParticlePreset Parse(const std::string& file, const std::string& text);

    std::vector<ParticleEmitter> emitters;
};
