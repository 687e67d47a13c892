#pragma once

#include "base/random.h"
#include "cards/card.h"
#include "cards/global.h"
#include "cards/talent/card_talent_mgr.h"
#include "config/equip_tables.h"
#include "rewards/bag/bag_prop.h"

/// A real captain at a random star, with random equipment, and random talents spread over the
/// battle groups. The arena's attacks use a group of their own, which a replay has to find again.
inline std::shared_ptr<CardVo> RandomCardRecord(int level) {
    const auto pickFrom = [](const auto& all) { return all[Random::Range(0, int(all.size()))]; };
    const int id = pickFrom(Global::GetAllCardIds());
    const int star =
        Random::Range(Global::GetCardMinStarById(id), Global::GetCardMaxStarById(id) + 1);
    const auto card = std::make_shared<Card>(CardVo::Make(id, star, level), true);

    for (int pieces = Random::Range(0, 5); pieces > 0; --pieces) {
        const EquipCfg piece = pickFrom(EquipCfgMgr::Instance().Dict());
        const EquipType slot{piece.type};
        if (!card->GetEquip(slot))
            card->EquipUp(slot, BagProp::Make(PropType::Equip, 1, piece.ID), true);
    }
    const auto battleGroup = [] {
        return Random::Range(CardTalentMgr::kFirstBattleGroup, CardTalentMgr::kGroupCount);
    };
    CardTalentMgrVo& talents = *card->GetSaveData()->talentMgrVo;
    for (int slot = 0; slot < card->GetTalentMgr()->GetTalentSlotUnlockedCount(); ++slot) {
        CardTalentVo talent = card->GetTalentMgr()->RandomTalent();
        talent.tagId = talents.tagId++;
        talents.talentVos.push_back(talent);
        talents.talentGroupVos.at(battleGroup()).talentVos.push_back(talent);
    }
    talents.battleSetup.push_back({.key = "PvpBattle_1", .value = battleGroup()});
    return card->GetSaveData();
}

/// Five slots, now and then with one left empty.
inline CardVoList RandomTeam(int level) {
    CardVoList team;
    while (team.size() < 5)
        team.push_back(Random::Value() < 0.1f ? nullptr : RandomCardRecord(level));
    return team;
}
