/*
 * Holds the contents of one talent group in two forms, the shared talent objects in use and the
 * saved record behind them, and sums them up for display. DatasChange writes both forms, SetDraft
 * touches the objects alone, and RestoreDatas rebuilds the objects from the record. GetAttribute
 * works on the objects, so a draft shows its effect before it is saved. GetGroupDataClassify
 * splits that result by kind for the texts.
 */
#include "cards/talent/card_talent_group_data.h"

#include "cards/talent/card_talent_mgr.h"
#include "config/card_tables.h"
#include "config/localization.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

constexpr const char* kNoMultiple = "--";

/// One column of the slot table as "1.2/1.5/2", with the row in force coloured.
std::string MultiplesText(float CardTalentSlotCfg::*column, const std::string& idInForce,
                          const std::string& skippedId = {}) {
    std::string text;
    for (const CardTalentSlotCfg& row : CardTalentSlotCfgMgr::Instance().Dict()) {
        if (row.ID == skippedId) continue;
        if (!text.empty()) text += '/';
        const float multiple = row.*column;
        text += row.ID == idInForce ? GroupDataClassify::StringColor(multiple)
                                    : fmt::to_string(multiple);
    }
    return text;
}

}  // namespace

// Keeps a pointer to `slotCfg`, so the row must outlive this object.
GroupDataClassify::GroupDataClassify(TalentList datas, double showValue,
                                     const CardTalentSlotCfg& slotCfg)
    : datas(std::move(datas)), showValue(showValue), slotCfg(&slotCfg) {}

double GroupDataClassify::GetBaseValue() const {
    double sum = 0;
    for (const auto& talent : datas) sum += talent->GetBaseValue();
    return sum;
}

int GroupDataClassify::GetSameDataCountByQuality(Quality quality) const {
    return std::ranges::count(datas, quality, &CardTalentData::GetQuality);
}

TalentList GroupDataClassify::GetShowDatas() const {
    TalentList shown;
    for (const auto& talent : datas) {
        if (std::ranges::count(shown, talent->GetQuality(), &CardTalentData::GetQuality) == 0) {
            shown.push_back(talent);
        }
    }
    return shown;
}

std::string GroupDataClassify::GetBaseValueDesc() const {
    // The sum is formed first and shifted once: income values of 0.1 and 0.2 read as 1.3, not as
    // 1.1 and 1.2 added up.
    return datas.front()->NumberText(datas.front()->AsShown(GetBaseValue()));
}

std::string GroupDataClassify::GetResutlDesc() const {
    return datas.front()->GetBaseValueDescByValue(showValue, false);
}

std::string GroupDataClassify::GetSlotMultipleDesc() const {
    // A single talent has no same-kind multiple to show. Rows are matched by the number held, so
    // three talents mark row 3, and row 1 is left out.
    if (datas.size() < 2 || !datas.front()->IsCanSameTypeMultiple()) return kNoMultiple;
    return MultiplesText(&CardTalentSlotCfg::slotMultiple, std::to_string(datas.size()), "1");
}

std::string GroupDataClassify::GetAwakeSlotMultipleDesc() const {
    if (!datas.front()->IsCanAwakeSlotMultiple()) return kNoMultiple;
    return MultiplesText(&CardTalentSlotCfg::awakeSlotMultiple, slotCfg->ID);
}

std::string GroupDataClassify::StringColor(float value) {
    return Tools::SetColor(fmt::to_string(value), "31F10A");
}

CardTalentGroupData::CardTalentGroupData(CardTalentMgr& talentMgr, int position)
    : talentMgr(&talentMgr), position(position) {
    RestoreDatas();
}

// Looked up anew on each call, because a kept reference would dangle if the record's list were to
// grow.
CardTalentGroupVo& CardTalentGroupData::DataVo() const {
    return talentMgr->GetDataVo().talentGroupVos[position];
}

int CardTalentGroupData::GetGroupIndex() const {
    return DataVo().index;
}

bool CardTalentGroupData::IsBattleGroup() const {
    return GetGroupIndex() >= CardTalentMgr::kFirstBattleGroup;
}

std::string CardTalentGroupData::GetName() const {
    // Group 0 carries the general business title until the player reaches the stage limit, and its
    // numbered name after that.
    const bool isOnlyIncomeGroup =
        GetGroupIndex() == 0 && Game::user->Stage() < CardTalentMgr::IncomeTalentGroupStageLimit;
    return Localization::Get(isOnlyIncomeGroup
                                 ? "Talent_setting_title_business"
                                 : fmt::format("Talent_group_name{}", GetGroupIndex()));
}

bool CardTalentGroupData::Holds(const CardTalentData& talent) const {
    return std::ranges::count(cardTalentDatas, talent.GetTagId(), &CardTalentData::GetTagId) > 0;
}

void CardTalentGroupData::RestoreDatas() {
    cardTalentDatas.clear();
    // Walks the saved order, and talents after a dropped one move up. The manager must have filled
    // its bag first, or the lookups find nothing. The record itself is left as it is.
    for (const CardTalentVo& saved : DataVo().talentVos) {
        if (auto talent = talentMgr->GetCardTalentDataByTagId(saved.tagId)) {
            cardTalentDatas.push_back(std::move(talent));
        }
    }
}

void CardTalentGroupData::DatasChange(TalentList newDatas) {
    cardTalentDatas = std::move(newDatas);
    DataVo().talentVos.clear();
    for (const auto& talent : cardTalentDatas) DataVo().talentVos.push_back(talent->GetDataVo());
}

CardTalentAttribute CardTalentGroupData::GetAttribute() const {
    CardTalentAttribute attribute;
    attribute.Init(cardTalentDatas, talentMgr->GetCardTalentSlotCfg().slotMultiple);
    return attribute;
}

std::vector<GroupDataClassify> CardTalentGroupData::GetGroupDataClassify() const {
    const CardTalentAttribute attribute = GetAttribute();
    std::vector<GroupDataClassify> kinds;
    for (const auto& [id, talents] : attribute.RecordDict()) {
        // Every kind in RecordDict has a result, so the default of 0 is not used here.
        kinds.emplace_back(talents, attribute.GetResutlValue(id, 0),
                           talentMgr->GetCardTalentSlotCfg());
    }
    // Kinds with the same index keep the order in which they first appear.
    std::ranges::stable_sort(kinds, {}, &GroupDataClassify::GetSortIndex);
    return kinds;
}

bool CardTalentGroupData::IsHasBetter(const CardTalentData& target) const {
    return std::ranges::any_of(talentMgr->GetCardTalentDatas(), [&](const auto& other) {
        // Base values decide, not quality, and an equal value is no improvement. A talent used by
        // another group still counts. Holds looks at the current contents, so a draft can change
        // the answer.
        return other->GetId() == target.GetId() && other->GetBaseValue() > target.GetBaseValue() &&
               !Holds(*other);
    });
}

bool CardTalentGroupData::IsCanShowRed() const {
    return std::ranges::any_of(cardTalentDatas, [this](const auto& t) { return IsHasBetter(*t); });
}
