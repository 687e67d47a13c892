"""The recruit pools, their odds, and the milestones that draws earn."""

from enum import IntEnum

import cards
from common import MINUTE, Country, Manager, Prop, Quality, Reward, any_card, windows

Pool = IntEnum("Pool", "Free Premium Normal Type Nation Rum Featured Myth", start=0)
C, B, A, S, SS = Quality

# Percent. Every tenth card, and one of a draw of ten, is of the pool's sure quality.
FREE_ODDS = {S: 2, A: 15, B: 38, C: 45}
NORMAL_ODDS = {S: 4, A: 30, B: 51, C: 15}
PREMIUM_ODDS = {S: 12, A: 53, B: 35}

FEATURED_CAPTAINS = 5
FEATURED_DAYS = 14

ORDINARY, SURE = 1, 2  # the two picks that a pool's bags are made of

# The first single draws are scripted, so that the tutorial always has a manager of each type and
# the crew for the first combination.
FIRST_DRAWS = {Pool.Normal: [26, 15, 2, 4, 34], Pool.Premium: [30, 39, 47]}

MILESTONES = [
    (3, Prop.Diamond, 20), (6, Prop.Rum1Hour, 1), (10, Prop.NormalTicket, 1), (15, Prop.AShard, 10),
    (20, Prop.Coin1Hour, 1), (30, Prop.PremiumTicket, 1), (40, Prop.Diamond, 50),
    (50, Prop.SShard, 10), (65, Prop.Rum2Hour, 1), (80, Prop.PremiumTicket, 2),
    (100, Prop.AnyShard, 5), (125, Prop.Diamond, 100), (150, Prop.FeaturedTicket, 2),
    (200, Prop.ShardBox, 5), (260, Prop.Rum8Hour, 1), (330, Prop.AnyShard, 10),
    (410, Prop.PremiumTicket, 5), (500, Prop.SSShardBox, 20),
]


def myth_draws(captain):
    """(weight in thousandths, reward). The first is the one the pool shows."""
    return [(5, Reward(Prop.Card, 1, captain)), (45, Reward(Prop.SSShard, 15, captain)),
            (350, Reward(Prop.SSShard, 5, captain)), (200, Reward(Prop.AnyShard, 3)),
            (200, Reward(Prop.SShard, 6)), (200, Reward(Prop.Rum4Hour, 1))]


class Bags:
    def __init__(self, out):
        self.out = out
        self.bags = 0
        self.chances = 0

    def add(self, name, ordinary, sure):
        """Writes a pool's bags from lists of (card, weight) and returns the cells that name them."""
        for pick, entries in ((ORDINARY, ordinary), (SURE, sure)):
            for card, weight in entries:
                self.chances += 1
                self.out.row("CardChanceCfg", ID=self.chances, type=name, bag=pick, pirate=card,
                             weight=weight)
        cells = {}
        for column, picks in (("cardBagId1", [ORDINARY]), ("cardBagId10", [ORDINARY] * 9 + [SURE]),
                              ("cardBagId_luck", [SURE])):
            cells[column] = self.bags = self.bags + 1
            self.out.row("CardBagCfg", ID=self.bags, chanceType=name, chanceBag=picks)
        return cells

    def by_odds(self, name, odds, sure, **kind):
        ordinary = [(any_card(quality, **kind), percent) for quality, percent in odds.items()]
        return {"luckDraw": any_card(sure, **kind),
                **self.add(name, ordinary, [(any_card(sure, **kind), 1)])}

    def featuring(self, name, captains):
        """The featured captains share all of the pool's chance of an S."""
        ordinary = [(card, PREMIUM_ODDS[S]) for card in captains]
        ordinary += [(any_card(q), PREMIUM_ODDS[q] * len(captains)) for q in (A, B)]
        return {"luckDraw": any_card(S), **self.add(name, ordinary, [(card, 1) for card in captains])}


