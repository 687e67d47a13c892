"""The activities: the beginner task lines, the jigsaw, the seven-day login, the prize wheel, the
island race and the treasure pass, with their windows and rewards."""

from typing import NamedTuple

import plan
from common import DAY, FIRST_MONDAY, LAST_SECOND, Prop, Reward, big, windows

# Activities' own step rewards, numbered apart from the island tasks' and the events'.
FIRST_REWARD_ID = 95001

# Task kinds of TaskTypeCfg.csv that the steps count.
RECRUIT = 601
LADDER = 502
COLLECT_RUM = 1002


class Step(NamedTuple):
    kind: int
    amount: int
    reward: Reward


class Beginner(NamedTuple):
    """An activity of task lines, offered on the islands from `first` to `last`."""

    id: str
    icon: str
    first: int
    last: int
    days: int
    claim_days: int
    # line order: (the island from which the line opens, its steps)
    lines: dict


BEGINNERS = [
    Beginner("beginner1", "compass", 4, 12, 7, 2, {
        1: (4, [Step(RECRUIT, 2, Reward(Prop.Diamond, 30)),
                Step(RECRUIT, 5, Reward(Prop.NormalTicket, 2)),
                Step(RECRUIT, 10, Reward(Prop.PremiumTicket, 1))]),
        2: (4, [Step(LADDER, 3, Reward(Prop.Rum, 300)),
                Step(LADDER, 8, Reward(Prop.Rum2Hour, 1)),
                Step(LADDER, 15, Reward(Prop.Diamond, 60))]),
        3: (5, [Step(COLLECT_RUM, 3, Reward(Prop.Coin1Hour, 1)),
                Step(COLLECT_RUM, 8, Reward(Prop.Diamond, 40)),
                Step(COLLECT_RUM, 15, Reward(Prop.ShardBox, 1))]),
    }),
    Beginner("beginner2", "spyglass", 6, 20, 10, 2, {
        1: (6, [Step(RECRUIT, 8, Reward(Prop.Rum2Hour, 1)),
                Step(RECRUIT, 20, Reward(Prop.PremiumTicket, 2)),
                Step(RECRUIT, 40, Reward(Prop.SShard, 5))]),
        2: (6, [Step(LADDER, 10, Reward(Prop.Coin2Hour, 1)),
                Step(LADDER, 25, Reward(Prop.Diamond, 80)),
                Step(LADDER, 45, Reward(Prop.ShardBox, 2))]),
    }),
]


def write_beginners(out, reward_id):
    for activity in BEGINNERS:
        # A beginner's lines are open to everyone who reaches their islands, in any year.
        out.row("ActivityCfg", id=activity.id, type="beginner", unlockStage=activity.first,
                maxStage=activity.last, startTime=FIRST_MONDAY, endTime=LAST_SECOND,
                durationDay=activity.days, afterDay=activity.claim_days, group=activity.id,
                name=f"activity_{activity.id}_name", icon=activity.icon)
        for order, (island, steps) in activity.lines.items():
            for n, step in enumerate(steps, 1):
                out.row("ActivityTaskCfg", id=int(activity.id[-1]) * 1000 + order * 100 + n,
                        group=activity.id, order=order, unlockStage=island, task=step.kind,
                        task_param=big(step.amount), task_reward=reward_id(step.reward))


# The jigsaw: a picture of six pieces bought with three kinds of props, which daily tasks pay.
SHELL, PEARL, STARFISH = 1, 2, 3
JIGSAW_EVERY_DAYS, JIGSAW_OPEN_DAYS = 14, 10
LOGIN_DAYS = 43
INSTANT_BATTLE = 1001

