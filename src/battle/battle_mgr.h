#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/battle_function_type.h"
#include "battle/fight/fight.h"
#include "shell/model_base.h"

class BattleSceneView;
class Card;
struct BattleData;
struct PlayerProfileVo;
enum class BuildingType;
enum class MapThemeType;

/// Runs one battle at a time: sets its sides up, lets the player arrange the left one, has it
/// fought, and sees it through the playback to its result. The outcome is settled before anything
/// is shown, and a battle that is never shown needs only `Init` and `StartBattle`.
class BattleMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey BattleUnitChanged = "BattleUnitChanged";
    };
    using Cards = std::vector<std::shared_ptr<Card>>;
    using Result = std::function<void(bool isWin)>;

    static constexpr int MaxUnitCount = Fight::kSlots;
    /// What analytics is told about the origin of a battle's rewards.
    static constexpr const char* kRewardSource = "BattleSuccess";

    /// From the player's card ids. Edits go into `myTeam` itself, so it must outlive the battle.
    /// Without `battleData` there is no enemy, and the team is only being edited.
    void Init(std::vector<int>& myTeam, std::shared_ptr<BattleData> battleData, Result result = {},
              BuildingType buildingType = {}, MapThemeType mapThemeType = {});
    /// From exactly five cards a side, null for an empty slot.
    void Init(const Cards& myCards, const Cards& oppositeCards,
              std::shared_ptr<BattleData> battleData, Result result = {});
    /// Fights the battle, and starts the playback if it is shown. True for a win.
    bool StartBattle(float moveTime = 0);
    /// Adds up, for the replay's record, what each card dealt, healed and took.
    void CaclPvPReportDetail();

    // On screen.
    /// Builds the field, out of sight, if it has not been built yet. It takes a few milliseconds,
    /// which the home screen can spare better than a battle's first frame.
    void BuildScene();
    void ShowBattle();
    void HideBattle();
    void ShowResult();
    void RetryBattle();
    void EndBattle(bool isWin);
    /// Ends the battle as a win, and grants its rewards unless they have been paid.
    void CollectVictory();
    /// After an island fight: the player's captains keep their wounds, and after a defeat the
    /// enemies keep theirs for the next attempt. A challenge leaves both as they were. A win counts
    /// here, with its rewards, before its treasures are offered: the stage is passed (or the
    /// challenge met) and marked, so that a treasure taken later is kept with the stage that it
    /// was won on, and a kill before the result's Collect neither undoes the win nor pays it twice.
    void SettleIslandFight();
    /// The advert's heal after an island fight: every living captain of the player's side.
    void HealMyUnits(float share, const std::string& effectRes, const std::string& effectClip);

    // The left side while it is arranged. A slot is -1 when there is none.
    std::vector<int>* GetTeam() const { return team; }
    int GetPositionIndex(int cardId) const;
    int GetNextPositionIndex() const { return GetPositionIndex(0); }
    bool HasEmptyPosition() const { return GetNextPositionIndex() >= 0; }
    bool IsInTeam(int id) const { return GetPositionIndex(id) >= 0; }
    /// Switches one of the player's cards to its talents for this kind of battle.
    void SelectTalents(Card& card) const;
    /// The player's cards as the list beside the battle offers them: each switched to its talents
    /// for this battle, the strongest first, and each linked pair side by side.
    Cards CrewInListOrder() const;
    /// Either slot may be empty.
    void SwapSlots(int first, int second);
    bool IsEditTeam() const { return !battleData; }

    const std::shared_ptr<BattleData>& GetBattleData() const { return battleData; }
    BattleFunctionType GetBattleFunctionType() const;
    BattleType GetBattleType() const { return fight.battleType; }
    bool IsIslandBattle() const {
        return GetBattleFunctionType() == BattleFunctionType::IslandBattle;
    }
    bool IsPvPBattle() const { return GetBattleFunctionType() == BattleFunctionType::PvpBattle; }
    bool IsFriendPK() const { return GetBattleFunctionType() == BattleFunctionType::FriendPk; }
    bool IsReplay() const { return GetBattleFunctionType() == BattleFunctionType::Replay; }
    const PlayerProfileVo& GetLeftPlayer() const;
    const PlayerProfileVo& GetRightPlayer() const;

    const BattleLog& GetLog() const { return fight.log; }
    const BattleSide& GetMyUnits() const { return fight.myUnits; }
    const BattleSide& GetOppositeUnits() const { return fight.oppositeUnits; }
    Cards GetMyCards() const;
    Cards GetOppositeCards() const;
    double GetAllMyPower() const;
    double GetAllOppositePower() const;
    /// Once the fight has started: as it stood at the start.
    double GetMyMaxHp() const;
    double GetOppositeMaxHp() const;
    double GetMyCurrentHp() const;
    double GetOppositeCurrentHp() const;
    float GetMyHpPercent() const;
    float GetOppositeHpPercent() const;

    bool IsFighting = false;  ///< While the playback runs.
    bool IsClickQuitBattle = false;
    bool isSavedTeam = false;

private:
    /// A unit as the fight left it, which the playback only approximates.
    struct FinalHp {
        std::shared_ptr<BattleUnit> unit;
        double hp;
        double maxHp;
    };

    std::shared_ptr<BattleUnit> MakeUnit(const std::shared_ptr<Card>& card, bool isMine, int slot);
    void ReportBattleStart() const;
    void OnCardAddToBattle(ModelBase& sender, const IEventParam* param);
    void OnCardRemoveFromBattle(ModelBase& sender, const IEventParam* param);
    void PlayBattle(float moveTime);
    void OnPlaybackFinished();
    /// After a won island fight: its treasures, then perhaps the advert's offer.
    void OfferIslandTreasures();
    /// A won fight's rewards, twice for a super-VIP of an island battle.
    static void PayVictory(const BattleData& won);
    void RestoreFinalHp();
    void SaveCardHp();
    void SaveEnermyCardHp();

    Fight fight;
    BattleSceneView* battleSceneView = nullptr;
    Subscriptions teamEdits;
    std::shared_ptr<BattleData> battleData;
    Result result;
    std::vector<int>* team = nullptr;
    BuildingType buildingType{};
    MapThemeType mapThemeType{};
    bool isShowScene = false;
    bool isWin = false;
    /// The fight's win has been paid: an island fight's as it was settled, any other's by its
    /// Collect.
    bool isVictoryPaid = false;
    /// The advert's treasures are offered after a won island fight's own.
    bool offersIslandRecover = false;
    double myMaxHp = 0;
    double oppositeMaxHp = 0;
    std::vector<FinalHp> finalHps;
};
