/*
 * Runs the panel of the selected building: its level, the upgrade on offer, its manager and
 * whether it works by itself. Opening the panel and leafing to a neighbour both go through
 * ChangeBuildingData, which resets the remembered level and manager, moves the subscriptions and
 * redraws. From then on events drive the display, mostly through UpdateBuidingInfo, which stores a
 * fresh plan in upgrade before the parts that read it are drawn. The purchase uses that same
 * stored plan, so the player buys what the panel shows.
 */
#include "islands/building/ui/building_upgrade_dialog.h"

#include "cards/cards_mgr.h"
#include "cards/talent/card_talent_mgr.h"
#include "cards/ui/card_look.h"
#include "config/island_tables.h"
#include "engine/animation/particles.h"
#include "events/event_mgr.h"
#include "islands/building/building_mgr.h"
#include "islands/building/ui/auto_work_label.h"
#include "islands/building/ui/building_embed_dialog.h"
#include "islands/building/ui/building_embed_item.h"
#include "islands/building/ui/change_manager_prompt_item.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "map/input/platform_raycast.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/guide/guide_arrow.h"
#include "ui/guide/guide_mgr.h"
#include "ui/home/home_top_page.h"
#include "ui/home/home_ui_action_mgr.h"
#include "ui/ui.h"
#include "world/new_world/new_world_mgr.h"

REGISTER_COMPONENT(BuildingUpgradeDialog);

namespace {

constexpr float kPanelOutX = 600;
constexpr float kQuickSeconds = 0.2f;
/// A smaller change of interval would not show in the comparison.
constexpr float kNotableSeconds = 0.01f;
constexpr float kFlyLabelRise = 80;
constexpr float kFlyLabelSeconds = 1.15f;

// The count must match exactly, so a guide step tied to it lapses as soon as one more task is
// completed.
bool IsAtTask(int islandId, int claimedTasks) {
    return Game::islandMgr->GetIslandId() == islandId &&
           Game::islandMgr->taskManager->TaskCompletedCount() == claimedTasks;
}

bool IsChoosingManager() {
    return UIPage::IsOpen("BuildingEmbedDialog");
}

}  // namespace

void BuildingUpgradeDialog::OnCreate() {
    PlatformRaycast::OnClickEmpty.Set(this, [this] {
        // The handler is set once at creation, not on each opening, so it has to check for itself
        // that the page is in view.
        if (isActived && GetNode()->IsActiveInHierarchy()) Close();
    });
}

void BuildingUpgradeDialog::Active() {
    UIPage::Active();
    const auto building = Data<std::shared_ptr<Building>>();
    if (!building) return;
    objManagerInfo->SetActive(Game::buildingMgr->IsUnLockAppointManager());
    // Set without notifying, because this only reflects the island's stored choice and must not
    // run OnChangeMaxClicked.
    switchMax->SetIsOnWithoutNotify(building->GetIsland().SelectMax());
    starBombEffect->Clear();
    // ChangeBuildingData ends in OnManagerChanged, which would pop up the auto tip for a manager
    // who falls short. The flag holds that back on opening; leafing to another building later does
    // allow it.
    isCanShowAutoTips = false;
    ChangeBuildingData(building);
    isCanShowAutoTips = true;
    ShowSideControls();

    Tweens::Kill(objContens);
    objContens->SetAnchoredPosition({kPanelOutX, 0});
    Tweens::MoveAnchoredX(objContens, 0, kQuickSeconds).SetEase(Ease::Linear);
    // The purse stays in view while the rest of the home screen is put away.
    if (Game::islandMgr->IsNormalModel()) ShowPage<HomeTopPage>()->HideStage();
}

void BuildingUpgradeDialog::Hide() {
    events.Clear();
    GuideArrow::HideCurGuideArrow();
    Game::buildingMgr->SetCurSelectBuilding(nullptr);
    ClosePage<BuildingEmbedDialog>();
    UIPage::Hide();
    // Undoes the HideStage of Active.
    GetPage<HomeTopPage>()->ShowStage();
    HomeUIActionMgr::ShowPageAction(false);
}

