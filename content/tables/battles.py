"""The stage ladder with its rum, and the crews that guard buildings."""

import math
from random import Random

import cards
import plan
from common import Prop, Quality, along, big, tidy

RUNGS_PER_LEVEL = 1.5
RUNGS = 1560
RUNGS_PER_CHAPTER = 10  # the last of each is a boss
BOSS_STRENGTH = 1.04
CREW_SIZE_UP_TO_RUNG = {2: 1, 5: 2, 9: 3, 16: 4}
# level: a win's rum, as a share of the next level's price. Late in the voyage a win pays little
# and the idle rum, which the win raises, pays for the levels: the crew grows with the days rather
# than with the visits, so a player who comes once a day keeps up and a lucky one runs less ahead.
WIN_SHARE = {1: 0.35, 260: 0.35, 440: 0.15, 580: 0.02, plan.MAX_LEVEL: 0.02}

# level: a day's idle rum pays for the planned levels of this many of the five captains. Wins, tasks,
# rum props and the free instant battle pay for the rest.
CAPTAINS_FED = {1: 4.5, 115: 6.0, 260: 7.0, 440: 7.5, plan.MAX_LEVEL: 7.5}


# What a captain is worth in a ladder crew beyond the power of their level and stars, as a share of
# it: their skills against a player's crew. Measured by fighting the bot's crews of islands 20 to 70
# against a few hundred rungs each (tools/content/fight_worth.py), and steady across those islands
# to a point. Without it, a rung that drew two of the strongest stood as a wall in a ladder that
# otherwise rises by the hour.
FIGHT_WORTH = {
    38: -0.009, 39: 0.036, 40: 0.032, 41: -0.014, 42: -0.007, 43: -0.011, 44: -0.012, 45: 0.004,
    46: 0.002, 47: 0.021, 48: -0.016, 49: -0.004, 50: -0.012, 51: 0.034, 52: 0.009, 53: 0.0,
    54: -0.019, 55: -0.032, 207: 0.009, 208: -0.011, 209: -0.002, 210: 0.005,
}
# The crews are weighed from this rung, where a crew of once a day grows by a few rungs a day and a
# wall held it for days. Lower down, crews outgrow a wall within a day or two, and the first seas'
# windows were tuned on the ladder as it stands.
WEIGHED_FROM_RUNG = 701


def enemy_quality(stars):
    return Quality.C if stars < 1 else Quality.B if stars < 3 else Quality.A if stars < 5 else Quality.S


def enemy_crew(dice, power, stars, size=5, boss=False, weighed=False):
    """Outlaws and rival captains, at the level that gives each of them about that power; weighed,
    less what their skills are worth in the fight."""
    quality = enemy_quality(stars)
    lowest, highest = plan.STAR_RANGE[quality]
    star = min(max(round(stars), lowest), highest)

    outlaws, rivals = cards.ids(quality, enemies=True), cards.ids(quality)
    leaders = dice.sample(rivals, (size + 1) // 2 if boss else size // 2)
    crew = [dice.choice(outlaws) for _ in range(size - len(leaders))] + leaders[1:]
    dice.shuffle(crew)
    crew[size // 2:size // 2] = leaders[:1]

    if weighed:
        power /= math.prod(1 + FIGHT_WORTH[card] for card in crew)
    factor = plan.star_power(quality, star)
    level = next((lv for lv in range(1, plan.MAX_LEVEL) if plan.level_power(lv) * factor >= power),
                 plan.MAX_LEVEL)
    return {"enermyIds": crew, "enermyLevels": [level] * size, "enermyStars": [star] * size}


def write_guards(out, island, slot, building_id, power):
    battle_id = island * 100000 + slot
    out.row("BattleStagesCfg", ID=battle_id, name=f"building{building_id}", rum=0,
            rewardSum=big(2 * plan.level_cost(plan.level(island))),
            **enemy_crew(Random(battle_id), power, plan.stars(island)))


def generate(out):
    rum = 9
    for rung in range(1, RUNGS + 1):
        chapter, step = divmod(rung - 1, RUNGS_PER_CHAPTER)
        boss = step == RUNGS_PER_CHAPTER - 1
        level = max(1, rung / RUNGS_PER_LEVEL)
        stars = min(plan.stars(plan.island_at_level(level)), plan.STAR_RANGE[Quality.S][1])
        power = plan.level_power(level) * plan.star_power(Quality.S, stars)
        size = next((n for last, n in CREW_SIZE_UP_TO_RUNG.items() if rung <= last), 5)

        # Every win has to raise the rate, also where the plan slows down.
        daily = along(CAPTAINS_FED, level) * plan.level_cost(level) * plan.levels_per_day(level)
        rum = tidy(max(daily / (24 * 60), rum + 1, rum * 1.002), 4)
        name = f"{chapter + 1}-{step + 1}"
        out.text(name, name, name, name)
        out.row("BattleStagesCfg", ID=rung, name=name, rum=rum, isBoss=boss,
                rewardSum=tidy((30 + along(WIN_SHARE, level) * plan.level_cost(level))
                               * (3 if boss else 1)),
                rewardTicket=Prop.PremiumTicket if boss else Prop.NormalTicket if step == 4 else 0,
                **enemy_crew(Random(rung), power * (BOSS_STRENGTH if boss else 1), stars, size,
                             boss, weighed=rung >= WEIGHED_FROM_RUNG))
