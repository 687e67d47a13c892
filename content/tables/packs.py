"""The offer packs that are sold for money: the new-player ladder and its special line, and the
packs of the day, the week and the month."""

from common import Prop, Reward, big, tidy

# What a store would charge, in US dollars.
PRICES = [0.99, 1.99, 2.99, 4.99, 9.99, 19.99, 49.99, 99.99]

# Each pack shows how many times over its price it is worth, in percent.
PACK_SIZES = [("pack_pouch", 500), ("pack_crate", 600), ("pack_chest", 800)]
SPECIAL = "pack_treasure"
SPECIAL_GROUP = 10

# group: (first island, the three packs as (price, goods)). One purchase moves the ladder on.
NEW_PLAYER_LADDER = {
    1: (2, [(0.99, [Reward(Prop.Diamond, 120), Reward(Prop.NormalTicket, 2)]),
            (2.99, [Reward(Prop.Diamond, 300), Reward(Prop.PremiumTicket, 2), Reward(Prop.Rum2Hour, 2)]),
            (4.99, [Reward(Prop.Card, 1, 16), Reward(Prop.Diamond, 400), Reward(Prop.AShard, 20)])]),
    2: (2, [(1.99, [Reward(Prop.Diamond, 250), Reward(Prop.Coin4Hour, 2)]),
            (4.99, [Reward(Prop.Diamond, 500), Reward(Prop.PremiumTicket, 4), Reward(Prop.Rum4Hour, 2)]),
            (9.99, [Reward(Prop.Card, 1, 38), Reward(Prop.Diamond, 800), Reward(Prop.SShard, 20)])]),
    3: (5, [(2.99, [Reward(Prop.Diamond, 400), Reward(Prop.SelectTicket, 1)]),
            (9.99, [Reward(Prop.Diamond, 1000), Reward(Prop.PremiumTicket, 8), Reward(Prop.Box, 5, 2)]),
            (19.99, [Reward(Prop.Card, 1, 45), Reward(Prop.Diamond, 1800), Reward(Prop.SShard, 40)])]),
}
# The special line offers one pack at a time, from these islands.
SPECIAL_LINE = [
    (2, 1.99, [Reward(Prop.Diamond, 200), Reward(Prop.PremiumTicket, 3), Reward(Prop.TalentCoin, 300)]),
    (6, 9.99, [Reward(Prop.Diamond, 1200), Reward(Prop.ShardBox, 3), Reward(Prop.Rum8Hour, 2)]),
]

NAMES = {
    "pack_pouch": ("Deckhand's Pouch", "水手钱袋", "水手錢袋"),
    "pack_crate": ("Bosun's Crate", "水手长货箱", "水手長貨箱"),
    "pack_chest": ("Captain's Chest", "船长宝箱", "船長寶箱"),
    "pack_treasure": ("Sunken Treasure", "沉船宝藏", "沉船寶藏"),
}


def goods(rewards):
    return {"propId": [r.prop for r in rewards], "num": [big(r.amount) for r in rewards],
            "param": [r.param for r in rewards]}


def product(kind, pack_id):
    return f"{kind}_{pack_id}"


def write_new_player(out):
    for group, (island, packs) in NEW_PLAYER_LADDER.items():
        for n, ((res, value), (price, rewards)) in enumerate(zip(PACK_SIZES, packs), 1):
            pack_id = group * 100 + n
            assert price in PRICES
            out.row("PackNewPlayerCfg", id=pack_id, price=price, group=group, unlockStage=island,
                    value=value, productId=product("new_player", pack_id), res=res,
                    name=f"PackName_{res}", **goods(rewards))
    for n, (island, price, rewards) in enumerate(SPECIAL_LINE, 1):
        pack_id = SPECIAL_GROUP * 100 + n
        out.row("PackNewPlayerCfg", id=pack_id, price=price, group=SPECIAL_GROUP, unlockStage=island,
                value=900, productId=product("new_player", pack_id), res=SPECIAL,
                name=f"PackName_{SPECIAL}", **goods(rewards))
    for res, texts in NAMES.items():
        out.text(f"PackName_{res}", *texts)