void BuildingUpgradeDialog::CheckGuideClose() {
    if (isActived && IsAtTask(1, 2)) guideArrowUp->ShowGuide("ClosePage");
}

void BuildingUpgradeDialog::ChangeBuildingData(std::shared_ptr<Building> building) {
    if (!building) return;
    dataBuilding = std::move(building);
    // Both remembered values are set to the new building's own before anything is drawn. Otherwise
    // the progress bar would run from the former building's level, and OnManagerChanged would
    // compare managers of two different buildings.
    lastLevel = dataBuilding->Level();
    lastManagerId = dataBuilding->GetManagerId();
    textName->SetText(dataBuilding->GetName());
    imgType->SetSprite(CardLook::TypeMark(dataBuilding->GetManagerType()));
    SetAutoTipsVisibel(false, false);
    Subscribe();
    OnManagerChanged();
    Game::buildingMgr->SetCurSelectBuilding(dataBuilding);
}

void BuildingUpgradeDialog::Subscribe() {
    using Self = BuildingUpgradeDialog;
    // The former building's events must go first, or leafing would leave the panel listening to
    // both.
    events.Clear();
    events.On(*dataBuilding, Building::Event::KeyPointChange, this, &Self::OnKeyPointChanged);
    events.On(*dataBuilding, Building::Event::BuildingManagerChange, this, &Self::OnManagerChanged);
    for (const EventKey key : {CardsMgr::Event::NewCardUnlocked, CardsMgr::Event::CardLevelChanged,
                               CardsMgr::Event::CardEquipChanged}) {
        events.On(*Game::cardsMgr(), key, this, &Self::ShowManager);
    }
    events.On(GuideMgr::Instance(), GuideMgr::Event::HideGuideDialogShow, this, [this] {
        if (IsAtTask(3, 4)) guideArrowUp->ShowGuide("ClosePage");
    });

    // These events can alter the plan, the income or what is affordable, so they redraw
    // everything. The card events above redraw only the manager part.
    const auto refreshOn = [this](ModelBase& emitter, std::initializer_list<EventKey> keys) {
        for (const EventKey key : keys) events.On(emitter, key, this, &Self::UpdateBuidingInfo);
    };
    refreshOn(*dataBuilding,
              {Building::Event::ManagerStatutsChagne, Building::Event::BuildingBoosterChange});
    refreshOn(*Game::user, {User::Event::CoinChange});
    refreshOn(Game::midasMgr->GetMidas(),
              {Midas::Event::CountDownStart, Midas::Event::CountDownEnded});
    refreshOn(*Game::newWorldMgr,
              {NewWorldMgr::Event::CoinChange, NewWorldMgr::Event::TalentLevelChange});
    if (Game::IsEventStage())
        refreshOn(*Game::eventMgr->GetCurEvent(), {EventBase::Event::CoinChange});
}

// Showing

void BuildingUpgradeDialog::UpdateBuidingInfo() {
    // The plan comes first: ShowStepProgress reads its levelUp, and ShowOffer its income and cost.
    upgrade = dataBuilding->PlanUpgrade(dataBuilding->GetIsland().SelectMax());
    ShowLevel();
    ShowStepProgress();
    ShowOffer();
    ShowManager();
}

void BuildingUpgradeDialog::ShowLevel() {
    textLevel->SetText(fmt::format("Lv.{}", dataBuilding->Level()));
    textLevelDesc->SetText(dataBuilding->GetKeyPointDesc());
    keyPointIcon->SetSprite(dataBuilding->GetKeyPointIconUrl());
    keyPointFrame->SetSprite(fmt::format("Kit/quality_{}", dataBuilding->GetKeyPointQuality()));
    textMultiple->SetText("x" + Tools::ToDisplayUnit(dataBuilding->GetNextLevelIncomeElevate()));
    textTime->SetText(Tools::ToDisplayUnit(dataBuilding->Interval()) + "s");
}

