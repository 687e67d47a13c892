#include "app/game_managers.h"

#include <tuple>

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
#include "app/user_vo.h"
#include "battle/battle_mgr.h"
#include "battle/ladder/battle_stage.h"
#include "battle/playback/battle_play_mgr.h"
#include "cards/cards_mgr.h"
#include "cards/combination/card_combination_mgr.h"
#include "cards/link/link_mgr.h"
#include "cards/skin/skin_mgr.h"
#include "events/event_mgr.h"
#include "islands/boost/boost_mgr.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "islands/stage_type.h"
#include "map/building_view_mgr.h"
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
#include "profile/rating/rating_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/recruit_myth_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/manager_list.h"
#include "shell/timer_mgr.h"
#include "shell/user.h"
#include "shop/daily/daily_shop_mgr.h"
#include "shop/daily/shop_daily_diamond_mgr.h"
#include "shop/packs/pack_diy_mgr.h"
#include "shop/packs/pack_grow_up_mgr.h"
#include "shop/packs/pack_limit_time_mgr.h"
#include "shop/packs/pack_login_mgr.h"
#include "shop/packs/pack_new_player_mgr.h"
#include "shop/packs/pack_period_mgr.h"
#include "shop/shop_mgr.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "shop/vip/free_trial_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "shop/voucher/pack_diamond_mgr.h"
#include "world/new_world/new_world_mgr.h"
#include "world/surprise/suprise_reward_mgr.h"
#include "world/trade/trade_mgr.h"

