"""Captains with their skins, avatars, skills, levels and stars."""

import plan
from common import Country, Manager, Quality, sheet, texts

GROUP = 1  # all captains share one level curve and one star curve, so swaps and links are fair
FIRST_ENEMY = 201
FIRST_BATTLE_SKILL_TYPE = 10
FIRST_EQUIPMENT_SKILL = 20001
SKILLS_NAMED_AFTER_THE_BUILDING = (1, 6)
SKILL_TYPES_FOR_A_MANAGER_TYPE = (2, 5)
CATEGORIES = ["", "Produce", "Damage", "Heal", "Buff", "Debuff", "Revive", "Passive"]
FREE_AVATARS = (2, 13, 14, 25, 26)
AVATAR_PRICES = {Quality.A: 120, Quality.S: 300}  # the rarest faces come only with their captain

# The card levels at which a captain's first and second skill of a family reach each skill level.
SKILL_LEVELS = ([1, 30, 80, 160, 300, 500, 800], [20, 60, 120, 240, 400, 640, 1000])

CAPTAINS = sheet("captains")
SKILLS = {skill["key"]: skill for skill in sheet("skills")}
BUILDINGS = {building["key"]: building for building in sheet("buildings")}


def ids(quality, enemies=False):
    return [card.int("id") for card in CAPTAINS
            if card["quality"] == quality.name and (card.int("id") >= FIRST_ENEMY) == enemies]


def curve_id(skill, place):
    return skill.int("id") * 10 + place


def skill_cells(card):
    cells = []
    families = []
    for skill in (SKILLS[key] for key in card.list("skills")):
        fights = skill.int("type") >= FIRST_BATTLE_SKILL_TYPE
        parts = [skill.int("id"), curve_id(skill, families.count(fights))]
        families.append(fights)
        if skill.int("type") in SKILL_TYPES_FOR_A_MANAGER_TYPE:
            parts.append(Manager[card["type"]].value)
        elif not fights:
            parts.append(BUILDINGS[card["building"]].int("id"))
        cells.append(",".join(map(str, parts)))
    return cells


def write_card(out, card, row_id, skin_name):
    art = f"{int(row_id):02}"
    out.row("CardCfg", ID=row_id, name=f"card_name_{card['id']}", skinName=skin_name,
            contry=Country[card["country"]], quality=Quality[card["quality"]], type=Manager[card["type"]],
            skill=skill_cells(card), starGroup=GROUP, levelGroup=GROUP, res=art,
            battleRes=art, bulletRes=card["bullet"])


def write_captains(out):
    out.text("card_skin_everyday", "Everyday Wear", "日常装束", "日常裝束")
    for card in sorted(CAPTAINS, key=lambda card: card.int("id")):
        card_id = card.int("id")
        write_card(out, card, card_id, "card_skin_everyday")
        out.text(f"card_name_{card_id}", *texts(card))
        if card_id < FIRST_ENEMY:
            quality = Quality.B if card_id in FREE_AVATARS else max(Quality.A, Quality[card["quality"]])
            # An avatar's id has to fit two digits, so 101-103 follow on from 55.
            out.row("AvatarCfg", id=card_id if card_id < 100 else card_id - 45, cardId=card_id,
                    getWay=card_id not in FREE_AVATARS, name=f"card_name_{card_id}",
                    quality=quality, diamond=AVATAR_PRICES.get(quality, 0))

    for skin in sheet("skins"):
        wearer = next(card for card in CAPTAINS if card["id"] == skin["captain"])
        write_card(out, wearer, skin["id"], f"card_skin_{skin['id']}")
        out.row("CardSkinCfg", ID=skin["id"], cardId=wearer["id"], isOpen=1, isBuy=skin["for_sale"])
        out.text(f"card_skin_{skin['id']}", *texts(skin))


def write_skill_name(out, skill):
    key = f"skill_name_{skill['id']}"
    if skill.int("id") not in SKILLS_NAMED_AFTER_THE_BUILDING:
        out.text(key, *texts(skill))
        return key
    for building in BUILDINGS.values():
        out.text(f"{key}_{building['id']}", *map(str.format, texts(skill), texts(building)))
    return key + "_{0}"


def write_skills(out):
    for skill in SKILLS.values():
        out.text(f"skill_desc_{skill['id']}", *texts(skill, "desc_"))
        out.row("SkillCfg", ID=skill["id"], subId=skill["sub"],
                bigType=CATEGORIES.index(skill["category"]), type=skill["type"],
                triggerType=skill["trigger"], triggerData=skill["when"], targetType=skill["target"],
                effect=skill["effect"], icon=skill["icon"], hitEffectRes=skill["hit"],
                releaseSkillAnimation="jineng" if skill["hit"] else "",
                hitEffectAnimation="animation" if skill["hit"] else "",
                name=write_skill_name(out, skill), description=f"skill_desc_{skill['id']}")
        if skill.int("id") >= FIRST_EQUIPMENT_SKILL:
            continue
        for place, levels in enumerate(SKILL_LEVELS):
            levels = levels if skill["step"] else levels[:1]
            values = [float(skill["value"]) + float(skill["step"] or 0) * n for n in range(len(levels))]
            out.row("SkillLevelCfg", ID=curve_id(skill, place), levels=levels, values=values)


def write_levels(out):
    for level in range(1, plan.MAX_LEVEL + 1):
        out.row("CardLevelCfg", ID=GROUP * 100000 + level, level=level,
                produce=f"{plan.level_produce(level):.4g}".replace("+", ""),
                power=plan.level_power(level), hp=plan.level_power(level) * plan.HEALTH_PER_POWER,
                costRum=plan.level_cost(level))


def star_cost(quality, star):
    """The next star's price: (own copies, copies in each of four stacks of others, their quality).

    Own copies and other captains take turns, so that no draw is ever useless.
    """
    if quality < Quality.S:
        return star - plan.STAR_RANGE[quality][0] + 2, 0, quality
    if quality == Quality.SS:
        return (1, 0, quality) if star % 3 == 2 else (0, 1 + (star - 15) // 6, Quality.S)
    if star % 2:
        return 1 + (star - 5) // 3, 0, quality
    if star <= 8:
        return 0, star // 2 - 1, Quality.B
    return (0, (star - 1) // 4, Quality.A) if star <= 20 else (0, 1, Quality.S)


def write_stars(out):
    for quality, (lowest, highest) in plan.STAR_RANGE.items():
        # The list of link bonuses looks one star past the last.
        for star in range(lowest, highest + (2 if quality == Quality.S else 1)):
            own, stack, others = star_cost(quality, star)
            out.row("CardStarCfg", ID=GROUP * 10000 + quality * 1000 + star, star=star,
                    quality=quality, reqQuality=others, reqDetail=[own] + [stack] * 4,
                    produce=f"{plan.star_produce(quality, star):.4g}",
                    power=plan.star_power(quality, star),
                    maxLevel=plan.level_cap(min(star, highest)),
                    ConnectedProduce=1 + max(0, star - 4) / 10,
                    ConnectedPower=1 + max(0, star - 4) / 100)


def generate(out):
    write_captains(out)
    write_skills(out)
    write_levels(out)
    write_stars(out)
