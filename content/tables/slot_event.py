"""The lucky-star casino: its calendar, island, slot machine, tricks, leaderboard and shop."""

from random import Random

import event_shops
import islands
from common import DAY, FIRST_MONDAY, LAST_SECOND, Manager, Prop, Reward, big, tidy
from event_shops import RECRUIT_TICKET, Good, Pack, Pools

SLOT = "slot"
SLOT_ISLAND = 1002  # beside the peach fair's, above the voyage's islands
FIRST_EVENT_STAGE = 6

# The casino opens in the fairs' off weeks, for the five days before the next fair, so that it
# never meets one; the first Monday of 2027 falls a day and a half before it opens.
EVERY_DAYS, OFFSET_DAYS, OPEN_DAYS = 21, 16, 5
CLAIM_DAYS = 3

COIN, LUCKY_STAR, RANDOM_TRICK = 1001, 4001, 4002

# The island in the order its halls open: kind of building, and the casino's captain who runs it.
# The governor's palace is the casino itself: free, and it pays the island's rum (its chips).
HALLS = [(21, None), (11, 11), (8, 14), (6, 10), (12, 25), (3, 7), (1, 2)]
CAPTAIN_STAR, CAPTAIN_MAX_STAR = 1, 5

FIRST_BATCH = 3
BATCH_SECONDS = [5, 3, 4, 5, 6, 8, 10]
PRICE_STEP = 9
FIRST_PRICE = 80
UPGRADE_SHARE = 1.6
GROWTH = 1.1
GOAL_LEVEL = 25

# The slot machine's faces, in the order of their pictures: what each pays, and how often.
# Rows 0-2 pay one face each; rows 5, 7 and 6 are three of faces 0, 1 and 2; rows 3 and 4 are
# only ever drawn three at a time. Amounts rise with the casino's key point (15 of them):
# seconds of the island's coins or of the casino's chips, stars, or tricks.
# No spin pays more diamonds than a free player earns in a day of play, some 130 once a day: so a
# lone diamond face, which the machine pays at 200 whatever its row says, is never drawn, and
# three of them pay at most a day's diamonds.
KEY_POINTS = 15
DIAMONDS_A_DAY = 130
FACES = ["coins", "diamonds", "chips", "star", "trick"]


