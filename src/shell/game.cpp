#include "shell/game.h"

#include "activities/beginner/activity_mgr.h"
#include "activities/card_master/activity_card_master_mgr.h"
#include "activities/endless_treasure/activity_endless_treasure_mgr.h"
#include "activities/exchange/activity_exchange_mgr.h"
#include "activities/growth_fund/grouth_diamon_mgr.h"
#include "activities/jigsaw/activity_jigsaw_mgr.h"
#include "activities/prize_wheel/activity_prize_wheel_mgr.h"
#include "activities/seven_login/activity_seven_login_mgr.h"
#include "activities/stage_competition/activity_stage_competition_mgr.h"
#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "base/log.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/ladder/battle_stage.h"
#include "battle/playback/battle_play_mgr.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/combination/card_combination_mgr.h"
#include "cards/link/link_mgr.h"
#include "cards/skin/skin_mgr.h"
#include "engine/animation/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/text/font.h"
#include "events/event_mgr.h"
#include "islands/boost/boost_mgr.h"
#include "islands/building/building_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "map/building_view_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "map/walkers/ai_world_mgr.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/conquest/occupy_battle_mgr.h"
#include "modes/dungeon/dungeon_mgr.h"
#include "modes/island_battle/battle_island.h"
#include "net/client/server_api.h"
#include "net/friends/friends_mgr.h"
#include "net/mail/mail_mgr.h"
#include "profile/art/art_seting_mgr.h"
#include "profile/avatar/avatar_mgr.h"
#include "profile/ui/change_language_dialog.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/recruit_myth_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/ad_mgr.h"
#include "shell/game_notifications_mgr.h"
#include "shell/rating/rating_mgr.h"
#include "shell/res_mgr.h"
#include "shell/timer_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shell/user_vo.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/daily/shop_daily_diamond_mgr.h"
#include "shop/packs/pack_diy_mgr.h"
#include "shop/packs/pack_grow_up_mgr.h"
#include "shop/packs/pack_limit_time_mgr.h"
#include "shop/packs/pack_login_mgr.h"
#include "shop/packs/pack_new_player_mgr.h"
#include "shop/packs/pack_period_mgr.h"
#include "shop/purchase/iap_mgr.h"
#include "shop/shop_mgr.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "shop/vip/free_trial_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "shop/voucher/pack_diamond_mgr.h"
#include "ui/ui_page.h"
#include "world/new_world/new_world_mgr.h"
#include "world/surprise/suprise_reward_mgr.h"
#include "world/trade/trade_mgr.h"

namespace {

/// A manager is never destroyed, so nothing that ends with the process can outlive one.
template <class Manager>
void Create(Manager*& slot) {
    slot = new Manager;
}

/// Lends the game the scene's frames.
class MainLoop : public Component {
    void Update() override { Game::Update(Time::Delta()); }
};

/// A game that is killed takes no leave. Its absence then begins where its last save was made, so
/// that time which has been played is not paid a second time.
void StampPresence() {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    Game::user->SetEnterBackgroundTime(now);
    if (const auto island = Game::islandMgr->GetIsland()) island->SetQuitGameTime(now);
}

constexpr float kHomeRestSeconds = 0.5f;

/// Nothing but the home screen is showing: no page, and no dialog over it.
Wait HomeAtRest() {
    return Wait::Until([] { return !UIPage::UnfixedPagesShowing(); });
}

/// The player's own crew comes to every battle, and the ladder's next foes to the likeliest one.
void ReadFigures() {
    for (const int id : Game::user->BattleTeam()) {
        const auto card = id > 0 ? Game::cardsMgr()->GetCardById(id) : nullptr;
        if (card) ResMgr::GetBattleSkeletonData(card->GetBattleResPath());
    }
    const auto next = Game::battleStage->GetBattleData();
    for (const auto& foe : next ? next->rightCards : CardVoList()) {
        if (!foe || foe->id <= 0) continue;
        const Card card(foe->id);
        if (card.IsValid()) ResMgr::GetBattleSkeletonData(card.GetBattleResPath());
    }
}

/// What takes longest to build or to load of what the player soon wants, most of it for the first
/// battle. It is built while the player looks at the home screen, a piece every half second, so
/// that its first showing only fills it in. What is asked for sooner is built then, like anything
/// else.
constexpr std::array<void (*)(), 8> kBuiltAhead{
    [] { UIPage::GetPage("BattlePage"); },        // with the cells of its crew list
    [] { Game::battleMgr->BuildScene(); },        // the field
    ReadFigures,                                  // the skeletons of the crew and the next foes
    [] { UIPage::GetPage("BattleListPage"); },    // the ladder
    [] { UIPage::GetPage("CardsListPage"); },     // the captains
    [] { UIPage::GetPage("CardDetailDialog"); },  // one captain
    [] { UIPage::GetPage("ShopPage"); },
    [] { UIPage::GetPage("FriendsPage"); },
};

Routine BuildAhead() {
    for (const auto build : kBuiltAhead) {
        co_await Wait::RealSeconds(kHomeRestSeconds);
        co_await HomeAtRest();
        build();
    }
}

}  // namespace

