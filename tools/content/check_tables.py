#!/usr/bin/env python3
"""check_tables.py CONTENT GENERATED ASSETS

Checks what the rules take for granted about the tables, and reports each fault with file and line.
"""

import math
import sys
from collections import defaultdict
from itertools import count, pairwise, takewhile
from pathlib import Path
from xml.etree import ElementTree

import dungeon_solver
from content import Content
from sources import LANGUAGES

LAST_ISLAND = 80
MAX_LEVEL = 1060
CAPTAIN_IDS = [n for n in range(2, 56) if n != 28] + [101, 102, 103]
STAR_RANGE = {1: (1, 1), 2: (1, 2), 3: (3, 5), 4: (5, 29), 5: (15, 29)}
RANDOM_CARD = 1_000_000_000
CARD, SKIN, EQUIPMENT, BOX = 120001, 120002, 130001, 140001
FIRST_CAPTAIN = 55
# The home screen opens its functions by counting the tasks claimed on these islands.
FEWEST_TASKS = {1: 3, 2: 6, 3: 6}

REQUIRED_ROWS = {
    "CardCfg": CAPTAIN_IDS, "IslandCfg": range(1, LAST_ISLAND + 1), "BuildingCfg": range(1, 22),
    "CombinationsCfg": range(1, 12), "ExchangeCardCfg": range(1, 9),
    "BoxPropCfg": [1, 1000024, 1000309, 1000043],
    "DailyShopCfg": [1], "RecruitCfg": [4], "SignInCfg": [22], "SeaAreaCfg": [1],
    "CardTalentSlotCfg": [1], "CardStarCfg": range(14005, 14031), "AvatarCfg": range(2, 28),
    "AvatarFrameCfg": [1], "ArtDieEffectCfg": [1], "ArtBattleScreenCfg": [1], "BattleStagesCfg": [1],
    "IsLandBattleCfg": [difficulty * 1000 + stage for difficulty in range(1, 6) for stage in range(1, 21)],
    "IsLandTreasureCfg": [1001, 1011],
}

# "table.column": the table in which each of the column's values, other than 0, is a key
REFERENCES = {
    "AvatarCfg.cardId": "CardCfg", "BattleStagesCfg.enermyIds": "CardCfg",
    "BattleStagesCfg.rewardTicket": "PropCfg", "BuildingInfoCfg.buildingId": "BuildingCfg",
    "BuildingInfoCfg.financialId": "FinancialCfg", "BuildingInfoCfg.keyPointId": "BuildingKeyPointCfg",
    "CardSkinCfg.ID": "CardCfg", "CardSkinCfg.cardId": "CardCfg",
    "CombinationsCfg.requireIds": "CardCfg", "EquipCfg.star": "EquipStarCfg",
    "EquipStarCfg.maxLevel": "EquipLevelCfg", "FinancialCfg.incomeHelperId": "FinancialHelperCfg",
    "FinancialCfg.financialHelperLevel": "FinancialHelperCfg", "IslandCfg.seaAreaId": "SeaAreaCfg",
    "IslandCfg.rewardId": "RewardCfg", "IslandTaskCfg.islandId": "IslandCfg",
    "RecruitCfg.cardBagId1": "CardBagCfg", "RecruitCfg.cardBagId10": "CardBagCfg",
    "RecruitCfg.cardBagId_luck": "CardBagCfg", "RecruitCfg.propId": "PropCfg",
    "RecruitCfg.tokenId": "PropCfg", "RobotSkinCfg.headIcon": "AvatarCfg",
    "PvPRobotsCfg.equips1": "EquipCfg", "PvPRobotsCfg.equips2": "EquipCfg",
    "PvPRobotsCfg.equips3": "EquipCfg",
    "RobotSkinCfg.frameIcon": "AvatarFrameCfg", "ActivityTaskCfg.task": "TaskTypeCfg",
    "ActivityTaskCfg.task_reward": "RewardCfg", "SkillCfg.subId": "SkillCfg",
    "SpecialRecruitCfg.pirate": "CardCfg", "PvPScoreRewardCfg.rewardType": "PropCfg",
    "IsLandBattleCfg.challengeId": "IsLandBattleCfg", "IsLandBattleCfg.rewardTicket": "PropCfg",
    "IslandEnermyTeamCfg.cardIds": "CardCfg", "RewardTreasuresWeightCfg.ID": "IsLandTreasureCfg",
    "AdTreasuresRewardWeightCfg.ID": "IsLandTreasureCfg",
}

TEXT_COLUMNS = {
    "CardCfg": ["name", "skinName"], "SkillCfg": ["description"], "EquipCfg": ["name", "descritption"],
    "CardTalentCfg": ["name"], "CombinationsCfg": ["name", "requireDesc", "des"],
    "ExchangeCardCfg": ["descritption", "descritptionStar"], "PropCfg": ["name", "desc"],
    "IslandCfg": ["stageTitle"], "BattleStagesCfg": ["name"], "MapObjectPromptCfg": ["contentKey"],
    "PvPRankCfg": ["name"], "AvatarCfg": ["name"], "AvatarFrameCfg": ["name", "desc"],
    "ArtDieEffectCfg": ["name", "desc"], "ArtBattleScreenCfg": ["name", "desc"],
    "IsLandBattleCfg": ["name"], "IsLandTreasureCfg": ["name", "description"],
    "PackNewPlayerCfg": ["name"], "PackPeriodCfg": ["name"], "PackLimitTimeCfg": ["name"],
    "ActivityCfg": ["name"],
}
# Keys that the game puts together from a row's cells.
TEXT_PATTERNS = {
    "IslandCfg": ["island_name_{ID}", "sea_name_{seaAreaId}"], "BuildingCfg": ["building{ID}"],
    "TaskTypeCfg": ["task{ID}_longDesc", "task{ID}_shortDesc"], "SkillCfg": ["skill_type_{bigType}"],
}

REWARD_TABLES = ["RewardCfg", "BoxPropRewardCfg", "DailyShopCfg", "SignInRewardCfg",
                 "RecruitActivityCfg", "RecruitMythCfg", "PackNewPlayerCfg", "PackPeriodCfg",
                 "PackLimitTimeCfg", "ActivitySevenLoginRewardCfg", "ActivityTreasureRewardCfg"]
SCHEDULES = ["PvPSessionsCfg", "RecruitActivityCfg", "PackDiamondVoucherCfg", "EventCfg",
             "ActivityDungeonCfg", "ActivityEndlessTreasureCfg", "ActivityCardMasterCfg"]
# The last window of every schedule ends no earlier than the start of 2101.
SCHEDULES_REACH = 4_133_980_800
FIRST_PURCHASE_CARDS = [50, 51, 52]
SPECIAL_PACKS = 10
PACK_TABLES = ["PackNewPlayerCfg", "PackPeriodCfg", "PackLimitTimeCfg", "PackLoginCfg",
               "EventPackageCfg"]
# Packs that may also be free, with their product column: a free one sells nothing.
FREE_PACK_TABLES = {"PackGrowUpPackCfg": "productID", "PackDiyCfg": "productID"}
GROW_UP_QUALITY = 4
# The periodic packs: three of each period, the day's first, and the richer variants in the same order.
PERIOD_GROUPS = [1, 1, 1, 2, 2, 2, 3, 3, 3]
# A player's look travels as one number, with two decimal digits for each of these four parts.
LOOKS = ["AvatarCfg", "AvatarFrameCfg", "ArtDieEffectCfg", "ArtBattleScreenCfg"]

