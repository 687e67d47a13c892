// The part of a battle that is seen: the field, the arranging of the team, and the result.

#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/fight/battle_unit.h"
#include "battle/playback/battle_play_mgr.h"
#include "battle/scene/battle_scene_view.h"
#include "battle/scene/battle_unit_view.h"
#include "battle/ui/battle_page.h"
#include "battle/ui/battle_result_dialogs.h"
#include "cards/cards_mgr.h"
#include "engine/scene/scene.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/pvp_record_vo.h"
#include "modes/island_battle/battle_island.h"
#include "modes/island_battle/ui/treasure_dialogs.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/user.h"

void BattleMgr::BuildScene() {
    if (battleSceneView) return;
    battleSceneView =
        ResMgr::GetBattleSceneView().Instantiate(Scene::World())->Get<BattleSceneView>();
    battleSceneView->SetActive(false);
    Game::battlePlayMgr->SetBattleSceneView(battleSceneView);
}

void BattleMgr::ShowBattle() {
    BuildScene();
    battleSceneView->Show(GetBattleFunctionType(), buildingType);
    battleSceneView->SlideTo(IsReplay() ? 0 : BattlePage::LeftTfWidth / 2, 0);
    battleSceneView->InitUnits(fight.myUnits, fight.oppositeUnits);
    // A fighter falls in the style of the one who felled them.
    battleSceneView->InitBattleUnitDieEffect(GetRightPlayer().playerAvatarPack.dieId,
                                             GetLeftPlayer().playerAvatarPack.dieId);
    teamEdits.Clear();
    for (const auto& card : Game::cardsMgr()->OwnedCards()) {
        teamEdits.On(*card, Card::Event::AddToBattle, this, &BattleMgr::OnCardAddToBattle);
        teamEdits.On(*card, Card::Event::RemovedFromBattle, this,
                     &BattleMgr::OnCardRemoveFromBattle);
    }
    isShowScene = true;
    IsClickQuitBattle = false;
    UIPage::ShowPage<BattlePage>();
}

void BattleMgr::HideBattle() {
    Game::battlePlayMgr->Stop();
    if (battleSceneView) battleSceneView->Hide();
    teamEdits.Clear();
    isShowScene = IsFighting = false;
}

void BattleMgr::OnCardAddToBattle(ModelBase& sender, const IEventParam* param) {
    const auto card = static_cast<Card&>(sender).shared_from_this();
    const int slot = *param->As<int>();
    if (!team || slot < 0 || slot >= MaxUnitCount) return;
    fight.myUnits[slot] = MakeUnit(card, true, slot);
    battleSceneView->SetBattleUnit(slot, fight.myUnits[slot]);
    (*team)[slot] = card->GetId();
    Emit(Event::BattleUnitChanged);
}

void BattleMgr::OnCardRemoveFromBattle(ModelBase& sender, const IEventParam*) {
    const int slot = GetPositionIndex(static_cast<Card&>(sender).GetId());
    if (slot < 0) return;
    battleSceneView->RemoveBattleUnit(slot);
    fight.myUnits[slot] = nullptr;
    (*team)[slot] = 0;
    Emit(Event::BattleUnitChanged);
}

void BattleMgr::SwapSlots(int first, int second) {
    const Cards cards = GetMyCards();
    for (const int slot : {first, second}) {
        if (cards[slot]) cards[slot]->RemovedFromBattle();
    }
    if (cards[first]) cards[first]->AddToBattle(second);
    if (cards[second]) cards[second]->AddToBattle(first);
}

void BattleMgr::PlayBattle(float moveTime) {
    if (IsPvPBattle()) {
        Game::pvpMgr->UploadBattleRecord(GetRightPlayer(), isWin, fight.log.Info().RandSeed);
    }
    // An island run's team is edited in place on the battle page, and is the run's own.
    if (IsIslandBattle()) Game::user->MarkDataDirty();
    teamEdits.Clear();
    IsFighting = true;
    battleSceneView->StartBattle();
    battleSceneView->SlideTo(0, moveTime);
    Game::battlePlayMgr->Play(fight.log, [this] { OnPlaybackFinished(); });
}

