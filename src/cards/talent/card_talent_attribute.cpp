/*
 * Groups talents by kind and turns each group into one number, which the getters look up by kind.
 * Init replaces both maps together, so every kind on record has a result.
 */
#include "cards/talent/card_talent_attribute.h"

#include "cards/talent/card_talent_mgr.h"

namespace {

/// A multiple of 1 or less adds nothing, so that two neutral multiples do not add up to 2.
double BonusPart(double multiple) {
    return multiple > 1 ? multiple : 0;
}

// `sameKind` must not be empty. A percent kind is its plain sum. Battle multiples add up: 1.5 for
// the slot and 1.2 for the kind give 2.7 times the sum. Income becomes a factor: a sum of 0.5 at
// multiple 1.2 gives 1.6, or 0.625 for the time kind.
double ResultOf(const TalentList& sameKind, double slotMultiple) {
    const CardTalentData& kind = *sameKind.front();
    double sum = 0;
    for (const auto& talent : sameKind) sum += talent->GetBaseValue();
    if (kind.IsPercentType()) return sum;

    const double kindMultiple = CardTalentMgr::GetSameTypeMultipleValue(sameKind, kind.GetId());
    if (kind.IsBattleType()) {
        return std::max(1.0, BonusPart(slotMultiple) + BonusPart(kindMultiple)) * sum;
    }
    if (sum <= 0) return 1;
    const double factor = 1 + kindMultiple * sum;
    return kind.GetId() == CardTalentAttribute::kTimeId ? 1 / factor : factor;
}

}  // namespace

TalentsByKind GroupTalentsByKind(const TalentList& talents) {
    TalentsByKind kinds;
    for (const auto& talent : talents) kinds[talent->GetId()].push_back(talent);
    return kinds;
}

void CardTalentAttribute::Init(const TalentList& talents, double slotMultipleValue) {
    recordDict = GroupTalentsByKind(talents);
    resultDict.clear();
    for (const auto& [id, sameKind] : recordDict) {
        resultDict[id] = ResultOf(sameKind, slotMultipleValue);
    }
}

double CardTalentAttribute::GetResutlValue(const std::string& key, double defaultValue) const {
    const auto found = resultDict.find(key);
    return found == resultDict.end() ? defaultValue : found->second;
}