void BuildingUpgradeDialog::ShowStepProgress() {
    const int level = dataBuilding->Level();
    const int first = dataBuilding->StepMinLevel();
    // Share of the current step reached at a level. In a step from 10 to 25, level 13 gives 3 / 15
    // = 0.2. The max avoids a division by zero when both ends are equal.
    const auto shareAt = [&](int at) {
        return float(at - first) / float(std::max(1, dataBuilding->StepMaxLevel() - first));
    };

    Tweens::Kill(imgProgress);
    // The last drawn level lies in an earlier step: with 24 drawn and level 26 in a step that
    // starts at 25, the bar first fills up and then jumps to the share of 26.
    if (lastLevel < first) {
        // The bar of the step just finished runs full before the new one starts.
        Tweens::Fill(imgProgress, 1, kQuickSeconds).OnComplete([this, share = shareAt(level)] {
            imgProgress->SetFillAmount(share);
        });
    } else {
        imgProgress->SetFillAmount(shareAt(lastLevel));
        Tweens::Fill(imgProgress, shareAt(level), kQuickSeconds);
    }
    // Stored while the bar is still moving. A refresh during the run therefore takes the other
    // branch and sets the bar straight to the current level.
    lastLevel = level;
    // A second bar previews the planned purchase: in that step from 10 to 25, level 13 with 5
    // levels on offer shows 8 / 15, about 0.53.
    imgProgressVirtual->SetFillAmount(shareAt(level + upgrade.levelUp));
}

void BuildingUpgradeDialog::ShowOffer() {
    textIncomeCoinMin->SetText(Tools::ToDisplayUnit(dataBuilding->GetIncomeCoin()));
    textIncomeCoinMax->SetText(Tools::ToDisplayUnit(upgrade.incomeCoin));
    textAddLevel->SetText(upgrade.levelUp > 0 ? fmt::format("+{}", upgrade.levelUp) : "");
    textExpendCoin->SetText(Tools::ToDisplayUnit(upgrade.expendCoin));
    pressButtonUpgrade->SetInteractableWithGray(IsCanClickUngradeBtn());
    objUpgrade->SetActive(!dataBuilding->IsLevelLimit());
    objTopLevel->SetActive(dataBuilding->IsLevelLimit());
}

void BuildingUpgradeDialog::ShowManager() {
    const auto& manager = dataBuilding->GetCard();
    objNotManager->SetActive(!manager);
    managerItem->SetActive(manager != nullptr);
    btnRecallGo->SetActive(manager != nullptr);
    if (manager) managerItem->InitByCard(dataBuilding, manager);
    objRedPoint->SetActive(Game::buildingMgr->IsCanAppointManager(*dataBuilding));

    const bool isAuto = dataBuilding->IsAutoWork();
    AutoWorkLabel::Show(*textAuto, isAuto);
    imgAutoTag->SetGrey(!isAuto);
    textAutoTips->SetText(Localization::Format(
        isAuto ? "BuildingUpgradeDialog_autoTip1" : "BuildingUpgradeDialog_autoTip0",
        dataBuilding->DataInfoCfg()->autoProducePirateLevel));

    // Includes the test for a manager, so the block below may use the pointer without checking
    // again.
    const bool hasTalentGroups = manager && !Game::IsEventStage() &&
                                 Game::user->Stage() >= CardTalentMgr::IncomeTalentGroupStageLimit;
    talentGroupGo->SetActive(hasTalentGroups);
    if (hasTalentGroups) {
        textTalentGroupIndex->SetText(
            std::to_string(manager->GetTalentMgr()->GetDataVo().incomeGroupIndex + 1));
    }
}

// Asks whether the manager list is open at this moment, so it has to be called again after each
// opening and closing of that page.
void BuildingUpgradeDialog::ShowSideControls() {
    maskTagGo->SetActive(IsChoosingManager());
    objLeafing->SetActive(!IsChoosingManager() &&
                          Game::buildingMgr->GetUnlockBuildings().size() > 1);
}

void BuildingUpgradeDialog::OnKeyPointChanged() {
    starBombEffect->Play();
}

