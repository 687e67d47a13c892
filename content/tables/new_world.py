"""The new world: a chain of short islands, each played afresh every day, with its key points and
the talents that its tasks pay for."""

from random import Random

import islands
from common import Country, Manager, Prop, Reward, big, tidy

FIRST_STAGE = 2001  # stage ids are island ids too, past the voyage's and the events'
STAGES = 30
OPENS_AT = 15  # the player's island that opens the first stage
OPENS_EVERY = 1  # islands of the voyage between one stage and the next
START_COINS = 50  # the stage's own purse on every fresh day

# Key points: how many of the island's tasks reach each of the nine.
KEY_POINTS = 9
TASKS_PER_LINE = 7

# Five buildings; each costs so many times the one before and earns so many times as much.
BUILDINGS = 5
FIRST_PRICE = 10
PRICE_STEP = 14
FIRST_RATE = 0.6  # coins a second of the first building at level 1, on the stage's own island
RATE_STEP = 6
BATCH_SECONDS = [2, 3, 4, 6, 8]
UPGRADE_SECONDS = 3  # of its own production, for a building's first upgrade
GROWTH = 1.14
GOAL_LEVEL = 10

# Each stage favours the managers of two flags; these multiply what they make there.
FIRST_FLAG_BUFF, SECOND_FLAG_BUFF = 2.0, 1.5

TASK_REWARD_IDS = 92_001  # past the voyage's, the events' and the activities' reward rows
TALENT_POINT = 1005

# The talent tree: one row for each group, the first at the bottom. A boost names a flag or a kind
# of manager, never both, and multiplies income (produce), speeds batches (interval) or cheapens
# upgrades (cost). Rows: (flag, manager, produce, interval, cost, weight).
ANY = 0
TALENT_GROUPS = [
    # The first row always doubles what the island makes, so the first point shows at once.
    [(ANY, ANY, 2, 0, 0, 10), (ANY, ANY, 0, 2, 0, 10)],
    [(Country.UK, ANY, 3, 0, 0, 10), (Country.Spain, ANY, 3, 0, 0, 10),
     (Country.Netherlands, ANY, 3, 0, 0, 10)],
    [(ANY, Manager.Function, 3, 0, 0, 10), (ANY, Manager.Economy, 3, 0, 0, 10),
     (ANY, Manager.Military, 3, 0, 0, 10)],
    [(ANY, Manager.Function, 0, 2, 0, 10), (ANY, Manager.Economy, 0, 2, 0, 10),
     (ANY, Manager.Military, 0, 2, 0, 10), (ANY, ANY, 0, 0, 2, 10)],
    [(ANY, ANY, 4, 0, 0, 10), (ANY, ANY, 0, 0, 5, 10), (ANY, ANY, 0, 3, 0, 5)],
]


def stage_ids():
    return range(FIRST_STAGE, FIRST_STAGE + STAGES)


def opens_at(stage):
    return OPENS_AT + (stage - FIRST_STAGE) * OPENS_EVERY


def key_point_thresholds(tasks):
    return [round(tasks * (n + 1) / KEY_POINTS) for n in range(KEY_POINTS)]


def key_point_prizes(stage):
    """Each key point pays once in the stage's life. The new world feeds the captains' talents above
    all: crews, gear and gems come from the voyage, whose pace rests on them."""
    grow = 1 + (stage - FIRST_STAGE) // 10
    return [Reward(Prop.Diamond, 10), Reward(Prop.TalentCoin, 50 * grow), Reward(Prop.TalentCoin, 80 * grow),
            Reward(Prop.NormalTicket, 1), Reward(Prop.TalentCoin, 100 * grow), Reward(Prop.AShard, 2),
            Reward(Prop.TalentCoin, 120 * grow), Reward(Prop.TalentCoin, 150 * grow), Reward(Prop.Diamond, 20)]


def flags(stage):
    first = (stage - FIRST_STAGE) % 3 + 1
    return first, first % 3 + 1


def kinds(stage):
    """Five kinds of building that the player already knows, the manager types in turn."""
    dice = Random(stage)
    known = [kind for kind in islands.KINDS if kind.int("island") <= opens_at(stage)]
    chosen = []
    for n in range(BUILDINGS):
        manager = list(Manager)[(stage + n) % 3].name
        pile = [kind.int("id") for kind in known if kind["type"] == manager and kind.int("id") not in chosen]
        chosen.append(dice.choice(pile))
    return chosen


def rate(slot):
    return FIRST_RATE * RATE_STEP ** (slot - 1)


def price(slot):
    return FIRST_PRICE * PRICE_STEP ** (slot - 1)


def write_buildings(out, stage):
    # Buildings earn by the multiple of the player's own island, so they are made for the island
    # that opens the stage: later, a stronger player finishes it sooner.
    multiple = islands.income_multiple(opens_at(stage))
    for slot, kind in enumerate(kinds(stage), 1):
        row_id = stage * 1000 + slot
        seconds = BATCH_SECONDS[slot - 1]
        first_upgrade = tidy(UPGRADE_SECONDS * rate(slot))
        out.row("BuildingInfoCfg", ID=row_id, buildingId=kind, financialId=row_id, keyPointId=1,
                coinBasic=big(first_upgrade), coins=big(tidy(price(slot), 2)), autoProducePirateLevel=1)
        out.row("FinancialCfg", ID=row_id, incomeBasic=big(rate(slot) * seconds / multiple),
                intervalBasic=seconds, financialHelperLevel=1, incomeHelperId=2, incomeFactor=1,
                expendBasic=big(first_upgrade), expendFactor=GROWTH)


