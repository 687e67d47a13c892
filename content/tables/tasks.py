"""What each island asks for before the player may sail on, and what it pays."""

from enum import IntEnum
from itertools import zip_longest
from typing import NamedTuple

import battles
import equipment
import islands
import plan
from common import DAY, Prop, Reward, along, big, tidy

FIRST_CAPTAIN = 55
FIRST_SKIN = 151


class Kind(IntEnum):
    """Rows of TaskTypeCfg.csv."""

    TotalBuildingLevels = 101
    BuildingsAtLevel = 102
    Unlock = 103
    Upgrade = 104
    Automate = 105
    Coins = 201
    CaptainsAtLevel = 402
    TotalCaptainLevels = 406
    Ladder = 502
    Recruit = 601
    InstantBattle = 1001
    CollectRum = 1002
    UpgradeEquipment = 1008
    Exchange = 1010
    IslandBattle = 1011
    StartNewWorld = 1012
    Combination = 1013
    IslandBattleCompletedAll = 1014
    SkyGift = 1016
    Trade = 1003


class Task(NamedTuple):
    kind: Kind
    param: str
    reward: Reward = None


def unlock(slot, reward=None):
    return Task(Kind.Unlock, f"index:{slot}", reward)


def upgrade(slot, level, reward=None):
    return Task(Kind.Upgrade, f"index:{slot};lv:{level}", reward)


def automate(slot, reward=None):
    return Task(Kind.Automate, f"index:{slot}", reward)


def count(kind, amount, reward=None):
    return Task(kind, big(amount), reward)


def at_level(kind, amount, level, reward=None):
    return Task(kind, f"amount:{amount};lv:{level}", reward)


def coins(seconds):
    return Reward(Prop.CoinSeconds, seconds)


def diamonds(amount):
    return Reward(Prop.Diamond, amount)


def rum(amount):
    return Reward(Prop.Rum, amount)


def tickets(amount):
    return Reward(Prop.NormalTicket, amount)


# One task at a time, in step with the functions that the game opens by counting claimed tasks.
TUTORIAL = {
    1: [
        unlock(1, diamonds(5)),
        count(Kind.Coins, 4, diamonds(5)),
        upgrade(1, 5, coins(40)),  # enough for the forge, where the guide points next
        unlock(2, diamonds(5)),
        upgrade(1, 10, coins(10)),
        upgrade(2, 10, diamonds(5)),
        unlock(3, coins(10)),
        upgrade(3, 10, diamonds(10)),
    ],
    2: [
        unlock(1, diamonds(5)),
        upgrade(1, 10, coins(10)),
        automate(1, rum(100)),  # managers open after two tasks
        count(Kind.TotalCaptainLevels, 3, coins(10)),  # the card page after three
        unlock(2, tickets(2)),
        count(Kind.Recruit, 2, rum(150)),  # the shop after five
        automate(2, diamonds(10)),
        unlock(3, coins(15)),
        upgrade(3, 25, rum(150)),
        unlock(4, diamonds(10)),
        upgrade(4, 25, tickets(1)),
    ],
    3: [
        unlock(1, diamonds(5)),
        automate(1, rum(200)),
        unlock(2, tickets(2)),
        count(Kind.Recruit, 2, rum(200)),
        count(Kind.TotalCaptainLevels, 12, coins(15)),
        count(Kind.Ladder, 1, rum(200)),  # battles open after five tasks
        unlock(3, diamonds(10)),
        count(Kind.Ladder, 3, Reward(Prop.PremiumTicket, 1)),
        upgrade(3, 25, rum(300)),
        count(Kind.CollectRum, 1, coins(20)),
        unlock(4, diamonds(10)),
        upgrade(4, 25, rum(400)),
    ],
}

# island: the tasks that show off what opens there, and never before it opens, or the island could
# not be finished. Each heads a line of its own, the crew's and then the trade's, as it only counts
# what is done while it is shown. A run of island battles, which may take a few days to win, heads
# the trade's line, so that the ladder's tasks hold the crew meanwhile and keep it company.
LESSONS = {
    7: [count(Kind.InstantBattle, 1), count(Kind.Combination, 1)],
    8: [count(Kind.IslandBattle, 2), count(Kind.SkyGift, 1)],
    9: [count(Kind.Exchange, 1), count(Kind.Trade, 1)],
    15: [count(Kind.UpgradeEquipment, 3), count(Kind.StartNewWorld, 1)],
    40: [None, count(Kind.IslandBattleCompletedAll, 1)],
}