void Game::CreateManagers() {
    if (user) return;
    Create(serverAPI);
    Create(user);
    Create(timerMgr);
    Create(skinMgr);
    Create(linkMgr);
    Create(boostMgr);
    Create(cardsMgr_);
    Create(battleMgr);
    Create(battlePlayMgr);
    Create(battleStage);
    Create(battleIsland);
    Create(cardCombinationMgr);
    Create(bagMgr);
    Create(dungeonMgr);
    Create(occupyBattleMgr);
    Create(aIWorldMgr);
    Create(activityEndlessTreasureMgr);
    Create(grouthDiamonMgr);
    Create(pvpMgr);
    Create(friendsMgr);
    Create(mailMgr);
    Create(islandMgr);
    Create(rewardMgr);
    Create(buildingMgr);
    Create(recruitMgr);
    Create(recruitAccumMgr);
    Create(dailyShopMgr);
    Create(shopMgr);
    Create(activityMgr);
    Create(activityTreasureMgr);
    Create(midasMgr);
    Create(signInMgr);
    Create(tradeMgr);
    Create(supriseRewardMgr);
    Create(offlineRewardMgr);
    Create(newWorldMgr);
    Create(vipMgr);
    Create(ratingMgr);
    Create(freeTrialMgr);
    Create(activityJigsawMgr);
    Create(packNewPlayerMgr);
    Create(packDiyMgr);
    Create(packGrowUpMgr);
    Create(packLoginMgr);
    Create(packPeriodMgr);
    Create(buildingViewMgr);
    Create(packDiamondMgr);
    Create(recruitMythMgr);
    Create(activityPrizeWheelMgr);
    Create(activityExchangeMgr);
    Create(activityStageCompetitionMgr);
    Create(avatarMgr);
    Create(artSetingMgr);
    Create(eventMgr);
    Create(activitySevenLoginMgr);
    Create(activityCardMasterMgr);
    Create(shopDailyDiamondMgr);
    Create(packLimitTimeMgr);
}

CardsMgr* Game::cardsMgr() {
    return IsEventStage() ? eventMgr->GetCurEvent()->cardsMgr.get() : cardsMgr_;
}

bool Game::IsEventStage() {
    return islandMgr->IsEventModel();
}

bool Game::IsNormalStage() {
    return islandMgr->IsNormalModel();
}

void Game::BuildScene() {
    Scene::World()->AddChild("Game")->Add<MainLoop>();
    cameraController = Scene::World()->AddChild("SceneCamera")->Add<SceneCameraController>();
    islandMgr->SetIslandRoot(Scene::World()->AddChild("islandRoot"));
    ResMgr::GetMapPrefab("Sea/SeaBg").Instantiate(islandMgr->IslandRoot());
}

// The order matters: combinations before the cards whose power they raise, cards before their
// avatars, and all of them before the island that puts them to work.
void Game::Init() {
    BuildScene();
    islandMgr->LoadDatas();
    artSetingMgr->Init();
    cardCombinationMgr->Init(user->CardCombinationVo());
    linkMgr->Init(user->LinkVo());
    cardsMgr_->Init(user->OwnedCardVos(), true);
    skinMgr->Init(user->OwnedSkins());
    avatarMgr->Init();
    bagMgr->Init(user->BagPropVos());
    dungeonMgr->Init(user->DungeonVo());
    occupyBattleMgr->Init(user->OccupyBattleVo());
    activityEndlessTreasureMgr->Init(user->ActivityEndlessTreasureVo());
    grouthDiamonMgr->Init(user->GrouthDiamonVo());
    battleStage->Init(user->BattleStageVo());
    battleIsland->Init(user->BattleIslandVo());
    pvpMgr->Init(user->PvPVo(), user->PvpTokenRewards());
    friendsMgr->Init(user->FriendVo());
    mailMgr->Init(user->MailVo());
    midasMgr->Init(user->MidasVo());
    recruitMgr->Init(user->GetRecruitVos(), user->Stage(), "stageGame");
    recruitAccumMgr->Init();
    dailyShopMgr->Init();
    activityTreasureMgr->Init(user->Stage());
    signInMgr->Init(user->SignInVo());

    // Not sooner: the sign-in has just counted its days from the time of the last save.
    user->SetEnableSave(true);

    tradeMgr->Init();
    supriseRewardMgr->Init(user->SupriseRewardVo());
    ratingMgr->Init();
    activityJigsawMgr->Init();
    activityMgr->Init(user->Stage());
    activityStageCompetitionMgr->Init();
    islandMgr->InitIsland(user->Stage(), StageType::Normal);
    newWorldMgr->Init();
    vipMgr->Init();
    freeTrialMgr->Init();
    packNewPlayerMgr->Init();
    packDiyMgr->Init();
    packGrowUpMgr->Init();
    packLoginMgr->Init();
    packPeriodMgr->Init();
    packDiamondMgr->Init();
    recruitMythMgr->Init();
    activityPrizeWheelMgr->Init();
    activityExchangeMgr->Init();
    eventMgr->Init();
    activitySevenLoginMgr->Init();
    activityCardMasterMgr->Init();
    shopDailyDiamondMgr->Init();
    packLimitTimeMgr->Init();
    cardCombinationMgr->LateInit();

    TimeAutoReset::AddToTimeAutoReset(user->CardResetTimeCounter());
    GameNotificationsMgr::Init();
    CalcOffLine(true);
}

