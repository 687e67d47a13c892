"""The effects that differ only in picture and colour."""

# What streams past a fighter: the picture, its tint and turn, and where it goes from and to.
STREAMS = {
    "heal": ("Battle/plus", "ffffff", "7dff7a", 0, 30, 210),
    "buff": ("Battle/arrow", "ffd23c", "ffd23c", 0, 30, 210),
    "debuff": ("Battle/arrow", "c070f0", "9030d0", 180, 230, 40),
    "skill_powerdown": ("ResSkillIcon/attack_down", "ffffff", "d03030", 0, 230, 40),
    "skill_damagedown": ("Battle/arrow", "7fa8d8", "3050c0", 180, 230, 40),
    "skill_dispel_buff": ("Particles/drop", "e02828", "d03030", -90, 170, 10),
}

# The signs over a fighter's hit points: whether it is good news, and the skill icon that it shows.
SIGNS = {
    "weakened": ("bad", "attack_down"),
    "dampened": ("bad", "bomb"),
    "cursed": ("bad", "curse"),
    "bleeding": ("bad", "bleed"),
    "exposed": ("bad", "fury"),
    "riposte": ("good", "dodge"),
    "steadfast": ("good", "cleanse"),
    "keen": ("good", "crit"),
    "aiming": ("good", "aim"),
    "warded": ("good", "protect"),
}

DEATH_EFFECTS = 6


def stream(picture, tint, light, turn, start, end):
    size = 0.5 if picture.startswith("ResSkillIcon") else 0.9
    bits = "".join(f"part bit{i} pic {picture} at {x} 0 rot {turn} scale {size} tint {tint} alpha 0\n"
                   for i, x in enumerate((-52, 30, -12, 58)))
    return f"""part ring pic Particles/ring scale .85 .28 tint {light}
part glow pic Particles/glow at 0 100 scale 2.4 tint {light} alpha 0
{bits}
clip animation 1.1
  ring scale .3 out-cubic 1.1
  ring alpha 1 0
  glow alpha 0 .35 0
  bit0,bit1,bit2,bit3 stagger .13 y 0:{start} out-quad .65:{end}
  bit0,bit1,bit2,bit3 stagger .13 alpha 0:0 .08:1 .45:1 .65:0
"""


def sign(mood, icon):
    return f"""part plate pic Battle/sign_{mood} scale .9
part icon pic ResSkillIcon/{icon} on plate scale .3

clip animation,diaoxue,HuDun2 1.4
  icon scale 1 1.14 1
clip HuDun .3
  plate scale 2 out-back 1
"""


def skeletons():
    for name, look in STREAMS.items():
        yield f"ResBattle/{name}", stream(*look)
    for name, look in SIGNS.items():
        yield f"ResBattle/signs/{name}", sign(*look)
    for number in range(1, DEATH_EFFECTS + 1):
        yield f"ResBattle/common/die{number}/siwang{number}_SkeletonData", "use ResBattle/common/siwang\n"