namespace {

using ManagerList::Made;
using ManagerList::Started;
using ManagerList::Step;

#define MANAGER(field) &Game::field, #field

// The one list of the game's managers. Each is made, started and called on the main loop's beats
// from here, in the list's order:
// - all are made first, empty; a manager's constructor takes nothing and reaches no other;
// - then started in this order, which the rules fix, from the loaded save record, with the steps
//   of the start-up that are no one manager's among them;
// - then, while the game runs, called on each beat that its class names in `beats`
//   (shell/beats.h): every frame, every second, when the player sails to a new stage, and when
//   the game goes to the background or quits, in the list's order too. No manager's beat needs
//   another's to have come first; one that comes to need it says so at its line.
//
// A feature switches its manager on in its own header: it derives from `ModelBase` instead of
// `ClosedFeature`, keeps the `beats` it states (or states those it takes), and writes the
// functions they name. Its line here changes only when its start takes something else. A manager
// new to the game gets a field in `Game` and a line here.
constexpr std::tuple kManagers{
    // The island layouts come before anything is built on them.
    Started(MANAGER(islandMgr), [](auto& islands, User&) { islands.LoadDatas(); }),
    Started(MANAGER(artSetingMgr), [](auto& art, User&) { art.Init(); }),
    // The combinations come before the cards, so that each card already sees the saved levels
    // when it first computes its power; the cards before their avatars and the island.
    Started(MANAGER(cardCombinationMgr),
            [](auto& combinations, User& user) { combinations.Init(user.CardCombinationVo()); }),
    Started(MANAGER(linkMgr), [](auto& links, User& user) { links.Init(user.LinkVo()); }),
    Started(MANAGER(cardsMgr_),
            [](auto& cards, User& user) { cards.Init(user.OwnedCardVos(), true); }),
    Started(MANAGER(skinMgr), [](auto& skins, User& user) { skins.Init(user.OwnedSkins()); }),
    Started(MANAGER(avatarMgr), [](auto& avatars, User&) { avatars.Init(); }),
    Started(MANAGER(bagMgr), [](auto& bag, User& user) { bag.Init(user.BagPropVos()); }),
    Started(MANAGER(dungeonMgr), [](auto& dungeon, User& user) { dungeon.Init(user.DungeonVo()); }),
    Started(MANAGER(occupyBattleMgr),
            [](auto& conquest, User& user) { conquest.Init(user.OccupyBattleVo()); }),
    Started(MANAGER(activityEndlessTreasureMgr),
            [](auto& treasure, User& user) { treasure.Init(user.ActivityEndlessTreasureVo()); }),
    Started(MANAGER(grouthDiamonMgr),
            [](auto& fund, User& user) { fund.Init(user.GrouthDiamonVo()); }),
    Started(MANAGER(battleStage),
            [](auto& ladder, User& user) { ladder.Init(user.BattleStageVo()); }),
    Started(MANAGER(battleIsland),
            [](auto& islandBattle, User& user) { islandBattle.Init(user.BattleIslandVo()); }),
    Started(MANAGER(pvpMgr),
            [](auto& arena, User& user) { arena.Init(user.PvPVo(), user.PvpTokenRewards()); }),
    Started(MANAGER(friendsMgr), [](auto& friends, User& user) { friends.Init(user.FriendVo()); }),
    Started(MANAGER(mailMgr), [](auto& mail, User& user) { mail.Init(user.MailVo()); }),
    Started(MANAGER(midasMgr), [](auto& midas, User& user) { midas.Init(user.MidasVo()); }),
    Started(MANAGER(recruitMgr),
            [](auto& recruit, User& user) {
                recruit.Init(user.GetRecruitVos(), user.Stage(), "stageGame");
            }),
    Started(MANAGER(recruitAccumMgr), [](auto& scores, User&) { scores.Init(); }),
    Started(MANAGER(dailyShopMgr), [](auto& shop, User&) { shop.Init(); }),
    Started(MANAGER(activityTreasureMgr), [](auto& pass, User& user) { pass.Init(user.Stage()); }),
    Started(MANAGER(signInMgr), [](auto& signIn, User& user) { signIn.Init(user.SignInVo()); }),
    // Not sooner: the sign-in has just counted its days from the time of the last save.
    Step{"saving allowed", [](User& user) { user.SetEnableSave(true); }},
    Started(MANAGER(tradeMgr), [](auto& trade, User&) { trade.Init(); }),
    Started(MANAGER(supriseRewardMgr),
            [](auto& surprise, User& user) { surprise.Init(user.SupriseRewardVo()); }),
    Started(MANAGER(ratingMgr), [](auto& rating, User&) { rating.Init(); }),
    Started(MANAGER(activityJigsawMgr), [](auto& jigsaw, User&) { jigsaw.Init(); }),
    Started(MANAGER(activityMgr), [](auto& tasks, User& user) { tasks.Init(user.Stage()); }),
    Started(MANAGER(activityStageCompetitionMgr),
            [](auto& competition, User&) { competition.Init(); }),
    // The current island, with its buildings and tasks, which pays its offline income.
    Step{"island built",
         [](User& user) { Game::islandMgr->InitIsland(user.Stage(), StageType::Normal); }},
    Started(MANAGER(newWorldMgr), [](auto& newWorld, User&) { newWorld.Init(); }),
    Started(MANAGER(vipMgr), [](auto& vip, User&) { vip.Init(); }),
    Started(MANAGER(freeTrialMgr), [](auto& trial, User&) { trial.Init(); }),
    Started(MANAGER(packNewPlayerMgr), [](auto& pack, User&) { pack.Init(); }),
    Started(MANAGER(packDiyMgr), [](auto& pack, User&) { pack.Init(); }),
    Started(MANAGER(packGrowUpMgr), [](auto& pack, User&) { pack.Init(); }),
    Started(MANAGER(packLoginMgr), [](auto& pack, User&) { pack.Init(); }),
    Started(MANAGER(packPeriodMgr), [](auto& pack, User&) { pack.Init(); }),
    Started(MANAGER(packDiamondMgr), [](auto& pack, User&) { pack.Init(); }),
    Started(MANAGER(recruitMythMgr), [](auto& myth, User&) { myth.Init(); }),
    Started(MANAGER(activityPrizeWheelMgr), [](auto& wheel, User&) { wheel.Init(); }),
    Started(MANAGER(activityExchangeMgr), [](auto& exchange, User&) { exchange.Init(); }),
    Started(MANAGER(eventMgr), [](auto& events, User&) { events.Init(); }),
    Started(MANAGER(activitySevenLoginMgr), [](auto& sevenDays, User&) { sevenDays.Init(); }),
    Started(MANAGER(activityCardMasterMgr), [](auto& cardMaster, User&) { cardMaster.Init(); }),
    Started(MANAGER(shopDailyDiamondMgr), [](auto& diamonds, User&) { diamonds.Init(); }),
    Started(MANAGER(packLimitTimeMgr), [](auto& pack, User&) { pack.Init(); }),
    // After every other manager, when all the cards exist.
    Step{"combinations counted", [](User&) { Game::cardCombinationMgr->LateInit(); }},

    // Made and never started: they work from what the others hold, or bind their records later.
    Made(MANAGER(serverAPI)),
    Made(MANAGER(user)),
    Made(MANAGER(timerMgr)),
    Made(MANAGER(boostMgr)),
    Made(MANAGER(battleMgr)),
    Made(MANAGER(battlePlayMgr)),
    Made(MANAGER(aIWorldMgr)),
    Made(MANAGER(rewardMgr)),
    Made(MANAGER(buildingMgr)),
    Made(MANAGER(shopMgr)),
    Made(MANAGER(offlineRewardMgr)),
    Made(MANAGER(buildingViewMgr)),
};

#undef MANAGER

}  // namespace

namespace GameManagers {

void Create() {
    ManagerList::Create(kManagers);
}

void Start() {
    ManagerList::Start(kManagers, *Game::user);
}

void Frame(float dt) {
    ManagerList::Frame(kManagers, dt);
}

void Second() {
    ManagerList::Second(kManagers);
}

void StageChange() {
    ManagerList::StageChange(kManagers);
}

void Pause() {
    ManagerList::Pause(kManagers);
}

std::vector<std::string> Describe() {
    return ManagerList::Describe(kManagers);
}

}  // namespace GameManagers
