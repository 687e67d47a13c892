#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class AIWorldMgr;
class ActivityCardMasterMgr;
class ActivityEndlessTreasureMgr;
class ActivityExchangeMgr;
class ActivityJigsawMgr;
class ActivityMgr;
class ActivityPrizeWheelMgr;
class ActivitySevenLoginMgr;
class ActivityStageCompetitionMgr;
class ActivityTreasureMgr;
class ArtSetingMgr;
class AvatarMgr;
class BagMgr;
class BattleIsland;
class BattleMgr;
class BattlePlayMgr;
class BattleStage;
class BoostMgr;
class BuildingMgr;
class BuildingViewMgr;
class Card;
class CardCombinationMgr;
class CardsMgr;
class DailyShopMgr;
class DungeonMgr;
class EventMgr;
class FreeTrialMgr;
class FriendsMgr;
class GameMain;
class GrouthDiamonMgr;
class IslandMgr;
class LinkMgr;
class MailMgr;
class MidasMgr;
class NewWorldMgr;
class OccupyBattleMgr;
class OfflineRewardMgr;
class PackDiamondMgr;
class PackDiyMgr;
class PackGrowUpMgr;
class PackLimitTimeMgr;
class PackLoginMgr;
class PackNewPlayerMgr;
class PackPeriodMgr;
class PvPMgr;
class RatingMgr;
class RecruitAccumMgr;
class RecruitMgr;
class RecruitMythMgr;
class RewardManager;
class SceneCameraController;
class ServerAPI;
class ShopDailyDiamondMgr;
class ShopMgr;
class SignInMgr;
class SkinMgr;
class SupriseRewardMgr;
class TimerMgr;
class TradeMgr;
class User;
class VipMgr;
struct BattleData;
enum class BuildingType;

/// The registry through which all code reaches the managers, and the main loop that drives them.
/// It also owns what concerns the whole game at once: going to the background and coming back,
/// and handing the screen from the island to a battle or a full-screen page.
class Game {
public:
    using BattleResult = std::function<void(bool isWin)>;

    // The managers. They are made, started and called on each beat in the order of the one list in
    // game_managers.cpp, and live until the process ends.
    static inline ServerAPI* serverAPI = nullptr;
    static inline User* user = nullptr;
    static inline TimerMgr* timerMgr = nullptr;
    static inline SkinMgr* skinMgr = nullptr;
    static inline LinkMgr* linkMgr = nullptr;
    static inline BoostMgr* boostMgr = nullptr;
    static inline CardsMgr* cardsMgr_ = nullptr;
    static inline BattleMgr* battleMgr = nullptr;
    static inline BattlePlayMgr* battlePlayMgr = nullptr;
    static inline BattleStage* battleStage = nullptr;
    static inline BattleIsland* battleIsland = nullptr;
    static inline CardCombinationMgr* cardCombinationMgr = nullptr;
    static inline BagMgr* bagMgr = nullptr;
    static inline DungeonMgr* dungeonMgr = nullptr;
    static inline OccupyBattleMgr* occupyBattleMgr = nullptr;
    static inline AIWorldMgr* aIWorldMgr = nullptr;
    static inline ActivityEndlessTreasureMgr* activityEndlessTreasureMgr = nullptr;
    static inline GrouthDiamonMgr* grouthDiamonMgr = nullptr;
    static inline PvPMgr* pvpMgr = nullptr;
    static inline FriendsMgr* friendsMgr = nullptr;
    static inline MailMgr* mailMgr = nullptr;
    static inline IslandMgr* islandMgr = nullptr;
    static inline RewardManager* rewardMgr = nullptr;
    static inline BuildingMgr* buildingMgr = nullptr;
    static inline RecruitMgr* recruitMgr = nullptr;
    static inline RecruitAccumMgr* recruitAccumMgr = nullptr;
    static inline DailyShopMgr* dailyShopMgr = nullptr;
    static inline ShopMgr* shopMgr = nullptr;
    static inline ActivityMgr* activityMgr = nullptr;
    static inline ActivityTreasureMgr* activityTreasureMgr = nullptr;
    static inline MidasMgr* midasMgr = nullptr;
    static inline SignInMgr* signInMgr = nullptr;
    static inline TradeMgr* tradeMgr = nullptr;
    static inline SupriseRewardMgr* supriseRewardMgr = nullptr;
    static inline OfflineRewardMgr* offlineRewardMgr = nullptr;
    static inline NewWorldMgr* newWorldMgr = nullptr;
    static inline VipMgr* vipMgr = nullptr;
    static inline RatingMgr* ratingMgr = nullptr;
    static inline FreeTrialMgr* freeTrialMgr = nullptr;
    static inline ActivityJigsawMgr* activityJigsawMgr = nullptr;
    static inline PackNewPlayerMgr* packNewPlayerMgr = nullptr;
    static inline PackDiyMgr* packDiyMgr = nullptr;
    static inline PackGrowUpMgr* packGrowUpMgr = nullptr;
    static inline PackLoginMgr* packLoginMgr = nullptr;
    static inline PackPeriodMgr* packPeriodMgr = nullptr;
    static inline BuildingViewMgr* buildingViewMgr = nullptr;
    static inline PackDiamondMgr* packDiamondMgr = nullptr;
    static inline RecruitMythMgr* recruitMythMgr = nullptr;
    static inline ActivityPrizeWheelMgr* activityPrizeWheelMgr = nullptr;
    static inline ActivityExchangeMgr* activityExchangeMgr = nullptr;
    static inline ActivityStageCompetitionMgr* activityStageCompetitionMgr = nullptr;
    static inline AvatarMgr* avatarMgr = nullptr;
    static inline ArtSetingMgr* artSetingMgr = nullptr;
    static inline EventMgr* eventMgr = nullptr;
    static inline ActivitySevenLoginMgr* activitySevenLoginMgr = nullptr;
    static inline ActivityCardMasterMgr* activityCardMasterMgr = nullptr;
    static inline ShopDailyDiamondMgr* shopDailyDiamondMgr = nullptr;
    static inline PackLimitTimeMgr* packLimitTimeMgr = nullptr;

