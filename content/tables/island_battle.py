"""Island battles: the twenty stages of each difficulty, their challenges, the treasures and the
ready-made crews met from island 20. An enemy is modelled on one of the player's five strongest
captains, at a share of that captain's level power that climbs along the run."""

import cards
from common import Prop, Quality

DIFFICULTIES = 5
STAGES = 20
BOSS_EVERY = 5
CHALLENGE = 500  # a stage's challenge row is difficulty x 1000 + CHALLENGE + stage

# share of the model captain's level power: at stage 1, gained per stage, per difficulty. The last
# stage of the first difficulty asks for about three quarters: the wounds stay from fight to fight,
# and a crew that is asked to win the whole run in a day, as on island 40, should do it within a
# day or two, not lose its whole roster in the last stages day after day.
FIRST_SHARE = 0.4
SHARE_PER_STAGE = 0.015
SHARE_PER_DIFFICULTY = 0.12
SHARE_SPREAD = 0.1
BOSS_STRENGTH = 1.1
CHALLENGE_STRENGTH = 1.15

CHALLENGE_RATE = 0.15  # stays below 1, or a skip could raise challenges for ever
RECOVER_RATE = 0.25
COINS = (40, 8)  # island coins at stage 1, and added per stage
COINS_PER_DIFFICULTY = 0.25
RUM_SECONDS = (60, 15)  # of the ladder's rum production, at stage 1 and per stage

STAGE_NAMES = [
    ("Driftwood Cove", "浮木湾", "浮木灣"), ("Gull Rock", "海鸥礁", "海鷗礁"),
    ("Saltmarsh", "盐沼", "鹽沼"), ("Coral Steps", "珊瑚阶", "珊瑚階"),
    ("Kraken's Gate", "海怪之门", "海怪之門"), ("Misty Shoals", "雾浅滩", "霧淺灘"),
    ("Barnacle Bay", "藤壶湾", "藤壺灣"), ("Lantern Point", "灯笼岬", "燈籠岬"),
    ("Whistling Reef", "呼啸礁", "呼嘯礁"), ("Iron Anchorage", "铁锚泊地", "鐵錨泊地"),
    ("Smuggler's Creek", "走私者溪", "走私者溪"), ("Pearl Lagoon", "珍珠泻湖", "珍珠瀉湖"),
    ("Stormwatch", "望风台", "望風台"), ("Sunken Bell", "沉钟", "沉鐘"),
    ("Black Sail Fort", "黑帆要塞", "黑帆要塞"), ("Tidebreak", "破浪堤", "破浪堤"),
    ("Emberhaven", "余烬港", "餘燼港"), ("Skull Cay", "骷髅沙洲", "骷髏沙洲"),
    ("Serpent Strait", "海蛇海峡", "海蛇海峽"), ("Crown of Waves", "浪之冠", "浪之冠"),
]
CHALLENGE_NAME = ("Rival Ambush", "劲敌伏击", "勁敵伏擊")

# The values of the battle engine's enumerations that treasures use.
SLOT, DAMAGE, ATTACK_UP, HEAL, REVIVE, SHIELD, BUFF, PROTECT, DODGE, CRIT = 0, 10, 11, 12, 13, 14, 15, 17, 18, 19
PASSIVE, START, OWN_FALLS, FOE_FALLS, OWN_STRIKE, OWN_HEAL, OWN_BUFF, END = 0, 3, 8, 9, 10, 11, 12, 14
SELF_ALL, SELF_LOWEST_HP, SELF_LOWEST_SHARE, SELF_HIGHEST_HP = 2, 4, 6, 3
FOE_ALL, FOE_RANDOM, FOE_HIGHEST_HP = 102, 108, 103
UK, SPAIN, NETHERLANDS, FUNCTION, ECONOMY, MILITARY = range(201, 207)
CRIT_RATE_BUFF = 17