def lines():
    """Open and raise each building on one line; run them and earn on the other."""
    from tasks import Kind, automate, count, unlock, upgrade
    opening = [unlock(2), unlock(3), upgrade(2, GOAL_LEVEL), unlock(4), upgrade(3, GOAL_LEVEL), unlock(5),
               upgrade(5, GOAL_LEVEL)]
    running = [upgrade(1, GOAL_LEVEL), automate(1), count(Kind.Coins, tidy(price(3), 2)), automate(2),
               upgrade(4, GOAL_LEVEL), automate(3), count(Kind.TotalBuildingLevels, 5 * GOAL_LEVEL + 10)]
    return [opening, running]


def task_prizes():
    """What the island's tasks pay, day after day: talent points, one for each talent row, and small
    things besides, held until the stage is claimed."""
    point = Reward(TALENT_POINT, 1)
    small = [Reward(Prop.TalentCoin, 20), Reward(Prop.TalentCoin, 30), Reward(Prop.Diamond, 2)]
    prizes = []
    for n in range(2 * TASKS_PER_LINE):
        is_point = n % 3 != 2 and prizes.count(point) < len(TALENT_GROUPS)
        prizes.append(point if is_point else small[(n // 3) % len(small)])
    return prizes


def write_tasks(out, stage):
    prizes = task_prizes()
    unique = list(dict.fromkeys(prizes))
    line_a, line_b = lines()
    for index, (a, b) in enumerate(zip(line_a, line_b), 1):
        cells = {}
        for column, task in enumerate((a, b)):
            prize = prizes[2 * (index - 1) + column]
            cells |= {f"task{column}": task.kind, f"task{column}_param": task.param,
                      f"task{column}_reward": TASK_REWARD_IDS + unique.index(prize)}
        out.row("IslandTaskCfg", ID=stage * 100 + index, islandId=stage, index=index, **cells)


def write_stage(out, stage, number):
    tasks = sum(map(len, lines()))
    first, second = flags(stage)
    prizes = key_point_prizes(stage)
    out.row("NewWolrdCfg", ID=stage, unlockStage=opens_at(stage), buffCountry1=first,
            buffValue1=FIRST_FLAG_BUFF, buffCountry2=second, buffValue2=SECOND_FLAG_BUFF,
            taskFinishCount=key_point_thresholds(tasks), propId=[p.prop for p in prizes],
            num=[big(p.amount) for p in prizes], param=[p.param for p in prizes])
    write_buildings(out, stage)
    write_tasks(out, stage)
    out.row("IslandCfg", ID=stage, seaAreaId=1, rewardId=TASK_REWARD_IDS, taskCount=tasks, incomeMultiple=1,
            mapRes=stage, stageTitle="stage_title_1")
    out.text(f"island_name_{stage}", f"New World {number}", f"新世界 {number}", f"新世界 {number}")


def write_talents(out):
    boost_id = 0
    for group, boosts in enumerate(TALENT_GROUPS, 1):
        out.row("NewWolrdTalentGroupCfg", ID=group, group1=group, group2=group)
        for country, manager, produce, interval, cost, weight in boosts:
            boost_id += 1
            out.row("NewWolrdTalentBoostCfg", ID=boost_id, group=group, country=int(country),
                    managerType=int(manager), produce=produce, interval=interval, cost=cost, weight=weight)
            out.text(f"talenCellItemDesc{boost_id}", *talent_desc(country, manager, produce, interval))
            out.text(f"talenCellItemValue{boost_id}", *talent_value(produce, interval, cost))


def talent_desc(country, manager, produce, interval):
    whose = ("Buildings run by captains of {0}", "{0}船长管理的建筑", "{0}船長管理的建築") if country else \
        ("{0} buildings", "{0}类建筑", "{0}類建築") if manager else ("Every building", "所有建筑", "所有建築")
    what = ("earn", "收入", "收入") if produce else ("work faster", "生产加速", "生產加速") if interval else \
        ("cost less to raise", "升级更便宜", "升級更便宜")
    if not country and not manager:  # "every building" takes the verb's other form
        what = (what[0].replace("earn", "earns").replace("work ", "works ").replace("cost ", "costs "),
                *what[1:])
    return [f"{whose[0]} {what[0]}", f"{whose[1]}{what[1]}", f"{whose[2]}{what[2]}"]


def talent_value(produce, interval, cost):
    if produce:
        return [f"x{produce}"] * 3
    if interval:
        return [f"x{interval} speed", f"速度 x{interval}", f"速度 x{interval}"]
    return [f"Price /{cost}", f"价格 /{cost}", f"價格 /{cost}"]


def write_rewards(out):
    for n, prize in enumerate(dict.fromkeys(task_prizes())):
        out.row("RewardCfg", ID=TASK_REWARD_IDS + n, propId=int(prize.prop), num=big(prize.amount),
                param=prize.param)


def layouts():
    """Each stage's five buildings in a short walk across the grid."""
    found = {}
    for stage in stage_ids():
        dice = Random(stage)
        path = []
        while len(path) < BUILDINGS:
            row, column = path[-1] if path else (dice.randint(1, 3), dice.randint(0, 1))
            free = [(row + down, column + right) for down, right in islands.BRIDGES
                    if 0 <= row + down < islands.GRID and 0 <= column + right < islands.GRID
                    and (row + down, column + right) not in path]
            path = path + [dice.choice(free)] if free else []
        cells = [divmod(cell, islands.GRID) for cell in range(islands.GRID * islands.GRID)]
        found[stage] = ",".join(str(path.index(cell) + 1 if cell in path else 0) for cell in cells)
    return found


def generate(out):
    write_talents(out)
    write_rewards(out)
    for number, stage in enumerate(stage_ids(), 1):
        write_stage(out, stage, number)
