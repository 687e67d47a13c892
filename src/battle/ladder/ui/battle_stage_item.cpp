/*
 * Draws the ladder's panel from Game::battleStage and turns its clicks into calls on it. OnEnable
 * draws the current state, then events redraw the stage and the pile, while the time bar is polled
 * in Update because no event reports passing time. The panel hands its fight handler to the stops,
 * which call it when the next stage is tapped. A fight that is won ends in WinStage, whose event
 * brings the panel up to date.
 */
#include "battle/ladder/ui/battle_stage_item.h"

#include "battle/battle_data.h"
#include "battle/ladder/battle_stage.h"
#include "battle/ladder/instant_battle.h"
#include "battle/ladder/ui/instant_battle_dialogs.h"
#include "battle/ladder/ui/ladder_march.h"
#include "battle/ui/battle_info_dialog.h"
#include "cards/card.h"
#include "config/battle_tables.h"
#include "engine/scene/time.h"
#include "islands/building/building_type.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/badges/red_point_base.h"
#include "ui/ui.h"

class InstantBattleRedPoint : public RedPointBase {
    void Bind() override {
        Watch(*Game::battleStage, BattleStage::Event::InstantBattleCountChange);
        Watch(*Game::user, User::Event::StageChange);
    }
    void UpdateShow() override { SetShowRedPoint(Game::battleStage->IsCanFreeInstantBattle()); }
};

REGISTER_COMPONENT(InstantBattleRedPoint);
REGISTER_COMPONENT(StageItem);
REGISTER_COMPONENT(BattleStageItem);

namespace {

constexpr Color defualtColor{0.72f, 0.80f, 0.86f, 1};
constexpr Color curColor{0.99f, 0.95f, 0.81f, 1};
constexpr float kUpgradeTipTime = 3;

const BattleStagesCfg* StageRow(int id) {
    return BattleStagesCfgMgr::Instance().GetDataByID(id);
}

std::string RateText(double perMinute) {
    return Localization::Format("common_per_min", Tools::ToDisplayUnit(perMinute));
}

}  // namespace

void StageItem::SetStage(int id) {
    stageId = id;
    const BattleStagesCfg* row = StageRow(id);
    SetActive(row != nullptr);
    if (!row) return;
    const int nextId = Game::battleStage->GetBattleId();
    // With stage 5 next, 4 is drawn as passed, 5 as next and 6 as locked.
    const bool isNext = id == nextId;
    levelText->SetText(row->name);
    levelText->SetColor(isNext ? curColor : defualtColor);
    bgImg->SetSprite(isNext        ? "Battle/stop_next"
                     : id < nextId ? "Battle/stop_passed"
                                   : "Battle/stop_locked");
    passedGo->SetActive(id < nextId);
    currentGo->SetActive(isNext);
    lockedGo->SetActive(id > nextId);

    // The list must not be empty before its middle entry is read: of 5 enemies that is index 2,
    // and of 4 it is also 2.
    const bool showsBoss = isNext && row->isBoss && !row->enermyIds.empty();
    bossTagGo->SetActive(showsBoss);
    iconImg->SetActive(isNext);
    // A stop is reused for other stages, so null clears a boss head set earlier.
    iconImg->SetOverrideSprite(
        showsBoss ? std::make_shared<Card>(row->enermyIds[row->enermyIds.size() / 2])
                        ->GetBattleHeadSprite()
                  : nullptr);
}

void StageItem::OnClicked() {
    const int nextId = Game::battleStage->GetBattleId();
    if (stageId == nextId) return OnBattleClicked();
    TipMgr::Show(
        Localization::Get(stageId < nextId ? "BattleListPage_tip1" : "BattleListPage_tip2"));
}

void BattleStageItem::OnCreate() {
    BattleStage& ladder = *Game::battleStage;
    ladder.On(BattleStage::Event::RumStageChange, this, &BattleStageItem::OnRumStageChanged);
    ladder.On(BattleStage::Event::AccRumChange, this, &BattleStageItem::OnAccRumChanged);
    for (StageItem* stop : stageItems->GetAllInChildren<StageItem>()) {
        // A stop calls this without testing it, so it has to be set before a tap can arrive.
        stop->OnBattleClicked = [this] { OnBattleClicked(); };
    }
}

void BattleStageItem::OnEnable() {
    ShowStage();
    OnAccRumChanged();
    StartMarch();
}