# The periodic packs: for each period, its name's word and three packs as (picture, price, buys a
# period, worth, goods). The rows "1" to "9" come in this order, and their richer variants after.
PERIODS = {
    1: (("Dawn", "晨光", "晨光"), [
        ("pack_pouch", 0.99, 2, 6, [Reward(Prop.Diamond, 100), Reward(Prop.Coin2Hour, 1)]),
        ("pack_crate", 1.99, 1, 7, [Reward(Prop.Diamond, 220), Reward(Prop.PremiumTicket, 1), Reward(Prop.Rum2Hour, 1)]),
        ("pack_chest", 4.99, 1, 8, [Reward(Prop.Diamond, 500), Reward(Prop.PremiumTicket, 2), Reward(Prop.SShard, 5)])]),
    2: (("Trade-Wind", "信风", "信風"), [
        ("pack_pouch", 2.99, 2, 6, [Reward(Prop.Diamond, 330), Reward(Prop.PremiumTicket, 2)]),
        ("pack_crate", 9.99, 2, 7, [Reward(Prop.Diamond, 1100), Reward(Prop.SelectTicket, 1), Reward(Prop.Rum4Hour, 2)]),
        ("pack_chest", 19.99, 1, 9, [Reward(Prop.Diamond, 2200), Reward(Prop.SShard, 30), Reward(Prop.ShardBox, 1)])]),
    3: (("Full-Moon", "满月", "滿月"), [
        ("pack_crate", 9.99, 3, 7, [Reward(Prop.Diamond, 1200), Reward(Prop.FeaturedTicket, 2)]),
        ("pack_chest", 19.99, 2, 8, [Reward(Prop.Diamond, 2500), Reward(Prop.SShard, 40), Reward(Prop.SelectTicket, 2)]),
        ("pack_treasure", 49.99, 1, 10, [Reward(Prop.Diamond, 6500), Reward(Prop.SShard, 60), Reward(Prop.SSShardBox, 1)])]),
}
PICTURE_NAMES = {
    "pack_pouch": ("Pouch", "钱袋", "錢袋"), "pack_crate": ("Crate", "货箱", "貨箱"),
    "pack_chest": ("Chest", "宝箱", "寶箱"), "pack_treasure": ("Hoard", "宝藏", "寶藏"),
}
GRAND = ("Grand", "豪华", "豪華")
# A player who buys from a period is offered its richer packs: the next price up, with goods that
# grow a little faster than the price.
RICHER_PRICE = {0.99: 1.99, 1.99: 4.99, 2.99: 4.99, 4.99: 9.99, 9.99: 19.99, 19.99: 49.99, 49.99: 99.99}
RICHER_BONUS = 1.1
RICHER_IDS = 10
PERIOD_FIRST_ISLAND = 3
NO_LAST_ISLAND = 10_000


def write_period(out):
    for variant in (0, 1):
        pack_id = variant * RICHER_IDS
        for group, (word, packs) in PERIODS.items():
            for res, price, buys, value, rewards in packs:
                pack_id += 1
                if variant:
                    richer = RICHER_PRICE[price]
                    rewards = [r._replace(amount=tidy(r.amount * richer / price * RICHER_BONUS, 2))
                               for r in rewards]
                    price, value = richer, value + 1
                assert price in PRICES
                key = f"PackName_period_{pack_id}"
                out.row("PackPeriodCfg", id=pack_id, group=group, ecpmHigh=variant, name=key,
                        productId=product("period", pack_id), price=price,
                        startStreet=PERIOD_FIRST_ISLAND, endStreet=NO_LAST_ISLAND, value=value,
                        time=buys, icon=res, **goods(rewards))
                grand = GRAND if variant else ("", "", "")
                picture = PICTURE_NAMES[res]
                out.text(key, " ".join(filter(None, (grand[0], word[0], picture[0]))),
                         grand[1] + word[1] + picture[1], grand[2] + word[2] + picture[2])


def generate(out):
    write_new_player(out)
    write_period(out)
