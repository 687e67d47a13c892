#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/animation/tween.h"
#include "shell/beats.h"
#include "shell/model_base.h"

class BattleLog;
class BattleSceneView;
class BattleUnit;
class BattleUnitView;
class CardSkill;
struct BattleActionVo;

/// Shows a fight that has already been decided. It takes the log in groups of actions that happen
/// together, and turns each into swings, shots, signs and changes of hit points, on a clock of its
/// own that the player can speed up.
class BattlePlayMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey HpUnitChanged = "HpUnitChanged";
    };
    static constexpr int kSkipSpeed = 10'000;

    void SetBattleSceneView(BattleSceneView* view) { battleSceneView = view; }

    /// Puts the units back as they entered the fight, and plays it. The log must stay as it is.
    void Play(const BattleLog& battleLog, std::function<void()> onFinish);
    void Tick(float dt);
    static constexpr Beats<BattlePlayMgr> beats{.frame = &BattlePlayMgr::Tick};

    /// Ends the playback where it stands, and tells nobody.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    bool IsInstantPlay() const { return SpeedRate > 100; }

    /// An empty timeline that runs on the playback's clock.
    Sequence GetSequence();
    void DelayTime(float time, std::function<void()> cb);
    /// Silent while the fight is being skipped.
    void PlaySound(const char* name) const;

    int SpeedRate = 1;

private:
    /// An entry of the log, and its place there.
    struct Step {
        const BattleActionVo* action;
        size_t index;

        const BattleActionVo* operator->() const { return action; }
    };

    void PlayNextActions();
    void PlayNormalAttack(Step step);
    void PlaySkill(Step step);
    void PlayTreasure(Step step);
    void PlayCounterattack(Step step);
    void PlaySwap(Step step);

    void ShowBlow(Step step);
    void LandBlow(Step step);
    void LandSkillLater(Step step);
    void ShowSkillEffect(Step step, const CardSkill& skill);
    void ShowSkillEffect(Step step, const std::string& resPath, const std::string& animationName);
    void CheckBuffState(Step step);

    void UpdateTargetHp(Step step);
    void UpdateActorHp(Step step);
    void UpdateHp(BattleUnit& unit, double hp, double maxHp, size_t index);
    BattleUnitView& ViewOf(const BattleUnit* unit) const;

    BattleSceneView* battleSceneView = nullptr;
    const BattleLog* log = nullptr;
    size_t nextAction = 0;
    std::function<void()> onFinsih;
    bool isPlaying = false;
    float nextActionsLeftTime = 0;
    /// When the hit points of the current group have all been shown.
    float settleTime = 0;
    std::vector<Tween> seqList;
    /// For each unit, the entry whose hit points it shows now.
    std::map<const BattleUnit*, size_t> shownEntries;
};