void BuildingUpgradeDialog::OnManagerChanged() {
    UpdateBuidingInfo();
    // The exchange yields the manager last seen and remembers the present one in the same step. A
    // call without a real change gives two equal ids and so no comparison.
    const int previousId = std::exchange(lastManagerId, dataBuilding->GetManagerId());
    const bool isAnother = previousId != lastManagerId;
    // Say why the building is not working by itself whenever the player might have expected it to.
    const bool mightExpectAuto = (dataBuilding->GetCard() && isCanShowAutoTips) ||
                                 (isAnother && dataBuilding->CheckAutoWork(previousId));
    if (mightExpectAuto && !dataBuilding->IsAutoWork()) SetAutoTipsVisibel(true, true);
    if (isAnother) CompareWith(previousId);
}

// Shows what the change of manager did, one line for each figure. All lines are hidden first, then
// filled from the top; count is both the next free line and the position passed to it, so a
// skipped figure leaves no gap. The income line always appears, and the prompt needs room for up
// to three.
void BuildingUpgradeDialog::CompareWith(int previousId) {
    const auto lines = objPromptItems->GetAllInChildren<ChangeManagerPromptItem>();
    for (ChangeManagerPromptItem* line : lines) line->SetActive(false);
    int count = 0;
    const auto add = [&](ChangeManagerPromptType type, const BigDouble& before,
                         const BigDouble& after) {
        lines.at(count)->Init(before, after, type, count);
        ++count;
    };

    // An id of 0 or less means nobody was in charge, and the null card then asks for the figures
    // without a manager.
    const auto previous = previousId > 0 ? Game::cardsMgr()->GetCardById(previousId) : nullptr;
    add(ChangeManagerPromptType::Income, dataBuilding->GetIncomeCoinWith(previous.get()),
        dataBuilding->GetIncomeCoin());
    // From 2.0 to 1.995 seconds differs by 0.005 and adds no line; from 2.0 to 1.8 does.
    if (const float before = dataBuilding->GetIntervalWith(previous.get());
        std::abs(dataBuilding->Interval() - before) >= kNotableSeconds) {
        add(ChangeManagerPromptType::Time, before, dataBuilding->Interval());
    }
    if (const bool wasAuto = dataBuilding->CheckAutoWork(previousId);
        wasAuto != dataBuilding->IsAutoWork()) {
        // The state is passed as a number, 1 for working by itself and 0 for not. The line exists
        // only when it flipped, so the new value is the opposite of the old.
        add(ChangeManagerPromptType::Auto, wasAuto ? 1 : 0, wasAuto ? 0 : 1);
    }
}

void BuildingUpgradeDialog::SetAutoTipsVisibel(bool isShow, bool isAction) {
    // A shrink still under way would otherwise switch the tip off after it had been shown again.
    Tweens::Kill(autoTipsGo);
    if (!isAction) {
        // An interrupted animation can leave any scale behind, so it is put back to full size
        // here.
        autoTipsGo->SetScale(1);
        autoTipsGo->SetActive(isShow);
    } else if (isShow) {
        autoTipsGo->SetActive(true);
        autoTipsGo->SetScale(0);
        Tweens::Scale(autoTipsGo, 1, kQuickSeconds).SetEase(Ease::OutBack);
    } else {
        // The node stays active until it has shrunk, or the animation would not be seen.
        Tweens::Scale(autoTipsGo, 0, kQuickSeconds).OnComplete([this] {
            autoTipsGo->SetActive(false);
        });
    }
}

