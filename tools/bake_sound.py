#!/usr/bin/env python3
"""Bakes content/sound into WAV clips: tunes from ABC notation, effects from recipes.

Both formats are described in docs/sound.md. A clip is rendered only when its source or this
script has changed; rendered clips are kept in a cache that all checkouts share.
"""

import argparse
import array
import filecmp
import hashlib
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import wave
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
# Loudness is the RMS of a clip's loudest tenth of a second. Music lies under the effects.
EFFECT_LOUDNESS = 0.13
MUSIC_LOUDNESS = 0.10
PEAK_LIMIT = 0.85


class SourceError(Exception):
    pass


def partials(*overtones):
    """A wave made of (frequency ratio, strength, how fast it dies) overtones."""
    def sample(phase, progress):
        return sum(strength * math.exp(-dying * progress) * math.sin(math.tau * ratio * phase)
                   for ratio, strength, dying in overtones)
    return sample


WAVES = {
    "sine": partials((1, 1, 0)),
    "bell": partials((1, 1, 0), (2, 0.35, 3), (3.01, 0.2, 5), (4.2, 0.1, 9)),
    "metal": partials((1, 1, 0), (1.51, 0.6, 2), (2.32, 0.5, 3), (3.17, 0.3, 5)),
    "wood": partials((1, 1, 1), (2.76, 0.4, 8), (4.1, 0.25, 14)),
    "reed": partials((1, 1, 0), (2, 0.6, 0), (3, 0.7, 1), (4, 0.3, 1), (5, 0.2, 2)),
    "noise": None,
}


@dataclass
class Layer:
    """One line of a recipe: a wave played at each of its pitches in turn."""
    wave: str
    glides: list
    length: float
    at: float = 0
    step: float = 0.08
    gain: float = 1
    attack: float = 0.004

    def mix_into(self, samples):
        for index, (start, end) in enumerate(self.glides):
            first = round((self.at + index * self.step) * RATE)
            count = round(self.length * RATE)
            samples.extend([0.0] * (first + count - len(samples)))
            pitches = [start * (end / start) ** (i / count) for i in range(count)]
            source = band_noise(pitches) if self.wave == "noise" else self.tone(pitches)
            for i, value in enumerate(source):
                rise = min(1, i / (self.attack * RATE + 1))
                samples[first + i] += value * self.gain * rise * (1 - i / count) ** 2.5

    def tone(self, pitches):
        phase = 0
        for i, pitch in enumerate(pitches):
            phase += pitch / RATE
            yield WAVES[self.wave](phase, i / len(pitches))


def band_noise(pitches):
    """White noise through a band-pass filter that follows the pitches."""
    dice = random.Random(len(pitches))
    low = band = 0
    for pitch in pitches:
        tuning = 2 * math.sin(math.pi * min(pitch, RATE / 7) / RATE)
        low += tuning * band
        band += tuning * (dice.uniform(-1, 1) - low - 0.7 * band)
        yield band / math.sqrt(tuning)


