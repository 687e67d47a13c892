#pragma once

#include "config/config_table.h"

/// A captain, one of their skins, or an enemy. Random draws only pick ids up to 100.
struct CardCfg {
    RECORD(CardCfg);
    int FIELD(ID);
    std::string FIELD(name);
    std::string FIELD(skinName);
    int FIELD(contry);  // country
    int FIELD(quality);
    int FIELD(type);                        // manager type: which buildings the captain can run
    std::vector<std::string> FIELD(skill);  // each "skill,level curve[,building or manager type]"
    int FIELD(starGroup);
    int FIELD(levelGroup);
    std::string FIELD(res);  // art is "pirate_" + res
    std::string FIELD(battleRes);
    std::string FIELD(soldierRes);
    std::string FIELD(bulletRes);
};
using CardCfgMgr = ConfigTable<&CardCfg::ID>;

/// One level of a level curve; the id is levelGroup x 100000 + level.
struct CardLevelCfg {
    RECORD(CardLevelCfg);
    int FIELD(ID);
    int FIELD(level);
    std::string FIELD(produce);  // big number
    float FIELD(power);
    float FIELD(hp);
    std::string FIELD(costRum);  // to reach the next level
};
using CardLevelCfgMgr = ConfigTable<&CardLevelCfg::ID>;

/// One star of a star curve; the id is starGroup x 10000 + quality x 1000 + star.
struct CardStarCfg {
    RECORD(CardStarCfg);
    int FIELD(ID);
    int FIELD(star);
    int FIELD(quality);
    int FIELD(reqQuality);              // of the other cards that the next star consumes
    std::vector<int> FIELD(reqDetail);  // own copies, then four kinds of other cards
    std::string FIELD(produce);         // big number
    float FIELD(power);                 // multiplies health too
    int FIELD(maxLevel);
    float FIELD(ConnectedProduce);
    float FIELD(ConnectedPower);
};
using CardStarCfgMgr = ConfigTable<&CardStarCfg::ID>;

/// An outfit. Its id is also a card row, which replaces the wearer's own.
struct CardSkinCfg {
    RECORD(CardSkinCfg);
    int FIELD(ID);
    int FIELD(cardId);
    bool FIELD(isOpen);
    bool FIELD(isBuy);
};
using CardSkinCfgMgr = ConfigTable<&CardSkinCfg::ID>;

/// A kind of talent that a captain can roll.
struct CardTalentCfg {
    RECORD(CardTalentCfg);
    std::string FIELD(ID);
    std::string FIELD(icon);
    std::string FIELD(name);
    int FIELD(index);
    bool FIELD(slotMultiple);
    int FIELD(digit);
    std::string FIELD(prefix);
    std::string FIELD(valueType);
    std::vector<std::string> FIELD(value);  // "min_max" for each rarity
    std::vector<float> FIELD(extraMultiple);
    std::vector<int> FIELD(weight);  // by how many of this kind the card already has
    std::vector<int> FIELD(weightRaity);
    std::vector<int> FIELD(weightRaityAdd);
    std::vector<int> FIELD(weightRaityMax);
};
using CardTalentCfgMgr = ConfigTable<&CardTalentCfg::ID>;

/// A talent slot, opened by the card's stars.
struct CardTalentSlotCfg {
    RECORD(CardTalentSlotCfg);
    std::string FIELD(ID);
    int FIELD(starLevel);
    float FIELD(slotMultiple);
    float FIELD(awakeSlotMultiple);
};
using CardTalentSlotCfgMgr = ConfigTable<&CardTalentSlotCfg::ID>;

/// A set bonus for owning and starring certain captains.
struct CombinationsCfg {
    RECORD(CombinationsCfg);
    int FIELD(ID);
    int FIELD(requireContry);  // 0: the cards of requireIds are needed instead
    std::vector<int> FIELD(requireIds);
    int FIELD(count);
    std::vector<int> FIELD(starLevels);
    std::vector<float> FIELD(values);
    std::string FIELD(name);
    std::string FIELD(requireDesc);
    std::string FIELD(des);
    int FIELD(unlockLevel);
};
using CombinationsCfgMgr = ConfigTable<&CombinationsCfg::ID>;

/// A building skill (type below 10) or a battle skill.
struct SkillCfg {
    RECORD(SkillCfg);
    int FIELD(ID);
    int FIELD(subId);  // a second skill that comes with this one
    int FIELD(bigType);
    int FIELD(type);
    int FIELD(triggerType);
    float FIELD(triggerData);
    int FIELD(targetType);
    std::vector<std::string> FIELD(effect);  // each "kind#value"
    std::string FIELD(icon);
    std::string FIELD(releaseSkillAnimation);
    std::string FIELD(hitEffectRes);
    std::string FIELD(hitEffectAnimation);
    std::string FIELD(name);
    std::string FIELD(description);
};
using SkillCfgMgr = ConfigTable<&SkillCfg::ID>;

/// How a skill grows with its captain.
struct SkillLevelCfg {
    RECORD(SkillLevelCfg);
    int FIELD(ID);
    std::vector<int> FIELD(levels);  // card level at which each skill level opens
    std::vector<float> FIELD(values);
};
using SkillLevelCfgMgr = ConfigTable<&SkillLevelCfg::ID>;

/// An offer of the card exchange; ids run from 1 without gaps.
struct ExchangeCardCfg {
    RECORD(ExchangeCardCfg);
    int FIELD(ID);
    int FIELD(contry);
    int FIELD(type);
    int FIELD(quality);
    int FIELD(requiredScore);
    std::string FIELD(descritption);
    std::string FIELD(descritptionStar);
};
using ExchangeCardCfgMgr = ConfigTable<&ExchangeCardCfg::ID>;
