/*
 * Lists a card's talent groups in a dropdown and translates between a position in that list and
 * the group's index. Init has to run first, because the selection and the dots are read through
 * the manager it stores. The dot on the dropdown stands for the whole card, those on the entries
 * for single groups.
 */
#include "cards/talent/ui/talent_filter_dropdown.h"

#include "cards/talent/card_talent_mgr.h"
#include "shell/game.h"
#include "shell/user.h"

REGISTER_COMPONENT(TalentFilterDropdown);

void TalentFilterDropdown::Init(std::shared_ptr<CardTalentMgr> talents) {
    talentMgr = std::move(talents);
    const bool hasAllGroups = Game::user->Stage() >= CardTalentMgr::IncomeTalentGroupStageLimit;
    // In the short list position 1 is group 3, so positions and group indexes are not
    // interchangeable.
    groupIndexes = hasAllGroups ? std::vector{0, 1, 2, 3, 4, 5} : std::vector{0, 3, 4, 5};

    std::vector<Option> options;
    for (int index : groupIndexes) {
        const CardTalentGroupData& group = *talentMgr->GetCardTalentGroupData(index);
        options.push_back(
            {group.GetName(), Theme::FindSprite(group.IsBattleGroup() ? "swords" : "coin")});
    }
    SetOptions(std::move(options));
    SetValueWithoutNotify(0);
    ResetShowRedPoint();
}

CardTalentGroupData& TalentFilterDropdown::SelectedGroup() const {
    return *talentMgr->GetCardTalentGroupData(GetSelectGroupIndex());
}

void TalentFilterDropdown::ResetShowRedPoint() {
    if (!redGo) redGo = Layout::Instantiate("UI/Common/RedDot", GetNode());
    redGo->SetActive(talentMgr->IsCanShowRed());
}

void TalentFilterDropdown::FillEntry(Node& entry, int index) {
    Dropdown::FillEntry(entry, index);
    entry.Find("groupDot")
        ->SetActive(talentMgr->GetCardTalentGroupData(groupIndexes[index])->IsCanShowRed());
}
