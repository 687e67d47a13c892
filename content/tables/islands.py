"""The 80 islands: which buildings stand where, what they earn and what they cost."""

from bisect import bisect_right
from dataclasses import dataclass
from functools import cache
from random import Random

import battles
import plan
from common import Manager, along, along_ratio, big, sheet, texts, tidy

KINDS = sheet("buildings")
ISLANDS_PER_SEA = 10
BUILDING_COUNT = {1: 3, 2: 4, 3: 4, 4: 5, 6: 6, 10: 7, 20: 9, 40: 11, 60: 12, 80: 12}
# The first islands are laid out by hand: the first captain has to be able to run building 1.
FIRST_BUILDINGS = {1: [1, 2, 3], 2: [1, 5, 3, 11], 3: [7, 4, 6, 11]}

# Income is the level times a factor that doubles at each of these levels but the last, the highest.
KEY_POINTS = [10] + list(range(25, 351, 25))
BATCH_SECONDS = [2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20]

FIRST_PRICE = 10  # of the 100 coins that every island starts with
FIRST_WAIT = 6  # seconds of saving for the first building's upgrades; the waits grow from there
AUTOMATION_SHARE = 0.7  # of the crew's level, asked of the last building's manager

FIRST_GUARDED_ISLAND = 4
# island: guards that must be beaten, against the planned crew at the end of the stay. Early on a
# crew runs ahead of the plan, and the gates hold it back for a while all the same. A gate asks for
# a power, whatever the crew, and a crew grows with the days: a player who comes once a day arrives
# at each island later and stronger than one who comes three times, and a gate that stands between
# the two holds the frequent player alone. On islands 12 to 18 the crew of once a day is a third to
# a half stronger, as a night's idle rum has grown to a whole day's by then and the crew has had
# longer to grow: the gates there stand higher, and hold the frequent player for a visit or two.
# From island 27 it is nearly twice as strong, where both crews run far ahead of the plan: the gates
# there stand between the two, so that they hold the frequent player for a day or two and let the
# other through. On islands 24 to 60 they stand high enough to hold even the luckiest frequent crews
# a visit or two, which would otherwise walk through and come to islands 40 and 80 before their
# windows: the crews of once a day that come there latest bring half as much power again, and the
# weakest ones, which come early, have the days to spare. They rise fastest to island 39, at nearly
# four times the plan's crew: a frequent crew grows most over the night, and a gate that its morning
# visit could pass brought the luckiest crews to island 40 a few hours before their window. Islands
# 66 to 72 stand lower: the frequent crew grows slowest there, as the rum of a win has fallen to
# little and the ladder's enemies still gain stars, and a gate any higher would hold it for more
# than a week. Island 78 stands higher, where the crew grows fast again, and holds it a day or two
# longer before the last islands; island 80's stands above it, or the last gate would be the easiest
# of the three.
# The first gates, to island 6, stand lower and island 9's higher. The luckiest frequent crews pass
# island 6 on the first evening and come to island 9 on the second morning: its gate holds them
# there through their second day, so that island 10 comes no earlier than day 2. A crew of once a
# day that is short of captains would lose a day at island 6; it loses it at island 9 instead, where
# it comes on its fifth or sixth visit, and comes to island 10 within the week.
GATE_STRENGTH = {6: 1.2, 7: 1.4, 9: 1.65, 12: 1.6, 18: 1.6, 21: 1.33, 24: 1.7, 27: 2.0, 30: 2.4, 33: 2.8,
                 36: 3.2, 39: 3.85, 42: 4.0, 45: 4.4, 48: 5.6, 51: 6.9, 54: 8.6, 57: 10.9, 60: 14.2,
                 63: 17.5, 66: 22.5, 69: 28, 72: 50, 75: 70, 78: 110, 80: 115}
SHORTCUT_STRENGTH = 1.15  # guards that may be fought in place of paying, against the arriving crew


def income_factor(level):
    return level * 2 ** bisect_right(KEY_POINTS, level)


def income_multiple(island):
    return tidy(1.5**island, 2) if island > 1 else 1


