#include "shell/game.h"

#include "activities/seven_login/activity_seven_login_mgr.h"
#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "app/game_managers.h"
#include "base/log.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/ladder/battle_stage.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "devtools/dev_scenes.h"
#include "devtools/ui/gm_panel.h"
#include "engine/animation/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/text/font.h"
#include "events/event_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "profile/ui/change_language_dialog.h"
#include "shell/game_notifications_mgr.h"
#include "shell/res_mgr.h"
#include "shell/time_counter_vo.h"
#include "shell/timer_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/packs/pack_diy_mgr.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/ad_mgr.h"
#include "ui/ui_page.h"

namespace {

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

/// The largest pages behind the home screen's offers: the do-it-yourself pack's fifteen places and
/// the seven days' rewards, some 1,000 elements each, and the treasure pass. Expanding and building
/// one took 3 to 8 ms of its first opening. They come and go with their windows, so each is built
/// once its offer is on show, and not before: an unseen page would only hold memory.
struct Offered {
    bool (*isOnShow)();
    const char* page;
};
constexpr std::array<Offered, 3> kOffered{{
    {[] { return Game::packDiyMgr->IsActive(); }, "PackDiyPage"},
    {[] { return Game::activitySevenLoginMgr->HasActivity(); }, "ActivitySevenLoginDialog"},
    {[] { return Game::activityTreasureMgr->HasActivity(); }, "ActivityTreasureDialog"},
}};

/// Builds the first page of an offer on show that is not built yet.
void BuildOffered() {
    const auto unbuilt = std::ranges::find_if(kOffered, [](const Offered& offered) {
        return !UIPage::FindPage(offered.page) && offered.isOnShow();
    });
    if (unbuilt != kOffered.end()) UIPage::BuildAsleep(unbuilt->page);
}

Routine BuildAhead() {
    for (const auto build : kBuiltAhead) {
        co_await Wait::RealSeconds(kHomeRestSeconds);
        co_await HomeAtRest();
        build();
    }
    // Offers open while the game runs, so they are looked at again now and then.
    for (;;) {
        co_await Wait::RealSeconds(kHomeRestSeconds);
        co_await HomeAtRest();
        BuildOffered();
    }
}

}  // namespace

void Game::CreateManagers() {
    if (user) return;
    GameManagers::Create();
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

void Game::Init() {
    BuildScene();
    GameManagers::Start();
    // What follows needs every manager started.
    TimeAutoReset::AddToTimeAutoReset(user->CardResetTimeCounter());
    GameNotificationsMgr::Init();
    CalcOffLine(true);
}

void Game::EntryGame() {
    Log::Info("EntryGame");
    for (const char* page : {"HomeBottomPage", "HomeTopPage", "TaskPage"}) UIPage::ShowPage(page);
    GMPanel::ShowIfDebugging();
    DevScenes::ShowChosen();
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
    GameManagers::Frame(dt);

    // One beat a frame at most: after a long frame, the following ones catch up.
    perSecondTime += dt;
    if (perSecondTime >= 1) {
        perSecondTime -= 1;
        ++onlineTime;
        TickPerSecond();
        // The beat's event comes after every manager has taken it, so what shows it is current.
        timerMgr->TickPerSecond();
    }

    IAPMgr::Tick();
}

void Game::TickPerSecond() {
    StampPresence();
    GameManagers::Second();
    AdMgr::TickPerSecond();
}

void Game::StageChange() {
    GameManagers::StageChange();
}