# island: the share of the rungs that the plan climbs there, which the ladder's task asks for. The
# ladder holds a crew for the time that it takes to grow by so many rungs, wherever it stands, so
# that it sets the pace late in the voyage where a gate would hold a crew short of stars for days.
# Island 9 asks for a tenth fewer: its gate holds the frequent player there, and a crew of once a
# day, which waits a day at that gate, is not held a second day by the rungs.
# From island 60 it rises slowly: a player who comes once a day, whose crew is a few stars short
# there, would need a week or more for more rungs, and the gates hold the frequent player instead.
# On islands 62 to 69, where the ladder's enemies still gain stars with every rung and the rum of
# a win has fallen to little, such a crew climbs three or four rungs a day, and the ladder asks
# for a tenth fewer. On islands 76 to 78 the enemies have all their stars and a rung asks for
# less, so the ladder asks for a fifth more: the frequent player, past the last gates within a
# day or two, would come to the last island before its window. Island 79 asks for a seventh more
# than that: the luckiest frequent crew, past island 78's gate early, climbed its rungs within two
# and a half days and came to island 80 a few hours before day 130. Island 40 asks for a fifth
# more beside its day's run of island battles won: a crew held at island 39's gate comes to it
# strong and climbs its rungs within the day, and they keep the run company until the next day's
# battles.
LADDER_SHARE = {7: 0.8, 8: 0.815, 9: 0.9, 10: 0.846, 20: 1.0, 27: 1.15, 39: 1.25, 40: 1.5,
                41: 1.267, 45: 1.3, 60: 1.45, 61: 1.4, 62: 1.33, 69: 1.33, 70: 1.5, 75: 1.5, 76: 1.8,
                78: 1.8, 79: 2.05, 80: 1.5}
# island: captains whose levels the tasks pay for. Plenty in the first sitting; late in the voyage
# the idle rum pays for most, so that a player who comes less often is not left behind.
RUM_SHARE = {1: 4.0, 5: 4.0, 6: 0.8, 40: 0.8, 60: 0.4, 80: 0.1}


def building_line(island):
    buildings = islands.buildings_of(island)
    last = buildings[-1]
    return [unlock(building.slot) for building in buildings] + [upgrade(last.slot, last.goal)]


def affordable_level(building, budget):
    return max(level for level in islands.KEY_POINTS if level == 10 or building.cost_to(level) <= budget)


def shop_draws(island):
    """The shop's free draws come back every few minutes, a few times a day. Shown from arrival,
    the first day's draws count, and the task never waits alone for the next day at the end of a
    stay. The free instant battle comes once a day, and an island may be done within the day, so
    it is asked for only where it is taught."""
    return [count(Kind.Recruit, 1 + round(plan.stay(island) / DAY))]


