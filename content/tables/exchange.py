"""The exchange: its windows, the task lines whose steps pay tickets, and the shop they buy from."""

from common import DAY, FIRST_MONDAY, LAST_SECOND, Prop, big

# Every other week: five days of tasks from Sunday, then two in which only the shop is open.
EVERY_DAYS, TASK_DAYS, SHOP_DAYS, FIRST_OFFSET_DAYS = 14, 5, 2, 6
UNLOCK_STAGE = 8
GROUP, SHOP = "exchange1", 1
FIRST_STEP_ID = 70000

# Task kinds of TaskTypeCfg.csv.
RECRUIT, LADDER, DAYS_ABOARD, ISLAND_BATTLES = 601, 502, 43, 1011

# line order: (the island from which it opens, the tickets each of its steps pays, its kind, the
# amount that each step asks)
LINES = {
    1: (UNLOCK_STAGE, 12, RECRUIT, [3, 8, 15]),
    2: (UNLOCK_STAGE, 10, LADDER, [5, 12, 20]),
    3: (UNLOCK_STAGE, 15, DAYS_ABOARD, [1, 3, 5]),
    4: (15, 12, ISLAND_BATTLES, [3, 8, 15]),
}

# A captain of the crew's own, to crown the shop.
SHOP_CAPTAIN = 52

# what it gives, how many, its parameter, its price in tickets, how often it can be bought
GOODS = [
    (Prop.Diamond, 50, 0, 10, 5),
    (Prop.Rum2Hour, 2, 0, 12, 4),
    (Prop.Coin2Hour, 2, 0, 12, 4),
    (Prop.EquipExp, 500, 0, 15, 3),
    (Prop.PremiumTicket, 1, 0, 25, 2),
    (Prop.SShard, 5, 0, 30, 2),
    (Prop.ShardBox, 1, 0, 60, 1),
    (Prop.Card, 1, SHOP_CAPTAIN, 150, 1),
]


def generate(out):
    start = FIRST_MONDAY + FIRST_OFFSET_DAYS * DAY
    for number, opens in enumerate(range(start, LAST_SECOND - EVERY_DAYS * DAY, EVERY_DAYS * DAY), 1):
        # The window is the time in which a player can join: the task days.
        out.row("ActivityExchangeCfg", id=f"exchange{number}", unlockStage=UNLOCK_STAGE,
                startTime=opens, endTime=opens + TASK_DAYS * DAY, durationDay=TASK_DAYS,
                afterDay=SHOP_DAYS, group=GROUP, maxStage=0, name="ActivityExchangeDialog_title",
                shopId=SHOP, icon="ActivityExchange/entry")
    for order, (island, score, kind, amounts) in LINES.items():
        for n, amount in enumerate(amounts, 1):
            out.row("ActivityTaskCfg", id=FIRST_STEP_ID + order * 100 + n, group=GROUP,
                    order=order, unlockStage=island, task=kind, task_param=big(amount),
                    task_reward=0, score=score if n == 1 else 0)
    for number, (prop, amount, param, price, limit) in enumerate(GOODS, 1):
        out.row("ActivityExchangeShopCfg", ID=SHOP * 100 + number, propId=[int(prop)],
                num=[big(amount)], param=[param], group=SHOP, price=price, limit=limit)