# task kind, its parameter, the props it pays: (kind, number)
JIGSAW_TASKS = [
    (LOGIN_DAYS, 1, (SHELL, 10)),
    (RECRUIT, 2, (SHELL, 15)),
    (LADDER, 3, (PEARL, 15)),
    (COLLECT_RUM, 2, (PEARL, 10)),
    (INSTANT_BATTLE, 1, (STARFISH, 10)),
]
# piece: its price, in props of each kind; a full week of tasks buys the picture.
JIGSAW_PIECES = {
    1: {SHELL: 20},
    2: {PEARL: 20},
    3: {SHELL: 30, STARFISH: 10},
    4: {PEARL: 30, STARFISH: 15},
    5: {SHELL: 50, PEARL: 40, STARFISH: 20},
    6: {SHELL: 80, PEARL: 90, STARFISH: 25},
}
# milestones 1 to 5, at 10, 30, 50, 80 and 100 percent of the picture
JIGSAW_MILESTONES = [Reward(Prop.Rum2Hour, 1), Reward(Prop.Diamond, 50),
                     Reward(Prop.PremiumTicket, 2), Reward(Prop.ShardBox, 2),
                     Reward(Prop.SSShardBox, 5)]


def write_jigsaw(out):
    group = "jigsaw1"
    for number, window in windows(JIGSAW_EVERY_DAYS, JIGSAW_OPEN_DAYS):
        out.row("ActivityJigsawCfg", id=f"jigsaw{number}", dailyGroup=group, picGroup=group,
                milestoneGroup=group, title="ActivityJigsaw_title1", desc="ActivityJigsaw_desc1",
                resStyle=1, **window)
    for index, (kind, amount, (prop, num)) in enumerate(JIGSAW_TASKS, 1):
        out.row("ActivityJigsawTaskCfg", id=f"{group}_task{index}", group=group, index=index,
                task0=kind, task0_param=big(amount), propId=[prop], num=[num], param=[prop])
    for index, price in JIGSAW_PIECES.items():
        out.row("ActivityJigsawPictureCfg", id=f"{group}_piece{index}", group=group, index=index,
                propId=list(price), num=list(price.values()), param=list(price))
    for index, reward in enumerate(JIGSAW_MILESTONES, 1):
        out.row("ActivityJigsawRewardCfg", id=f"{group}_milestone{index}", group=group,
                index=index, propId=[reward.prop], num=[big(reward.amount)], param=[reward.param])


# The seven-day login starts once, in whichever window holds when the player reaches island 6; the
# windows follow one another, so every player gets it.
SEVEN_LOGIN_WINDOW_DAYS = 28
SEVEN_LOGIN_PRODUCT = "activity_seven_login_999"
SEVEN_LOGIN_PRICE = 9.99
# day: (the free gift, the chest's gifts). No boxes: a day shows what it pays.
SEVEN_LOGIN_DAYS = {
    # players who have never paid
    2: {
        1: (Reward(Prop.Diamond, 50), [Reward(Prop.Diamond, 150), Reward(Prop.Rum2Hour, 2)]),
        2: (Reward(Prop.Rum1Hour, 2), [Reward(Prop.PremiumTicket, 2), Reward(Prop.Coin2Hour, 2)]),
        3: (Reward(Prop.NormalTicket, 3), [Reward(Prop.Diamond, 200)]),
        4: (Reward(Prop.Coin2Hour, 2), [Reward(Prop.SShard, 10), Reward(Prop.Rum4Hour, 2)]),
        5: (Reward(Prop.Diamond, 80), [Reward(Prop.PremiumTicket, 3)]),
        6: (Reward(Prop.Rum2Hour, 2), [Reward(Prop.Diamond, 250), Reward(Prop.Coin4Hour, 2)]),
        7: (Reward(Prop.PremiumTicket, 2), [Reward(Prop.Card, 1, 44), Reward(Prop.Diamond, 300)]),
    },
    # players who have paid before
    1: {
        1: (Reward(Prop.Diamond, 80), [Reward(Prop.Diamond, 200), Reward(Prop.Rum2Hour, 3)]),
        2: (Reward(Prop.Rum2Hour, 2), [Reward(Prop.PremiumTicket, 3), Reward(Prop.Coin2Hour, 3)]),
        3: (Reward(Prop.PremiumTicket, 1), [Reward(Prop.Diamond, 250)]),
        4: (Reward(Prop.Coin2Hour, 3), [Reward(Prop.SShard, 15), Reward(Prop.Rum4Hour, 3)]),
        5: (Reward(Prop.Diamond, 120), [Reward(Prop.PremiumTicket, 4)]),
        6: (Reward(Prop.Rum4Hour, 2), [Reward(Prop.Diamond, 300), Reward(Prop.Coin4Hour, 3)]),
        7: (Reward(Prop.PremiumTicket, 3), [Reward(Prop.Card, 1, 49), Reward(Prop.Diamond, 400)]),
    },
}
SEVEN_LOGIN_DAY_DIAMONDS = {1: 100, 2: 80}


