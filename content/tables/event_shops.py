"""What an event sells in its shop: goods of its coin shop, two recruit pools of its own captains
(a free crate and a chest), and packs bought from the store. Each type of event names its own."""

from typing import NamedTuple

from common import Reward, big

FREE_POOL, PAID_POOL = 10, 11  # the recruit types of an event's two pools
RECRUIT_TICKET = 1310  # an event's recruit ticket, kept in its own bag
FREE_INTERVAL = 7200
# Percent, by the captains' quality: an event's B captains are rarer than its C ones.
POOL_ODDS = {"B": 30, "C": 70}
DRAWS_OF_TEN = 10


class Good(NamedTuple):
    """A good of the coin shop; price 0 makes it free every two hours."""
    name: str
    price: int
    reward: Reward
    picture: str
    quality: int


class Pack(NamedTuple):
    """A pack of the store, offered once that many buildings of the island are open."""
    name: str
    hall: int
    limit: int
    value: int
    icon: str
    price: float
    rewards: list


class Pools(NamedTuple):
    """Where an event's pools, bags and chances are numbered, clear of the voyage's and of other
    events', and what a draw from the chest costs in the event's coins."""
    pool_ids: int
    bag_ids: int
    chance_ids: int
    price: int
    coin: int


def write_shop(out, kind, goods):
    for good in goods:
        out.row("EventCoinShopCfg", id=f"{kind}_{good.name}", eventTag=kind,
                title=f"event_{kind}_shop_{good.name}", price=good.price, picRes=good.picture,
                propId=[int(good.reward.prop)], num=[big(good.reward.amount)],
                param=[good.reward.param], bgQuality=good.quality)


def write_pools(out, kind, captains, pools):
    import cards
    grade = {int(row["id"]): row["quality"] for row in cards.CAPTAINS}
    for n, card in enumerate(captains):
        alike = sum(1 for other in captains if grade[other] == grade[card])
        out.row("CardChanceCfg", ID=pools.chance_ids + n, type=f"{kind}_pool", bag=1, pirate=card,
                weight=round(POOL_ODDS[grade[card]] * 10 / alike))
    # Every tenth draw brings one of the rarer captains: the free crate names one, the chest draws
    # among them from a bag of its own.
    rarest = [card for card in captains if grade[card] == "B"]
    for n, card in enumerate(rarest):
        out.row("CardChanceCfg", ID=pools.chance_ids + len(captains) + n, type=f"{kind}_pool_luck",
                bag=1, pirate=card, weight=1)
    one, ten, luck = pools.bag_ids, pools.bag_ids + 1, pools.bag_ids + 2
    out.row("CardBagCfg", ID=one, chanceType=f"{kind}_pool", chanceBag=[1])
    out.row("CardBagCfg", ID=ten, chanceType=f"{kind}_pool", chanceBag=[1] * DRAWS_OF_TEN)
    out.row("CardBagCfg", ID=luck, chanceType=f"{kind}_pool_luck", chanceBag=[1])
    odds = f"event_{kind}_pool_odds1;event_{kind}_pool_odds2"
    out.row("RecruitCfg", ID=pools.pool_ids, recruitType=FREE_POOL, eventType=kind,
            name=f"event_{kind}_pool_free", desc=f"event_{kind}_pool_free_desc",
            freeInterval=FREE_INTERVAL, bgQuality=2, cardBagId1=one, cardBagId10=ten,
            luckDraw=rarest[0], dropRateDesc=odds)
    out.row("RecruitCfg", ID=pools.pool_ids + 1, recruitType=PAID_POOL, eventType=kind,
            propId=pools.coin, amount=pools.price, tokenId=RECRUIT_TICKET,
            name=f"event_{kind}_pool", desc=f"event_{kind}_pool_desc", bgQuality=4,
            cardBagId1=one, cardBagId10=ten, cardBagId_luck=luck, dropRateDesc=odds)


def write_packs(out, kind, packs):
    for number, pack in enumerate(packs, 1):
        out.row("EventPackageCfg", ID=f"{kind}_pack_{number}", type=kind,
                name=f"event_{kind}_pack_{pack.name}", unlockBuidingIndex=pack.hall,
                timeLimit=pack.limit, offer=pack.value, icon=pack.icon, price=pack.price,
                productId=f"event_{kind}_pack_{number}", propId=[int(r.prop) for r in pack.rewards],
                num=[big(r.amount) for r in pack.rewards], param=[r.param for r in pack.rewards])