def frequency(text):
    """Hertz from a number or from a note such as F#5."""
    note = re.fullmatch(r"([A-G])(#?)(\d)", text)
    if not note:
        return float(text)
    semitone = "C D EF G A B".index(note[1]) + len(note[2]) + 12 * int(note[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def parse_layer(words):
    kind, pitches, length, *options = words
    if kind not in WAVES:
        raise ValueError(f"unknown wave '{kind}'")
    glides = [(frequency(p.split(">")[0]), frequency(p.split(">")[-1])) for p in pitches.split(",")]
    settings = dict(zip(options[::2], map(float, options[1::2]), strict=True))
    return Layer(kind, glides, float(length), **settings)


@dataclass
class Effect:
    name: str
    level: float
    source: str = ""
    layers: list = field(default_factory=list)

    def render(self):
        samples = []
        for layer in self.layers:
            layer.mix_into(samples)
        return levelled([value for value in samples for _ in "LR"], EFFECT_LOUDNESS * self.level)


def read_recipes(path):
    effects = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = re.sub(r"(^|\s)#.*", "", line).split()
        if not words:
            continue
        try:
            if words[0] == "sound":
                effects.append(Effect(words[1], float(words[3]) if len(words) > 2 else 1))
            else:
                effects[-1].layers.append(parse_layer(words))
            effects[-1].source += " ".join(words) + "\n"
        except (ValueError, TypeError, IndexError) as error:
            raise SourceError(f"{path}:{number}: cannot read this line: {error}") from None
    return effects


class Tune:
    def __init__(self, path):
        self.path, self.name, self.source = path, path.stem, path.read_text()

    def render(self):
        samples = self.perform()
        loop = self.loop_length()
        if not loop:
            while samples and abs(samples[-1]) < 1e-4 and abs(samples[-2]) < 1e-4:
                del samples[-2:]
            return levelled(samples, EFFECT_LOUDNESS)
        # What still rings after the last bar belongs under the first, or the seam would click.
        looped = [0.0] * loop
        for index, value in enumerate(samples):
            looped[index % loop] += value
        return levelled(looped, MUSIC_LOUDNESS)

    def perform(self):
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "tune.mid"), Path(folder, "tune.raw")
            report = run("abc2midi", self.path, "-o", midi)
            if fault := re.search(r"(?:Error|Warning) in line\D*(\d+)\S* : (.*)", report):
                raise SourceError(f"{self.path}:{fault[1]}: {fault[2]}")
            run("fluidsynth", "-ni", "-g", "0.5", "-r", str(RATE), "-T", "raw", "-O", "float",
                "-F", raw, SOUND_FONT, midi)
            return array.array("f", raw.read_bytes())

    def loop_length(self):
        """In samples of both channels, for a tune that says '% loop 32 bars'."""
        bars = re.search(r"^% loop (\d+) bars", self.source, re.M)
        if not bars:
            return 0
        meter = Fraction(re.search(r"^M:(\S+)", self.source, re.M)[1])
        beat, per_minute = re.search(r"^Q:(\S+)=(\d+)", self.source, re.M).groups()
        return 2 * round(int(bars[1]) * meter / Fraction(beat) * 60 / int(per_minute) * RATE)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def levelled(samples, loudness):
    window = 2 * RATE // 10
    loudest = max(math.hypot(*samples[start:start + window])
                  for start in range(0, len(samples), window // 2)) / math.sqrt(window)
    gain = min(loudness / loudest, PEAK_LIMIT / max(map(abs, samples)))
    return array.array("h", (round(value * gain * 32767) for value in samples))


def rendered(clip, cache):
    digest = hashlib.sha256(Path(__file__).read_bytes() + clip.source.encode()).hexdigest()
    cached = cache / f"{digest[:32]}.wav"
    if not cached.exists():
        frames = clip.render().tobytes()
        draft = cached.with_suffix(f".{os.getpid()}")
        with wave.open(str(draft), "wb") as out:
            out.setparams((2, 2, RATE, 0, "NONE", ""))
            out.writeframes(frames)
        draft.replace(cached)
    return cached


def bake(source, output, cache):
    clips = [Tune(path) for path in sorted(source.glob("*.abc"))]
    for path in sorted(source.glob("*.sfx")):
        clips += read_recipes(path)
    names = [clip.name for clip in clips]
    if twice := {name for name in names if names.count(name) > 1}:
        raise SourceError(f"{source}: more than one clip is named {', '.join(sorted(twice))}")

    output.mkdir(parents=True, exist_ok=True)
    cache.mkdir(parents=True, exist_ok=True)
    for clip in clips:
        fresh, target = rendered(clip, cache), output / f"{clip.name}.wav"
        if not target.exists() or not filecmp.cmp(fresh, target):
            shutil.copy2(fresh, target)
    for path in output.glob("*.wav"):
        if path.stem not in names:
            path.unlink()


def main():
    cache_home = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--cache", type=Path, default=cache_home / "saltwind" / "sound")
    options = parser.parse_args()
    try:
        bake(options.source, options.output, options.cache)
    except SourceError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