# id: icon, quality, type, trigger, target, value, buff, hit effect, unique, offer group, names
TREASURES = {
    # The advert offers after a win; never drawn.
    1001: ("phoenix_feather", Quality.S, REVIVE, PASSIVE, SELF_ALL, 1, 0, "", True, 0,
           ("Phoenix Feather", "凤凰之羽", "鳳凰之羽"),
           ("Brings one fallen captain back at full strength.", "让一名倒下的船长满血归来。",
            "讓一名倒下的船長滿血歸來。")),
    1011: ("healing_spring", Quality.A, HEAL, PASSIVE, SELF_ALL, 0.3, 0, "heal", True, 0,
           ("Spring Water", "泉水", "泉水"),
           ("The crew of this fight gets back {0} of its hit points.", "本场船员恢复{0}生命。",
            "本場船員恢復{0}生命。")),
    # Passive: rates that last the whole run.
    2001: ("pennant_uk", Quality.A, ATTACK_UP, PASSIVE, UK, 0.1, 0, "", False, 1,
           ("Red Ensign", "红船旗", "紅船旗"),
           ("Captains of the crown gain {0} power.", "王冠阵营的船长战力提高{0}。", "王冠陣營的船長戰力提高{0}。")),
    2002: ("pennant_spain", Quality.A, ATTACK_UP, PASSIVE, SPAIN, 0.1, 0, "", False, 1,
           ("Sun Banner", "太阳旗", "太陽旗"),
           ("Captains of the sun gain {0} power.", "太阳阵营的船长战力提高{0}。", "太陽陣營的船長戰力提高{0}。")),
    2003: ("pennant_dutch", Quality.A, ATTACK_UP, PASSIVE, NETHERLANDS, 0.1, 0, "", False, 1,
           ("Tulip Flag", "郁金香旗", "鬱金香旗"),
           ("Captains of the tulip gain {0} power.", "郁金香阵营的船长战力提高{0}。",
            "鬱金香陣營的船長戰力提高{0}。")),
    2004: ("compass", Quality.A, ATTACK_UP, PASSIVE, FUNCTION, 0.1, 0, "", False, 2,
           ("Brass Compass", "黄铜罗盘", "黃銅羅盤"),
           ("Service captains gain {0} power.", "后勤船长战力提高{0}。", "後勤船長戰力提高{0}。")),
    2005: ("ledger", Quality.A, ATTACK_UP, PASSIVE, ECONOMY, 0.1, 0, "", False, 2,
           ("Merchant's Ledger", "商人账簿", "商人賬簿"),
           ("Trade captains gain {0} power.", "贸易船长战力提高{0}。", "貿易船長戰力提高{0}。")),
    2006: ("powder_keg", Quality.A, ATTACK_UP, PASSIVE, MILITARY, 0.1, 0, "", False, 2,
           ("Powder Keg", "火药桶", "火藥桶"),
           ("Military captains gain {0} power.", "军事船长战力提高{0}。", "軍事船長戰力提高{0}。")),
    2007: ("boots", Quality.B, DODGE, PASSIVE, SELF_ALL, 0.05, 0, "", False, 1,
           ("Deck Shoes", "甲板便鞋", "甲板便鞋"),
           ("Your captains dodge {0} more often.", "你的船长闪避率提高{0}。", "你的船長閃避率提高{0}。")),
    2008: ("spyglass", Quality.B, CRIT, PASSIVE, SELF_ALL, 0.05, 0, "", False, 1,
           ("Spyglass", "望远镜", "望遠鏡"),
           ("Your captains land {0} more critical hits.", "你的船长暴击率提高{0}。", "你的船長暴擊率提高{0}。")),
    2009: ("lucky_coin", Quality.S, SLOT, PASSIVE, SELF_ALL, 0.3, 0, "", True, 3,
           ("Lucky Doubloon", "幸运金币", "幸運金幣"),
           ("A skip has a {0} chance to pay twice.", "跳关有{0}的几率获得双倍奖励。", "跳關有{0}的幾率獲得雙倍獎勵。")),
    # In fight: at the moment of the trigger, in every island fight.
    3001: ("barrel_shield", Quality.B, SHIELD, START, SELF_ALL, 0.1, 0, "skill_shield", False, 1,
           ("Barrel Lids", "桶盖盾", "桶蓋盾"),
           ("At the start, your crew is shielded by {0} of its hit points.", "开战时，你的船员获得{0}生命值的护盾。",
            "開戰時，你的船員獲得{0}生命值的護盾。")),
    3002: ("war_drum", Quality.A, ATTACK_UP, START, SELF_ALL, 1.1, 0, "buff", False, 2,
           ("War Drum", "战鼓", "戰鼓"),
           ("At the start, your crew strikes {0} harder.", "开战时，你的船员攻击提高{0}。", "開戰時，你的船員攻擊提高{0}。")),
    3003: ("cannonball", Quality.A, DAMAGE, START, FOE_ALL, 0.08, 0, "hit_blast", False, 2,
           ("Opening Volley", "开场齐射", "開場齊射"),
           ("At the start, every enemy loses {0} of its hit points.", "开战时，所有敌人损失{0}生命值。",
            "開戰時，所有敵人損失{0}生命值。")),
    3004: ("rum_flask", Quality.B, HEAL, OWN_FALLS, SELF_ALL, 0.15, 0, "heal", False, 1,
           ("Wake Flask", "守灵酒壶", "守靈酒壺"),
           ("When one of your captains falls, the others heal {0}.", "己方船长倒下时，其余船长恢复{0}生命。",
            "己方船長倒下時，其餘船長恢復{0}生命。")),
    3005: ("skull_flag", Quality.A, DODGE, FOE_FALLS, SELF_ALL, 0.05, 0, "buff", False, 2,
           ("Jolly Roger", "骷髅旗", "骷髏旗"),
           ("When an enemy falls, your crew dodges {0} more.", "敌人倒下时，你的船员闪避率提高{0}。",
            "敵人倒下時，你的船員閃避率提高{0}。")),
    3006: ("grapeshot", Quality.B, DAMAGE, OWN_STRIKE, FOE_RANDOM, 0.05, 0, "hit_shot", False, 1,
           ("Grapeshot", "霰弹", "霰彈"),
           ("Each skill your crew strikes with hurts an enemy for {0} of its hit points.",
            "己方每次释放伤害技能，随机敌人损失{0}生命值。", "己方每次釋放傷害技能，隨機敵人損失{0}生命值。")),
    3007: ("bandage", Quality.B, SHIELD, OWN_HEAL, SELF_LOWEST_HP, 0.1, 0, "skill_shield", False, 1,
           ("Sailcloth Bandage", "帆布绷带", "帆布繃帶"),
           ("Each heal of your crew also shields the weakest by {0} of its hit points.",
            "己方每次治疗，生命最低的船长获得{0}生命值的护盾。", "己方每次治療，生命最低的船長獲得{0}生命值的護盾。")),
    3008: ("conch", Quality.A, HEAL, OWN_BUFF, SELF_LOWEST_SHARE, 0.08, 0, "heal", False, 2,
           ("Singing Conch", "歌唱海螺", "歌唱海螺"),
           ("Each rallying skill of your crew heals the most wounded by {0}.", "己方每次释放增益技能，伤势最重的船长恢复{0}生命。",
            "己方每次釋放增益技能，傷勢最重的船長恢復{0}生命。")),
    3009: ("anchor", Quality.S, PROTECT, START, SELF_LOWEST_HP, 2, 0, "skill_shield", True, 3,
           ("Iron Anchor", "铁锚", "鐵錨"),
           ("At the start, your weakest captain shrugs off the next two blows.", "开战时，你生命最低的船长免疫接下来的两次攻击。",
            "開戰時，你生命最低的船長免疫接下來的兩次攻擊。")),
    3010: ("smoke_pot", Quality.A, DODGE, START, SELF_ALL, 0.1, 0, "buff", False, 2,
           ("Smoke Pot", "烟雾罐", "煙霧罐"),
           ("At the start, your crew dodges {0} more.", "开战时，你的船员闪避率提高{0}。", "開戰時，你的船員閃避率提高{0}。")),
    3011: ("hammock", Quality.S, HEAL, END, SELF_ALL, 0.12, 0, "heal", False, 3,
           ("Hammock", "吊床", "吊床"),
           ("After each fight, your crew heals {0}, and keeps it for the next.", "每场战斗结束后，你的船员恢复{0}生命，并保留到下一场。",
            "每場戰鬥結束後，你的船員恢復{0}生命，並保留到下一場。")),
    3012: ("eyepatch", Quality.A, BUFF, START, SELF_ALL, 0.15, CRIT_RATE_BUFF, "buff", False, 2,
           ("Lucky Eyepatch", "幸运眼罩", "幸運眼罩"),
           ("At the start, your crew lands {0} more critical hits.", "开战时，你的船员暴击率提高{0}。",
            "開戰時，你的船員暴擊率提高{0}。")),
    3013: ("figurehead", Quality.S, SHIELD, START, SELF_HIGHEST_HP, 0.5, 1, "skill_shield", True, 3,
           ("Oak Figurehead", "橡木船首像", "橡木船首像"),
           ("At the start, your sturdiest captain gains a shield of {0} of its power.", "开战时，你生命最高的船长获得{0}战力的护盾。",
            "開戰時，你生命最高的船長獲得{0}戰力的護盾。")),
    3014: ("boarding_axe", Quality.S, DAMAGE, FOE_FALLS, FOE_HIGHEST_HP, 0.1, 0, "hit_slash", False, 3,
           ("Boarding Axe", "接舷斧", "接舷斧"),
           ("When an enemy falls, the sturdiest enemy loses {0} of its hit points.", "敌人倒下时，生命最高的敌人损失{0}生命值。",
            "敵人倒下時，生命最高的敵人損失{0}生命值。")),
}
GROUP_WEIGHTS = {1: 100, 2: 60, 3: 30}
FREE_DRAW_WEIGHTS = {Quality.B: 100, Quality.A: 60, Quality.S: 25}


