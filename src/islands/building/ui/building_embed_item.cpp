/*
 * Fills one view of what a card does for a building: output, time cut, skills and whether the
 * building would work by itself. InitByCard passes a new pair on to UpdateItem, which binds it,
 * subscribes to the card and its talents and calls RefreshInfo, the part that later card events
 * repeat. The appointment controls are optional nodes, and objPost stands for the whole group:
 * ShowPost and the auto labels run only if it is bound. The handlers read the bound pair, so
 * UpdateItem has to come first.
 */
#include "islands/building/ui/building_embed_item.h"

#include "cards/global.h"
#include "cards/skill/card_skill.h"
#include "cards/skill/ui/card_skill_item.h"
#include "cards/talent/card_talent_mgr.h"
#include "cards/ui/card_item.h"
#include "config/island_tables.h"
#include "config/localization.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/building/ui/auto_work_label.h"
#include "islands/building/ui/building_embed_dialog.h"
#include "islands/building/ui/building_prompt_dialog.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/guide/guide_arrow.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BuildingEmbedItem);

void BuildingEmbedItem::InitByCard(std::shared_ptr<Building> workplace,
                                   std::shared_ptr<Card> manager) {
    // The upgrade panel asks at every coin collected; the card's own events keep us current.
    if (workplace == building && manager == card) return RefreshInfo();
    UpdateItem(std::move(workplace), {std::move(manager)});
}

void BuildingEmbedItem::UpdateItem(std::shared_ptr<Building> workplace,
                                   const ManagerCandidate& candidate) {
    building = std::move(workplace);
    card = candidate.card;
    cardItem->InitCard(card);
    // A list row is filled again for other cards; without this it would go on reacting to the
    // former one.
    cardEvents.Clear();
    for (const EventKey key : {Card::Event::LevelChange, Card::Event::StarChange,
                               Card::Event::EquipChanged, Card::Event::SkinChanged}) {
        cardEvents.On(*card, key, this, &BuildingEmbedItem::RefreshInfo);
    }
    cardEvents.On(*card->GetTalentMgr(), CardTalentMgr::Event::CardTalentChange, this,
                  &BuildingEmbedItem::RefreshInfo);
    // Card events repeat RefreshInfo but not this step, so tags and buttons that depend on who is
    // in charge change only when the owner calls UpdateItem again.
    if (objPost) ShowPost(candidate.sortIndex);
    RefreshInfo();
}

bool BuildingEmbedItem::IsInCharge() const {
    return building->GetManagerId() == card->GetId();
}

void BuildingEmbedItem::ShowPost(int sortIndex) {
    const bool suits = building->CheckCardIsCanManagerBuild(*card);
    GetNode()->SetGrey(!suits);
    itemBg->SetSprite(Theme::FindSprite(IsInCharge() ? "panel_paper" : "panel_white"));
    workingTagGo->SetActive(IsInCharge());
    // Only places 0 and 1 earn a mark, and a captain already in charge shows the working tag
    // instead.
    goodTagGo->SetActive(suits && !IsInCharge() && (sortIndex == 0 || sortIndex == 1));
    goodTagGo->SetSprite(sortIndex == 0 ? "Islands/best" : "Islands/second_best");
    // A refilled row may still have the tip open from its previous card.
    objTips->SetActive(false);
    scaleBtnAuto->SetInteractable(suits);

    objCanUse->SetActive(suits);
    textNotUseDesc->SetActive(!suits);
    textNotUseDesc->SetText(Localization::Format("BuildingUpgradeDialog_desc5",
                                                 Global::ToLocalString(card->GetManagerType())));
    objGoFree->SetActive(IsInCharge());
    objGoWork->SetActive(!IsInCharge());
    // These two keys are named after the button's effect, not the captain's state.
    objGoWork->SetLabel(Localization::Get(Game::buildingMgr->IsCardWorking(card->GetId())
                                              ? "CardsListPage_noworking"
                                              : "CardsListPage_working"));
}

