#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "battle/fight/fight.h"
#include "modes/island_battle/battle_island_vo.h"
#include "modes/island_battle/battle_treasure.h"
#include "shell/beats.h"
#include "shell/model_base.h"

class Card;
struct IsLandBattleCfg;

/// Island battles: a daily run of twenty fights against crews modelled on the player's strongest
/// captains. Wounds last from fight to fight, a captain at no hit points is out of the run until
/// revived, and the treasures taken after each win help for the rest of it. This keeps the run,
/// makes its fights, owns its treasures and sums what the passive ones add.
class BattleIsland : public ModelBase {
public:
    struct Event {
        static constexpr EventKey RandomCountChange = "RandomCountChange";  ///< int
        static constexpr EventKey RedPointChanged = "RedPointChanged";
    };

    static constexpr int StageCount = 20;
    static constexpr int DailyRandomCount = 5;
    /// For each enemy place, the rank among the player's strongest captains that it copies.
    static constexpr std::array<int, 5> TeamPosIndexs = {4, 1, 0, 2, 3};
    /// The enemy place whose captain is the face of the foe: the middle of the five.
    static constexpr size_t FaceSlot = 2;

    void Init(BattleIslandVo& vo);
    bool IsInited() const { return data != nullptr; }
    void Tick(float dt);
    static constexpr Beats<BattleIsland> beats{.frame = &BattleIsland::Tick};

    bool IsShowRed() const;
    void SetIsShowRed(bool value);
    /// A new run is due: the day has turned since the last one began.
    bool IsDailyRefresh() const;
    /// Opens the run of a difficulty: a new one when the day has turned or the difficulty
    /// changes. Answers whether a new run began.
    bool Enter(int difficulty);
    /// Ends the run, and starts a new one on the difficulty.
    void Refresh(int newDifficulty);
    int64_t LeftResetTimeInSeconds() const;
    int64_t LeftCardResetTimeInSeconds() const;

    int LeftTreasureCount() const { return data->leftTreasureRandomCount; }
    void SetLeftTreasureCount(int count);
    int Difficulty() const { return data->difficulty; }
    void SetDifficulty(int value) { data->difficulty = value; }
    int CurStage() const { return data ? data->curStage : 1; }
    void SetCurStage(int value) { data->curStage = value; }
    int SkipCount() const { return data->skipCount; }
    void SetSkipCount(int value) { data->skipCount = value; }
    int MouthIndex() const { return data->mouthIndex; }
    void SetMouthIndex(int value) { data->mouthIndex = value; }
    /// Tabs 1 to 4; from `UnlockEscapeIland1_2` the first plays difficulty 2, and the others 3
    /// to 5.
    static int DifficultyOfTab(int tab);
    int GetTabIndex() const;
    /// A run has begun that switching difficulty would throw away.
    bool IsRunInProgress() const;

    // Fights.
    const IsLandBattleCfg* GetIsLandCfgId() const;
    void GenerateNextBattle();
    std::shared_ptr<BattleData> GenerateBattleByCfg(const IsLandBattleCfg* cfg) const;
    /// The fight of the current stage, with the player as its left side; null when there is none.
    std::shared_ptr<BattleData> GetBattleData() const;
    /// After a win, before the stage moves on: may raise a challenge. True when one was raised now.
    bool CheckAndShowChallenge();
    bool HasChanlengeBattle() const { return data->challengeBattleData != nullptr; }
    void GenerateChanllengeBattle();
    std::shared_ptr<BattleData> GetChallengeBattleData() const;
    bool IsChallenge(const std::shared_ptr<BattleData>& battle) const;
    void ClearChallenge() { data->challengeBattleData = nullptr; }
    /// After a win: whether the advert treasures are offered.
    bool CheckAndShowRecover() const;
    /// After a skip: whether its rewards are doubled.
    bool CheckAndShowSlot() const;
    /// What the current fight's win does next: a challenge, the next stage and the tasks. Answers
    /// whether a challenge was raised.
    bool PassStage();

    // The team, and the captains' wounds.
    std::vector<int>& GetTeam() { return data->battleTeam; }
    bool IsInTeam(int id) const;
    static bool IsDead(const Card& card);
    static constexpr int ReviveCost = 10;
    /// Brings a fallen captain back at full hit points for `ReviveCost` diamonds, and saves.
    /// False, changing nothing, for a captain who stands or when the diamonds fall short.
    static bool Revive(Card& card);
    /// What the reviving treasure does: one fallen captain, drawn at random, back at full hit
    /// points, and saved. Null when none has fallen.
    std::shared_ptr<Card> ReviveOneFallen();
    bool HasDeadCard() const;
    /// The dead captains. The card detail dialog and the revival read this too.
    std::vector<std::shared_ptr<Card>> GetDeadCards() const;

    /// The stages a skip would pass now, from the current one; 0 once the run's skip is used.
    int GetSkipStage() const;

    bool IsShopItemBuyed(int index) const;
    void MarkShopItemBuyed(int index) { data->buyItemIndexes.push_back(index); }

    // Treasures.
    const std::vector<BattleTreasure>& OwnedTeasures() const { return ownedBattleTreasures; }
    void AddTreasure(int id);
    /// The choice that a win or a free draw owes, kept with the run from the moment it is
    /// offered: a game that ends while it is open offers it again, and one taken is kept with
    /// the choice closed, so that it is neither lost nor taken twice.
    void KeepTreasureChoice(std::vector<int> offered);
    /// The open choice's treasures that the tables know; empty when no choice is open.
    std::vector<int> OpenTreasureChoice() const;
    /// Takes a treasure, and closes the open choice that offered it.
    void TakeTreasure(int id);
    /// The open choice is declined: it takes no treasure, and is not offered again.
    void CloseTreasureChoice();
    void AddTreasureEffect(const BattleTreasure& treasure);
    /// The in-fight treasures, in the order taken, repeats included.
    std::vector<BattleTreasure> GetAllBattleTreasure() const;
    /// One weighted pick among the treasures of the groups; 0 when none may be offered.
    int GetRewardTreasure(const std::vector<int>& rewardGroup,
                          const std::vector<int>& curIds) const;
    /// Up to three treasures offered after a win of the row's stage.
    std::vector<int> GetTreasureRewards(const IsLandBattleCfg& cfg) const;
    /// One weighted pick among the free draws; 0 when none may be offered.
    int GetAdRewardTreasure(const std::vector<int>& curIds) const;
    /// Up to three treasures for a free draw.
    std::vector<int> GetRandomTreasureRewards() const;
    /// What the free draw's button does, after its advert: uses one of the day's draws, saves,
    /// and answers the treasures it offers to choose from. Nothing once the day's are used up.
    std::optional<std::vector<int>> UseTreasureDraw();
    float GetCritRate() const { return critRate; }
    float GetDodgeRate() const { return dodgeRate; }
    float GetHpStealRate() const { return stealHpRate; }
    float GetMaxHpRate() const { return 1 + maxHpRate; }
    float GetPowerRate(const Card& card) const;
    /// What the run changes about an island fight.
    Expedition GetExpedition() const;

private:
    void OnStageChange();
    void ResetRates();
    bool IsAllowed(int treasureId, const std::vector<int>& curIds) const;

    BattleIslandVo* data = nullptr;
    std::vector<BattleTreasure> ownedBattleTreasures;
    float critRate = 0;
    float dodgeRate = 0;
    float stealHpRate = 0;
    float maxHpRate = 0;
    float slotRate = 0;
    /// By card country, and by the kind of building a captain manages; index 0 is for none.
    std::array<float, 4> contryPowerRate{};
    std::array<float, 4> typePowerRate{};
};
