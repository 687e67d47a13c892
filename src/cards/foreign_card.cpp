/*
 * Checks a foreign card record against the config tables and repairs it in place. Identity, star
 * and level cannot be mended, so a bad one rejects the card, while equipment, talents, amounts and
 * indexes are dropped, reset or clamped. A rejected record may already be partly changed, so
 * callers have to go by the result.
 */
#include "cards/foreign_card.h"

#include <cmath>
#include <set>

#include "cards/global.h"
#include "cards/talent/card_talent_mgr.h"
#include "config/card_tables.h"
#include "config/equip_tables.h"
#include "shell/const_define.h"

namespace {

/// The ranges come first: a star or level out of range could name a row of another curve.
bool HasRows(const CardVo& vo) {
    const CardCfg* row = CardCfgMgr::Instance().GetDataByID(vo.skinId);
    const int level = std::max(vo.level, vo.linkedLevel);
    // Star 1005 at quality 4 would give the same row id as star 5 at quality 5, hence the limits
    // before the lookups. The lower limit tests `vo.level` itself, because a higher linked level
    // would hide a 0. The curves come from the skin's row, but the card's own id must be known
    // too.
    return row && CardCfgMgr::Instance().GetDataByID(vo.id) && vo.star >= 1 &&
           vo.star <= ConstDefine::CardMaxStar && vo.level >= 1 &&
           level <= ConstDefine::CardMaxLevel &&
           Global::GetCardStarCfg(row->starGroup, vo.star, row->quality) &&
           Global::GetCardLevelCfg(row->levelGroup, level);
}

bool IsKnownPiece(const BagPropVo& piece, EquipType slot) {
    const EquipCfg* row = EquipCfgMgr::Instance().GetDataByID(piece.param);
    const EquipStarCfg* star = row ? EquipStarCfgMgr::Instance().GetDataByID(row->star) : nullptr;
    // For equipment, `count` holds the level, which may not pass what the piece's star allows. The
    // range is tested before the cast to a row id.
    return piece.type == PropType::Equip && star && EquipType(row->type) == slot &&
           piece.count >= 1 && piece.count <= star->maxLevel &&
           EquipLevelCfgMgr::Instance().GetDataByID(static_cast<int>(piece.count));
}

bool IsAmount(double value) {
    // Turns down NaN and infinity as well as negative numbers; 0 passes.
    return std::isfinite(value) && value >= 0;
}

bool IsKnownTalent(const CardTalentVo& talent) {
    return CardTalentCfgMgr::Instance().GetDataByID(talent.id) && talent.raityIndex >= 0 &&
           talent.raityIndex < CardTalentData::kRarityCount && IsAmount(talent.baseValue);
}

void SanitizeTalents(CardTalentMgrVo& talents) {
    // Comes first, so that the tags gathered below belong to kept talents and the groups lose
    // their references to dropped ones.
    std::erase_if(talents.talentVos, [](const CardTalentVo& vo) { return !IsKnownTalent(vo); });

    std::set<int> tags;
    for (const CardTalentVo& talent : talents.talentVos) tags.insert(talent.tagId);
    talents.talentGroupVos.resize(CardTalentMgr::kGroupCount);
    for (int index = 0; CardTalentGroupVo & group : talents.talentGroupVos) {
        // The stored index is overwritten, so a group's index always equals its place.
        group.index = index++;
        std::erase_if(group.talentVos, [&](const auto& vo) { return !tags.contains(vo.tagId); });
    }

    constexpr int kFirstBattleGroup = CardTalentMgr::kFirstBattleGroup;
    // Income uses the groups before the first battle group and battle setups the rest, so the two
    // clamps do not overlap.
    talents.incomeGroupIndex = std::clamp(talents.incomeGroupIndex, 0, kFirstBattleGroup - 1);
    talents.buyBagCapacity =
        std::clamp(talents.buyBagCapacity, 0, CardTalentMgr::MaxBuyBagCapacity);
    for (TalentSetup& setup : talents.battleSetup) {
        setup.value = std::clamp(setup.value, kFirstBattleGroup, CardTalentMgr::kGroupCount - 1);
    }
}

}  // namespace

bool SanitizeForeignCard(CardVo& vo) {
    // Has to precede `HasRows`, which looks the skin up.
    if (vo.skinId == 0) vo.skinId = vo.id;
    if (!HasRows(vo)) return false;

    if (vo.linkedId > 0) {
        const int linkable = static_cast<int>(Quality::S);
        // Link bonuses are read from the S curve, so the partner's star is held to the S range: a
        // 2 becomes 5.
        vo.linkedStar = std::clamp(vo.linkedStar, Global::GetCardMinStarByQuality(linkable),
                                   Global::GetCardMaxStarByQuality(linkable));
    }
    // A power of 0 is computed afresh when the card is built.
    if (!IsAmount(vo.power)) vo.power = 0;
    if (!IsAmount(vo.hp)) vo.hp = 0;
    for (EquipType slot : kEquipSlots) {
        auto& piece = vo.Slot(slot);
        if (piece && !IsKnownPiece(*piece, slot)) piece = nullptr;
    }
    // A record without talents still gets a full set of empty groups.
    if (!vo.talentMgrVo) vo.talentMgrVo = std::make_shared<CardTalentMgrVo>();
    SanitizeTalents(*vo.talentMgrVo);
    return true;
}

void SanitizeForeignCards(CardVoList& cards) {
    for (auto& card : cards) {
        if (card && !SanitizeForeignCard(*card)) card = nullptr;
    }
}