def write_seven_login(out):
    for number, window in windows(SEVEN_LOGIN_WINDOW_DAYS):
        out.row("ActivitySevenLoginCfg", ID=number, **window)
    for group, days in sorted(SEVEN_LOGIN_DAYS.items()):
        out.row("ActivitySevenLoginGroupCfg", group=group, productId=SEVEN_LOGIN_PRODUCT,
                price=SEVEN_LOGIN_PRICE, diamondCost=SEVEN_LOGIN_DAY_DIAMONDS[group])
        for day, (free, chest) in days.items():
            out.row("ActivitySevenLoginRewardCfg", ID=group * 100 + day, day=day, group=group,
                    propId=[free.prop], num=[big(free.amount)], param=[free.param],
                    propIdAdv=[r.prop for r in chest], numAdv=[big(r.amount) for r in chest],
                    paramAdv=[r.param for r in chest])


# The prize wheel: a week of spins every two weeks, its windows set apart from the jigsaw's start.
WHEEL_EVERY_DAYS, WHEEL_OPEN_DAYS, WHEEL_OFFSET_DAYS = 14, 7, 4
WHEEL_SPIN_DIAMONDS, WHEEL_TEN_DIAMONDS, WHEEL_SPIN_LIMIT = 60, 540, 100
WHEEL_CAPTAINS = [45, 50, 55]
GEAR_CHEST = 3
# The slots clockwise from the grand prize, with their chances; the captain and the shards are
# those of the chosen captain, and name the first until one is chosen.
WHEEL_SLOTS = [
    (Reward(Prop.Card, 1, WHEEL_CAPTAINS[0]), 0.01),
    (Reward(Prop.CardShard, 5, WHEEL_CAPTAINS[0]), 0.09),
    (Reward(Prop.Diamond, 50), 0.10),
    (Reward(Prop.Rum2Hour, 2), 0.12),
    (Reward(Prop.PremiumTicket, 1), 0.06),
    (Reward(Prop.Coin2Hour, 2), 0.12),
    (Reward(Prop.Box, 1, GEAR_CHEST), 0.05),
    (Reward(Prop.NormalTicket, 2), 0.12),
    (Reward(Prop.Diamond, 20), 0.12),
    (Reward(Prop.Rum4Hour, 1), 0.06),
    (Reward(Prop.SShard, 3), 0.05),
    (Reward(Prop.EquipExp, 500), 0.10),
]


def write_prize_wheel(out):
    group = 1
    for number, window in windows(WHEEL_EVERY_DAYS, WHEEL_OPEN_DAYS):
        start = window["startTime"] + WHEEL_OFFSET_DAYS * DAY
        if start >= LAST_SECOND:
            break
        out.row("ActivityPrizeWheelCfg", id=f"wheel{number}", group=group,
                diamond1=WHEEL_SPIN_DIAMONDS, diamond10=WHEEL_TEN_DIAMONDS, limit=WHEEL_SPIN_LIMIT,
                startTime=start, endTime=min(window["endTime"] + WHEEL_OFFSET_DAYS * DAY, LAST_SECOND),
                cards=";".join(map(str, WHEEL_CAPTAINS)))
    for slot, (reward, rate) in enumerate(WHEEL_SLOTS):
        out.row("ActivityPrizeWheelRewardCfg", id=f"wheel{group}_slot{slot}", group=group,
                rate=rate, propId=[reward.prop], num=[big(reward.amount)], param=[reward.param])


