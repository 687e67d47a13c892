/*
 * Shows skill rises one at a time from a static queue. Adding an entry opens a page if none is
 * active; otherwise it waits until the player closes the current one, which then moves on to the
 * next or closes.
 */
#include "cards/skill/ui/card_skill_level_up_prompt_dialog.h"

#include "cards/skill/card_skill.h"
#include "cards/skill/ui/card_skill_item.h"
#include "cards/ui/card_look.h"
#include "ui/ui.h"

REGISTER_COMPONENT(CardSkillLevelUpPromptDialog);

void CardSkillLevelUpPromptDialog::Announce(const std::vector<SkillLevelUpInfo>& risen) {
    for (const auto& [skill, before] : risen) AddCardSkillToQueueAutoShowDialog(skill, before);
}

void CardSkillLevelUpPromptDialog::AddCardSkillToQueueAutoShowDialog(
    std::shared_ptr<CardSkill> cardSkill, int upgradeBeforLevel) {
    levelUpDatas.push_back({std::move(cardSkill), upgradeBeforLevel});
    CheckAutoShow();
}

void CardSkillLevelUpPromptDialog::CheckAutoShow() {
    const auto* page = FindPage<CardSkillLevelUpPromptDialog>();
    if (!levelUpDatas.empty() && !(page && page->isActived)) ShowNext();
}

void CardSkillLevelUpPromptDialog::ShowNext() {
    // Copied out first, because pop_front destroys the element that front refers to.
    const SkillLevelUpInfo next = levelUpDatas.front();
    levelUpDatas.pop_front();
    ShowPage<CardSkillLevelUpPromptDialog>(next);
}

void CardSkillLevelUpPromptDialog::Refresh() {
    const auto [skill, before] = Data<SkillLevelUpInfo>();
    if (!skill) return Close();
    const bool isNew = before == 0;
    ShowUIScaleAnimation(body);
    textTitle->SetText(Localization::Get(isNew ? "CardSkillLevelUpPromptDialog_title1"
                                               : "CardSkillLevelUpPromptDialog_title2"));
    textName->SetText(skill->GetName());
    nowItem->InitSkill(skill);
    textNowDesc->SetText(CardLook::SkillText(*skill));

    upgradeGo->SetActive(!isNew);
    leftItem->InitSkill(skill);
    // InitSkill has just shown the present level, so the old one must be set after it.
    leftItem->ResetLevelShow(before);
    // The offset counts from the present level: a rise from 2 to 4 gives -2, the text of level 2.
    textLeftDesc->SetText(CardLook::SkillText(*skill, before - skill->GetLevel()));
}

void CardSkillLevelUpPromptDialog::OnCloseClicked() {
    levelUpDatas.empty() ? Close() : ShowNext();
}
