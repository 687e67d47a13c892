"""The voyage as it is meant to go. Prices, enemies and rewards are all derived from this page.

It says when a free player with three short visits a day reaches each island and how strong their
crew is by then. Whoever is ahead of the plan meets prices made for a better crew and slows down;
whoever is behind has had more time to earn rum and speeds up. See docs/content.md.
"""

from common import DAY, MINUTE, Quality, along, along_ratio, tidy

LAST_ISLAND = 80
MAX_LEVEL = 1060

# island: seconds from the first start until the player arrives there
ARRIVAL = {
    1: 0, 2: 1.6 * MINUTE, 3: 8 * MINUTE, 4: 17 * MINUTE, 5: 30 * MINUTE, 6: 0.25 * DAY,
    10: 2.6 * DAY, 20: 10 * DAY, 30: 21 * DAY, 40: 38 * DAY, 60: 94 * DAY, 80: 175 * DAY,
}

# island: level of the five best captains on arrival
LEVEL = {1: 1, 2: 1, 3: 3, 4: 7, 5: 13, 6: 20, 10: 48, 20: 115, 30: 185, 40: 260, 60: 440, 80: 640}

# island: what their stars, equipment and combinations are worth, as the stars of a bare S captain
STARS = {1: 0, 3: 0, 4: 1.5, 6: 4, 10: 6.4, 20: 9.6, 40: 16, 60: 20.5, 80: 26}

# island: how much more a manager earns than level and stars alone would say
KNACK = {1: 0.42, 2: 0.8, 4: 1, 10: 1, 20: 1.3, 40: 1.6, 80: 2.5}

# island: the share of the stay that the buildings' prices account for. The rest goes to battles,
# to tapping, and to coins that lie uncollected between visits. On the first seas it is a few
# hundredths: a player who comes once a day finishes an island with the night's coins and sails on
# early in the visit, and buildings that cost more than the rest of it would hold every visit there.
COIN_SHARE = {1: 0.6, 2: 0.5, 4: 0.7, 5: 0.05, 6: 0.05, 7: 0.02, 10: 0.01, 20: 0.03, 40: 0.5, 80: 0.8}


def stay(island):
    """Seconds spent on the island."""
    return along(ARRIVAL, island + 1) - along(ARRIVAL, island)


def level(island):
    return along(LEVEL, island)


def stars(island):
    return along(STARS, island)


def island_at_level(card_level):
    return along({lv: island for island, lv in LEVEL.items()}, card_level)


def levels_per_day(card_level):
    """How fast the best captains rise, looking a few days ahead."""
    span = 3 * DAY
    level_at_time = {ARRIVAL[island]: LEVEL[island] for island in ARRIVAL}
    now = along(ARRIVAL, island_at_level(card_level))
    return (along(level_at_time, now + span) - card_level) / span * DAY


# ---- How captains grow

HEALTH_PER_POWER = 8
POWER_OF_QUALITY = {Quality.C: 1, Quality.B: 1.15, Quality.A: 1.3, Quality.S: 1.5, Quality.SS: 2}
PRODUCE_OF_QUALITY = {Quality.C: 1.5, Quality.B: 2, Quality.A: 2.5, Quality.S: 3, Quality.SS: 6}
STAR_RANGE = {
    Quality.C: (1, 1), Quality.B: (1, 2), Quality.A: (3, 5), Quality.S: (5, 29), Quality.SS: (15, 29),
}


def level_power(card_level):
    return 10 * (0.9 + 0.1 * card_level) * 1.016 ** (card_level - 1)


def level_produce(card_level):
    return (0.95 + 0.05 * card_level) * 1.03 ** (card_level - 1)


def level_cost(card_level):
    """Rum for the next level."""
    return tidy(5 * (3 + card_level**1.6) * 1.01**card_level)


def star_power(quality, star):
    return POWER_OF_QUALITY[quality] * 1.12 ** (star - 1)


def star_produce(quality, star):
    return PRODUCE_OF_QUALITY[quality] * 1.25 ** (star - 1)


def level_cap(star):
    """The highest level that a star allows. A player who comes once a day is a few stars short
    late in the voyage, and the later stars leave room for the levels of its days' rum."""
    return round(along({1: 30, 4: 90, 5: 140, 15: 640, 20: 880, 28: 1050, 29: MAX_LEVEL}, star))


def crew_power(island):
    """The power of one of the five best captains. `island` may lie between two islands."""
    return level_power(level(island)) * star_power(Quality.S, stars(island))


def manager_produce(island):
    """The income factor of a good manager towards the end of the stay."""
    late = island + 0.7
    grown = level_produce(level(late)) * star_produce(Quality.S, stars(late))
    return grown * along_ratio(KNACK, island)