# What the battle engine never fires, never targets or reads as zero.
DEAD_SKILL_PARTS = {"triggerType": {13, 14, 15, 101}, "targetType": {*range(201, 207), 1000},
                    "type": {19, 20, 21, 22}}
DEAD_EFFECTS = {2, 3, 5, 7, 8, 10, 12, 102, 103, 106}

GRID = 5
BRIDGES = {(0, 1), (1, 0), (-1, 1), (1, -1), (0, -1), (-1, 0)}


def ascending(values):
    return all(a < b for a, b in pairwise(values))


def check_references(content):
    for table, keys in REQUIRED_ROWS.items():
        for key in keys:
            content.need(table, key)
    for source, target in REFERENCES.items():
        table, column = source.split(".")
        for row in content.rows(table):
            for key in set(row.list(column)) - {"0"}:
                content.need(target, key, row)
    for table, columns in TEXT_COLUMNS.items():
        for row in content.rows(table):
            for column in columns:
                content.need_text(row[column], row)
    for table, patterns in TEXT_PATTERNS.items():
        for row in content.rows(table):
            for pattern in patterns:
                content.need_text(pattern.format_map(row), row)


def check_looks(content):
    for table in LOOKS:
        for row in content.rows(table):
            content.expect(1 <= row.int("id") <= 99, row, "a look's id has to be from 1 to 99")


