#!/usr/bin/env python3
"""check_assets.py CONTENT GENERATED ASSETS

Checks that every picture, skeleton, clip and layout that a table row names has been baked, and
every sound and text that the code names outright.
"""

import re
import sys
from pathlib import Path

from content import Content

# Paths as the game puts them together from a row's cells. One with an empty cell is not asked for.
PICTURES = {
    "CardCfg": ["ResCards/pirate_{res}", "ResCards/pirate_port_{res}", "ResCards/pirate_head_{res}",
                "ResCards/pirate_head_{battleRes}", "ResBattle/bullets/{bulletRes}"],
    "SkillCfg": ["ResSkillIcon/{icon}"],
    "EquipCfg": ["ResEquips/{icon}"],
    "CardTalentCfg": [f"ResCardTalentIcon/{{icon}}_{rarity}" for rarity in "BAS"],
    "BuildingCfg": ["ResBuildingIcon/building{ID}"],
    "TaskTypeCfg": ["TaskIcon/{res}"],
    "PropCfg": ["PropIcon/{icon}"],
    "IsLandTreasureCfg": ["ResTreasureIcon/{icon}"],
    "BoxPropCfg": ["OtherIcon/{icon}"],
    "PackNewPlayerCfg": ["PackIcon/{res}"],
    "AvatarFrameCfg": ["ResAvatarFrame/AvatarFrame{id}"],
    "ArtDieEffectCfg": ["ResDieEffectIcon/DieEffectIcon{id}"],
    "ArtBattleScreenCfg": ["BattleScreenIcon/BattleScreen{id}", "BattleSceneBg/BattleSceneBg{id}"],
    "ActivityDungeonActorCfg": ["{imgIcon}"],
    "ActivityCfg": ["ActivityIcon/{icon}"],
    "ActivityJigsawCfg": ["ActivityJigsawIcon/res{resStyle}/" + name for name in (
        "entryIcon", "resIcon", "activityTitle",
        *(f"piece{n}" for n in range(1, 7)), *(f"piece{n}_1" for n in range(1, 7)))],
}
LAYOUTS = {"BuildingCfg": ["Buildings/{res}"]}
FIGHTER_CLIPS = ["zhandoudaiji", "gongji"]
# The unit's own overlays show these, so no skeleton of that name is loaded.
OVERLAY_EFFECTS = {"skill_powerdown", "skill_damagedown", "skill_charm", "skill_dispel_buff", "skill_shield"}


def baked_pictures(art):
    return {(index.parent / line.split()[-1]).relative_to(art).as_posix()
            for index in art.rglob("*.txt") for line in index.read_text().splitlines()
            if line.startswith("sprite ")}


def clips_of(skeletons, name):
    """The clips of a skeleton and of the rigs that it uses; None when there is no such skeleton."""
    path = skeletons / f"{name}.skel"
    if not path.exists():
        return None
    text = path.read_text()
    clips = {clip for names in re.findall(r"^clip (\S+)", text, re.M) for clip in names.split(",")}
    return clips.union(*(clips_of(skeletons, rig) or () for rig in re.findall(r"^use (\S+)", text, re.M)))


def named_by_rows(content, patterns_of_table):
    for table, patterns in patterns_of_table.items():
        for row in content.rows(table):
            for pattern in patterns:
                if all(row[column] for column in re.findall(r"{(\w+)}", pattern)):
                    yield row, pattern.format_map(row)


def check_skeletons(content, skeletons):
    def need(row, name, wanted):
        clips = clips_of(skeletons, name)
        if content.expect(clips is not None, row, f'there is no skeleton "{name}"'):
            for clip in set(wanted) - clips - {""}:
                content.expect(False, row, f'the skeleton "{name}" has no clip "{clip}"')

    for card in content.rows("CardCfg"):
        skills = [content.find("SkillCfg", cell.split(",")[0]) for cell in card.list("skill")]
        need(card, "pirate_{battleRes}/pirate_{battleRes}_SkeletonData".format_map(card),
             FIGHTER_CLIPS + [skill["releaseSkillAnimation"] for skill in skills if skill])
    for actor in content.rows("ActivityDungeonActorCfg", type="enemy"):
        need(actor, "{0}/{0}_SkeletonData".format(actor["skeletonRes"]), ["daiji", "gongji"])
    for actor in content.rows("ActivityDungeonActorCfg", type="trap"):
        need(actor, actor["skeletonRes"], ["daiji", "baozha" if actor["id"] != "sd" else ""])
    for skill in content.rows("SkillCfg") + content.rows("IsLandTreasureCfg"):
        if skill["hitEffectRes"] and skill["hitEffectRes"] not in OVERLAY_EFFECTS:
            need(skill, "ResBattle/" + skill["hitEffectRes"], [skill["hitEffectAnimation"]])


def check_sounds(content, header, sounds):
    for number, line in enumerate(header.read_text().splitlines(), 1):
        for name in re.findall(r'= "(\w+)";', line):
            content.expect((sounds / f"{name}.wav").exists(), f"{header}:{number}",
                           f'there is no sound "{name}"')


def check_texts_in_code(content, sources):
    for path in sorted(sources.rglob("*.cpp")):
        code = path.read_text(encoding="utf-8")
        for call in re.finditer(r'Localization::(?:Get|Format)\(\s*"([^"]+)"\s*[,)]', code):
            line = code.count("\n", 0, call.start()) + 1
            content.need_text(call[1], f"{path}:{line}")


def main(source, generated, assets):
    content = Content(source, generated)
    pictures = baked_pictures(assets / "art")
    for row, path in named_by_rows(content, PICTURES):
        content.expect(path in pictures, row, f'there is no picture "{path}"')
    for row, path in named_by_rows(content, LAYOUTS):
        content.expect((assets / "layouts" / f"{path}.xml").exists(), row, f'there is no layout "{path}"')
    check_skeletons(content, assets / "skeletons")
    check_sounds(content, source.parent / "src/shell/sound_define.h", assets / "Sounds")
    check_texts_in_code(content, source.parent / "src")
    content.faults.exit_if_any()


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