void BuildingEmbedItem::RefreshInfo() {
    const BuildingBooster booster = building->GetCardBooster(card.get());
    // The two rates multiply: 0.8 from the card and 0.9 from the booster give 0.72, so the label
    // gets (1 - 0.72) * 100 = 28. At 1 or more nothing is saved and objTime is hidden.
    const double timeRate =
        card->GetBuildingTimeRate(building->GetBuildingType()) * booster.timeRate;
    textCardName->SetText(card->GetName());
    textMultiple->SetText("x" +
                          Tools::ToDisplayUnit(ManagerProduceRate(*building, *card, booster)));
    textTime->SetText("-" + Tools::ToDisplayUnit((1 - timeRate) * 100) + "%");
    objTime->SetActive(timeRate < 1);
    cardItem->SetLevelUpdageFlagEnabled(IsInCharge());
    ShowSkills();

    // The nodes used below belong to the list form and may be unbound elsewhere.
    if (!objPost) return;
    if (building->CheckCardIsCanManagerBuild(*card)) {
        AutoWorkLabel::Show(*textAuto, building->CheckAutoWork(card->GetId()));
        textAutoTips->SetColor(textAuto->GetColor());
    } else {
        textAuto->SetText(Localization::Get("BuildingEmbedItem_autoNone"));
        textAuto->SetColor({0.5f, 0.5f, 0.5f, 1});
        textAuto->SetOutlineColor(Color::White());
    }
}

void BuildingEmbedItem::ShowSkills() {
    const BuildingType type = building->GetBuildingType();
    Layout::Fill<CardSkillItem>(
        *skillItems, card->GetAllBuildingSkills(), [&](CardSkillItem& item, const auto& skill) {
            item.InitSkill(skill);
            // One effect is enough to keep a skill from being greyed. The first two are rates that
            // must exceed 1 to count, while the speed rate counts from anything above 0.
            const bool helpsHere =
                skill->GetProduce(type, card->GetManagerType()) > 1 ||
                skill->GetBuildingUpgradeCostRate(type, card->GetManagerType()) > 1 ||
                skill->GetBuildingSpeedRate(type) > 0;
            item.GetNode()->SetGrey(!helpsHere);
        });
}

void BuildingEmbedItem::ShowGuideUpgradeArrow() {
    if (guideUpgradeArrow) guideUpgradeArrow->ShowGuide("GuideClickBtnBuildingEmbedItem");
}

void BuildingEmbedItem::OnGoWorkClicked() {
    // The list is filled anew as soon as anything changes, so nothing here may rely on this row.
    const auto appoint = [target = building, chosen = card] {
        Game::buildingMgr->PutToWork(*chosen, *target);
        UIPage::ClosePage<BuildingEmbedDialog>();
    };
    const auto former = Game::buildingMgr->GetBuildingByCardId(card->GetId());
    // A captain who is free or already posted here is appointed at once. Otherwise the same action
    // travels in the dialog's data and runs only on confirmation.
    if (!former || former == building) return appoint();
    UIPage::ShowPage<BuildingPromptDialog>(
        BuildingPromptDialog::Move{card, former, building, appoint});
}

void BuildingEmbedItem::OnGoFreeClicked() {
    Game::buildingMgr->Recall(*building);
}

void BuildingEmbedItem::OnTipsClicked() {
    // Read before the last tip is closed, since that may be this very one. Tapping an open tip
    // thus leaves it closed, while tapping a second row closes the first tip and opens its own.
    const bool wasOpen = objTips->IsActiveSelf();
    if (lastTips) lastTips->SetActive(false);
    lastTips = objTips.Get();
    objTips->SetActive(!wasOpen);
    textAutoTips->SetText(Localization::Format("BuildingUpgradeDialog_desc4",
                                               building->DataInfoCfg()->autoProducePirateLevel));
}