# The island race: nineteen rivals and their pace. A rival at 100 per cent takes this many minutes
# of counted time to finish a task of the island it is on; later islands take longer.
RACE_FIRST_STAGE = 4
RACE_MINUTES_PER_TASK, RACE_SLOWER_EACH_ISLAND = 3.0, 0.12
# name, starting island, starting points, pace in per cent, the captains whose faces it wears on
# days one, two and three
RIVALS = [
    ("Salty Meg", 6, 96, 120, (16, 22, 38)),
    ("Bo Crane", 6, 84, 135, (17, 23, 39)),
    ("Inkfinger", 5, 72, 110, (18, 24, 40)),
    ("Red Orla", 5, 66, 125, (19, 29, 41)),
    ("Gull Wick", 5, 58, 100, (20, 30, 42)),
    ("Tam Barnacle", 5, 50, 115, (21, 31, 43)),
    ("Nell Rope", 5, 44, 95, (2, 32, 44)),
    ("Cap'n Pike", 4, 38, 130, (3, 33, 45)),
    ("Willa Tide", 4, 32, 105, (4, 34, 46)),
    ("Dab Hook", 4, 27, 90, (13, 35, 47)),
    ("Juno Sprat", 4, 22, 120, (14, 36, 48)),
    ("Old Fenn", 4, 18, 80, (15, 37, 49)),
    ("Mags Keel", 4, 14, 110, (25, 16, 50)),
    ("Perrin Oar", 4, 11, 95, (26, 17, 51)),
    ("Coral Ann", 4, 8, 100, (27, 18, 52)),
    ("Lug Wexley", 4, 6, 85, (5, 19, 53)),
    ("Tess Brine", 4, 4, 115, (6, 20, 54)),
    ("Squint", 4, 2, 75, (7, 21, 55)),
    ("Pip Lantern", 4, 0, 90, (8, 22, 38)),
]
# places: (first, last, the prize)
RACE_PRIZES = [
    (1, 1, Reward(Prop.Diamond, 300)),
    (2, 2, Reward(Prop.Diamond, 200)),
    (3, 3, Reward(Prop.Diamond, 150)),
    (4, 5, Reward(Prop.PremiumTicket, 3)),
    (6, 10, Reward(Prop.PremiumTicket, 2)),
    (11, 20, Reward(Prop.NormalTicket, 3)),
    (21, 999, Reward(Prop.NormalTicket, 1)),
]


def write_stage_competition(out, last_island):
    for number, (name, stage, score, pace, faces) in enumerate(RIVALS, 1):
        out.row("ActivityStageCompetitionInitCfg", ID=number, name=name, HeadIcon_1=faces[0],
                HeadIcon_2=faces[1], HeadIcon_3=faces[2], Score=score, Stage=stage, IQ=pace)
    for stage in range(RACE_FIRST_STAGE, last_island + 1):
        minutes = RACE_MINUTES_PER_TASK * (1 + RACE_SLOWER_EACH_ISLAND * (stage - RACE_FIRST_STAGE))
        out.row("ActivityStageCompetitionTimeCfg", ID=stage, QuestBaseTime=round(minutes, 2))
    for number, (first, last, prize) in enumerate(RACE_PRIZES, 1):
        out.row("ActivityStageCompetitionRewardCfg", ID=number, rankMin=first, rankMax=last,
                propId=prize.prop, propNum=int(prize.amount), propParam=prize.param)