def share(stage, difficulty):
    return FIRST_SHARE + SHARE_PER_STAGE * (stage - 1) + SHARE_PER_DIFFICULTY * (difficulty - 1)


def stage_row(out, row_id, name, stage, difficulty, strength, challenge_id):
    low = share(stage, difficulty) * strength
    boss = stage % BOSS_EVERY == 0
    groups = [1] if stage < 6 else [1, 2] if not boss else [2, 3]
    coins = (COINS[0] + COINS[1] * stage) * (1 + COINS_PER_DIFFICULTY * (difficulty - 1))
    ticket = 0
    if boss:
        ticket = Prop.PremiumTicket if stage == STAGES else Prop.NormalTicket
    out.row("IsLandBattleCfg", ID=row_id, name=name, levelRatials=[round(low, 3), round(low + SHARE_SPREAD, 3)],
            starRatials=[-1, 1] if difficulty < 3 else [0, 2], challengeRate=CHALLENGE_RATE if challenge_id else 0,
            challengeId=challenge_id, recoverRate=RECOVER_RATE if challenge_id else 0,
            rewardGroup=groups if challenge_id else [2, 3],
            rewardIslandCoin=round(coins * (2 if boss or not challenge_id else 1)),
            rewardRumTime=RUM_SECONDS[0] + RUM_SECONDS[1] * stage, rewardTicket=ticket)


