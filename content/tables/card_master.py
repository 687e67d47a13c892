"""The card master: its windows, its featured captains and the nine cards of a deal."""

from common import DAY, FIRST_MONDAY, LAST_SECOND, Prop, big

# Six days of dealing every other week, from the second Monday of the calendar.
EVERY_DAYS, OPEN_DAYS, FIRST_OFFSET_DAYS = 14, 6, 7
GROUP = 1
# Five S captains, the middle one shown first.
FEATURED = [41, 44, 55, 49, 52]
# "Any captain of quality A", as rewards write a random card.
ANY_A_CAPTAIN = 1_000_000_003

# index, rate, prop, amount, param. Rows without a rate are won before any with one, so the
# chosen captain (param 0) lies among the first four cards turned.
DEAL = [
    (1, 0, Prop.Card, 1, 0),
    (2, 0, Prop.Rum4Hour, 1, 0),
    (3, 0, Prop.Diamond, 300, 0),
    (4, 0, Prop.PremiumTicket, 2, 0),
    (5, 1, Prop.Card, 1, ANY_A_CAPTAIN),
    (6, 1, Prop.Rum2Hour, 2, 0),
    (7, 1, Prop.Coin2Hour, 2, 0),
    (8, 1, Prop.NormalTicket, 3, 0),
    (9, 1, Prop.AnyShard, 5, 0),
]


def generate(out):
    start = FIRST_MONDAY + FIRST_OFFSET_DAYS * DAY
    for number, opens in enumerate(range(start, LAST_SECOND, EVERY_DAYS * DAY), 1):
        out.row("ActivityCardMasterCfg", id=f"cardmaster{number}", group=GROUP,
                startTime=opens, endTime=min(opens + OPEN_DAYS * DAY, LAST_SECOND),
                cards=";".join(map(str, FEATURED)))
    for index, rate, prop, amount, param in DEAL:
        out.row("ActivityCardMasterRewardCfg", id=f"cardmaster{GROUP}_{index}", group=GROUP,
                rate=rate, propId=[int(prop)], num=[big(amount)], param=[param], index=index)