void BattleStageItem::Update() {
    const float fill = Game::battleStage->GetOffTimePercent();
    autoProgressBar->SetValue(fill);
    autoFullLightImg->SetActive(fill >= 1);
    rumIconImg->SetOverrideSprite(fill >= 1 ? ResMgr::GetPropIcon("rum_barrel") : nullptr);
}

void BattleStageItem::OnAccRumChanged() {
    accRumText->SetText(Tools::ToDisplayUnit(Game::battleStage->GetAccSum()));
}

void BattleStageItem::OnRumStageChanged() {
    // An instant battle wins several stages in one frame, and the tip spans them all.
    if (std::exchange(lastFrameCount, Time::FrameCount()) != Time::FrameCount()) {
        // On the first win of a frame shownRate still holds the rate from before. If the rate goes
        // from 10 to 12 to 15 in one frame, the tip reads 10 and 15.
        prePerMinText->SetText(RateText(shownRate));
    }
    ShowStage();
    StartMarch();
    ShowUpgardeTip();
    // The reward dialog takes this hook when it closes after a run with wins, and so plays the tip
    // again once it is out of the way.
    InstantBattleRewardDialog::OnShowUpgradeTip = WhileAlive(this, [this] { ShowUpgardeTip(); });
}

void BattleStageItem::ShowStage() {
    const BattleStage& ladder = *Game::battleStage;
    const bool isStarted = ladder.IsUnlocked();
    lockedGroupGo->SetActive(!isStarted);
    unlockedGroupGo->SetActive(isStarted);
    rateGo->SetActive(isStarted);
    instantBattleGo->SetActive(InstantBattle::IsUnlocked());
    rumBattleTitleText->SetText(Localization::Get("function_rum_battle") +
                                (isStarted ? " " + ladder.GetName() : ""));
    // Before the first win shownRate stays 0 and the stops are left as they are.
    if (!isStarted) return;

    shownRate = ladder.GetProduceRumPerMin();
    rumProduceText->SetText(RateText(shownRate));
    curPerMinText->SetText(RateText(shownRate));
    // The route starts one stage behind the current one: at stage 5 the stops show 4, 5, 6 and on.
    // At stage 1 the max keeps it from starting at 0.
    int id = std::max(ladder.GetCurId() - 1, 1);
    for (StageItem* stop : stageItems->GetAllInChildren<StageItem>()) stop->SetStage(id++);
}

void BattleStageItem::StartMarch() {
    const BattleStagesCfg* reached = StageRow(Game::battleStage->GetCurId());
    march->Start(Game::user->BattleTeam(), reached ? reached->enermyIds : std::vector<int>());
}

void BattleStageItem::ShowUpgardeTip() {
    // Without this, an older tip's closing callback would hide the new one before its time.
    upgradeTip.Kill();
    upgradeTipTf->SetActive(true);
    upgradeTipTf->SetScale({1, 0});
    upgradeTip = Tweens::NewSequence(this)
                     .Append(Tweens::ScaleY(upgradeTipTf, 1, 0.2f))
                     .AppendInterval(kUpgradeTipTime)
                     .Append(Tweens::ScaleY(upgradeTipTf, 0, 0.1f))
                     .AppendCallback([this] { upgradeTipTf->SetActive(false); });
}

void BattleStageItem::OnBattleClicked() {
    const auto battle = Game::battleStage->GetBattleData();
    if (!battle) return TipMgr::Show(Localization::Get("common_comingSoon"));
    // The handlers hold the fight itself and no pointer to the panel, so they do not depend on the
    // panel staying alive.
    BattleInfoDialog::OnClickBattle = [battle] {
        const auto onResult = [](bool isWin) {
            if (isWin) Game::battleStage->WinStage();
        };
        Game::ShowBattleScene(battle, onResult, BuildingType::None);
    };
    UIPage::ShowPage<BattleInfoDialog>(battle);
}

void BattleStageItem::OnColectRumClicked() {
    // The dialog reads the pile before it is emptied.
    UIPage::ShowPage("CollectRumDialog");
    Game::battleStage->CollectRum();
}

void BattleStageItem::OnNextLevelClicked() {
    // The first stage is given without a fight, and through NextStage, so no task event is sent.
    // Once the ladder is unlocked the button does nothing.
    if (!Game::battleStage->IsUnlocked()) Game::battleStage->NextStage();
}

void BattleStageItem::OnInstanBattleClicked() {
    UIPage::ShowPage<InstantBattleDialog>();
}