def gambling_rows():
    """(id, face name, prop, weight per hundred, amount at key point k from 1)."""
    return [
        (0, "coins", COIN, 34, lambda k: 20 + 5 * (k - 1)),
        (1, "diamonds", Prop.Diamond, 0, lambda k: 200),
        (2, "chips", Prop.Rum, 26, lambda k: 20 + 5 * (k - 1)),
        (3, "star", LUCKY_STAR, 14, lambda k: 10 + k // 3),
        (4, "trick", RANDOM_TRICK, 8, lambda k: 2 + k // 4),
        (5, "coins3", COIN, 8, lambda k: 300 + 60 * (k - 1)),
        (6, "chips3", Prop.Rum, 9, lambda k: 300 + 60 * (k - 1)),
        (7, "diamonds3", Prop.Diamond, 1, lambda k: DIAMONDS_A_DAY - 5 * (KEY_POINTS - k)),
    ]


# Tricks: (name, what they serve, what they raise, effect per level). The first is the casino's own.
TRICK_LEVELS = [3, 6, 10, 15, 25]
TRICKS = [
    ("edge", {"buildingId": HALLS[0][0]}, "produce", [1.5, 2, 3, 4, 6]),
    ("fullhouse", {}, "produce", [1.5, 2, 3, 4, 6]),
    ("till", {"managerType": Manager.Economy}, "produce", [1.5, 2, 3, 4, 6]),
    ("show", {"managerType": Manager.Function}, "produce", [1.5, 2, 3, 4, 6]),
    ("door", {"managerType": Manager.Military}, "produce", [1.5, 2, 3, 4, 6]),
    ("dice", {}, "cost", [1.2, 1.5, 2, 3, 4]),
    ("hands", {}, "interval", [1.2, 1.4, 1.6, 1.8, 2]),
]

# Milestones of coins earned over the five days; the casino has no pass.
MILESTONES = 15
FIRST_TARGET, LAST_TARGET = 150, 8e7
PRIZES = [Reward(Prop.Diamond, 20), Reward(Prop.NormalTicket, 2), Reward(Prop.AnyShard, 5),
          Reward(Prop.Diamond, 40), Reward(Prop.PremiumTicket, 1)]

# The board pays by place, to the 9999th. Each row pays at least two things.
RANKS = [
    (1, [Reward(Prop.Diamond, 1500), Reward(Prop.SShard, 30)]),
    (2, [Reward(Prop.Diamond, 1000), Reward(Prop.SShard, 20)]),
    (3, [Reward(Prop.Diamond, 800), Reward(Prop.SShard, 15)]),
    (10, [Reward(Prop.Diamond, 500), Reward(Prop.SShard, 10)]),
    (50, [Reward(Prop.Diamond, 300), Reward(Prop.PremiumTicket, 3)]),
    (100, [Reward(Prop.Diamond, 200), Reward(Prop.PremiumTicket, 2)]),
    (500, [Reward(Prop.Diamond, 100), Reward(Prop.NormalTicket, 5)]),
    (1000, [Reward(Prop.Diamond, 60), Reward(Prop.NormalTicket, 3)]),
    (9999, [Reward(Prop.Diamond, 30), Reward(Prop.NormalTicket, 1)]),
]

# The coin shop: stars, free every two hours or for diamonds, dearer than a spin gives back.
SHOP = [
    Good("free_stars", 0, Reward(LUCKY_STAR, 5), "luckyStar", 2),
    Good("stars_10", 40, Reward(LUCKY_STAR, 10), "luckyStar", 3),
    Good("stars_60", 200, Reward(LUCKY_STAR, 60), "luckyStars", 4),
    Good("coins", 60, Reward(COIN, 20_000), "coinProp", 3),
]

# The casino's recruit pools: a free crate, and a chest opened by ticket or for 600 casino coins,
# the price of a few halls' upgrades.
POOLS = Pools(pool_ids=9101, bag_ids=9101, chance_ids=90101, price=600, coin=COIN)

# Packs sold for money once enough halls are open, the first from the start.
PACKS = [
    Pack("stars", 0, 3, 500, "luckyStars", 1.99, [Reward(LUCKY_STAR, 60), Reward(RECRUIT_TICKET, 3)]),
    Pack("halls", 3, 2, 800, "coinProp", 4.99, [Reward(COIN, 200_000), Reward(LUCKY_STAR, 150),
                                                 Reward(RECRUIT_TICKET, 10)]),
]

MAIL_DAYS = 3
MAIL_REWARD = Reward(LUCKY_STAR, 10)

TASK_REWARD_IDS = 90_011  # past the peach fair's
TASK_COIN_SECONDS = 60
TASK_STARS = 5
TASK_DIAMONDS = 10
SPIN_TASK, SPINS = 1019, 3  # the task of the slot machine, counted by stake

# The casino's boosts are earned on its island, one at a time, each stronger as the island grows:
# for the first spins, the last hall opened, the last hall raised and the last task. None lasts
# more than an hour, so that they lift an evening's play and not the week's board.
BOOST_X10_HOUR, BOOST_X20_10MIN, BOOST_X50_5MIN, BOOST_X100_5MIN = 5002, 5003, 5005, 5007


def calendar():
    """(start, id, window) of every casino week, for the calendar that lists all events."""
    for number, start in enumerate(range(FIRST_MONDAY + OFFSET_DAYS * DAY, LAST_SECOND,
                                         EVERY_DAYS * DAY), 1):
        end = min(start + OPEN_DAYS * DAY, LAST_SECOND)
        if end > start:
            yield start, f"{SLOT}_{number}", SLOT, {"startTime": start, "endTime": end}


def write_type(out):
    out.row("EventTypesCfg", ID=SLOT, type=SLOT, cards=[card for _, card in HALLS if card],
            cardStar=CAPTAIN_STAR, cardMaxStar=CAPTAIN_MAX_STAR, islandId=SLOT_ISLAND,
            cashMax=big(LAST_TARGET * 10), rumName="event_slot_rum", coinName="event_slot_coin",
            name="event_slot_name", desc=";".join(f"event_slot_desc{n}" for n in range(1, 5)),
            music="Music_Slot", milestone="slot_basic", leaderboard="slot_rank",
            rewardAfter=CLAIM_DAYS * DAY, mailTitles=[f"event_slot_mail_title{n}" for n in range(1, 4)],
            mailContents=[f"event_slot_mail{n}" for n in range(1, 4)],
            mailRewardType=MAIL_REWARD.prop, mailRewardCount=int(MAIL_REWARD.amount), seaIndex=2)


def write_milestones(out):
    ratio = (LAST_TARGET / FIRST_TARGET) ** (1 / (MILESTONES - 1))
    for level in range(1, MILESTONES + 1):
        prize = PRIZES[(level - 1) % len(PRIZES)]
        out.row("EventMileStoneCfg", ID=2000 + level, group="slot_basic", minStage=FIRST_EVENT_STAGE,
                level=level, coin=big(tidy(FIRST_TARGET * ratio ** (level - 1), 2)),
                rewardType=prize.prop, rewardCount=tidy(prize.amount * (1 + (level - 1) // len(PRIZES)), 2))


def write_machine(out):
    for row_id, name, prop, weight, amount in gambling_rows():
        out.row("EventGamblingCfg", ID=row_id, name=name, propType=int(prop), weight=weight,
                rewardCounts=[amount(k) for k in range(1, KEY_POINTS + 1)])


def write_tricks(out):
    for number, (name, serves, effect, levels) in enumerate(TRICKS, 1):
        out.row("EventTrickCfg", id=str(number), eventTag=SLOT, icon=f"trick_{name}",
                name=f"event_slot_trick_{name}", desc=f"event_slot_trick_{name}_desc",
                itemDesc=f"event_slot_trick_{name}_item", weight=1, **serves, **{effect: 1},
                effectLevel=levels, nextLevelExp=TRICK_LEVELS[:len(levels)])


def write_board(out):
    for number, (rank, rewards) in enumerate(RANKS, 1):
        out.row("EventLeaderboardRewardCfg", ID=f"slot_rank_{number}", group="slot_rank",
                eventTag=SLOT, rank=rank, propId=[int(r.prop) for r in rewards],
                num=[big(r.amount) for r in rewards], param=[r.param for r in rewards],
                rewardsTitle=f"event_rank_title_{number}")


def hall_price(slot):
    return 0 if slot == 1 else 1 if slot == 2 else FIRST_PRICE * PRICE_STEP ** (slot - 3)


def hall_batch(slot):
    return FIRST_BATCH * (PRICE_STEP * 0.45) ** max(slot - 2, 0)


def write_island(out):
    for slot, (kind, _) in enumerate(HALLS, 1):
        row_id = SLOT_ISLAND * 1000 + slot
        batch = hall_batch(slot)
        first_upgrade = tidy(UPGRADE_SHARE * batch)
        out.row("BuildingInfoCfg", ID=row_id, buildingId=kind, financialId=row_id, keyPointId=1,
                coinBasic=big(first_upgrade), coins=big(hall_price(slot)),
                autoProducePirateLevel=1 + 2 * (slot - 1))
        out.row("FinancialCfg", ID=row_id, incomeBasic=big(tidy(batch, 3)),
                intervalBasic=BATCH_SECONDS[slot - 1], financialHelperLevel=1, incomeHelperId=2,
                incomeFactor=1, expendBasic=big(first_upgrade), expendFactor=GROWTH)
    prizes = [Reward(Prop.CoinSeconds, TASK_COIN_SECONDS), Reward(LUCKY_STAR, TASK_STARS),
              Reward(Prop.Diamond, TASK_DIAMONDS)]
    for n, prize in enumerate(prizes):
        out.row("RewardCfg", ID=TASK_REWARD_IDS + n, **prize.cells())
    line = tasks()
    boosts = [task.reward for task in line if task.reward]
    for n, boost in enumerate(boosts, len(prizes)):
        out.row("RewardCfg", ID=TASK_REWARD_IDS + n, **boost.cells())
    for index, task in enumerate(line, 1):
        reward = TASK_REWARD_IDS + (len(prizes) + boosts.index(task.reward) if task.reward else index % 3)
        out.row("IslandTaskCfg", ID=SLOT_ISLAND * 100 + index, islandId=SLOT_ISLAND, index=index,
                task0=task.kind, task0_param=task.param, task0_reward=reward)
    out.row("IslandCfg", ID=SLOT_ISLAND, seaAreaId=1, rewardId=TASK_REWARD_IDS + 2,
            taskCount=len(line), incomeMultiple=1, mapRes=SLOT_ISLAND, stageTitle="stage_title_1")
    out.text(f"island_name_{SLOT_ISLAND}", "Lucky Star Key", "幸运星礁", "幸運星礁")


def tasks():
    """Open every hall and spin the machine, then raise each hall, with a manager for the first ones."""
    from tasks import Kind, Task, automate, unlock, upgrade
    last = len(HALLS)
    line = [unlock(slot) for slot in range(2, last)]
    line.append(unlock(last, Reward(BOOST_X20_10MIN, 1)))
    # Once two halls pay, the casino's machine asks for a few spins.
    line.insert(2, Task(SPIN_TASK, big(SPINS), Reward(BOOST_X10_HOUR, 1)))
    line += [upgrade(slot, GOAL_LEVEL) for slot in range(2, last)]
    line.append(upgrade(last, GOAL_LEVEL, Reward(BOOST_X50_5MIN, 1)))
    line += [automate(slot) for slot in range(2, 5)]
    line.append(Task(Kind.CollectRum, big(200), Reward(BOOST_X100_5MIN, 1)))
    return line


def layouts():
    """The halls along a winding boardwalk, the casino at its head."""
    dice = Random(SLOT_ISLAND)
    path = []
    while len(path) < len(HALLS):
        row, column = path[-1] if path else (0, 2)
        free = [(row + down, column + right) for down, right in islands.BRIDGES
                if 0 <= row + down < islands.GRID and 0 <= column + right < islands.GRID
                and (row + down, column + right) not in path]
        path = path + [dice.choice(free)] if free else []
    cells = [divmod(cell, islands.GRID) for cell in range(islands.GRID * islands.GRID)]
    return {SLOT_ISLAND: ",".join(str(path.index(cell) + 1 if cell in path else 0) for cell in cells)}


def generate(out):
    write_type(out)
    write_milestones(out)
    write_machine(out)
    write_tricks(out)
    write_board(out)
    event_shops.write_shop(out, SLOT, SHOP)
    event_shops.write_pools(out, SLOT, [card for _, card in HALLS if card], POOLS)
    event_shops.write_packs(out, SLOT, PACKS)
    write_island(out)
