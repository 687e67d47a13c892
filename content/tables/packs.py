"""The offer packs that are sold for money: the new-player ladder and its special line, and the
packs of the day, the week and the month."""

from common import LAST_SECOND, Prop, Reward, big, tidy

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


# The limited-time packs: each offered for a while from the arrival at its stretch of islands
# (first and last both included), up to its limit. One hour is 3600 seconds.
HOUR = 3600
LIMITED = [
    # id, islands, price, hours, limit, worth, goods, names
    (1, (3, 6), 1.99, 48, 2, 6, [Reward(Prop.Diamond, 200), Reward(Prop.Box, 1, 2), Reward(Prop.EquipExp, 500)],
     ("Low-Tide Bundle", "退潮礼包", "退潮禮包")),
    (2, (3, 6), 4.99, 48, 1, 8, [Reward(Prop.Diamond, 500), Reward(Prop.PremiumTicket, 3), Reward(Prop.SShard, 10)],
     ("High-Tide Bundle", "涨潮礼包", "漲潮禮包")),
    (3, (7, 12), 2.99, 48, 2, 7, [Reward(Prop.EquipExp, 800), Reward(Prop.Diamond, 300), Reward(Prop.Rum4Hour, 2)],
     ("Squall Bundle", "暴风礼包", "暴風禮包")),
    (4, (7, 12), 9.99, 48, 1, 9, [Reward(Prop.Diamond, 1000), Reward(Prop.SelectTicket, 2), Reward(Prop.Box, 2, 2)],
     ("Tempest Bundle", "风暴礼包", "風暴禮包")),
    (5, (13, 25), 4.99, 72, 2, 7, [Reward(Prop.Diamond, 500), Reward(Prop.Coin4Hour, 3), Reward(Prop.PremiumTicket, 2)],
     ("Reef Bundle", "珊瑚礁礼包", "珊瑚礁禮包")),
    (6, (13, 25), 19.99, 72, 1, 10, [Reward(Prop.Diamond, 2100), Reward(Prop.ShardBox, 2), Reward(Prop.SShard, 40)],
     ("Deep-Sea Bundle", "深海礼包", "深海禮包")),
    (7, (26, 60), 9.99, 72, 2, 8, [Reward(Prop.Diamond, 1100), Reward(Prop.Rum8Hour, 3), Reward(Prop.SelectTicket, 2)],
     ("Kraken Bundle", "海怪礼包", "海怪禮包")),
    (8, (26, 60), 49.99, 72, 1, 12, [Reward(Prop.Diamond, 5800), Reward(Prop.SSShardBox, 2), Reward(Prop.SShard, 80)],
     ("Leviathan Bundle", "巨鲸礼包", "巨鯨禮包")),
    (9, (61, 80), 19.99, 72, 2, 9, [Reward(Prop.Diamond, 2200), Reward(Prop.SSShardBox, 1), Reward(Prop.Rum8Hour, 4)],
     ("Far-Shore Bundle", "远岸礼包", "遠岸禮包")),
    (10, (61, 80), 99.99, 72, 1, 14, [Reward(Prop.Diamond, 12000), Reward(Prop.SSShardBox, 4), Reward(Prop.SShard, 150)],
     ("Horizon Hoard", "天际宝藏", "天際寶藏")),
]


def write_limited(out):
    for pack_id, (first, last), price, hours, limit, value, rewards, names in LIMITED:
        assert price in PRICES
        key = f"PackName_limit_{pack_id}"
        out.row("PackLimitTimeCfg", id=pack_id, price=price, value=value,
                productId=product("limited", pack_id), name=key, startStage=first, endStage=last,
                refreshTime=hours * HOUR, limit=limit, **goods(rewards))
        out.text(key, *names)


# The offers that open in windows of time come back every fortnight, each window open for so many
# days, from the first Monday of 2026 until the schedules end.
DAY = 24 * HOUR
FIRST_WINDOW = 1_767_571_200  # Monday, 5 January 2026, 00:00 UTC
LAST_TIME = LAST_SECOND
WINDOW_EVERY = 14 * DAY


def windows(open_days):
    start = FIRST_WINDOW
    while start + open_days * DAY < LAST_TIME:
        yield start, start + open_days * DAY
        start += WINDOW_EVERY


# The login pack: offered for ten days of each fortnight from its island; bought, it pays at once,
# then once a day for DAILY_CLAIMS days, and a last reward the day after. Two designs take turns.
LOGIN_ISLAND = 5
LOGIN_OPEN_DAYS = 10
DAILY_CLAIMS = 5
LOGIN_DESIGNS = [
    (4.99, [Reward(Prop.Diamond, 300), Reward(Prop.PremiumTicket, 1)],
     [Reward(Prop.Diamond, 80), Reward(Prop.Coin2Hour, 1)],
     [Reward(Prop.SShard, 20), Reward(Prop.SelectTicket, 1)]),
    (9.99, [Reward(Prop.Diamond, 600), Reward(Prop.PremiumTicket, 2)],
     [Reward(Prop.Diamond, 150), Reward(Prop.Rum2Hour, 1)],
     [Reward(Prop.ShardBox, 1), Reward(Prop.SelectTicket, 2)]),
]


def suffixed(rewards, suffix):
    return {f"{column}{suffix}": cells for column, cells in goods(rewards).items()}


