#pragma once

#include "engine/animation/tween.h"
#include "shell/beats.h"
#include "shell/model_base.h"

struct BattleData;
struct BattleStageVo;
struct BattleStagesCfg;

/// The stage ladder. Every stage won makes rum flow faster into a pile, which holds as much as the
/// player's cards allow and fills on while the game is closed. It also counts the day's instant
/// battles.
class BattleStage : public ModelBase {
public:
    struct Event {
        static constexpr EventKey RumStageChange = "RumStageChange";  ///< int: the stage reached
        static constexpr EventKey AccRumChange = "AccRumChange";      ///< double: the pile
        static constexpr EventKey InstantBattleCountChange = "InstantBattleCountChange";
    };

    void Init(BattleStageVo& record);
    void Tick(float dt);
    static constexpr Beats<BattleStage> beats{.frame = &BattleStage::Tick};

    /// The highest stage won.
    int GetCurId() const;
    int GetBattleId() const { return GetCurId() + 1; }
    bool IsUnlocked() const { return GetCurId() > 0; }
    std::string GetName() const;
    /// The next stage's fight; null at the top of the ladder.
    std::shared_ptr<BattleData> GetBattleData();
    /// Answers the stage reached, which at the top stays the same.
    int NextStage();
    /// The next stage has been won in a fight.
    void WinStage();
    /// Fights the next stage unseen with the stage team, and takes all that a win brings.
    bool FightNextStage();

    double GetProduceRumPerMin() const;
    double GetAccSum() const;
    double GetMaxAccSum() const;
    /// How much of the longest paid absence has passed since the rum was last collected.
    float GetOffTimePercent() const;
    void AddOfflineSum(double offlineTime);
    void CollectRum();

    int InstantBattleCount() const;
    void SetInstantBattleCount(int count);
    bool IsCanFreeInstantBattle() const;
    /// Seconds until the count starts afresh.
    int64_t LeftResetTime() const;

private:
    void LoadStage();
    void SetProducePerMin(double producePerMin);
    void AddAccRum(double rum);

    BattleStageVo* battleStageVo = nullptr;
    const BattleStagesCfg* cfg = nullptr;
    std::shared_ptr<BattleData> battleData;
    double accInterval = 0;
    double addInterval = 0;
    double addCount = 0;
    Tween stageReport;
};