# The treasure pass: four weeks apart, 26 days of missions and two more to claim what was reached.
PASS_EVERY_DAYS, PASS_OPEN_DAYS = 28, 26
PASS_PRODUCT = "activity_treasure_999"
PASS_PRICE = 9.99
# What the advanced track is worth, in diamonds, as its purchase dialog says.
PASS_VALUE = 6000
PASS_LEVEL_EXP = 400
WHOLE_PASS_ISLAND_TASKS, WHOLE_PASS_RECRUIT = 96, 107
# task kind, its parameter, experience per completion, completions that count (a day, or the
# whole pass for the two kinds above), the island from which it is offered
PASS_MISSIONS = [
    (LOGIN_DAYS, 1, 100, 1, 6),
    (INSTANT_BATTLE, 1, 40, 3, 6),
    (COLLECT_RUM, 2, 40, 2, 6),
    (RECRUIT, 1, 40, 2, 6),
    (LADDER, 1, 60, 2, 7),
    (WHOLE_PASS_ISLAND_TASKS, 10, 200, 10, 6),
    (WHOLE_PASS_RECRUIT, 10, 200, 5, 6),
]
# Thirty levels: the free track pays little and often, the advanced one more, and a captain at the
# top. Levels 10, 20 and 30 are the big ones on both.
PASS_FREE = {
    5: Reward(Prop.Diamond, 30), 10: Reward(Prop.PremiumTicket, 1), 15: Reward(Prop.Diamond, 50),
    20: Reward(Prop.ShardBox, 1), 25: Reward(Prop.Diamond, 80), 30: Reward(Prop.PremiumTicket, 2),
}
PASS_FREE_CYCLE = [Reward(Prop.Coin1Hour, 1), Reward(Prop.NormalTicket, 1),
                   Reward(Prop.Rum1Hour, 1), Reward(Prop.Coin2Hour, 1)]
PASS_ADV = {
    10: Reward(Prop.SShard, 20), 20: Reward(Prop.SSShardBox, 2), 30: Reward(Prop.Card, 1, 49),
}
PASS_ADV_CYCLE = [Reward(Prop.Diamond, 60), Reward(Prop.PremiumTicket, 1),
                  Reward(Prop.Rum2Hour, 1), Reward(Prop.Coin4Hour, 1), Reward(Prop.ShardBox, 1)]
PASS_LEVELS = 30


def pass_rewards(level):
    free = PASS_FREE.get(level, PASS_FREE_CYCLE[(level - 1) % len(PASS_FREE_CYCLE)])
    adv = PASS_ADV.get(level, PASS_ADV_CYCLE[(level - 1) % len(PASS_ADV_CYCLE)])
    return free, adv


def write_treasure_pass(out):
    group = 1
    for number, window in windows(PASS_EVERY_DAYS, PASS_OPEN_DAYS):
        out.row("ActivityTreasureCfg", id=str(number), levelGroup=group, missionGroup=group,
                price=PASS_PRICE, value=PASS_VALUE, productId=PASS_PRODUCT, **window)
    for level in range(1, PASS_LEVELS + 1):
        free, adv = pass_rewards(level)
        out.row("ActivityTreasureRewardCfg", id=f"pass{group}_{level}", group=group, level=level,
                exp=PASS_LEVEL_EXP * (level - 1), propId=[free.prop], num=[big(free.amount)],
                param=[free.param], propIdAdv=[adv.prop], numAdv=[big(adv.amount)],
                paramAdv=[adv.param])
    for index, (kind, amount, exp, count, stage) in enumerate(PASS_MISSIONS, 1):
        out.row("ActivityTreasureTaskCfg", ID=group * 100 + index, task0=kind,
                task0_param=big(amount), task0_exp=exp, count=count, stage=stage)


def generate(out):
    reward_ids = {}

    def reward_id(reward):
        if reward not in reward_ids:
            reward_ids[reward] = FIRST_REWARD_ID + len(reward_ids)
            out.row("RewardCfg", ID=reward_ids[reward], **reward.cells())
        return reward_ids[reward]

    write_beginners(out, reward_id)
    write_jigsaw(out)
    write_seven_login(out)
    write_prize_wheel(out)
    write_stage_competition(out, plan.LAST_ISLAND)
    write_treasure_pass(out)
