/*
 * Shows who could manage one building, with one tab for the captains who suit it and one for the
 * others. Active takes the building, selects the suited tab and subscribes; after that, every tab
 * change or subscribed event ends in InitItems, which redraws the appointed manager and refills
 * the list from scratch. Lookups by card id go through showCards, so they cover just what the
 * current tab lists. Hide drops the subscriptions and a callback still waiting for the opening
 * slide.
 */
#include "islands/building/ui/building_embed_dialog.h"

#include "cards/cards_mgr.h"
#include "cards/combination/card_combination_mgr.h"
#include "cards/ui/card_look.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/building/ui/building_embed_item.h"
#include "islands/island_mgr.h"
#include "islands/task/task_destination.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui.h"
#include "world/new_world/new_world_mgr.h"

REGISTER_COMPONENT(BuildingEmbedDialog);

namespace {

constexpr float kListOutX = 1500;
constexpr float kListSlideSeconds = 0.2f;
constexpr int kSuitedTab = 0;

// Pairs compare by their first member and look at the second only on a tie. With a limit of, say,
// stage 2 and 5 tasks, stage 3 with 0 tasks passes, while stage 2 with 4 tasks does not.
bool IsShopOpen() {
    return std::pair{Game::user->Stage(), Game::islandMgr->taskManager->TaskCompletedCount()} >=
           std::pair{ConstDefine::UnLockShop, ConstDefine::UnLockShopTaskLimit};
}

}  // namespace

void BuildingEmbedDialog::Active() {
    UIPage::Active();
    curBuilding = Data<std::shared_ptr<Building>>();
    if (!curBuilding) return;
    isCanClickCloseTag = true;
    textName->SetText(curBuilding->GetName());
    shopBtn->SetInteractableWithGray(IsShopOpen());
    InitTypes();
    tabs->SelectWithoutNotify(kSuitedTab);
    // The tab was set without notifying, so the handler is called by hand. This also resets
    // isShowCanUse from the last visit.
    OnToggleClicked(kSuitedTab);
    Subscribe();

    Tweens::Kill(objInfo);
    objInfo->SetAnchoredPosition({kListOutX, 0});
    Tweens::MoveAnchoredX(objInfo, 0, kListSlideSeconds).SetEase(Ease::Linear).OnComplete([this] {
        // The callback is emptied before it runs, so it fires once and may itself set a new one.
        if (const auto callBack = std::exchange(ShowActionFinishedCallBack, {})) callBack();
    });
    ClosePage("HomeTopPage");
}

void BuildingEmbedDialog::Hide() {
    events.Clear();
    Tweens::Kill(objInfo);
    ShowActionFinishedCallBack = {};
    UIPage::Hide();
    if (Game::islandMgr->IsNormalModel()) ShowPage("HomeTopPage");
}

void BuildingEmbedDialog::InitTypes() {
    std::vector others{ManagerType::Economy, ManagerType::Function, ManagerType::Military};
    // For a Function building this leaves Economy and Military.
    std::erase(others, curBuilding->GetManagerType());
    suitedType->SetSprite(CardLook::TypeMark(curBuilding->GetManagerType()));
    Layout::Fill<Image>(*otherTypes, others, [](Image& icon, ManagerType other) {
        icon.SetSprite(CardLook::TypeMark(other));
    });
}

void BuildingEmbedDialog::Subscribe() {
    constexpr auto relist = &BuildingEmbedDialog::InitItems;
    // Without this, a second call would add every subscription again and keep those to the former
    // building.
    events.Clear();
    for (const EventKey key :
         {CardsMgr::Event::NewCardUnlocked, CardsMgr::Event::CardLevelChanged,
          CardsMgr::Event::CardStarChanged, CardsMgr::Event::CardEquipChanged}) {
        events.On(*Game::cardsMgr(), key, this, relist);
    }
    events.On(*curBuilding, Building::Event::BuildingManagerChange, this, relist);
    events.On(*Game::cardCombinationMgr, CardCombinationMgr::Event::ProduceBoostChangd, this,
              relist);
    events.On(*Game::newWorldMgr, NewWorldMgr::Event::TalentLevelChange, this, relist);
    events.On(*Game::buildingMgr, BuildingMgr::Event::CardWorkingChange, this, relist);
}

void BuildingEmbedDialog::InitItems() {
    const auto& manager = curBuilding->GetCard();
    upItem->SetActive(manager != nullptr);
    objNoneManager->SetActive(!manager);
    if (manager) upItem->UpdateItem(curBuilding, {manager});

    showCards = ListManagerCandidates(*curBuilding, isShowCanUse);
    list->Fill<BuildingEmbedItem>(
        showCards, [this](BuildingEmbedItem& row, const ManagerCandidate& candidate) {
            row.UpdateItem(curBuilding, candidate);
        });
    list->ScrollToStart();
    textNone->SetText(Localization::Get(isShowCanUse ? "BuildingEmbedDialog_none"
                                                     : "BuildingEmbedDialog_noOthers"));
    shopBtn->SetActive(isShowCanUse && showCards.empty());
}

std::optional<int> BuildingEmbedDialog::ItemIndexById(int id) const {
    const auto found = std::ranges::find(
        showCards, id, [](const ManagerCandidate& row) { return row.card->GetId(); });
    if (found == showCards.end()) return std::nullopt;
    return static_cast<int>(found - showCards.begin());
}

void BuildingEmbedDialog::ShowGuideArrow(int id) {
    // The appointed manager has upItem to itself, so it is found whatever the tab lists.
    if (id == curBuilding->GetManagerId()) return upItem->ShowGuideUpgradeArrow();
    const auto index = ItemIndexById(id);
    if (!index) return;
    list->ScrollToIndex(*index);
    // The cell is asked for only after scrolling, because a recycling list need not have one for a
    // row out of view.
    if (auto* row = list->CellAt<BuildingEmbedItem>(*index)) row->ShowGuideUpgradeArrow();
}

void BuildingEmbedDialog::OnToggleClicked(int tab) {
    isShowCanUse = tab == kSuitedTab;
    InitItems();
}

void BuildingEmbedDialog::OnJumpToShopClicked() {
    TaskDestination::Shop();
}

void BuildingEmbedDialog::OnCloseClicked() {
    // The flag lets one tap through; further taps would start the slide over. Active sets it
    // again.
    if (!std::exchange(isCanClickCloseTag, false)) return;
    Tweens::Kill(objInfo);
    Tweens::MoveAnchoredX(objInfo, kListOutX, kListSlideSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Close(); });
}