    /// The dungeon's scene, made on the first entry into it.
    static inline GameMain* dungeonMain = nullptr;
    static inline bool isPlayingDungeon = false;
    static inline bool isPlayingOccupy = false;

    /// The island camera's controller, once the map has made one.
    static inline SceneCameraController* cameraController = nullptr;
    /// Nothing ticks, and the background is ignored, until the home screen has been reached.
    static inline bool IsEnteredGame = false;

    /// Makes the managers, all empty. Later calls do nothing.
    static void CreateManagers();
    /// Hands every manager its part of the loaded save record and builds the current island.
    static void Init();
    /// Shows the home screen and starts the main loop.
    static void EntryGame();
    /// One frame of the main loop.
    static void Update(float dt);
    /// Tells the managers that take the stage change that the player has sailed on.
    static void StageChange();

    /// Whole seconds played since the game was entered in this run.
    static int64_t OnlineTime() { return onlineTime; }
    /// The cards in play: the player's own, or the event's while on an event island.
    static CardsMgr* cardsMgr();
    static bool IsEventStage();
    static bool IsNormalStage();

    // The app's life cycle, as the window reports it.
    static void OnApplicationPause(bool pauseStatus);
    static void OnApplicationQuit();

    /// Takes the screen for a fight of the player's team and gives it back afterwards.
    static void ShowBattleScene(std::shared_ptr<BattleData> battleData, BattleResult result,
                                BuildingType buildingType);
    /// The same for a recorded fight, which leaves no trace in the guide, profile or analytics.
    static void ReplayBattle(std::vector<std::shared_ptr<Card>> leftCards,
                             std::vector<std::shared_ptr<Card>> rightCards,
                             std::shared_ptr<BattleData> battleData, BattleResult result);
    /// The fight that guards building `index` of an island.
    static void ShowBuildingBattleScene(int isLandId, int index, BuildingType buildingType,
                                        BattleResult result);

    /// Takes the screen for the dungeon, and opens its ladder of levels.
    static void EnterPlayDungeon();
    /// Plays one of the window's levels in the dungeon's scene.
    static void PlayDungeon(int stage);
    /// Gives the screen back to the island.
    static void ExitDungeon();
    /// Takes the screen for the conquest, and opens its list of levels.
    static void EnterOccupyBattle();
    /// Plays one of the conquest's levels in its scene.
    static void PlayOccupyBattle(int stage);
    static void ExitOccupyBattle();

    /// Puts the island and every open page away, to make room for a full-screen page.
    static void HideGameIsland();
    static void ShowGameIsland();

private:
    static void BuildScene();
    static void TickPerSecond();
    static void OnEnterBackground();
    static void OnEnterForeground();
    static void CalcOffLine(bool isEntryGame);
    static void SetNotifications();

    static inline int64_t onlineTime = 0;
    static inline float perSecondTime = 0;
    static inline bool isInBackground = false;
};