def need_card(content, code, where):
    """A card id, or a code for a random card that at least one card matches."""
    if code < RANDOM_CARD:
        return content.need("CardCfg", code, where)
    wanted = {"contry": code // 100 % 10, "type": code // 10 % 10, "quality": code % 10}
    cards = content.rows("CardCfg", **{column: n for column, n in wanted.items() if n})
    return content.expect(any(card.int("ID") <= 100 for card in cards), where, f"no card fits {code}")


def check_cards(content):
    for card in content.rows("CardCfg"):
        content.expect(card.int("ID") > 100 or card.int("ID") in CAPTAIN_IDS, card,
                       "random draws could pick this id, but it cannot be owned")
        lowest, highest = STAR_RANGE[card.int("quality")]
        for star in range(lowest, highest + 1):
            content.need("CardStarCfg", card.int("starGroup") * 10000 + card.int("quality") * 1000 + star, card)
        for cell in card.list("skill"):
            skill_id, curve, *building = cell.split(",")
            content.need("SkillLevelCfg", curve, card)
            if skill := content.need("SkillCfg", skill_id, card):
                content.need_text(skill["name"].format(*building), card)
    for group in {card.int("levelGroup") for card in content.rows("CardCfg")}:
        for level in range(1, MAX_LEVEL + 1):
            content.need("CardLevelCfg", group * 100000 + level)
    for star in content.rows("CardStarCfg"):
        cost = star.ints("reqDetail")
        content.expect(len(cost) == 5 and cost[2] >= cost[1], star,
                       "reqDetail is five numbers, the third no less than the second")
    for skin in content.rows("CardSkinCfg"):
        look, wearer = content.find("CardCfg", skin["ID"]), content.find("CardCfg", skin["cardId"])
        for column in ("quality", "contry", "type", "starGroup", "levelGroup", "skill"):
            content.expect(not (look and wearer) or look[column] == wearer[column], skin,
                           f"a skin has to keep its captain's {column}")
        content.expect(len(content.rows("CardSkinCfg", cardId=skin["cardId"], isOpen=1)) <= 2, skin,
                       "the skin tab has room for two skins")
    for offer in content.rows("ExchangeCardCfg"):
        need_card(content, RANDOM_CARD + int(offer["contry"] + offer["type"] + offer["quality"]), offer)
    for bonus in content.rows("CombinationsCfg"):
        content.expect(len(bonus.list("values")) == len(bonus.list("starLevels")), bonus,
                       "one value for each star level")
        content.expect(bonus.int("requireContry") or bonus.int("count") <= len(bonus.list("requireIds")),
                       bonus, "asks for more cards than it lists")


def check_skills(content):
    for skill in content.rows("SkillCfg"):
        for column, dead in DEAD_SKILL_PARTS.items():
            content.expect(skill.int(column) not in dead, skill, f"this {column} does nothing in battle")
        effects = {int(effect.split("#")[0]) for effect in skill.list("effect")}
        content.expect(not effects & DEAD_EFFECTS, skill, "one of these effects always has the value 0")
        content.expect(skill.int("type") != 10 or skill["hitEffectRes"], skill,
                       "damage without a hit effect shows no number")
        chain = [skill]
        while (sub := content.find("SkillCfg", chain[-1]["subId"])) and sub not in chain:
            chain.append(sub)
        content.expect(not sub, skill, "its sub-skills go round in a circle")
    for curve in content.rows("SkillLevelCfg"):
        content.expect(ascending(curve.ints("levels")) and len(curve.list("levels")) == len(curve.list("values")),
                       curve, "levels ascend, with one value each")
    for piece in content.rows("EquipCfg"):
        for kind in (int(extra.split("#")[0]) for extra in piece.list("skill")):
            if kind >= 2000:
                content.need("SkillCfg", kind, piece)
    for talent in content.rows("CardTalentCfg"):
        content.expect(len(talent["prefix"]) == 1 and len(talent.list("value")) == 3, talent,
                       "a talent has a prefix of one character and three ranges")


def rewards_of(row):
    params = row.ints("param") + [0] * len(row.list("propId"))
    return list(zip(row.ints("propId"), params))


def check_rewards(content):
    tables_of_param = {SKIN: "CardSkinCfg", EQUIPMENT: "EquipCfg", BOX: "BoxPropCfg",
                       110001: "CardCfg", 110002: "CardCfg"}
    for row in (row for table in REWARD_TABLES for row in content.rows(table)):
        content.expect(0 < len(row.list("propId")) == len(row.list("num")), row, "one amount for each prop")
        for prop, param in rewards_of(row):
            content.need("PropCfg", prop, row)
            if prop == CARD:
                need_card(content, param, row)
            elif prop in tables_of_param:
                content.need(tables_of_param[prop], param, row)
    for calendar in content.rows("SignInCfg"):
        content.expect(len(content.rows("SignInRewardCfg", group=calendar["rewardGroup"])) == 28,
                       calendar, "a calendar has 28 days")


def boxes_within(content, box, found):
    for row in content.rows("BoxPropRewardCfg", type=box["groupType"]):
        for prop, param in rewards_of(row):
            inner = content.find("BoxPropCfg", param)
            if prop == BOX and inner and inner not in found:
                found.append(inner)
                boxes_within(content, inner, found)
    return found


def check_boxes(content):
    for box in content.rows("BoxPropCfg"):
        content.expect(box not in boxes_within(content, box, []), box, "the box contains itself")
        for group in box.list("rewardGroup"):
            rows = content.rows("BoxPropRewardCfg", type=box["groupType"], group=group)
            empty = [island for island in range(1, LAST_ISLAND + 1) if not any(
                row.int("unlockStreet") <= island < (row.int("relockStreet") or island + 1) for row in rows)]
            content.expect(not empty, box, f"group {group} is empty on the islands {empty}")


def check_recruitment(content):
    for kind in range(7):
        pools = content.rows("RecruitCfg", recruitType=kind)
        content.expect(len(pools) == 3 if kind in (3, 4) else pools, "RecruitCfg",
                       f"wrong number of pools of type {kind}")
    for pool in content.rows("RecruitCfg"):
        if pool["eventType"]:
            # An event's pools have no sure card, and are free exactly when they have no price.
            content.expect((pool.int("amount") == 0) == (pool.int("propId") == 0), pool,
                           "an event's pool is free or has a price")
            continue
        need_card(content, pool.int("luckDraw"), pool)
        content.expect((pool.int("amount") == 0) == (pool.int("recruitType") == 0), pool,
                       "only the free pool is free")
        ten = content.find("CardBagCfg", pool["cardBagId10"])
        content.expect(ten and len(ten.list("chanceBag")) == 10, pool, "a draw of ten has ten picks")
    for bag in content.rows("CardBagCfg"):
        for pick in set(bag.list("chanceBag")):
            content.expect(content.rows("CardChanceCfg", type=bag["chanceType"], bag=pick), bag,
                           f"pick {pick} has nothing to give")
    for chance in content.rows("CardChanceCfg", rewardType=0):
        need_card(content, chance.int("pirate"), chance)
    for run in content.rows("RecruitActivityCfg"):
        content.expect(len(run.list("unlockPoint")) == 18 and ascending([0] + run.ints("unlockPoint")),
                       run, "a run has 18 rising milestones")


def check_schedules(content):
    featured = content.rows("RecruitCfg", recruitType=6)
    for rows in [featured, *map(content.rows, SCHEDULES)]:
        for earlier, later in pairwise(rows):
            content.expect(earlier.int("startTime") < earlier.int("endTime") <= later.int("startTime"),
                           later, "overlaps the window before it")
    # Times are 64-bit throughout, so a schedule has no reason to stop at 2038.
    for table in content.tables:
        ends = [row.int("endTime") for row in content.rows(table) if row.get("endTime")]
        content.expect(not ends or max(ends) >= SCHEDULES_REACH, table,
                       f"the schedule has to run until {SCHEDULES_REACH} at least")
    for table in ("PvPRankCfg", "PvPRobotsCfg", "PvPScoreRewardCfg"):
        content.expect(ascending([row.int("score") for row in content.rows(table)]), table,
                       "the scores have to ascend")


def check_packs(content):
    """What the pack managers take for granted about their tables."""
    for card in FIRST_PURCHASE_CARDS:
        content.need("CardCfg", card, "the first purchase's gift")
    groups = sorted({row.int("group") for row in content.rows("PackNewPlayerCfg")} - {SPECIAL_PACKS})
    content.expect(groups == list(range(1, len(groups) + 1)) and len(groups) <= 9, "PackNewPlayerCfg",
                   "the ladder's groups have to run from 1 to at most 9 without a gap")
    products = {}
    for table in PACK_TABLES:
        for row in content.rows(table):
            product = row["productId"]
            content.expect(product and product not in products, row,
                           f"the product {product} has to be new, and is in {products.get(product)}")
            products[product] = table
            content.expect(float(row["price"] or 0) > 0, row, "a pack has a price")
    for variant in (0, 1):
        rows = content.rows("PackPeriodCfg", ecpmHigh=variant)
        content.expect([row.int("group") for row in rows] == PERIOD_GROUPS, "PackPeriodCfg",
                       f"the packs of variant {variant} have to be three a day, a week and a month")
    for table, column in FREE_PACK_TABLES.items():
        for row in content.rows(table):
            product = row[column]
            is_free = float(row["price"] or 0) <= 0
            content.expect(is_free == (not product), row, "a pack is free, or it has a product")
            content.expect(is_free or product not in products, row,
                           f"the product {product} has to be new, and is in {products.get(product)}")
            if product:
                products[product] = table
    for row in content.rows("PackLoginCfg"):
        content.expect(row.int("dailyReqAccum") == row.int("dailyReqDaily") + 1, row,
                       "the last reward comes the day after the daily ones")
    for table in ("PackLoginCfg", "PackGrowUpCfg", "PackDiyCfg"):
        for row in content.rows(table):
            content.expect(row.int("startTime") < row.int("endTime"), row,
                           "a window that opens before it closes")
    for row in content.rows("PackDiyCfg"):
        content.expect(row.list("rewardInfo"), row, "a pack to build has a slot")
        for slot in row.list("rewardInfo"):
            content.need("PackDiyRewardCfg", slot, row)
    for slot in content.rows("PackDiyRewardCfg"):
        content.expect(slot.list("propId"), slot, "a slot has a first list")
        if CARD in slot.ints("propId"):
            content.expect(not slot.list("propId1"), slot, "a list of captains has no second list")
        for prop, param in zip(slot.ints("propId"), slot.ints("param")):
            if prop == CARD:
                need_card(content, param, slot)
    for gift in content.rows("PackGrowUpCfg"):
        for pack in gift.list("packIds"):
            content.need("PackGrowUpPackCfg", pack, gift)
    for pack in content.rows("PackGrowUpPackCfg"):
        rows = content.rows("PackGrowUpRewardCfg", packId=pack["rewardGroup"])
        content.expect(rows and rows[0].int("contry") == 0 and rows[0].int("type") == 0, pack,
                       "a pack's contents start with a row for any captain")
    content.expect(content.rows("CardCfg", quality=GROW_UP_QUALITY), "CardCfg",
                   "the grow-up gift needs captains of quality S")
    for row in content.rows("PackLimitTimeCfg"):
        content.expect(row["id"].isdigit(), row, "a limited-time pack's id is a number")
    for pack_id in range(1, len(PERIOD_GROUPS) + 1):
        content.need("PackPeriodCfg", pack_id, "the periodic packs on offer")
    for group in set(PERIOD_GROUPS):
        ranges = {(row.int("startStreet"), row.int("endStreet"))
                  for row in content.rows("PackPeriodCfg", group=group)}
        content.expect(len(ranges) == 1, "PackPeriodCfg", f"the period {group} has one range of islands")


# The endless treasure's dialog shows six boxes of its chain, and the chain moves up through them.
ENDLESS_COLLECT_TYPES = {"free", "ad", "buy"}


def check_endless_treasure(content):
    products = {row["productId"] for table in PACK_TABLES for row in content.rows(table)}
    for window in content.rows("ActivityEndlessTreasureCfg"):
        content.expect(window.int("startTime") < window.int("endTime"), window, "a window that opens before it closes")
        content.expect(content.rows("ActivityEndlessTreasureRewardCfg", group=window["rewardGroup"]),
                       window, "a window without boxes")
    for box in content.rows("ActivityEndlessTreasureRewardCfg"):
        content.expect(box["collectType"] in ENDLESS_COLLECT_TYPES, box,
                       f"a box opens by one of {sorted(ENDLESS_COLLECT_TYPES)}")
        content.expect(box.int("rewardDiamon") > 0 or box.int("rewardPropId") != 0, box,
                       "a box holds something")
        content.expect(box.int("rewardPropId") in BAG_PROPS | {0}, box,
                       "a box pays only props of the bag")
        if box["collectType"] == "buy":
            product = box["storeId"]
            content.expect(product and product not in products, box,
                           f"the product {product} has to be new")
            products.add(product)
            content.expect(float(box["price"] or 0) > 0, box, "a bought box has a price")


# The card master's page lays out the deal's cards in a grid of nine that gathers on the middle one,
# and the list of its featured captains starts at the third.
CARD_MASTER_DEAL = 9
CARD_MASTER_FEATURED = 5
CARD_MASTER_SPECIAL_DEFAULT = 55


def check_card_master(content):
    content.need("CardCfg", CARD_MASTER_SPECIAL_DEFAULT, "ActivityCardMasterCfg")
    for window in content.rows("ActivityCardMasterCfg"):
        content.expect(window.int("startTime") < window.int("endTime"), window, "a window that opens before it closes")
        featured = [int(card) for card in window["cards"].split(";") if card]
        content.expect(len(featured) == CARD_MASTER_FEATURED, window,
                       f"{CARD_MASTER_FEATURED} featured captains")
        for card in featured:
            content.need("CardCfg", card, window)
        deal = content.rows("ActivityCardMasterRewardCfg", group=window["group"])
        content.expect(sorted(row.int("index") for row in deal) == list(range(1, CARD_MASTER_DEAL + 1)),
                       window, f"a deal of {CARD_MASTER_DEAL} cards with indexes 1 to {CARD_MASTER_DEAL}")
        special = [row for row in deal if row.ints("propId")[:1] == [120001] and row.ints("param")[:1] == [0]]
        content.expect(len(special) == 1, window, "one card of the deal is the chosen captain")


# The exchange: a player joins while the task days last, each line pays what its first row says,
# and two kinds of task never appear in a line.
EXCHANGE_LEFT_OUT_TASKS = {49, 68}


def check_exchange(content):
    content.expect(content.rows("ActivityExchangeCfg"), "ActivityExchangeCfg", "no window")
    for window in content.rows("ActivityExchangeCfg"):
        start, end = window.int("startTime"), window.int("endTime")
        content.expect(start < end, window, "a window that opens before it closes")
        content.expect(end <= start + window.int("durationDay") * 86400, window,
                       "a player joins only while the tasks last")
        content.expect(window.int("afterDay") > 0, window, "the shop stays open after the tasks")
        content.expect(content.rows("ActivityExchangeShopCfg", group=window["shopId"]), window,
                       "an exchange without goods")
        steps = content.rows("ActivityTaskCfg", group=window["group"])
        content.expect(steps, window, "an exchange without task lines")
        firsts = {}
        for step in steps:
            content.need("TaskTypeCfg", step.int("task"), step)
            content.expect(step.int("task") not in EXCHANGE_LEFT_OUT_TASKS, step,
                           f"task kinds {sorted(EXCHANGE_LEFT_OUT_TASKS)} are left out of exchange lines")
            firsts.setdefault(step.int("order"), step)
        for first in firsts.values():
            content.expect(first.int("score") > 0, first, "the first row of a line says what it pays")
    for good in content.rows("ActivityExchangeShopCfg"):
        content.expect(good.int("price") > 0 and good.int("limit") > 0, good,
                       "a good has a price and a limit")
        content.expect(len(good.ints("propId")) == len(good.list("num")) >= 1, good,
                       "a good gives something, with its amount")


# What an event's milestones may pay: props of the main game alone, since they are claimed on
# either island. Coins, rum and the event's own props would land wherever the player stands.
EVENT_ONLY_PROPS = {1001, 1003, 1310, 1401, 1402, 4001, 4002, 4003, *range(5001, 5008)}
# The strip shows one dot for each milestone; the eleventh would reopen the track's offer.
MILESTONE_COUNTS = set(range(12, 21))
EVENT_STAGE = 6


def check_events(content):
    for window in content.rows("EventCfg"):
        content.need("EventTypesCfg", window["type"], window)
    for kind in content.rows("EventTypesCfg"):
        island = kind.int("islandId")
        content.expect(island > LAST_ISLAND, kind, "an event's island lies outside the voyage")
        content.need("IslandCfg", island, kind)
        for card in kind.ints("cards"):
            content.need("CardCfg", card, kind)
        content.expect(len(kind.list("desc")) >= 4, kind, "the entry dialog has four lines to fill")
        titles, bodies = kind.list("mailTitles"), kind.list("mailContents")
        content.expect(len(titles) != 1 and len(titles) == len(bodies), kind,
                       "daily mails come two or more, each with its text")
        basic = check_milestones(content, kind, kind["milestone"])
        if kind["advancedMilestone"]:
            advanced = check_milestones(content, kind, kind["advancedMilestone"])
            content.expect(len(advanced) == len(basic), kind, "the two tracks have the same length")
    for good in content.rows("EventCoinShopCfg"):
        content.expect(1401 not in good.ints("propId"), good, "a shop good of coins per second")
        content.expect(all(float(num) < 2**31 for num in good.list("num")), good, "too large to count")
    for pack in content.rows("EventPackageCfg"):
        content.expect(pack.ints("propId").count(BOX + 1) <= 1, pack, "one box of event captains at most")


def check_milestones(content, kind, group):
    rows = content.rows("EventMileStoneCfg", group=group)
    first = min((row.int("minStage") for row in rows), default=EVENT_STAGE + 1)
    content.expect(first <= EVENT_STAGE, kind, f"milestones {group} need a track from stage {EVENT_STAGE}")
    track = [row for row in rows if row.int("minStage") == first]
    content.expect([row.int("level") for row in track] == list(range(1, len(track) + 1)), kind,
                   f"milestones {group} are listed by level from 1")
    content.expect(len(track) in MILESTONE_COUNTS, kind, f"milestones {group} have 12 to 20 levels")
    content.expect(ascending([float(row["coin"]) for row in track]), kind,
                   f"milestones {group} ask for more coins each")
    for row in track:
        content.expect(row.int("rewardType") not in EVENT_ONLY_PROPS, row, "pays a prop of the event")
    return track


# What the slot machine takes for granted: faces 0 to N-1 and the triples 5, 6 and 7 of the first
# three, an amount for each of the casino's key points, and tricks that the machine can draw.
SLOT_FACES = range(3, 6)
SLOT_TRIPLES = {5, 6, 7}
SLOT_KEY_POINTS = 15
SLOT_TRICKS = [str(n) for n in range(1, 8)]
LAST_RANK = 10000


def check_slot_machine(content):
    slot = content.find("EventTypesCfg", "slot")
    if not slot:
        return
    content.expect(slot["leaderboard"] and not slot["advancedMilestone"], slot,
                   "the casino has a leaderboard and no pass")
    free = [row for row in content.rows("BuildingInfoCfg")
            if row.int("ID") // 1000 == slot.int("islandId") and float(row["coins"] or 0) == 0]
    content.expect(len(free) == 1, slot, "the casino's island has exactly one free building")
    for casino in free:
        points = content.find("BuildingKeyPointCfg", casino["keyPointId"])
        content.expect(points and len(points.list("keyPointArr")) == SLOT_KEY_POINTS, casino,
                       f"the casino has {SLOT_KEY_POINTS} key points")
    ids = {row.int("ID") for row in content.rows("EventGamblingCfg")}
    faces = len(ids - SLOT_TRIPLES)
    content.expect(faces in SLOT_FACES and ids == set(range(faces)) | SLOT_TRIPLES, "EventGamblingCfg",
                   "the slot machine has faces 0 to N-1 (3 to 5 of them) and the triples 5, 6 and 7")
    for row in content.rows("EventGamblingCfg"):
        content.expect(len(row.ints("rewardCounts")) == SLOT_KEY_POINTS, row,
                       f"a face pays {SLOT_KEY_POINTS} amounts, one for each key point")
        content.expect(row.int("propType") != 4003 and row.int("weight") >= 0, row,
                       "tricks are drawn through 4002, and weights are never negative")
    tricks = content.rows("EventTrickCfg", eventTag="slot")
    content.expect([row["id"] for row in tricks] == SLOT_TRICKS, "EventTrickCfg",
                   "the casino's tricks are 1 to 7, which the machine draws")
    for row in tricks:
        content.expect(len(row.list("nextLevelExp")) == len(row.list("effectLevel")), row,
                       "a trick needs props for each of its levels")
    ranks = [row for row in content.rows("EventLeaderboardRewardCfg") if row["group"] == slot["leaderboard"]]
    content.expect(ranks and ascending([row.int("rank") for row in ranks]) and ranks[-1].int("rank") < LAST_RANK,
                   slot, f"the board's places rise, and end below {LAST_RANK}")
    for row in ranks:
        content.expect(len(row.ints("propId")) >= 2, row, "a row of the board pays at least two things")
    stars = [good for good in content.rows("EventCoinShopCfg", eventTag="slot") if 4001 in good.ints("propId")]
    content.expect(stars, slot, "the casino's shop sells lucky stars, where the spin sends the player")


def check_activities(content):
    ids = [row["id"] for row in content.rows("ActivityCfg")]
    content.expect(len(ids) == len(set(ids)), "ActivityCfg", "activity ids repeat")
    for row in content.rows("ActivityCfg", type="beginner"):
        # Before the fourth island none opens, and a line of order 8 never does.
        content.expect(row.int("maxStage") >= 4, row, "a beginner activity must reach island 4")
        content.expect(row.int("startTime") < row.int("endTime"), row, "a window that opens before it closes")
        steps = content.rows("ActivityTaskCfg", group=row["group"])
        content.expect(steps, row, "an activity without task lines")
        for step in steps:
            content.expect(step.int("order") != 8, step, "lines of order 8 never open")
            content.expect(step.int("task_reward") > 0, step, "every step pays something")
    for row in content.rows("ActivityJigsawCfg"):
        content.expect(row.int("startTime") < row.int("endTime"), row, "a window that opens before it closes")
        pieces = sorted(piece.int("index") for piece in content.rows("ActivityJigsawPictureCfg",
                                                                       group=row["picGroup"]))
        content.expect(pieces == list(range(1, 7)), row, "a picture has pieces 1 to 6")
        milestones = sorted(milestone.int("index") for milestone in content.rows(
            "ActivityJigsawRewardCfg", group=row["milestoneGroup"]))
        content.expect(milestones == list(range(1, 6)), row, "a jigsaw has milestones 1 to 5")
        kinds = [task.int("task0") for task in content.rows("ActivityJigsawTaskCfg",
                                                            group=row["dailyGroup"])]
        content.expect(kinds and len(kinds) == len(set(kinds)), row, "each task of a kind of its own")
        for kind in kinds:
            content.need("TaskTypeCfg", kind, row)
    jigsaws = content.rows("ActivityJigsawCfg")
    for earlier, later in pairwise(jigsaws):
        content.expect(earlier.int("endTime") <= later.int("startTime"), later,
                       "overlaps the window before it")
    check_seven_login(content)
    check_treasure_pass(content)
    check_prize_wheel(content)
    check_stage_competition(content)


def check_seven_login(content):
    """Two groups of seven days, each day one free gift and at most two in the chest, none a box
    (a day shows what it pays); a window that opens before it closes; and the chest's product."""
    content.expect(content.rows("ActivitySevenLoginCfg"), "ActivitySevenLoginCfg", "no window")
    for row in content.rows("ActivitySevenLoginCfg"):
        content.expect(row.int("startTime") < row.int("endTime"), row, "a window that opens before it closes")
    for group in (1, 2):
        head = content.rows("ActivitySevenLoginGroupCfg", group=str(group))
        content.expect(len(head) == 1, "ActivitySevenLoginGroupCfg", f"group {group} needs one row")
        for row in head:
            content.expect(row["productId"] == "activity_seven_login_999", row, "the chest's product")
            content.expect(row.int("diamondCost") > 0, row, "a bought day has a price")
        days = content.rows("ActivitySevenLoginRewardCfg", group=str(group))
        content.expect(sorted(day.int("day") for day in days) == list(range(1, 8)),
                       "ActivitySevenLoginRewardCfg", f"group {group} needs days 1 to 7")
        for day in days:
            chest = day.ints("propIdAdv")
            content.expect(len(day.list("propId")) == 1 and 0 < len(chest) <= 2, day,
                           "one free gift and one or two in the chest")
            content.expect(len(chest) == len(day.list("numAdv")), day, "one amount for each prop")
            params = day.ints("paramAdv") + [0] * len(chest)
            for prop, param in [*rewards_of(day), *zip(chest, params)]:
                content.expect(not 140001 <= prop <= 200002, day, "no boxes")
                content.need("PropCfg", prop, day)
                if prop == CARD:
                    need_card(content, param, day)


def check_treasure_pass(content):
    """Passes with whole-number ids, in order and apart; levels 1 to n with 400 experience each;
    missions of their pass's group, each of a task kind of its own; and the advanced track's
    product."""
    passes = content.rows("ActivityTreasureCfg")
    content.expect(passes, "ActivityTreasureCfg", "no pass")
    for earlier, later in pairwise(passes):
        content.expect(earlier.int("endTime") <= later.int("startTime"), later,
                       "starts before the pass before it ends")
    for row in passes:
        content.expect(row["id"].isdigit(), row, "a pass's id is a whole number")
        content.expect(row.int("startTime") < row.int("endTime"), row, "a window that opens before it closes")
        content.expect(row["productId"] == "activity_treasure_999", row, "the advanced track's product")
        levels = content.rows("ActivityTreasureRewardCfg", group=row["levelGroup"])
        content.expect([level.int("level") for level in levels] == list(range(1, len(levels) + 1)),
                       row, "levels 1 to n, in order")
        for level in levels:
            content.expect(level.int("exp") == 400 * (level.int("level") - 1), level,
                           "each level is 400 experience after the one before")
            content.expect(len(level.list("propIdAdv")) == len(level.list("numAdv")) == 1, level,
                           "one advanced reward")
            params = level.ints("paramAdv") + [0]
            content.need("PropCfg", level.ints("propIdAdv")[0], level)
            if level.ints("propIdAdv")[0] == CARD:
                need_card(content, params[0], level)
        missions = [task for task in content.rows("ActivityTreasureTaskCfg")
                    if task.int("ID") // 100 == row.int("missionGroup")]
        kinds = [task.int("task0") for task in missions]
        content.expect(kinds and len(kinds) == len(set(kinds)), row, "each mission of a kind of its own")
        for task in missions:
            content.need("TaskTypeCfg", task.int("task0"), task)
            content.expect(task.int("task0_exp") > 0 and task.int("count") > 0, task,
                           "a mission earns experience")


def check_prize_wheel(content):
    """Twelve slots a group, the grand prize first and a captain, chances adding up to one; three
    captains to choose among; windows that do not overlap."""
    wheels = content.rows("ActivityPrizeWheelCfg")
    content.expect(wheels, "ActivityPrizeWheelCfg", "no wheel")
    for wheel in wheels:
        content.expect(wheel.int("startTime") < wheel.int("endTime"), wheel, "a window that opens before it closes")
        content.expect(wheel.int("diamond1") > 0 and wheel.int("diamond10") > 0, wheel,
                       "spins have prices")
        content.expect(wheel.int("limit") >= 10, wheel, "room for a grand prize")
        captains = [int(card) for card in wheel["cards"].split(";") if card]
        content.expect(len(captains) == 3, wheel, "three captains to choose among")
        for captain in captains:
            need_card(content, captain, wheel)
        slots = content.rows("ActivityPrizeWheelRewardCfg", group=wheel["group"])
        content.expect(len(slots) == 12, wheel, "a wheel has twelve slots")
        content.expect(slots and slots[0].ints("propId")[:1] == [CARD], wheel,
                       "the first slot is the grand prize, a captain")
        content.expect(abs(sum(float(slot["rate"]) for slot in slots) - 1) < 1e-6, wheel,
                       "the chances add up to one")
    for earlier, later in pairwise(wheels):
        content.expect(earlier.int("endTime") <= later.int("startTime"), later,
                       "overlaps the window before it")


RACE_MARKER = 24


def check_race_marker(content, island, layouts):
    map_id = island.int("mapRes")
    cells = layouts.get(f"model_{map_id % 2}" if 51 <= map_id <= 80 else str(map_id), [])
    content.expect(cells.count(RACE_MARKER) == 1, island,
                   f"layout {map_id} has to keep one place for the island race's statue")


def check_stage_competition(content):
    """Nineteen rivals or more, the first among them, each with three faces; a pace for every
    island from the fourth; and a prize for every place of the twenty shown."""
    rivals = content.rows("ActivityStageCompetitionInitCfg")
    content.expect(len(rivals) >= 19, "ActivityStageCompetitionInitCfg", "nineteen rivals at least")
    content.expect(content.find("ActivityStageCompetitionInitCfg", 1),
                   "ActivityStageCompetitionInitCfg", "rival 1 stands in for unknown ones")
    for rival in rivals:
        for face in ("HeadIcon_1", "HeadIcon_2", "HeadIcon_3"):
            content.need("AvatarCfg", rival[face], rival)
        content.expect(rival.int("IQ") > 10, rival, "a pace that moves")
    for stage in range(4, LAST_ISLAND + 1):
        pace = content.find("ActivityStageCompetitionTimeCfg", stage)
        content.expect(pace and float(pace["QuestBaseTime"]) > 0, "ActivityStageCompetitionTimeCfg",
                       f"island {stage} needs a pace")
    prizes = content.rows("ActivityStageCompetitionRewardCfg")
    for rank in range(1, 21):
        content.expect(any(row.int("rankMin") <= rank <= row.int("rankMax") for row in prizes),
                       "ActivityStageCompetitionRewardCfg", f"place {rank} pays no prize")
    for prize in prizes:
        content.need("PropCfg", prize["propId"], prize)


def check_arena(content):
    """What the arena's lookups take for granted: each walks a table once, in order."""
    seasons = content.rows("PvPSessionsCfg")
    for earlier, later in pairwise(seasons):
        content.expect(earlier.int("endTime") == later.int("startTime"), later,
                       "a season has to start as the one before it ends")
    ranks = content.rows("PvPRankCfg")
    content.expect([row.int("ID") for row in ranks] == list(range(1, len(ranks) + 1)), "PvPRankCfg",
                   "ranks have to be numbered from 1 without a gap")
    content.expect(ranks and ranks[0].int("score") == 0, "PvPRankCfg", "the first rank starts at 0")
    for rank, next_rank in zip(ranks, [*ranks[1:], None]):
        for n in range(3 * rank.int("ID") - 2, 3 * rank.int("ID") + 1):
            reward = content.need("PvPScoreRewardCfg", n, rank)
            top = next_rank.int("score") if next_rank else float("inf")
            content.expect(not reward or rank.int("score") <= reward.int("score") < top, reward,
                           "a rank's score rewards lie between its start and the next rank's")
    robots = content.rows("PvPRobotsCfg")
    content.expect(ascending([float(row["power"]) for row in robots]), "PvPRobotsCfg",
                   "the robots' power has to ascend")
    content.expect(len({row["winScore"] for row in robots}) == len(robots), "PvPRobotsCfg",
                   "a placement score names one robot")
    for row in robots:
        for column in ("equips1", "equips2", "equips3"):
            content.expect(len(row.list(column)) in (0, 4), row,
                           f"{column} names a piece for each of the four slots, or none")
    for row in content.rows("RobotSkinCfg"):
        content.expect(len(row.list("RankList")) == 2, row, "RankList is a range of two stages")
    content.need("AvatarCfg", 55, "the arena's robots")
    levels = {}
    for row in content.rows("PvPTokenRewardCfg"):
        levels.setdefault(row.int("group"), []).append(row.int("level"))
        for column in ("rewardType", "tokenRewardType"):
            content.expect(row.int(column) in BAG_PROPS, row,
                           f"{column}: the pass pays into the bag, so only bag props will do")
    for group, numbers in levels.items():
        content.expect(numbers == list(range(1, len(numbers) + 1)), "PvPTokenRewardCfg",
                       f"the levels of pass group {group} have to run from 1 without a gap")


# The dungeon's scene has this many rooms, each with this many places for actors.
DUNGEON_ROOMS, DUNGEON_SLOTS = 4, 3
DUNGEON_ACTORS = {"key", "equip", "gear", "enemy", "trap"}
# Level rewards are paid straight into the bag: no currencies, cards or event props.
DUNGEON_PRIZES = {*range(1101, 1107), *range(1201, 1210), *range(1301, 1305), 1310, *range(100001, 110003)}


# What the new world's rules take for granted of its tables.
NEW_WORLD_FIRST = 2001
NEW_WORLD_COINS = 50
NEW_WORLD_KEY_POINTS = 9
NEW_WORLD_TALENT_ROWS = 5  # rows on the talent page
# Parsed when the game starts, before any island earns: they would be worth nothing.
NEW_WORLD_UNPARSED = {1401, 1402}
TALENT_POINT = 1005


def check_new_world(content):
    stages = content.rows("NewWolrdCfg")
    content.expect([row.int("ID") for row in stages] == list(range(NEW_WORLD_FIRST, NEW_WORLD_FIRST + len(stages))),
                   "NewWolrdCfg", f"stage ids run from {NEW_WORLD_FIRST} without a gap")
    content.expect(len(stages) >= 3, "NewWolrdCfg", "at least three stages, to show the two in play")
    for stage in stages:
        island = content.need("IslandCfg", stage["ID"], stage)
        thresholds = stage.ints("taskFinishCount")
        content.expect(len(thresholds) == NEW_WORLD_KEY_POINTS and ascending(thresholds)
                       and len(set(thresholds)) == len(thresholds), stage, "nine rising key points")
        if island:
            content.expect(thresholds and thresholds[-1] == island.int("taskCount"), stage,
                           "the last key point is the island's last task")
        prizes = stage.ints("propId")
        content.expect(len(prizes) == NEW_WORLD_KEY_POINTS == len(stage.list("num")), stage,
                       "a reward for each key point")
        content.expect(not NEW_WORLD_UNPARSED & set(prizes), stage, "a key point pays coins or rum by the time")
        points = 0
        for step in content.rows("IslandTaskCfg", islandId=stage["ID"]):
            for n in range(3):
                if reward := content.find("RewardCfg", step[f"task{n}_reward"]):
                    points += sum(1 for prop, _ in rewards_of(reward) if prop == TALENT_POINT)
        content.expect(points >= NEW_WORLD_TALENT_ROWS, stage, "its tasks pay a talent point for every row")
    groups = content.rows("NewWolrdTalentGroupCfg")
    content.expect([row.int("ID") for row in groups] == list(range(1, NEW_WORLD_TALENT_ROWS + 1)),
                   "NewWolrdTalentGroupCfg", f"rows 1 to {NEW_WORLD_TALENT_ROWS}, one for each on the page")
    for group in groups:
        boosts = content.rows("NewWolrdTalentBoostCfg", group=group["group1"])
        content.expect(len(boosts) >= 2, group, "offers two boosts")
    for boost in content.rows("NewWolrdTalentBoostCfg"):
        content.expect(not (boost.int("country") and boost.int("managerType")), boost,
                       "names a flag or a kind of manager, not both")
        content.expect(boost.int("weight") > 0, boost, "can be drawn")
        content.need_text(f"talenCellItemDesc{boost['ID']}", boost)
        content.need_text(f"talenCellItemValue{boost['ID']}", boost)


def check_dungeon_level(content, row, kinds):
    rooms = row["stageWalls"].split("-")
    content.expect(len(rooms) <= DUNGEON_ROOMS, row, f"the dungeon has only {DUNGEON_ROOMS} rooms")
    for room in rooms:
        _, slots = dungeon_solver.parse_room(room) if room else (False, [])
        content.expect(0 < len(slots) <= DUNGEON_SLOTS, row,
                       f"a room holds one to {DUNGEON_SLOTS} actors, and no value is negative")
        for actor, value in slots:
            content.need("ActivityDungeonActorCfg", actor, row)
            content.expect(kinds.get(actor) == "key" or value > 0, row, f"{actor} needs a value")
    for column in ("propId", "propIdAdv"):
        content.expect(row.int(column) in DUNGEON_PRIZES, row, f"{column} has to be a prop of the bag")
    content.expect(dungeon_solver.solve(row.int("playerScore"), row["stageWalls"], kinds) is not None,
                   row, "the level cannot be won in any order of its rooms")


def check_dungeon(content):
    actors = content.rows("ActivityDungeonActorCfg")
    for actor in actors:
        content.expect(actor["type"] in DUNGEON_ACTORS, actor, "an actor is a key, equip, gear, enemy or trap")
        content.expect(not actor["id"].startswith("l") and not actor["id"].endswith("l"), actor,
                       'an id that starts or ends with "l" reads as the mark of a locked room')
    kinds = {actor["id"]: actor["type"] for actor in actors}
    groups = defaultdict(list)
    for row in content.rows("ActivityDungeonStageCfg"):
        groups[row.int("group")].append(row)
        try:
            check_dungeon_level(content, row, kinds)
        except ValueError:
            content.expect(False, row, "an actor's value is not a number")
    for group, rows in groups.items():
        content.expect([row.int("level") for row in rows] == list(range(1, len(rows) + 1)), rows[0],
                       f"the levels of group {group} count up from 1")
    for window in content.rows("ActivityDungeonCfg"):
        content.expect(window.int("levelGroup") in groups, window, "a window needs levels")


def check_conquest(content):
    most = 3 * len(content.rows("OcupyStageCfg"))
    chests = content.rows("OcupyStarRewardCfg")
    content.expect(ascending([chest.int("stars") for chest in chests]), "OcupyStarRewardCfg",
                   "the chests of the star track ask for more stars one after another")
    for chest in chests:
        content.expect(0 < chest.int("stars") <= most, chest, f"a chest asks for 1 to {most} stars")
        content.expect(chest.int("num") > 0, chest, "a chest holds something")
        content.need("PropCfg", chest["propId"], chest)


def check_battles(content):
    ladder = [row for row in content.rows("BattleStagesCfg") if row.int("ID") < 100000]
    for rung, row in enumerate(ladder, 1):
        content.expect(row.int("ID") == rung and float(row["rum"] or 0) > 0, row,
                       "rungs count up from 1, and each brings rum")
        content.expect(row.int("rewardTicket") in (0, 1301, 1302), row, "an instant battle would lose this prize")
    for row in content.rows("BattleStagesCfg"):
        crew, levels, stars = (row.ints(column) for column in ("enermyIds", "enermyLevels", "enermyStars"))
        content.expect((4 if row.int("isBoss") else 1) <= len(crew) == len(levels) == len(stars) <= 5, row,
                       "one to five enemies (a boss has four or five), each with a level and a star")
        for card_id, level, star in zip(crew, levels, stars):
            if card := content.find("CardCfg", card_id):
                lowest, highest = STAR_RANGE[card.int("quality")]
                content.expect(lowest <= star <= highest and 1 <= level <= MAX_LEVEL, row,
                               f"card {card_id} cannot have star {star} and level {level}")


# What the island battle's advert offer does with its two treasures, which it finds by id.
ADVERT_TREASURES = {1001: 13, 1011: 12}
PASSIVE_TREASURE_TYPES = {0, 11, 18, 19}
IN_FIGHT_TREASURE_TYPES = {10, 11, 12, 14, 15, 17, 18}
# Targets that need a caster, which a treasure never has.
CASTER_TARGETS = {1, 7, 9, 20, 101, 107}
SKIP_TITLE_SEPARATOR = "\uff0c"
BAG_PROPS = {1004, 1006, 1007, *range(1101, 1107), *range(1201, 1210), *range(1301, 1311)}


def check_island_battles(content):
    for row in content.rows("IsLandBattleCfg"):
        content.expect(float(row["challengeRate"] or 0) < 1, row, "a chance of 1 would keep a skip going for ever")
        content.expect(row.int("rewardTicket") in BAG_PROPS | {0}, row, "a skip pays only bag props")
        content.expect(len(row.list("levelRatials")) == 2 and len(row.list("starRatials")) == 2, row,
                       "an enemy needs two power shares and two star offsets")
        title = content.texts.get(row["name"])
        for language in LANGUAGES if title else ():
            content.expect(SKIP_TITLE_SEPARATOR not in title[language], row,
                           f"a skip splits the titles of its fights at U+FF0C, which the {language} title holds")
    for treasure_id, kind in ADVERT_TREASURES.items():
        if row := content.find("IsLandTreasureCfg", treasure_id):
            content.expect(row.int("type") == kind, row, f"the advert offer uses this as effect {kind}")
    for row in content.rows("IsLandTreasureCfg"):
        if row.int("ID") in ADVERT_TREASURES:
            continue
        passive = row.int("triggerType") == 0
        content.expect(row.int("type") in (PASSIVE_TREASURE_TYPES if passive else IN_FIGHT_TREASURE_TYPES), row,
                       "no fight and no rate reads this kind of treasure")
        content.expect(passive or row.int("targetType") not in CASTER_TARGETS, row,
                       "a treasure has no caster to aim from")
    groups = {}
    for weight in content.rows("RewardTreasuresWeightCfg"):
        treasure = content.find("IsLandTreasureCfg", weight["ID"])
        groups.setdefault(weight["group"], []).append(bool(treasure and treasure.int("isStack")))
    for row in content.rows("IsLandBattleCfg"):
        for group in row.list("rewardGroup"):
            content.expect(not all(groups.get(group, [True])), row,
                           f"group {group} needs a treasure that can be offered again")
    for row in content.rows("IslandEnermyTeamCfg"):
        content.expect(len(row.list("cardIds")) >= 5, row, "a crew has five captains")


def check_layout(content, island, size, layouts):
    map_id = island.int("mapRes")
    cells = layouts.get(f"model_{map_id % 2}" if 51 <= map_id <= 80 else str(map_id), [])
    slots = range(1, size + 1)
    placed = sorted(cell for cell in cells if cell > 0 and cell not in (24, 25))
    if content.expect(len(cells) == GRID * GRID and placed == list(slots), island,
                      f"layout {map_id} has to place each of the {size} buildings once"):
        for slot, (a, b) in enumerate(pairwise(divmod(cells.index(slot), GRID) for slot in slots), 2):
            content.expect((b[0] - a[0], b[1] - a[1]) in BRIDGES, island,
                           f"in layout {map_id} no bridge reaches building {slot}")


def check_buildings(content, island):
    first = island.int("ID") * 1000
    buildings = list(takewhile(bool, (content.find("BuildingInfoCfg", first + slot) for slot in count(1))))
    kinds = {building["buildingId"] for building in buildings}
    content.expect(0 < len(kinds) == len(buildings) <= 19, island, "has 1 to 19 buildings, all different")
    # An event's island opens with its free special building, and its purse holds one coin.
    is_event = island.int("ID") in {kind.int("islandId") for kind in content.rows("EventTypesCfg")}
    start_coins = NEW_WORLD_COINS if content.find("NewWolrdCfg", island["ID"]) else 100
    for slot, building in enumerate(buildings, 1):
        price = float(building["coins"] or 0)
        if is_event:
            content.expect((slot == 1) == (price == 0), building, "only the first stall of an event is free")
            content.expect(slot != 2 or price <= 1, building, "the event's first coin has to buy this")
            continue
        content.expect(slot > 1 or 0 < price <= start_coins, building,
                       f"the {start_coins} starting coins have to buy this")
        content.expect(price or building.int("isBattle"), building, "can be neither bought nor won")
        if building.int("isBattle"):
            content.need("BattleStagesCfg", island.int("ID") * 100000 + slot, building)
    return buildings


def check_tasks(content, island, buildings):
    steps = content.rows("IslandTaskCfg", islandId=island["ID"])
    if not content.expect(steps and steps[0]["index"] == "1", island, "needs a task row of index 1"):
        return
    lines = max((n for n in range(3) if steps[0].int(f"task{n}")), default=0) + 1
    tasks = [(step, n) for step in steps for n in range(lines) if step.int(f"task{n}")]
    content.expect(island.int("loopTaskId") or len(tasks) >= island.int("taskCount"), island,
                   "asks for more tasks than it has")
    content.expect(island.int("taskCount") >= FEWEST_TASKS.get(island.int("ID"), 1), island,
                   "has too few tasks to open the functions that start here")
    for step, n in tasks:
        content.need("TaskTypeCfg", step[f"task{n}"], step)
        content.need("RewardCfg", step[f"task{n}_reward"], step)
        named = dict(part.split(":") for part in step.list(f"task{n}_param") if ":" in part)
        content.expect(1 <= int(named.get("index", 1)) <= len(buildings), step,
                       "names a building that the island does not have")


def check_islands(content, layouts):
    for island in content.rows("IslandCfg"):
        buildings = check_buildings(content, island)
        check_layout(content, island, len(buildings), layouts)
        check_tasks(content, island, buildings)
        if island.int("ID") > LAST_ISLAND:
            continue  # An event's or the new world's island is left, never sailed on from.
        check_race_marker(content, island, layouts)
        if farewell := content.find("RewardCfg", island["rewardId"]):
            (prop, param), *more = rewards_of(farewell) or [(BOX, 0)]
            content.expect(not more and prop not in (1001, 1401, BOX) and (prop != CARD or param == FIRST_CAPTAIN),
                           island, "the farewell is one reward: no coins, no box, no card but the first")
    for curve in content.rows("FinancialCfg"):
        steps = content.find("FinancialHelperCfg", curve["financialHelperLevel"])
        content.expect(curve.int("intervalBasic") >= 1, curve, "a batch takes at least a second")
        content.expect(not steps or ascending([1] + steps.ints("financialArr")), curve, "its steps have to ascend")


def read_layouts(assets):
    layouts = list(ElementTree.parse(assets / "Sea" / "maps.xml").getroot())[1:]
    return {layout.get("name"): [int(cell) for cell in layout.text.split(",")] for layout in layouts}


TRADE_ISLANDS = range(9, LAST_ISLAND + 1)


def check_trade(content):
    orders = content.rows("TradeCfg")
    for order in orders:
        cards = order.int("cardNum")
        content.expect(cards in (2, 3), order, "an order takes two or three captains")
        content.expect(0 < len(order.ints("country")) <= cards and len(order.ints("starFix")) <= cards,
                       order, "an order asks no more countries or stars than it takes captains")
        content.expect(all(1 <= country <= 3 for country in order.ints("country")), order,
                       "a country is 1 to 3")
        content.need_text(order["title"], order)
        content.need_text(order["desc"], order)
    ranks = content.rows("TradeRankCfg")
    content.expect(any(rank.int("ID") == 1 for rank in ranks), "TradeRankCfg", "rank 1 is the fallback")
    most = 0
    for rank in ranks:
        condition = [float(value) for value in rank.list("condition")]
        content.expect(len(condition) == len(rank.list("quality")) == len(rank.list("rewardMultiple")),
                       rank, "a rank gives quality and multiple for each star level")
        content.expect(sum(value > 0 for value in condition) >= 2, rank,
                       "a rank has two star levels at least, one for each way to an extra order")
        content.expect(condition and condition[0] == int(condition[0]), rank,
                       "the first star level has no half order, which would step below one star")
        most = max(most, sum(math.ceil(value) for value in condition))
    for island in TRADE_ISLANDS:
        offered = [o for o in orders if o.int("startStage") <= island < o.int("endStage")]
        content.expect(len(offered) >= most, "TradeCfg", f"island {island} has too few orders for a day")


def check(content, layouts):
    for rule in (check_references, check_looks, check_cards, check_skills, check_rewards,
                 check_boxes, check_recruitment, check_schedules, check_arena, check_battles,
                 check_island_battles, check_packs, check_events, check_slot_machine, check_dungeon,
                 check_conquest, check_activities, check_new_world, check_trade,
                 check_endless_treasure, check_card_master, check_exchange):
        rule(content)
    check_islands(content, layouts)


def main(source, generated, assets):
    content = Content(source, generated)
    check(content, read_layouts(assets))
    content.faults.exit_if_any()


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
