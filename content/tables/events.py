"""The events: their calendar, the peach fair's island and captains, its milestone tracks and its
shop."""

from random import Random

import event_shops
import islands
from common import DAY, Prop, Reward, big, tidy, windows
from event_shops import RECRUIT_TICKET, Good, Pack, Pools

PEACH = "peach"
PEACH_ISLAND = 1001  # above the voyage's islands, so that no stage ever lands on it
FIRST_EVENT_STAGE = 6  # the event manager's own limit

# Every three weeks the fair stands for a week. The first Monday of 2027 falls between two fairs,
# so that the tests' default day plays without one.
EVERY_DAYS, OPEN_DAYS = 21, 7
CLAIM_DAYS = 3  # after the end, shown as the time left to claim

# The fair's stalls in the order they open: kind of building, and the fair's captain who is good
# at it. The cider press is free and pours the fair's rum.
STALLS = [(15, None), (7, 8), (11, 11), (8, 14), (18, 12), (9, 4), (14, 9)]
CAPTAIN_STAR = 1
CAPTAIN_MAX_STAR = 5

FIRST_BATCH = 2  # coins of the first paid stall's batch at level 1
BATCH_SECONDS = [4, 3, 4, 5, 6, 8, 10]
PRICE_STEP = 9  # each stall costs this many times the one before
FIRST_PRICE = 60  # of the third stall; the second costs the fair's first coin
UPGRADE_SHARE = 1.6  # a first upgrade is worth so many batches
GROWTH = 1.1
GOAL_LEVEL = 25  # tasks ask each stall for this level

# Milestones of coins earned over the week, each a prize of the main game, since they are claimed
# from either island. The strip has 20 dots.
MILESTONES = 15
FIRST_TARGET, LAST_TARGET = 100, 5e7
BASIC_PRIZES = [Reward(Prop.Diamond, 20), Reward(Prop.NormalTicket, 2), Reward(Prop.AnyShard, 5),
                Reward(Prop.Diamond, 40), Reward(Prop.PremiumTicket, 1)]
ADVANCED_PRIZES = [Reward(Prop.Diamond, 60), Reward(Prop.PremiumTicket, 1), Reward(Prop.AnyShard, 15),
                   Reward(Prop.SShard, 3), Reward(Prop.PremiumTicket, 2)]
ADVANCED_PRICE, ADVANCED_PRODUCT, ADVANCED_VALUE = 4.99, "event_peach_track", 900

# A mail on each of the first three days, and a present in each.
MAIL_DAYS = 3
MAIL_REWARD = Reward(Prop.Diamond, 20)

COIN = 1001  # on the fair's island, its own peach coins
# The fair's shop: peaches free every two hours or for diamonds, and cider for the captains.
SHOP = [
    Good("free_peaches", 0, Reward(COIN, 300), "coinProp", 2),
    Good("peaches", 60, Reward(COIN, 20_000), "coinProp", 3),
    Good("cart", 200, Reward(COIN, 150_000), "coinProp", 4),
    Good("cider", 40, Reward(Prop.Rum, 500), "rumprop", 3),
]
# A free basket and a chest of the fair's captains, opened by ticket or for 500 peach coins;
# numbered after the casino's.
POOLS = Pools(pool_ids=9111, bag_ids=9111, chance_ids=90201, price=500, coin=COIN)
PACKS = [
    Pack("peaches", 0, 3, 500, "coinProp", 1.99, [Reward(COIN, 50_000), Reward(RECRUIT_TICKET, 3)]),
    Pack("stalls", 3, 2, 800, "rumprop", 4.99, [Reward(COIN, 300_000), Reward(Prop.Rum, 2000),
                                                Reward(RECRUIT_TICKET, 10)]),
]

TASK_REWARD_IDS = 90_001  # past the voyage's own reward rows
TASK_COIN_SECONDS = 60
TASK_RUM = 50
TASK_DIAMONDS = 10


def write_calendar(out):
    import slot_event  # The casino's weeks fall between the fairs, on the one calendar.
    rows = [(window["startTime"], f"{PEACH}_{number}", PEACH, window)
            for number, window in windows(EVERY_DAYS, OPEN_DAYS)]
    for _, row_id, kind, window in sorted([*rows, *slot_event.calendar()]):
        out.row("EventCfg", ID=row_id, type=kind, **window)


def write_type(out):
    out.row("EventTypesCfg", ID=PEACH, type=PEACH, cards=[card for _, card in STALLS if card],
            cardStar=CAPTAIN_STAR, cardMaxStar=CAPTAIN_MAX_STAR, islandId=PEACH_ISLAND,
            cashMax=big(LAST_TARGET * 10), rumName="event_peach_rum", coinName="event_peach_coin",
            name="event_peach_name", desc=";".join(f"event_peach_desc{n}" for n in range(1, 5)),
            music="Music_Peach", milestone="peach_basic", advancedMilestone="peach_advanced",
            rewardAfter=CLAIM_DAYS * DAY, price=ADVANCED_PRICE, productId=ADVANCED_PRODUCT,
            value=ADVANCED_VALUE, mailTitles=[f"event_peach_mail_title{n}" for n in range(1, 4)],
            mailContents=[f"event_peach_mail{n}" for n in range(1, 4)],
            mailRewardType=MAIL_REWARD.prop, mailRewardCount=int(MAIL_REWARD.amount), seaIndex=1)


