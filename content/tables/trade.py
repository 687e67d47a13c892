"""The trade routes: the orders that may be offered on each stretch of the voyage, and the ranks that
decide how many orders of how many stars a day brings."""

from common import Prop, Reward

FIRST_ISLAND = 9
LAST_ISLAND = 80
# Stretches of the voyage, each with its own copies of the orders and rewards that grow with it.
STRETCHES = [(FIRST_ISLAND, 20), (20, 40), (40, 60), (60, LAST_ISLAND + 1)]

# One kind of order: its text number, the cards it takes, the countries it asks for (one more than
# the manager types it asks for), the stars of its requirements around the order's own, and its weight.
ORDERS = [
    (1, 2, [1], [0], 10),
    (2, 2, [2], [0, -1], 10),
    (3, 2, [3], [0], 10),
    (4, 2, [1, 2], [0, -1], 8),
    (5, 2, [2, 3], [0], 8),
    (6, 2, [3, 1], [1, -1], 6),
    (7, 3, [1, 1], [0, -1, -2], 6),
    (8, 3, [2, 3, 1], [0, -1], 5),
    (9, 3, [3, 3], [1, 0, -1], 5),
    (10, 3, [1, 2, 3], [0, 0, -2], 4),
    (11, 2, [2, 2], [1], 4),
    (12, 3, [3, 1, 2], [1, -1, -1], 3),
]

SHARD_BOX = 1  # the daily shop's box of A shards


def reward(number, stretch):
    """What an order pays on a stretch of the voyage: worth about an hour of play."""
    grow = stretch + 1
    kinds = [
        Reward(Prop.Rum1Hour, 1),
        Reward(Prop.Diamond, 10 * grow),
        Reward(Prop.NormalTicket, 1),
        Reward(Prop.Box, 2, SHARD_BOX),
        Reward(Prop.EquipExp, 200 * grow),
        Reward(Prop.TalentCoin, 50 * grow),
    ]
    return kinds[(number + stretch) % len(kinds)]


# rank: (stars of the best captain, how many have them, orders completed, orders per star level,
# quality per star level, box multiple per star level). The last rank that the player meets holds.
RANKS = [
    (0, 0, 0, [2, 1.5, 0, 0, 0, 0, 0, 0, 0, 0]),
    (3, 2, 8, [1, 2, 1.5, 0, 0, 0, 0, 0, 0, 0]),
    (5, 2, 25, [0, 1, 2, 1.5, 0, 0, 0, 0, 0, 0]),
    (7, 3, 60, [0, 0, 1, 2, 2, 0, 0, 0, 0, 0]),
    (10, 3, 120, [0, 0, 0, 1, 2, 2, 1.5, 0, 0, 0]),
    (15, 3, 250, [0, 0, 0, 0, 0, 1, 2, 2, 1.5, 0]),
    (20, 3, 500, [0, 0, 0, 0, 0, 0, 1, 2, 2, 2]),
]
QUALITY = [0, 0, 1, 1, 2, 2, 3, 3, 3, 3]
MULTIPLE = [1, 1, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6]


def cells(values):
    return ";".join(str(value) for value in values)


def generate(out):
    for stretch, (first, end) in enumerate(STRETCHES):
        for number, card_num, countries, star_fix, weight in ORDERS:
            prize = reward(number, stretch)
            out.row("TradeCfg", ID=(stretch + 1) * 100 + number, title=f"trade_title_{number}",
                    desc=f"trade_desc_{number}", cardNum=card_num, weight=weight, startStage=first,
                    endStage=end, starFix=cells(star_fix), country=cells(countries), **prize.cells())
    for rank_id, (best_star, at_best, completed, condition) in enumerate(RANKS, 1):
        out.row("TradeRankCfg", ID=rank_id, cardStarMax=best_star, cardNum=at_best, completeAll=completed,
                condition=cells(condition), quality=cells(QUALITY), rewardMultiple=cells(MULTIPLE))