def write_stages(out):
    for stage, names in enumerate(STAGE_NAMES, 1):
        out.text(f"island_battle_stage_{stage}", *names)
    out.text("island_battle_challenge", *CHALLENGE_NAME)
    for difficulty in range(1, DIFFICULTIES + 1):
        for stage in range(1, STAGES + 1):
            base = difficulty * 1000
            strength = BOSS_STRENGTH if stage % BOSS_EVERY == 0 else 1
            stage_row(out, base + stage, f"island_battle_stage_{stage}", stage, difficulty, strength,
                      base + CHALLENGE + stage)
            stage_row(out, base + CHALLENGE + stage, "island_battle_challenge", stage, difficulty,
                      CHALLENGE_STRENGTH, 0)


def write_treasures(out):
    for treasure_id, (icon, quality, kind, trigger, target, value, buff, effect, unique, group, names,
                      texts) in TREASURES.items():
        out.text(f"island_treasure_{treasure_id}", *names)
        out.text(f"island_treasure_{treasure_id}_desc", *texts)
        # A treasure that acts in a fight shows its own picture there; shields keep the unit's own sign.
        if trigger != PASSIVE and kind not in (SHIELD, PROTECT):
            effect = f"relics/{icon}"
        out.row("IsLandTreasureCfg", ID=treasure_id, name=f"island_treasure_{treasure_id}", quanlity=quality,
                type=kind, triggerType=trigger, buffType=buff, targetType=target, hitEffectRes=effect,
                hitEffectAnimation="animation" if effect else "", value=value,
                description=f"island_treasure_{treasure_id}_desc", isStack=int(unique), icon=icon)
        if group:
            out.row("RewardTreasuresWeightCfg", ID=treasure_id, group=group, weight=GROUP_WEIGHTS[group])
            out.row("AdTreasuresRewardWeightCfg", ID=treasure_id, weight=FREE_DRAW_WEIGHTS[quality])


def write_enemy_crews(out):
    """Crews of one flag each, met from island 20: the strong ones, and then one more of each."""
    captains = [card for card in cards.CAPTAINS if card.int("id") < cards.FIRST_ENEMY]
    row_id = 0
    for country in ("UK", "Spain", "Netherlands"):
        strong = [card.int("id") for card in captains
                  if card["country"] == country and card["quality"] in (Quality.A.name, Quality.S.name)]
        for start in range(0, len(strong) - 4, 2):
            row_id += 1
            out.row("IslandEnermyTeamCfg", ID=row_id, cardIds=strong[start:start + 5])


def generate(out):
    write_stages(out)
    write_treasures(out)
    write_enemy_crews(out)