@dataclass
class Building:
    slot: int
    kind: int
    price: float
    first_upgrade: float
    coins_per_second: float  # at level 1, before island and manager
    growth: float  # of the upgrade price, per level
    goal: int  # the level at which the next building becomes the better buy

    def cost_to(self, level):
        return self.first_upgrade * (self.growth ** (level - 1) - 1) / (self.growth - 1)


def goal_and_growth(island):
    return (10, 1.15) if island == 1 else (25, 1.12) if island <= 4 else (50, 1.09)


def choose_kinds(island):
    """The three manager types take turns, and a kind that is new here comes last."""
    if island in FIRST_BUILDINGS:
        return FIRST_BUILDINGS[island]
    dice = Random(island)
    piles = []
    for manager in Manager:
        pile = [kind for kind in KINDS if kind["type"] == manager.name and kind.int("island") <= island]
        dice.shuffle(pile)
        piles.append(sorted(pile, key=lambda kind: kind.int("island") != island))
    dice.shuffle(piles)
    piles.sort(key=lambda pile: pile[0].int("island") != island)
    count = int(along(BUILDING_COUNT, island))
    return [piles[n % 3][n // 3].int("id") for n in reversed(range(count))]


def waits(island, count):
    """Seconds to save for each building, and as long again to upgrade it, filling the stay."""
    budget = plan.stay(island) * along_ratio(plan.COIN_SHARE, island)
    ratio = 1.0
    while 2 * sum(FIRST_WAIT * ratio**n for n in range(count)) < budget:
        ratio *= 1.001
    return [FIRST_WAIT * ratio**n for n in range(count)]


@cache
def buildings_of(island):
    kinds = choose_kinds(island)
    goal, growth = goal_and_growth(island)
    boost = income_multiple(island) * plan.manager_produce(island)
    leap = income_factor(goal) ** 0.62  # how much more a building earns than the one before it
    buildings = []
    earlier = 0  # coins per second of the previous building at its goal
    for slot, (kind, wait) in enumerate(zip(kinds, waits(island, len(kinds))), 1):
        rate = tidy(leap ** (slot - 1), 2)
        seconds_per_coin = sum(growth ** (level - 1) / (earlier + rate * boost * income_factor(level))
                               for level in range(1, goal))
        price = tidy(wait * earlier) if slot > 1 else FIRST_PRICE
        buildings.append(Building(slot, kind, price, tidy(wait / seconds_per_coin), rate, growth, goal))
        earlier = rate * boost * income_factor(goal)
    return buildings


def is_gate(island, building):
    """Every third island ends in a building that only a battle opens."""
    return island % 3 == 0 and island > FIRST_GUARDED_ISLAND and building is buildings_of(island)[-1]


def guard_power(island, building):
    if is_gate(island, building):
        return along(GATE_STRENGTH, island) * plan.crew_power(island + 0.8)
    if island >= FIRST_GUARDED_ISLAND and building.slot % 4 == 3:
        return SHORTCUT_STRENGTH * plan.crew_power(island)
    return None


def write_buildings(out, island):
    buildings = buildings_of(island)
    for building in buildings:
        row_id = island * 1000 + building.slot
        seconds = BATCH_SECONDS[building.slot - 1]
        guards = guard_power(island, building)
        if guards:
            battles.write_guards(out, island, building.slot, building.kind, guards)
        progress = (building.slot - 1) / (len(buildings) - 1)
        out.row("BuildingInfoCfg", ID=row_id, buildingId=building.kind, financialId=row_id,
                isBattle=bool(guards), keyPointId=1, coinBasic=big(building.first_upgrade),
                coins=0 if is_gate(island, building) else big(building.price),
                autoProducePirateLevel=max(1, int(AUTOMATION_SHARE * progress * plan.level(island))))
        out.row("FinancialCfg", ID=row_id, incomeBasic=big(building.coins_per_second * seconds),
                intervalBasic=seconds, financialHelperLevel=1, incomeHelperId=2, incomeFactor=1,
                expendBasic=big(building.first_upgrade), expendFactor=building.growth)


GRID = 5
BRIDGES = [(0, 1), (1, 0), (-1, 1), (1, -1), (0, -1), (-1, 0)]  # (rows, columns) to a neighbour


def layout(island):
    """A walk over the grid from bridge to bridge, so each building stands next to the last."""
    dice = Random(island)
    count = len(buildings_of(island))
    path = [(2, 1), (2, 2), (3, 1)] if island == 1 else []
    while len(path) < count:
        row, column = path[-1] if path else (dice.randint(1, 3), dice.randint(0, 2))
        free = [(row + down, column + right) for down, right in BRIDGES
                if 0 <= row + down < GRID and 0 <= column + right < GRID
                and (row + down, column + right) not in path]
        path = path + [dice.choice(free)] if free else []
    cells = [divmod(cell, GRID) for cell in range(GRID * GRID)]
    race = race_marker_cell(path, dice)
    fame = hall_of_fame_cell(path, race) if island >= ARENA_ISLAND else None
    statues = {race: RACE_MARKER, fame: HALL_OF_FAME_MARKER}
    return ",".join(str(path.index(cell) + 1 if cell in path else statues.get(cell, 0))
                    for cell in cells)


# The island race's statue stands on a cay of its own among the buildings, one bridge's step from
# one of them and as near their middle as there is room, where the camera looks.
RACE_MARKER = 24


def race_marker_cell(path, dice):
    beside = sorted({(row + down, column + right) for row, column in path for down, right in BRIDGES
                     if 0 <= row + down < GRID and 0 <= column + right < GRID} - set(path))
    if not beside:
        return None
    middle = (sum(row for row, _ in path) / len(path), sum(column for _, column in path) / len(path))
    dice.shuffle(beside)
    return min(beside, key=lambda cell: (cell[0] - middle[0]) ** 2 + (cell[1] - middle[1]) ** 2)


# The arena's hall of fame stands beside the buildings from the island where the arena opens
# (UnlockPvP), on the free cell nearest their middle after the race's. It draws no dice, so that
# the islands keep the layouts that they had without it.
ARENA_ISLAND = 11
HALL_OF_FAME_MARKER = 25


def hall_of_fame_cell(path, race):
    beside = sorted({(row + down, column + right) for row, column in path for down, right in BRIDGES
                     if 0 <= row + down < GRID and 0 <= column + right < GRID} - set(path) - {race})
    if not beside:
        return None
    middle = (sum(row for row, _ in path) / len(path), sum(column for _, column in path) / len(path))
    return min(beside, key=lambda cell: ((cell[0] - middle[0]) ** 2 + (cell[1] - middle[1]) ** 2, cell))


def layout_id(island):
    """The game folds the ids 51 to 80 into two shared layouts, so later islands go round them."""
    return island if island <= 50 else 100 + island


def write_layouts(out):
    layouts = {layout_id(island): layout(island) for island in range(1, plan.LAST_ISLAND + 1)}
    layouts |= {"model_0": layout(plan.LAST_ISLAND), "model_1": layout(plan.LAST_ISLAND - 1)}
    import events  # The events' islands lie on the same chart, past the voyage's own.
    import slot_event
    layouts |= events.layouts() | slot_event.layouts()
    import new_world
    layouts |= new_world.layouts()
    lines = [f'  <layout layer="0" name="{name}">{cells}</layout>' for name, cells in layouts.items()]
    out.asset("Sea/maps.xml", "\n".join(["<map>", f'  <grid size="{GRID}"/>', *lines, "</map>", ""]))


def generate(out):
    for kind in KINDS:
        out.row("BuildingCfg", ID=kind["id"], type=Manager[kind["type"]], res=f"Building{kind['id']}")
        out.text(f"building{kind['id']}", *texts(kind))
    out.row("FinancialHelperCfg", ID=1, financialArr=KEY_POINTS)
    out.row("FinancialHelperCfg", ID=2, financialArr=range(1, KEY_POINTS[-1] + 1))
    out.row("BuildingKeyPointCfg", ID=1, keyPointArr=[2**step for step in range(len(KEY_POINTS))])

    for sea, first in enumerate(range(1, plan.LAST_ISLAND + 1, ISLANDS_PER_SEA), 1):
        out.row("SeaAreaCfg", ID=sea, name=f"sea_name_{sea}", beginId=first,
                endId=min(first + ISLANDS_PER_SEA - 1, plan.LAST_ISLAND))
    for island in range(1, plan.LAST_ISLAND + 1):
        write_buildings(out, island)
    write_layouts(out)