def write_milestones(out):
    ratio = (LAST_TARGET / FIRST_TARGET) ** (1 / (MILESTONES - 1))
    for level in range(1, MILESTONES + 1):
        target = big(tidy(FIRST_TARGET * ratio ** (level - 1), 2))
        for group, prizes, step in (("peach_basic", BASIC_PRIZES, 1), ("peach_advanced", ADVANCED_PRIZES, 100)):
            prize = prizes[(level - 1) % len(prizes)]
            # Later prizes grow with the coins they take.
            grown = tidy(prize.amount * (1 + (level - 1) // len(prizes)), 2)
            out.row("EventMileStoneCfg", ID=step * 1000 + level, group=group,
                    minStage=FIRST_EVENT_STAGE, level=level, coin=target, rewardType=prize.prop,
                    rewardCount=grown)


def stall_price(slot):
    return 0 if slot == 1 else 1 if slot == 2 else FIRST_PRICE * PRICE_STEP ** (slot - 3)


def stall_batch(slot):
    return FIRST_BATCH * (PRICE_STEP * 0.45) ** max(slot - 2, 0)


def write_island(out):
    for slot, (kind, _) in enumerate(STALLS, 1):
        row_id = PEACH_ISLAND * 1000 + slot
        batch = stall_batch(slot)
        first_upgrade = tidy(UPGRADE_SHARE * batch)
        out.row("BuildingInfoCfg", ID=row_id, buildingId=kind, financialId=row_id, keyPointId=1,
                coinBasic=big(first_upgrade), coins=big(stall_price(slot)),
                autoProducePirateLevel=1 + 2 * (slot - 1))
        out.row("FinancialCfg", ID=row_id, incomeBasic=big(tidy(batch, 3)),
                intervalBasic=BATCH_SECONDS[slot - 1], financialHelperLevel=1, incomeHelperId=2,
                incomeFactor=1, expendBasic=big(first_upgrade), expendFactor=GROWTH)
    write_tasks(out)
    out.row("IslandCfg", ID=PEACH_ISLAND, seaAreaId=1, rewardId=TASK_REWARD_IDS + 2,
            taskCount=len(tasks()), incomeMultiple=1, mapRes=PEACH_ISLAND, stageTitle="stage_title_1")
    out.text(f"island_name_{PEACH_ISLAND}", "Peach Blossom Isle", "桃花岛", "桃花島")


def tasks():
    """Open every stall, then raise each, with a manager for those that have one."""
    from tasks import Task, Kind, automate, unlock, upgrade
    line = [unlock(slot) for slot in range(2, len(STALLS) + 1)]
    line += [upgrade(slot, GOAL_LEVEL) for slot in range(2, len(STALLS) + 1)]
    line += [automate(slot) for slot in range(2, 5)]
    line.append(Task(Kind.CollectRum, big(200)))
    return line


def write_tasks(out):
    prizes = [Reward(Prop.CoinSeconds, TASK_COIN_SECONDS), Reward(Prop.Rum, TASK_RUM),
              Reward(Prop.Diamond, TASK_DIAMONDS)]
    for n, prize in enumerate(prizes):
        out.row("RewardCfg", ID=TASK_REWARD_IDS + n, **prize.cells())
    for index, task in enumerate(tasks(), 1):
        out.row("IslandTaskCfg", ID=PEACH_ISLAND * 100 + index, islandId=PEACH_ISLAND, index=index,
                task0=task.kind, task0_param=task.param, task0_reward=TASK_REWARD_IDS + index % 3)


def layouts():
    """The fair's stalls in a ring around the square, the press at its head."""
    dice = Random(PEACH_ISLAND)
    path = []
    while len(path) < len(STALLS):
        row, column = path[-1] if path else (2, 0)
        free = [(row + down, column + right) for down, right in islands.BRIDGES
                if 0 <= row + down < islands.GRID and 0 <= column + right < islands.GRID
                and (row + down, column + right) not in path]
        path = path + [dice.choice(free)] if free else []
    cells = [divmod(cell, islands.GRID) for cell in range(islands.GRID * islands.GRID)]
    return {PEACH_ISLAND: ",".join(str(path.index(cell) + 1 if cell in path else 0) for cell in cells)}


def generate(out):
    write_calendar(out)
    write_type(out)
    write_milestones(out)
    write_island(out)
    event_shops.write_shop(out, PEACH, SHOP)
    event_shops.write_pools(out, PEACH, [card for _, card in STALLS if card], POOLS)
    event_shops.write_packs(out, PEACH, PACKS)
