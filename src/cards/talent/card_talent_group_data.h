#pragma once

#include <string>
#include <vector>

#include "cards/talent/card_talent_attribute.h"

class CardTalentMgr;
struct CardTalentSlotCfg;

/// The talents of one kind within a group, and the texts that explain their combined effect.
class GroupDataClassify {
public:
    /// `datas` holds at least one talent.
    GroupDataClassify(TalentList datas, double showValue, const CardTalentSlotCfg& slotCfg);

    double GetBaseValue() const;
    int GetSameDataCountByQuality(Quality quality) const;
    /// The first talent of each quality.
    TalentList GetShowDatas() const;
    int GetSortIndex() const { return datas.front()->GetSortValue(); }
    std::string GetName() const { return datas.front()->GetName(); }
    std::string GetBaseValueDesc() const;
    std::string GetResutlDesc() const;
    /// The multiples for holding two, three... of the kind, with the one in force marked.
    std::string GetSlotMultipleDesc() const;
    /// The multiples for the card's stars, with the one in force marked.
    std::string GetAwakeSlotMultipleDesc() const;
    static std::string StringColor(float value);

private:
    TalentList datas;
    double showValue;
    const CardTalentSlotCfg* slotCfg;
};

/// One of a card's six talent groups: talents of its bag, in slot order and without gaps.
class CardTalentGroupData {
public:
    /// `position` is the group's place in the manager's record.
    CardTalentGroupData(CardTalentMgr& talentMgr, int position);

    int GetGroupIndex() const;
    bool IsBattleGroup() const;
    std::string GetName() const;
    const TalentList& CardTalentDatas() const { return cardTalentDatas; }
    bool Holds(const CardTalentData& talent) const;
    void DatasChange(TalentList newDatas);
    /// Tries other contents out without saving them, until `DatasChange` or `RestoreDatas`.
    void SetDraft(TalentList draft) { cardTalentDatas = std::move(draft); }
    /// Goes back to the saved contents. Tags that have left the bag are dropped.
    void RestoreDatas();
    /// What the group adds up to at the card's star.
    CardTalentAttribute GetAttribute() const;
    std::vector<GroupDataClassify> GetGroupDataClassify() const;

    /// Whether the bag has a stronger talent of the same kind outside this group.
    bool IsHasBetter(const CardTalentData& target) const;
    bool IsCanShowRed() const;

private:
    CardTalentGroupVo& DataVo() const;

    CardTalentMgr* talentMgr;
    int position;
    TalentList cardTalentDatas;
};
