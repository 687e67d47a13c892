"""The endless treasure: its windows, and the chain of boxes that each one opens."""

from common import DAY, FIRST_MONDAY, LAST_SECOND, Prop

# A week of boxes every other week, from the second Monday of the calendar.
EVERY_DAYS, OPEN_DAYS, FIRST_OFFSET_DAYS = 14, 7, 7
GROUP = 1

# Each round of the chain: a free box, one behind an advert, and one for sale. The boxes grow
# richer round by round, and the bought ones the most.
ROUNDS = 8
FREE = [(20, 0, 0), (0, Prop.NormalTicket, 1), (30, 0, 0), (0, Prop.Coin1Hour, 1)]
ADVERT = [(30, Prop.Rum1Hour, 1), (0, Prop.NormalTicket, 2), (40, Prop.Coin2Hour, 1),
          (0, Prop.Rum2Hour, 1)]
# price in dollars, diamonds, the prop and how many of it
BOUGHT = [(0.99, 120, Prop.PremiumTicket, 1), (1.99, 260, Prop.Rum2Hour, 2),
          (4.99, 680, Prop.PremiumTicket, 4), (9.99, 1400, Prop.Rum4Hour, 3)]


def generate(out):
    start = FIRST_MONDAY + FIRST_OFFSET_DAYS * DAY
    for number, opens in enumerate(range(start, LAST_SECOND, EVERY_DAYS * DAY), 1):
        out.row("ActivityEndlessTreasureCfg", ID=number, startTime=opens,
                endTime=min(opens + OPEN_DAYS * DAY, LAST_SECOND), rewardGroup=GROUP)
    box = 0
    for round_ in range(ROUNDS):
        for kind, (diamonds, prop, num), price in (
                ("free", FREE[round_ % len(FREE)], 0),
                ("ad", ADVERT[round_ % len(ADVERT)], 0),
                ("buy", BOUGHT[round_ % len(BOUGHT)][1:], BOUGHT[round_ % len(BOUGHT)][0])):
            box += 1
            out.row("ActivityEndlessTreasureRewardCfg", ID=GROUP * 1000 + box, group=GROUP,
                    posIndex=box, price=price, collectType=kind,
                    storeId=f"endless_treasure_{box}" if kind == "buy" else "",
                    rewardDiamon=diamonds, rewardPropId=int(prop), rewardNum=num)