def trade_line(island):
    """Looks after the older buildings, at levels that the newest one pays for on the side."""
    buildings = islands.buildings_of(island)
    line = [task for task in LESSONS.get(island, [])[1:2] if task] + shop_draws(island) + [automate(1)]
    for newest in buildings[1:]:
        budget = newest.cost_to(newest.goal) / 5
        older = buildings[:newest.slot - 1]
        turn = (island + newest.slot) % 5
        if turn == 0:
            line.append(automate(newest.slot))
        elif turn == 1:
            line.append(count(Kind.Coins, tidy(budget, 2)))
        elif turn == 2:
            levels = sum(affordable_level(building, budget / len(older)) for building in older)
            line.append(count(Kind.TotalBuildingLevels, levels))
        elif turn == 3 and len(older) > 1:
            line.append(at_level(Kind.BuildingsAtLevel, len(older), affordable_level(older[-1], budget)))
        else:
            building = older[len(older) // 2]
            line.append(upgrade(building.slot, affordable_level(building, budget)))
    return line


def crew_line(island):
    rungs = (plan.level(island + 1) - plan.level(island)) * battles.RUNGS_PER_LEVEL
    line = [task for task in LESSONS.get(island, [])[:1] if task]
    ladder = max(2, round(rungs * along(LADDER_SHARE, island)))
    line += [count(Kind.Ladder, ladder), count(Kind.CollectRum, 1)]
    line.append(at_level(Kind.CaptainsAtLevel, 3 if island < 8 else 5, int(0.85 * plan.level(island))))
    return line


def equipment_piece(island, nth):
    grade = equipment.grade_on(island)
    pieces = [piece.int("id") for piece in equipment.PIECES if piece.int("id") // 100 == grade]
    return Reward(Prop.Equip, 1, pieces[(2 * island + nth) % len(pieces)])


# The looks that cannot be bought, by the island whose last task pays them. Their descriptions in
# text/cosmetics.csv name these islands.
KEEPSAKES = {10: Reward(Prop.AvatarFrame, 1, 10), 20: Reward(Prop.DieEffect, 1, 6),
             30: Reward(Prop.BattleScreen, 1, 19), 40: Reward(Prop.AvatarFrame, 1, 11),
             50: Reward(Prop.BattleScreen, 1, 20), 60: Reward(Prop.BattleScreen, 1, 21),
             70: Reward(Prop.AvatarFrame, 1, 12)}


def prizes(island):
    """The island's better rewards, the best first. A longer stay pays more."""
    days = plan.stay(island) / DAY
    since = {
        4: [Reward(Prop.PremiumTicket, 1 + round(1.5 * days)), tickets(2 + round(2 * days)),
            diamonds(tidy(20 + 30 * days, 1))],
        6: [Reward(Prop.AShard, 10 * (1 + round(days))), Reward(Prop.SShard, 3 + round(3 * days))],
        8: [Reward(Prop.AnyShard, 2 + round(4 * days))],
        10: [Reward(Prop.SelectTicket if island % 2 else Prop.FeaturedTicket, 1 + round(days / 2))],
        20: [Reward(Prop.TalentCoin, 100 * (2 + round(2 * days)))],
    }
    found = [KEEPSAKES[island]] if island in KEEPSAKES else []
    found += [prize for first, some in since.items() if first <= island for prize in some]
    if island >= 15:
        found += [equipment_piece(island, 0), equipment_piece(island, 1)]
    return found


def pay(island, lines):
    """The prizes go to the tasks that are finished last; the others pay rum, coins and gems."""
    order = sorted(((step + 1) / len(line), n, step)
                   for n, line in enumerate(lines) for step in range(len(line)))
    best = prizes(island)
    plain = len(order) - len(best)
    levels = plan.level(island + 1) - plan.level(island)
    all_rum = along(RUM_SHARE, island) * levels * plan.level_cost(plan.level(island + 0.5))
    small = [rum(tidy(all_rum / (plain / 2), 2)), coins(30)] * 2
    small[3] = diamonds(5)
    if island >= 15:
        small[1] = Reward(Prop.EquipExp, 10 * equipment.level_cost(equipment.level_on(island)))
    rewards = [small[n % len(small)] for n in range(plain)] + best[::-1]
    for (_, n, step), reward in zip(order, rewards):
        lines[n][step] = lines[n][step]._replace(reward=reward)
    return lines


def farewell(island):
    """The reward for sailing on. The game shows a single entry, and only one card: the first."""
    fixed = {1: Reward(Prop.Card, 1, FIRST_CAPTAIN), 2: diamonds(50), 3: Reward(Prop.PremiumTicket, 2),
             10: Reward(Prop.Skin, 1, FIRST_SKIN), 14: Reward(Prop.Equip, 1, 101)}
    if island in fixed:
        return fixed[island]
    if island % 10 == 0:
        return Reward(Prop.SSShardBox, 15)
    return [Reward(Prop.PremiumTicket, 2 + island // 20), diamonds(60 + 20 * (island // 10)),
            Reward(Prop.ShardBox, 3 + island // 10)][island % 3]


def generate(out):
    reward_ids = {}

    def reward_id(reward):
        if reward not in reward_ids:
            reward_ids[reward] = len(reward_ids) + 1
            out.row("RewardCfg", ID=reward_ids[reward], **reward.cells())
        return reward_ids[reward]

    for island in range(1, plan.LAST_ISLAND + 1):
        if island in TUTORIAL:
            lines = [TUTORIAL[island]]
        else:
            lines = pay(island, [building_line(island), trade_line(island), crew_line(island)])
        for index, tasks in enumerate(zip_longest(*lines), 1):
            cells = {}
            for n, task in enumerate(tasks):
                if task:
                    cells |= {f"task{n}": task.kind, f"task{n}_param": task.param,
                              f"task{n}_reward": reward_id(task.reward)}
            out.row("IslandTaskCfg", ID=island * 100 + index, islandId=island, index=index, **cells)

        sea = (island - 1) // islands.ISLANDS_PER_SEA + 1
        out.row("IslandCfg", ID=island, seaAreaId=sea, rewardId=reward_id(farewell(island)),
                taskCount=sum(map(len, lines)), incomeMultiple=big(islands.income_multiple(island)),
                mapRes=islands.layout_id(island), stageTitle=f"stage_title_{sea}")
