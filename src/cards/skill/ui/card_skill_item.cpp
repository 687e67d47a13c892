#include "cards/skill/ui/card_skill_item.h"

#include "cards/skill/card_skill.h"
#include "cards/ui/card_look.h"
#include "config/localization.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "shell/tools.h"

namespace {

/// One level of a skill: its number, when it opens unless it has, and what it does.
std::string LevelParagraph(const CardSkill& skill, int offset) {
    const int level = std::max(skill.GetLevel(), 1) + offset;
    std::string heading = Tools::SetColor(CardLook::LevelText(level), "ffe14d");
    if (level > skill.GetLevel()) {
        const auto opens =
            Localization::Format("common_lvUnlock", skill.GetSkillUnlockLevel(offset));
        heading += "   " + Tools::SetColor(opens, "ff8a73");
    }
    return heading + "\n" + CardLook::SkillText(skill, offset);
}

/// The offset from the skill's own level to a shown one; a locked skill reads as its first level.
int ShownOffset(const CardSkill& skill, int shownLevel) {
    return std::max(shownLevel - 1, 0) - std::max(skill.GetLevel() - 1, 0);
}

}  // namespace

REGISTER_COMPONENT(CardSkillItem);

void CardSkillItem::Configure(LayoutAttributes& attributes) {
    attributes.Read("showNext", isShowNext);
}

void CardSkillItem::InitSkill(std::shared_ptr<CardSkill> shown) {
    skill = std::move(shown);
    skillEvents.Clear();
    skillEvents.On(*skill, CardSkill::Event::LevelChange, this, &CardSkillItem::ResetLevelShow);

    bgType->SetSprite(fmt::format("Cards/skill_frame{}", int(skill->GetSkillBigType())));
    iconImg->SetSprite(skill->GetIconSprite());
    if (nameText) nameText->SetText(skill->GetName());
    if (desTypeText) {
        desTypeText->SetText(skill->GetTypeName());
        desTypeText->SetColor(CardLook::Brightened(skill->GetTypeColor()));
    }
    ResetLevelShow(skill->GetLevel());
}

void CardSkillItem::ResetLevelShow(int level) {
    const bool isLocked = level < 1 && !(skill && skill->IsEquip());
    levelText->SetText(level < 1 ? "" : CardLook::LevelText(level));
    lockedGo->SetActive(isLocked);
    bgType->SetGrey(isLocked);
    iconImg->SetGrey(isLocked);
    // A locked skill says what it will do at its first level, as its tip does.
    if (descText && skill)
        descText->SetText(CardLook::SkillText(*skill, ShownOffset(*skill, level)));
}

void CardSkillItem::OnClicked() {
    if (!skill) return;
    std::string text = fmt::format("<size=38>{}</size>\n", skill->GetName());
    text += skill->IsEquip() ? CardLook::SkillText(*skill) : LevelParagraph(*skill, 0);
    if (isShowNext && std::max(skill->GetLevel(), 1) < skill->GetMaxLevel()) {
        text += "\n\n" + LevelParagraph(*skill, 1);
    }
    tip.Show(std::move(text), *GetNode());
}
