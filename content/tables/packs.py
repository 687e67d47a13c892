"""The offer packs that are sold for money: the new-player ladder and its special line."""

from common import Prop, Reward, big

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


def generate(out):
    write_new_player(out)
