"""The peach fair's fireworks: a rocket climbs, bursts into blossom, sparks and a flash, and the
blossom drifts down as it fades. One clip, played once at a time by the event's decoration, which
rests between bursts; nothing shows while it rests."""

import math

CLIP = "animation"
SECONDS = 2.6
BURST_HEIGHT = 40  # where the rocket bursts, above the cell it stands on
LAUNCH_DEPTH = -200  # where its trail starts, below the cell
BURST_TIME = 0.7
PETALS = 8
PETAL_REACH = 210
PETAL_FALL = 70  # how far the blossom sinks as it fades
SPARK_REACH = 130
BLOSSOM = "Events/peach/tag2Bg"


def fireworks():
    burst = f"at 0 {BURST_HEIGHT}"
    lines = [
        f"part trail pic Particles/streak at 0 {LAUNCH_DEPTH} rot 90 scale .5 1.2 tint ffd6e6 glow alpha 0",
        f"part flash pic Particles/glow {burst} scale 2 tint fff0f5 glow alpha 0",
    ]
    lines += [f"part petal{n} pic {BLOSSOM} {burst} scale 1.1 alpha 0" for n in range(PETALS)]
    lines += [f"part spark{n} pic Particles/twinkle {burst} scale .7 tint fff3b0 glow alpha 0"
              for n in range(PETALS)]
    wait = f"0:0 {BURST_TIME}:0"
    lines += [
        f"clip {CLIP} {SECONDS}",
        f"  trail y linear 0:0 {BURST_TIME}:{BURST_HEIGHT - LAUNCH_DEPTH}",
        f"  trail alpha 0:0 .08:1 .6:1 {BURST_TIME + 0.02}:0",
        f"  flash scale 0:.3 {BURST_TIME}:.3 out-quad 1.1:2.4",
        f"  flash alpha {wait} .72:.9 1.4:0",
    ]
    for n in range(PETALS):
        angle = 2 * math.pi * (n + 0.5) / PETALS
        x, y = round(PETAL_REACH * math.cos(angle)), round(PETAL_REACH * math.sin(angle))
        sx = round(SPARK_REACH * math.cos(angle + math.pi / PETALS))
        sy = round(SPARK_REACH * math.sin(angle + math.pi / PETALS))
        turn = 200 if n % 2 else -200
        lines += [
            f"  petal{n} x {wait} out-cubic 1.7:{x}",
            f"  petal{n} y {wait} out-cubic 1.5:{y} in-sine {SECONDS}:{y - PETAL_FALL}",
            f"  petal{n} rot linear {wait} {SECONDS}:{turn}",
            f"  petal{n} scale 0:.4 {BURST_TIME}:.4 out-back 1:1 {SECONDS}:.8",
            f"  petal{n} alpha {wait} .74:1 1.9:1 {SECONDS}:0",
            f"  spark{n} x {wait} out-quad 1.3:{sx}",
            f"  spark{n} y {wait} out-quad 1.3:{sy}",
            f"  spark{n} alpha {wait} .74:1 {1.2 + 0.05 * n:.2f}:.8 1.6:0",
        ]
    return "\n".join(lines) + "\n"


def skeletons():
    yield "MapObjects/peach_fireworks", fireworks()