def write_odds(out, pool, odds):
    lines = [("S", odds[S]), ("A", odds[A]), ("B/C" if C in odds else "B", odds[B] + odds.get(C, 0))]
    for n, (name, percent) in enumerate(lines, 1):
        out.text(f"RecruitType{pool.value}_TipDesc{n}", f"{name} captain: {percent}%",
                 f"{name} 级船长：{percent}%", f"{name} 級船長：{percent}%")


def write_pools(out):
    bags = Bags(out)

    def pool(row_id, kind, island, **cells):
        out.row("RecruitCfg", ID=row_id, recruitType=kind, unlockStage=island, **cells)

    def priced(diamonds, ticket, points):
        return {"propId": Prop.Diamond, "amount": diamonds, "tokenId": ticket, "cpi": points}

    pool(1, Pool.Free, 4, freeInterval=5 * MINUTE, **bags.by_odds("free", FREE_ODDS, A))
    pool(2, Pool.Normal, 2, **priced(60, Prop.NormalTicket, 1), **bags.by_odds("normal", NORMAL_ODDS, A))
    premium = bags.by_odds("premium", PREMIUM_ODDS, S)
    pool(3, Pool.Premium, 2, **priced(150, Prop.PremiumTicket, 2), **premium)
    # Row 4's island also opens the shop's second recruit tab.
    for manager in Manager:
        pool(3 + manager, Pool.Type, 8, **priced(200, Prop.SelectTicket, 2),
             **bags.by_odds(manager.name, PREMIUM_ODDS, S, manager=manager))
    for country in Country:
        pool(6 + country, Pool.Nation, 8, **priced(200, Prop.SelectTicket, 2),
             **bags.by_odds(country.name, PREMIUM_ODDS, S, country=country))
    pool(10, Pool.Rum, 20, propId=Prop.Rum, amount=2_000_000, cpi=2, **premium)

    stars = cards.ids(S)
    line_ups = [bags.featuring(f"featured{n}", [stars[(n + 7 * k) % len(stars)]
                                                 for k in range(FEATURED_CAPTAINS)])
                for n in range(len(stars))]
    for number, window in windows(FEATURED_DAYS):
        pool(100 + number, Pool.Featured, 10, **priced(220, Prop.FeaturedTicket, 3), **window,
             **line_ups[number % len(line_ups)])

    for kind in list(Pool)[:-1]:
        write_odds(out, kind, {Pool.Free: FREE_ODDS, Pool.Normal: NORMAL_ODDS}.get(kind, PREMIUM_ODDS))


def write_myth(out):
    for group, captain in enumerate(cards.ids(SS), 1):
        for n, (weight, reward) in enumerate(myth_draws(captain)):
            out.row("RecruitMythCfg", ID=group * 100 + n, group=group, weight=weight, **reward.cells())
    draws = myth_draws(0)
    whole, shards = (sum(weight for weight, reward in draws if reward.prop == prop) / 10
                     for prop in (Prop.Card, Prop.SSShard))
    rest = 100 - whole - shards
    key = f"RecruitType{Pool.Myth.value}_TipDesc"
    out.text(key + "1", f"The chosen legend: {whole:g}%", f"所选传奇船长：{whole:g}%", f"所選傳奇船長：{whole:g}%")
    out.text(key + "2", f"Their shards: {shards:g}%", f"其碎片：{shards:g}%", f"其碎片：{shards:g}%")
    out.text(key + "3", f"Other treasure: {rest:g}%", f"其他宝物：{rest:g}%", f"其他寶物：{rest:g}%")


def generate(out):
    write_pools(out)
    write_myth(out)
    for kind, captains in FIRST_DRAWS.items():
        for index, captain in enumerate(captains, 1):
            out.row("SpecialRecruitCfg", ID=kind * 100 + index, islandId=1, index=index,
                    recruitType=kind, pirate=captain)
    points, props, amounts = zip(*MILESTONES)
    for number, window in windows(FEATURED_DAYS):
        out.row("RecruitActivityCfg", ID=number, unlockPoint=points, propId=props, num=amounts,
                param=[0] * len(props), **window)