void BuildingUpgradeDialog::ShowFlyLabel(const BigDouble& gain) {
    // Finished labels return to flyLabels, so a clone is made only when all of them are in flight.
    // Quick repeated purchases thus each get their own label.
    if (flyLabels.empty()) flyLabels.push_back(Layout::Clone(*flyLabelCoin));
    Node* label = flyLabels.back();
    flyLabels.pop_back();
    label->SetActive(true);
    label->SetAsLastSibling();
    label->Get<Text>()->SetText("+" + Tools::ToDisplayUnit(gain));
    // A reused label ended its last flight raised and fully faded, so position and alpha are both
    // set anew.
    label->SetWorldPosition(textIncomeCoinMin->GetNode()->WorldPosition() + Vec2{0, 20});
    label->SetAlpha(1);
    Tweens::Fade(label, 0, kFlyLabelSeconds).SetEase(Ease::InCubic);
    Tweens::MoveY(label, kFlyLabelRise, kFlyLabelSeconds)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnComplete([this, label] {
            label->SetActive(false);
            flyLabels.push_back(label);
        });
}

// Controls

void BuildingUpgradeDialog::OnUpgradeClicked() {
    // Letting go after a run of repeats is not one more purchase.
    if (!pressButtonUpgrade->IsPress()) OnUpgradePressed();
}

void BuildingUpgradeDialog::OnUpgradePressed() {
    // Taken before the purchase, which raises the current income and can lead to a new plan: 150
    // planned against 120 now shows a gain of 30.
    const BigDouble gain = upgrade.incomeCoin - dataBuilding->GetIncomeCoin();
    if (dataBuilding->BuyUpgrade(upgrade)) ShowFlyLabel(gain);
}

void BuildingUpgradeDialog::OnChangeMaxClicked(bool isOn) {
    // The choice is kept by the island, not the building, so it still holds after leafing. The
    // plan depends on it and must be made again.
    dataBuilding->GetIsland().SetSelectMax(isOn);
    UpdateBuidingInfo();
}

void BuildingUpgradeDialog::OnLeftClicked() {
    // If there is no neighbour and null comes back, ChangeBuildingData keeps the present building.
    ChangeBuildingData(Game::buildingMgr->GetPreBuilding(*dataBuilding));
}

void BuildingUpgradeDialog::OnRightClicked() {
    ChangeBuildingData(Game::buildingMgr->GetNextBuilding(*dataBuilding));
}

void BuildingUpgradeDialog::OnDetailClicked() {
    ShowPage("BuildingDetailDialog", dataBuilding);
}

void BuildingUpgradeDialog::OnChangeManagerClicked() {
    if (IsChoosingManager()) {
        ClosePage<BuildingEmbedDialog>();
    } else {
        ShowBuildingEmbedDialog();
    }
}

void BuildingUpgradeDialog::ShowBuildingEmbedDialog() {
    // The side controls depend on whether the list is open, so they are updated now and once more
    // when it closes, whichever way that happens.
    ShowPage<BuildingEmbedDialog>(dataBuilding)->OnPageClosed = [this] { ShowSideControls(); };
    ShowSideControls();
}

void BuildingUpgradeDialog::OnReCallClicked() {
    Game::buildingMgr->Recall(*dataBuilding);
}

void BuildingUpgradeDialog::OnAutoClicked() {
    SetAutoTipsVisibel(!autoTipsGo->IsActiveSelf(), true);
}

/// The tip leads to the manager who needs more levels.
void BuildingUpgradeDialog::OnAutoTipClicked() {
    const auto pointAtManager = [this] {
        // Checked when the arrow is due, not when the tip was tapped, because the manager may have
        // changed during the slide.
        if (!dataBuilding->GetCard() || dataBuilding->IsAutoWork()) return;
        GetPage<BuildingEmbedDialog>()->ShowGuideArrow(dataBuilding->GetManagerId());
    };
    SetAutoTipsVisibel(false, true);
    if (IsChoosingManager()) return pointAtManager();
    ShowBuildingEmbedDialog();
    // The list is still sliding in, so the arrow waits for the end of that movement. If the list
    // is hidden before then, its Hide discards the callback.
    GetPage<BuildingEmbedDialog>()->ShowActionFinishedCallBack = pointAtManager;
}

void BuildingUpgradeDialog::OnClickedChangeTalentGroup() {
    if (const auto& manager = dataBuilding->GetCard())
        manager->GetTalentMgr()->ChangeIncomeCoinTalentGroup();
}