void BattleMgr::OnPlaybackFinished() {
    IsFighting = false;
    RestoreFinalHp();
    SettleIslandFight();
    for (BattleUnitView* winner : battleSceneView->ViewsOf(isWin)) winner->PlayCheer();
    if (IsIslandBattle() && isWin && !battleData->rewardTreasureIds.empty()) {
        return OfferIslandTreasures();
    }
    ShowResult();
}

void BattleMgr::SettleIslandFight() {
    offersIslandRecover = false;
    if (!IsIslandBattle()) return;
    BattleIsland& run = *Game::battleIsland;
    const bool isChallenge = run.IsChallenge(battleData);
    // A challenge is fought for its prize alone: wounds neither side keeps.
    if (!isChallenge) {
        SaveCardHp();
        if (!isWin) SaveEnermyCardHp();
    }
    if (isWin) {
        // Drawn before the stage moves on, whose next row would decide it otherwise. The advert's
        // offer is made only on the screen.
        offersIslandRecover = isShowScene && !isChallenge &&
                              !battleData->rewardTreasureIds.empty() && run.CheckAndShowRecover();
        if (isChallenge) {
            run.ClearChallenge();
        } else {
            run.PassStage();
        }
        // The win owes its treasure, whether or not the game lasts until it is chosen.
        if (!battleData->rewardTreasureIds.empty())
            run.KeepTreasureChoice(battleData->rewardTreasureIds);
        PayVictory(*battleData);
        isVictoryPaid = true;
    }
    // The wounds and the team chosen for the fight, whether it was won or not.
    Game::user->MarkDataDirty();
}

void BattleMgr::OfferIslandTreasures() {
    using Mode = TreasureSelectDialog::Mode;
    TreasureSelectDialog::Open(Mode::StageReward, battleData->rewardTreasureIds, [this] {
        if (!offersIslandRecover) return ShowResult();
        TreasureSelectDialog::Open(Mode::AdReward, {}, [this] {
            SaveCardHp();
            Game::user->MarkDataDirty();
            ShowResult();
        });
    });
}

void BattleMgr::HealMyUnits(float share, const std::string& effectRes,
                            const std::string& effectClip) {
    for (const auto& unit : fight.myUnits) {
        if (!unit || !unit->IsAlive()) continue;
        const double healed = unit->AddHp(unit->GetMaxHp() * share);
        if (!battleSceneView) continue;
        BattleUnitView& view = battleSceneView->ViewOf(*unit);
        view.ShowHealEffect(-healed, effectRes, effectClip);
        view.ShowHpNow();
    }
    // The playback that tells the page of hit points has ended; the heal is news all the same.
    Game::battlePlayMgr->Emit(BattlePlayMgr::Event::HpUnitChanged);
}

void BattleMgr::ShowResult() {
    // A replay won or lost nothing: it shows how both sides stood after the recorded fight.
    if (IsReplay() && battleData->pvpRecordVo)
        return void(UIPage::ShowPage("PvPReplayResultDialog", *battleData->pvpRecordVo));
    UIPage::ShowPage(isWin ? "BattleSuccessDialog" : "BattleFailDialog",
                     BattleResultParam{fight.oppositeUnits, battleData, buildingType});
}

void BattleMgr::EndBattle(bool won) {
    UIPage::ClosePage<BattlePage>();
    HideBattle();
    if (const Result callback = std::exchange(result, {})) callback(won);
}

void BattleMgr::CollectVictory() {
    // Whoever hears of the win may set the next battle up at once.
    const std::shared_ptr<BattleData> won = battleData;
    // Once a fight: an island fight's win was paid as it was settled, and a second Collect, as a
    // second tap on the button would be, only ends the battle. A fight not won pays nothing.
    const bool isOwed = isWin && !std::exchange(isVictoryPaid, true);
    EndBattle(true);
    if (isOwed && won) PayVictory(*won);
}

void BattleMgr::PayVictory(const BattleData& won) {
    // A super-VIP is shown an island battle's rewards twice, and so is paid them twice.
    const bool isIsland = won.battleFunctionType == BattleFunctionType::IslandBattle;
    const int copies = isIsland && Game::user->IsSVip() ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy)
        Game::rewardMgr->ApplyReward(won.rewards, kRewardSource);
}

void BattleMgr::RetryBattle() {
    if (!team) return EndBattle(false);
    UIPage::ClosePage<BattlePage>();
    HideBattle();
    Init(*team, battleData, result, buildingType, mapThemeType);
    ShowBattle();
}