def write_login(out):
    for n, (start, end) in enumerate(windows(LOGIN_OPEN_DAYS), 1):
        price, at_once, daily, last = LOGIN_DESIGNS[n % len(LOGIN_DESIGNS)]
        out.row("PackLoginCfg", id=n, price=price, productId=product("login", n),
                startStage=LOGIN_ISLAND, endStage=NO_LAST_ISLAND, startTime=start, endTime=end,
                dailyReqDaily=DAILY_CLAIMS, dailyReqAccum=DAILY_CLAIMS + 1,
                **goods(at_once), **suffixed(daily, 1), **suffixed(last, 2))


# The grow-up gift: a week of each fortnight from its island, a ladder of packs for one S captain.
# A reward of THE_CARD is a copy of the chosen captain. Each pack's group starts with a row for any
# captain; the rows after it, for a flag or a trade, win over it.
GROW_UP_ISLAND = 8
GROW_UP_OPEN_DAYS = 7
THE_CARD = 1_000_000_000
UK, SPAIN, NETHERLANDS = 1, 2, 3
ECONOMY = 2
GROW_UP_PACKS = [
    # id, island, buys, price, goods for any captain, then particular goods by (flag, trade)
    (1, 8, 1, 0, [Reward(Prop.TalentCoin, 400), Reward(Prop.Coin1Hour, 1)], {}),
    (2, 8, 2, 4.99, [Reward(THE_CARD, 1), Reward(Prop.Diamond, 200)],
     {(0, ECONOMY): [Reward(THE_CARD, 1), Reward(Prop.Diamond, 200), Reward(Prop.Coin4Hour, 2)]}),
    (3, 12, 2, 9.99, [Reward(THE_CARD, 2), Reward(Prop.SShard, 20)],
     {(UK, 0): [Reward(THE_CARD, 2), Reward(Prop.SShard, 20), Reward(Prop.Rum4Hour, 2)],
      (SPAIN, 0): [Reward(THE_CARD, 2), Reward(Prop.SShard, 20), Reward(Prop.Coin4Hour, 2)],
      (NETHERLANDS, 0): [Reward(THE_CARD, 2), Reward(Prop.SShard, 20), Reward(Prop.TalentCoin, 400)]}),
    (4, 16, 1, 19.99, [Reward(THE_CARD, 4), Reward(Prop.SelectTicket, 2), Reward(Prop.Diamond, 800)], {}),
]


def write_grow_up(out):
    reward_id = 0
    for pack_id, island, buys, price, anyone, particular in GROW_UP_PACKS:
        assert price == 0 or price in PRICES
        out.row("PackGrowUpPackCfg", id=pack_id, rewardGroup=pack_id, stage=island, limitCount=buys,
                price=price, productID=product("grow_up", pack_id) if price else "")
        for (flag, trade), rewards in [((0, 0), anyone), *particular.items()]:
            reward_id += 1
            out.row("PackGrowUpRewardCfg", id=reward_id, packId=pack_id, contry=flag, type=trade,
                    **goods(rewards))
    pack_ids = [pack[0] for pack in GROW_UP_PACKS]
    for n, (start, end) in enumerate(windows(GROW_UP_OPEN_DAYS), 1):
        out.row("PackGrowUpCfg", id=n, packIds=pack_ids, startStage=GROW_UP_ISLAND,
                endStage=NO_LAST_ISLAND, startTime=start, endTime=end)


# The do-it-yourself gift: a week of each four from its island, three cells whose slots the player
# fills. Each slot kind shows a picture (1 captains, 2 supplies, 3 shards) while it is empty, and
# offers one list, or two behind tabs; a list of captains has no second list.
DIY_ISLAND = 4
DIY_OPEN_DAYS = 7
DIY_EVERY = 28 * DAY
S_CAPTAINS = [38, 41, 44, 47]
DIY_SLOTS = {
    1: (1, [Reward(Prop.Card, 1, captain) for captain in S_CAPTAINS], []),
    2: (2, [Reward(Prop.PremiumTicket, 2), Reward(Prop.SelectTicket, 1)],
        [Reward(Prop.Rum4Hour, 2), Reward(Prop.Coin4Hour, 2)]),
    3: (3, [Reward(Prop.SShard, 20), Reward(Prop.AnyShard, 30)],
        [Reward(Prop.TalentCoin, 500), Reward(Prop.EquipExp, 2000)]),
}
# Each cell: price (0 is free), diamonds and their picture, the slot kinds, and the purchases.
DIY_CELLS = [
    (0, 20, "pack_diy_1", [2], 1),
    (4.99, 300, "pack_diy_3", [2, 3], 2),
    (9.99, 600, "pack_diy_4", [1, 2, 3, 3], 2),
]


def write_diy(out):
    for slot_id, (picture, first, second) in DIY_SLOTS.items():
        out.row("PackDiyRewardCfg", id=slot_id, resType=picture, **goods(first), **suffixed(second, 1))
    start, n = FIRST_WINDOW, 0
    while start + DIY_OPEN_DAYS * DAY < LAST_TIME:
        for price, diamonds, icon, slots, buys in DIY_CELLS:
            n += 1
            assert price == 0 or price in PRICES
            out.row("PackDiyCfg", id=n, price=price, rewardFixed=diamonds, rewardFixedIcon=icon,
                    productID=product("diy", n) if price else "", startStage=DIY_ISLAND,
                    endStage=NO_LAST_ISLAND, startTime=start, endTime=start + DIY_OPEN_DAYS * DAY,
                    rewardInfo=slots, limitCount=buys)
        start += DIY_EVERY


def generate(out):
    write_new_player(out)
    write_period(out)
    write_limited(out)
    write_login(out)
    write_grow_up(out)
    write_diy(out)