void Game::EntryGame() {
    Log::Info("EntryGame");
    for (const char* page : {"HomeBottomPage", "HomeTopPage", "TaskPage"}) UIPage::ShowPage(page);
    IsEnteredGame = true;
    Routines::Start(nullptr, BuildAhead());
    // Whatever is set, the languages are named in their own scripts.
    for (const std::string& name : ChangeLanguageDialog::dictName.Values()) {
        Glyph::PrepareAhead(name);
    }
}

void Game::Update(float dt) {
    // A minimised window may still get frames, but that time is paid as an absence.
    if (!IsEnteredGame || isInBackground) return;

    user->SetGameTime(user->GameTime() + dt);
    TimeAutoReset::Tick();
    battleStage->Tick(dt);
    battleIsland->Tick(dt);
    dungeonMgr->Tick(dt);
    occupyBattleMgr->Tick(dt);
    activityEndlessTreasureMgr->Tick(dt);
    battlePlayMgr->Tick(dt);
    islandMgr->Tick(dt);
    pvpMgr->Tick(dt);
    mailMgr->Tick(dt);
    serverAPI->Ticks(dt);
    buildingViewMgr->Tick(dt);

    // One beat a frame at most: after a long frame, the following ones catch up.
    perSecondTime += dt;
    if (perSecondTime >= 1) {
        perSecondTime -= 1;
        ++onlineTime;
        TickPerSecond();
        timerMgr->TickPerSecond();
    }

    aIWorldMgr->Tick(dt);
    IAPMgr::Tick();
}

void Game::TickPerSecond() {
    StampPresence();
    activityEndlessTreasureMgr->TickPerSecond();
    recruitMgr->TickPerSecond();
    activityMgr->TickPerSecond();
    activityTreasureMgr->TickPerSecond();
    midasMgr->TickPerSecond();
    tradeMgr->TickPerSecond();
    supriseRewardMgr->TickPerSecond();
    newWorldMgr->TickPerSecond();
    dailyShopMgr->TickPerSecond();
    recruitAccumMgr->TickPerSecond();
    vipMgr->TickPerSecond();
    freeTrialMgr->TickPerSecond();
    activityJigsawMgr->TickPerSecond();
    AdMgr::TickPerSecond();
    packDiyMgr->TickPerSecond();
    packGrowUpMgr->TickPerSecond();
    packLoginMgr->TickPerSecond();
    packPeriodMgr->TickPerSecond();
    packDiamondMgr->TickPerSecond();
    signInMgr->TickPerSecond();
    activityPrizeWheelMgr->TickPerSecond();
    activityExchangeMgr->TickPerSecond();
    activityStageCompetitionMgr->TickPerSecond();
    activitySevenLoginMgr->TickPerSecond();
    eventMgr->TickPerSecond();
    activityCardMasterMgr->TickPerSecond();
    shopDailyDiamondMgr->TickPerSecond();
}

void Game::StageChange() {
    newWorldMgr->StageChange();
    tradeMgr->StageChange();
    recruitMgr->StageChange();
    dailyShopMgr->StageChange();
    activityMgr->StageChange();
    activityTreasureMgr->StageChange();
    recruitAccumMgr->StageChange();
    activityJigsawMgr->StageChange();
    packNewPlayerMgr->StageChange();
    packDiyMgr->StageChange();
    packGrowUpMgr->StageChange();
    recruitMythMgr->StageChange();
    activityPrizeWheelMgr->StageChange();
    activityExchangeMgr->StageChange();
    activityStageCompetitionMgr->StageChange();
    packLoginMgr->StageChange();
    packPeriodMgr->StageChange();
    eventMgr->StageChange();
    packLimitTimeMgr->StageChange();
}
