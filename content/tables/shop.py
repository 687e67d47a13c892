"""The daily shop with its boxes, the sign-in calendars and the diamond vouchers."""

import equipment
import plan
from common import DAY, FIRST_MONDAY, LAST_SECOND, Prop, Reward, windows

SHOP_OPENS = 5
NO_LAST_ISLAND = 999
SALE = 0.7  # of the usual price, for one offer in four

# box: (quality, icon, the prop types that it picks from)
SHARD_BOXES = {
    1: (3, "box_wood", [100010, 100011, 100012]),
    2: (4, "box_gold", [100003, 100004, 100005, 100006, 100007, 100008]),
}
EQUIPMENT_BOX = 3

# Each shelf shows one of its offers a day: (first island, diamonds, goods).
SHELVES = [
    [(SHOP_OPENS, 10, Reward(Prop.Coin1Hour, 1)), (12, 18, Reward(Prop.Coin2Hour, 1)),
     (25, 32, Reward(Prop.Coin4Hour, 1))],
    [(SHOP_OPENS, 15, Reward(Prop.Rum1Hour, 1)), (12, 28, Reward(Prop.Rum2Hour, 1)),
     (25, 50, Reward(Prop.Rum4Hour, 1))],
    [(SHOP_OPENS, 50, Reward(Prop.NormalTicket, 1)), (SHOP_OPENS, 130, Reward(Prop.PremiumTicket, 1)),
     (10, 170, Reward(Prop.SelectTicket, 1))],
    [(SHOP_OPENS, 60, Reward(Prop.AShard, 10)), (SHOP_OPENS, 70, Reward(Prop.Box, 10, 1))],
    [(SHOP_OPENS, 130, Reward(Prop.SShard, 5)), (SHOP_OPENS, 160, Reward(Prop.Box, 5, 2)),
     (10, 180, Reward(Prop.AnyShard, 3))],
    [(SHOP_OPENS, 120, Reward(Prop.ShardBox, 1)), (15, 120, Reward(Prop.Box, 1, EQUIPMENT_BOX)),
     (20, 60, Reward(Prop.TalentCoin, 300))],
]

FIRST_CALENDAR = 22  # the game starts every player on this one
SIGN_IN_WEEK = [Reward(Prop.Diamond, 50), Reward(Prop.NormalTicket, 2), Reward(Prop.Rum2Hour, 1),
                Reward(Prop.PremiumTicket, 1), Reward(Prop.Coin2Hour, 1), Reward(Prop.SShard, 5)]
# calendar: the prizes of its four seventh days
SIGN_IN_PRIZES = {
    FIRST_CALENDAR: [Reward(Prop.Card, 1, 41), Reward(Prop.Vip, 1), Reward(Prop.PremiumTicket, 5),
                     Reward(Prop.AnyShard, 20)],
    FIRST_CALENDAR + 1: [Reward(Prop.Diamond, 200), Reward(Prop.ShardBox, 5),
                         Reward(Prop.PremiumTicket, 5), Reward(Prop.SSShardBox, 10)],
}


def write_boxes(out):
    def box(box_id, quality, icon, contents):
        pool = f"box{box_id}"
        out.row("BoxPropCfg", ID=box_id, groupType=pool, rewardGroup=1, quality=quality, icon=icon)
        for n, (reward, first, end) in enumerate(contents):
            out.row("BoxPropRewardCfg", ID=box_id * 100 + n, type=pool, group=1, weight=1,
                    unlockStreet=first, relockStreet=end, **reward.cells())

    for box_id, (quality, icon, props) in SHARD_BOXES.items():
        box(box_id, quality, icon, [(Reward(prop, 1), 1, 0) for prop in props])
    starts = {**equipment.FIRST_ISLAND, 1: 1}
    pieces = [piece.int("id") for piece in equipment.PIECES]
    box(EQUIPMENT_BOX, 4, "box_gold", [(Reward(Prop.Equip, 1, piece), starts[piece // 100],
                                        starts.get(piece // 100 + 1, 0)) for piece in pieces])


def sale_price(usual):
    """The price nearest to SALE that is a whole percentage off, since the tag shows every digit."""
    prices = [price for price in range(1, usual) if price * 100 % usual == 0]
    return min(prices, key=lambda price: abs(price - usual * SALE))


def write_daily_shop(out):
    row_id = 0
    for shelf, offers in enumerate(SHELVES, 1):
        for island, price, goods in offers:
            for weight, paid, usual in ((3, price, 0), (1, sale_price(price), price)):
                row_id += 1
                out.row("DailyShopCfg", ID=row_id, group=shelf, minStage=island,
                        maxStage=NO_LAST_ISLAND, weight=weight, price=paid, discountPrice=usual,
                        **goods.cells())


def write_sign_in(out):
    for calendar, prizes in SIGN_IN_PRIZES.items():
        # Only the later calendar has a window, so the first is never given twice.
        window = {} if calendar == FIRST_CALENDAR else {"startTime": FIRST_MONDAY, "endTime": LAST_SECOND}
        out.row("SignInCfg", ID=calendar, rewardGroup=calendar, **window)
        days = [reward for prize in prizes for reward in SIGN_IN_WEEK + [prize]]
        for day, reward in enumerate(days, 1):
            out.row("SignInRewardCfg", ID=calendar * 100 + day, group=calendar, index=day,
                    **reward.cells())


def generate(out):
    write_boxes(out)
    write_daily_shop(out)
    write_sign_in(out)
    for number, window in windows(every_days=14, open_days=7):
        out.row("PackDiamondVoucherCfg", id=number, diamondOffer=2 if number % 4 == 0 else 1.5,
                startStage=6, endStage=plan.LAST_ISLAND + 1, overSec=DAY, **window)
