/*
 * Reads particle effects from text and answers how much an emitter has given off by a given time.
 * Each `emit` opens an emitter, and the settings after it, on the same line or on later ones, go
 * to the newest one. A setting's word is looked up in tables of member pointers, one table for
 * each type of value. Parse errors travel as exceptions up to the loader, which logs them and
 * reports no preset.
 */
#include "engine/animation/particle_preset.h"

#include <map>

#include "base/log.h"
#include "engine/animation/script_line.h"
#include "engine/resources/resources.h"

namespace {

// Maps a setting's word to the member that it fills. `std::less<>` lets a `string_view` be looked
// up without building a string.
template <class Value>
using EmitterSettings = std::map<std::string, Value ParticleEmitter::*, std::less<>>;

const EmitterSettings<float> kEmitterNumbers{
    {"rate", &ParticleEmitter::rate},         {"delay", &ParticleEmitter::delay},
    {"duration", &ParticleEmitter::duration}, {"gravity", &ParticleEmitter::gravity},
    {"drag", &ParticleEmitter::drag},
};
const EmitterSettings<Vec2> kEmitterPairs{
    {"area", &ParticleEmitter::area},        {"life", &ParticleEmitter::lifeRange},
    {"size", &ParticleEmitter::sizeRange},   {"speed", &ParticleEmitter::speedRange},
    {"angle", &ParticleEmitter::angleRange}, {"rot", &ParticleEmitter::rotationRange},
    {"spin", &ParticleEmitter::spinRange},
};
const EmitterSettings<Curve> kEmitterCurves{
    {"scale", &ParticleEmitter::scale},
    {"width", &ParticleEmitter::width},
    {"alpha", &ParticleEmitter::alpha},
};

void ReadEmitterSetting(ScriptLine& line, ParticleEmitter& emitter) {
    const std::string_view name = line.Word();
    if (const auto number = kEmitterNumbers.find(name); number != kEmitterNumbers.end()) {
        emitter.*number->second = line.Number();
    } else if (const auto pair = kEmitterPairs.find(name); pair != kEmitterPairs.end()) {
        emitter.*pair->second = line.OneOrTwoNumbers();
    } else if (const auto curve = kEmitterCurves.find(name); curve != kEmitterCurves.end()) {
        // The curve's duration is 1 because it is sampled by the share of a particle's life, not
        // by seconds.
        emitter.*curve->second = Curve::Read(line, 1, Ease::Linear);
    } else if (name == "burst") {
        emitter.burst = int(line.PositiveNumber());
    } else if (name == "tint") {
        while (line.HasMore()) emitter.colors.push_back(line.Colour());
    } else if (name == "aimed") {
        emitter.aimed = true;
    } else if (name == "glow") {
        emitter.blend = Blend::Additive;
    } else {
        line.Fail(fmt::format("'{}' is no setting", name));
    }
}

std::vector<const Sprite*> ReadEmitterSprites(ScriptLine& line) {
    std::vector<const Sprite*> sprites;
    for (const std::string_view path : line.List()) {
        sprites.push_back(Resources::FindSprite(path));
        if (!sprites.back()) line.Fail(fmt::format("there is no picture '{}'", path));
    }
    return sprites;
}

std::optional<ParticlePreset> LoadParticlePreset(std::string_view name) {
    const std::string file = fmt::format("particles/{}.fx", name);
    const auto text = Resources::ReadFile(file);
    if (!text) return std::nullopt;
    try {
        return ParticlePreset::Parse("content/" + file, *text);
    } catch (const ScriptError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

// This is a running total, so a caller subtracts two of them to get what is due between two times,
// and no fraction of a particle gets lost from frame to frame. With burst 5, rate 4 and duration
// 1, it is 0 up to the delay, 7 at 0.5 seconds after it (5 + 2), and 9 from 1 second on. Rounding
// up lets the first particle of the flow out at once.
int64_t ParticleEmitter::EmittedBefore(double time) const {
    const double running = time - delay;
    if (running <= 0) return 0;
    const double flowing = duration > 0 ? std::min<double>(running, duration) : running;
    return burst + int64_t(std::ceil(flowing * rate));
}

// The comparison is strict to match `EmittedBefore`, which still gives 0 at the delay itself: a
// lone burst must get out before its emitter counts as spent. A flow with duration 0 is not spent
// at any time.
bool ParticleEmitter::IsSpentAt(double time) const {
    return (rate == 0 || duration > 0) && time > delay + duration;
}

const ParticlePreset* ParticlePreset::Find(std::string_view name) {
    // Failures are kept as empty entries, so a missing or broken file is tried once. Map entries
    // stay at their address when others are added, which keeps the returned pointers, and those
    // that particles hold to emitters, valid.
    static std::map<std::string, std::optional<ParticlePreset>, std::less<>> loaded;
    auto entry = loaded.find(name);
    if (entry == loaded.end()) entry = loaded.emplace(name, LoadParticlePreset(name)).first;
    return entry->second ? &*entry->second : nullptr;
}

ParticlePreset ParticlePreset::Parse(const std::string& file, const std::string& text) {
    ParticlePreset preset;
    for (ScriptLine& line : ScriptLine::Split(file, text)) {
        if (line.Take("emit")) preset.emitters.push_back({.sprites = ReadEmitterSprites(line)});
        // A setting needs an emitter to go to, and `back()` below must not be called on an empty
        // list.
        if (preset.emitters.empty()) line.Fail("expected 'emit'");
        while (line.HasMore()) ReadEmitterSetting(line, preset.emitters.back());
    }
    return preset;
}
