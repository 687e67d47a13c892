/*
 * Turns a finished log into timed changes on the scene. Play rewinds the units and arms a
 * countdown; Tick runs it down with time scaled by SpeedRate, and when it lapses PlayNextActions
 * consumes one group of entries and sets the countdown for the next. The handlers schedule
 * callbacks, which wait in seqList until Tick steps them. During playback hit points pass through
 * UpdateHp, which uses an entry's place in the log to settle which news is latest. A scene view
 * must be set before Tick reaches the first group.
 */
#include "battle/playback/battle_play_mgr.h"

#include "battle/fight/battle_log.h"
#include "battle/fight/battle_unit.h"
#include "battle/scene/battle_scene_view.h"
#include "battle/scene/battle_unit_view.h"
#include "cards/card.h"
#include "cards/skill/card_skill.h"
#include "config/battle_tables.h"
#include "engine/scene/time.h"
#include "shell/audio_mgr.h"
#include "shell/sound_define.h"

namespace {

// All in seconds of playback, from the start of a group.
constexpr float kOpeningPause = 0.5f;
// These two hold for a group unless one of its handlers sets longer times, as for a group of buffs
// alone.
constexpr float kQuietGroupTime = 1.2f;
constexpr float kQuietSettleTime = 0.2f;
constexpr float kSignsAfterSettling = 0.1f;

/// The player's side strikes, then the enemy's, and then all the blows count at once.
constexpr float kEnemyAttackTime = 1;
constexpr float kAttackLandTime = 2;
constexpr float kAttackGroupTime = 3;
constexpr float kShotDelay = 0.2f;
constexpr float kShotFlightTime = 0.3f;
constexpr float kHitDelay = 0.3f;

constexpr float kSkillSpacing = 0.3f;
constexpr float kMaxHpChangeTime = 0.6f;
constexpr float kSwapTime = 1;
constexpr float kSkillLandTime = 1.2f;
constexpr float kSkillGroupTime = 2;
// Later than kSkillLandTime, so the skill that is being answered has landed before the
// counterattack starts.
constexpr float kCounterTime = 2;
constexpr float kCounterGroupTime = 4;

/// Follows up other skills, often twice at once: the second shot waits, so that both are seen.
constexpr int kFollowUpSkill = 31;
constexpr float kSameMoment = 0.1f;
constexpr float kFollowUpDelay = 0.7f;
constexpr int kDispelSkill = 36;
/// Only marks the end of a critical stance.
constexpr int kCritEndSkill = 45;
constexpr float kCritEndGroupTime = 0.5f;

// A group is a run of entries with the round and type of its first. Counterattacks may join the
// skills they answer, but not the other way round: a skill that follows a leading counterattack
// opens a new group.
bool JoinsGroup(const BattleActionVo& action, const BattleActionVo& first) {
    const bool answersSkill = first.actionType == BattleActionType::SkillAttack &&
                              action.actionType == BattleActionType::SkillAttackBack;
    return action.round == first.round && (action.actionType == first.actionType || answersSkill);
}

}  // namespace

// The log is kept by pointer, so it must outlive the playback. Stop comes first, because timelines
// left from an earlier fight hold steps that point into the earlier log.
void BattlePlayMgr::Play(const BattleLog& battleLog, std::function<void()> onFinish) {
    Stop();
    log = &battleLog;
    nextAction = 0;
    onFinsih = std::move(onFinish);
    for (const BattleSide* side : {&log->MyUnits(), &log->OtherUnits()}) {
        for (const auto& unit : *side) {
            if (unit) unit->ResetHp();
        }
    }
    // With an empty log the countdown has lapsed by the first Tick, which then finishes the fight
    // straight away.
    nextActionsLeftTime = log->GetAllActions().empty() ? 0 : kOpeningPause;
    isPlaying = true;
}

void BattlePlayMgr::Stop() {
    onFinsih = nullptr;
    isPlaying = false;
    // The list is emptied before the timelines are killed, so the loop runs over a list of its
    // own.
    for (const Tween& timeline : std::exchange(seqList, {})) timeline.Kill();
    shownEntries.clear();
    if (battleSceneView) battleSceneView->ClearPassingEffects();
}

void BattlePlayMgr::Tick(float dt) {
    if (!isPlaying || dt <= 0) return;
    const float seconds = dt * static_cast<float>(SpeedRate);
    nextActionsLeftTime -= seconds;
    if (nextActionsLeftTime <= 0) {
        if (nextAction < log->GetAllActions().size()) {
            PlayNextActions();
        } else if (seqList.empty()) {
            if (const auto finish = std::exchange(onFinsih, {})) finish();
            isPlaying = false;
        }
    }
    // By index and on a copy, because timelines start further timelines.
    for (size_t i = 0; i < seqList.size(); ++i) Tween(seqList[i]).Step(seconds);
    // Removed only after the loop, so that the indexes above stay valid while callbacks append to
    // the list.
    std::erase_if(seqList, [](const Tween& timeline) { return !timeline.IsActive(); });
}

// Being manual, the timeline moves only when Tick steps it. One that is started from inside a
// callback joins the end of seqList, and the same Tick still reaches it and steps it by the whole
// of its time.
Sequence BattlePlayMgr::GetSequence() {
    const Sequence timeline = Tweens::NewSequence(this);
    seqList.push_back(timeline.SetManual());
    return timeline;
}

void BattlePlayMgr::DelayTime(float time, std::function<void()> cb) {
    GetSequence().AppendInterval(time).AppendCallback(std::move(cb));
}

void BattlePlayMgr::PlaySound(const char* name) const {
    if (!IsInstantPlay()) AudioMgr::PlaySound(name);
}

// Handles entries until one does not belong to the group, and leaves nextAction on that one. All
// delays scheduled here count from the same moment, so the entries of a group overlap instead of
// queueing.
void BattlePlayMgr::PlayNextActions() {
    using enum BattleActionType;
    const auto& actions = log->GetAllActions();
    const BattleActionVo& first = actions[nextAction];
    nextActionsLeftTime = kQuietGroupTime;
    settleTime = kQuietSettleTime;
    // PlaySkill spaces the badges by the length of this list, so each group has to start counting
    // from nothing.
    for (BattleUnitView* view : battleSceneView->AllViews()) view->ReleasedSkills.clear();

    for (; nextAction < actions.size(); ++nextAction) {
        const Step step{&actions[nextAction], nextAction};
        // Swaps and links belong to the skill before them, and never end a group.
        if (step->actionType == SkillSwapCard) PlaySwap(step);
        // Skipped before the test of JoinsGroup, which would otherwise see a different type and
        // cut the group short.
        if (step->actionType == SkillSwapCard || step->actionType == SkillLinkTogother) continue;
        if (!JoinsGroup(*step.action, first)) break;

        // The mark goes at once, without a badge, an effect or the check of signs that follows
        // other entries.
        if (step->actionType == SkillAttack && step->skillId == kCritEndSkill) {
            ViewOf(step->target).RemoveBuffEffect(BuffType::CritRate);
            nextActionsLeftTime = kCritEndGroupTime;
            continue;
        }
        switch (step->actionType) {
            case NormalAttack: PlayNormalAttack(step); break;
            case SkillAttack: PlaySkill(step); break;
            case Treasure: PlayTreasure(step); break;
            case SkillAttackBack: PlayCounterattack(step); break;
            // Buff entries play nothing here. Their hit points and signs are shown by
            // CheckBuffState.
            default: break;
        }
        // Uses settleTime as this entry's handler left it: signs come at 0.3 seconds in a quiet
        // group, 1.3 after a skill that lands and 2.1 after normal attacks.
        DelayTime(settleTime + kSignsAfterSettling, [=, this] { CheckBuffState(step); });
    }
    // Queued last, so the listeners hear of the change after the signs due at the same moment.
    // Normal attacks rely on it, since LandBlow announces nothing itself.
    DelayTime(settleTime + kSignsAfterSettling, [this] { Emit(Event::HpUnitChanged); });
}

// A blow of the player's side shows at 0 and one of the enemy's at 1. Both land at 2, their signs
// follow at 2.1, and the next group may start at 3.
void BattlePlayMgr::PlayNormalAttack(Step step) {
    DelayTime(step->attackIsLeft ? 0 : kEnemyAttackTime, [=, this] { ShowBlow(step); });
    DelayTime(kAttackLandTime, [=, this] { LandBlow(step); });
    nextActionsLeftTime = kAttackGroupTime;
    settleTime = kAttackLandTime;
}

// Leaves settleTime alone, so the signs of the group do not wait for the counterattack. Its blow
// lands at 2.3 seconds, after the group's own HpUnitChanged, and therefore has to announce itself.
void BattlePlayMgr::PlayCounterattack(Step step) {
    DelayTime(kCounterTime, [=, this] { ShowBlow(step); });
    DelayTime(kCounterTime + kHitDelay, [=, this] {
        LandBlow(step);
        Emit(Event::HpUnitChanged);
    });
    nextActionsLeftTime = kCounterGroupTime;
}

// Only the picture of a blow; LandBlow brings the numbers. The delays inside count from the moment
// this is called, not from the start of the group.
void BattlePlayMgr::ShowBlow(Step step) {
    BattleUnitView& attacker = ViewOf(step->actor);
    BattleUnitView& target = ViewOf(step->target);
    attacker.PlayAttack();
    PlaySound(SoundDefine::NormalAttack);
    // A card without a bullet sprite fights hand to hand and leaps at its target.
    if (const Sprite* bullet = step->actor->GetCard()->GetBulletSprite()) {
        DelayTime(kShotDelay, [this, bullet, &attacker, &target] {
            battleSceneView->FireBullet(bullet, attacker.GetFireBulltPos(), target.GetFireHitPos(),
                                        kShotFlightTime);
        });
    } else {
        attacker.LeapAt(target);
    }
    DelayTime(kHitDelay, [this, &target] {
        target.PlayHit();
        PlaySound(SoundDefine::NormalHit);
    });
}

void BattlePlayMgr::LandBlow(Step step) {
    BattleUnitView& target = ViewOf(step->target);
    UpdateTargetHp(step);
    if (step->isDodge) {
        target.ShowDodgeTip();
        // A riposte has no entry of its own.
        UpdateActorHp(step);
    }
    if (step->isCrit) target.ShowCritTip();
    if (step->damage > 0) target.ShowBlowDamage(step->damage);
}

// Shows the badge, then the effect, then the change of hit points. The skill is held by a shared
// pointer, because the callbacks run long after this method has returned.
void BattlePlayMgr::PlaySkill(Step step) {
    const auto skill = std::make_shared<CardSkill>(step->skillId, 0);
    BattleUnitView& caster = ViewOf(step->actor);
    // A skill gets one badge, however many it reaches.
    std::vector<int>& released = caster.ReleasedSkills;
    const bool isFirst = std::ranges::find(released, step->skillId) == released.end();
    if (isFirst) released.push_back(step->skillId);

    // The first skill of a caster shows at 0, the third different one at 0.6 seconds. A repeat
    // adds nothing to the list, so its delay is never shorter than that of the badge it joins, and
    // it hands its effect to that badge.
    DelayTime(kSkillSpacing * static_cast<float>(released.size() - 1), [=, this, &caster] {
        // Such a skill is paid for with the caster's own hit points, which drop as the badge
        // appears.
        const bool costsHp = skill->GetTriggerType() == SkillTriggerType::OneDeathAndHpAbove;
        if (costsHp) UpdateActorHp(step);
        const auto showEffect = [=, this] { ShowSkillEffect(step, *skill); };
        if (!isFirst) return caster.AddShowReleaseFinish(showEffect);
        PlaySound(SoundDefine::SkillRelease);
        caster.ShowReleaseSkill(*skill, showEffect);
    });

    if (step->skillType != SkillType::BattleShield && step->damage != 0) {
        LandSkillLater(step);
    } else {
        DelayTime(kMaxHpChangeTime, [=, this] {
            // Compared when the callback runs, not when it is scheduled, so a maximum that is
            // already right brings neither an update nor an event.
            if (step->target->GetMaxHp() == step->maxHp) return;
            UpdateTargetHp(step);
            Emit(Event::HpUnitChanged);
        });
    }
    nextActionsLeftTime = kSkillGroupTime;
}

void BattlePlayMgr::PlayTreasure(Step step) {
    const auto* treasure = IsLandTreasureCfgMgr::Instance().GetDataByID(step->skillId);
    // An unknown treasure shows nothing, and leaves the times of the group as they were.
    if (!treasure) return;
    ShowSkillEffect(step, treasure->hitEffectRes, treasure->hitEffectAnimation);
    const bool movesHp =
        step->skillType == SkillType::BattleDamage || step->skillType == SkillType::BattleHeal;
    if (movesHp && step->damage != 0) LandSkillLater(step);
    nextActionsLeftTime = kSkillGroupTime;
}

// Also moves settleTime, so that the signs of this entry wait for its landing.
void BattlePlayMgr::LandSkillLater(Step step) {
    DelayTime(kSkillLandTime, [=, this] {
        UpdateTargetHp(step);
        Emit(Event::HpUnitChanged);
    });
    settleTime = kSkillLandTime;
}

void BattlePlayMgr::PlaySwap(Step step) {
    DelayTime(kSwapTime, [=, this] {
        const auto [first, second] = step->swappedSlots;
        // The side that swaps is the one opposite the actor: when the left side attacks, two cards
        // on the right change places.
        battleSceneView->OnCardSwap(!step->attackIsLeft, first, second);
    });
}

// The resource and clip names are copied into the callback, because the skill may be gone when a
// delayed effect is shown.
void BattlePlayMgr::ShowSkillEffect(Step step, const CardSkill& skill) {
    const auto show = [=, this, res = skill.GetHitEffectRes(),
                       clip = skill.GetHitEffectAnimationName()] {
        ShowSkillEffect(step, res, clip);
    };
    if (skill.GetId() == kFollowUpSkill) {
        double& lastShown = ViewOf(step->target).last461ShowTime;
        // Kept for each target and measured by Time::Now, not by the playback's clock. If one
        // effect shows at 10.0 and the next is due at 10.05, the second waits for 0.7 seconds of
        // playback, and lastShown stays at 10.0.
        if (Time::Now() - lastShown < kSameMoment) return DelayTime(kFollowUpDelay, show);
        lastShown = Time::Now();
    }
    show();
}

// The skill type decides first. The resource names below count only for types that the switch
// leaves over, and a name not listed there is played as an ordinary skeleton effect.
void BattlePlayMgr::ShowSkillEffect(Step step, const std::string& resPath,
                                    const std::string& animationName) {
    BattleUnitView& target = ViewOf(step->target);
    switch (step->skillType) {
        case SkillType::BattleDamage:
            return target.ShowDamageEffect(step->damage, resPath, animationName);
        case SkillType::BattleHeal:
        case SkillType::BattleHealPowerHp:
            return target.ShowHealEffect(step->damage, resPath, animationName);
        case SkillType::BattleAttakcUp:
        case SkillType::BattleRevive:
        case SkillType::BattleBuff: return target.ShowSkeletonEffect(resPath, animationName);
        default: break;
    }
    if (resPath == "skill_powerdown") return target.ShowPowerDown();
    if (resPath == "skill_damagedown") return target.ShowDamageDown();
    if (resPath == "skill_charm") return target.ShowSkillCharm();
    if (resPath == "skill_dispel_buff") return target.ShowDispelBuff();
    if (resPath == "skill_shield") return target.ShowShield(step->damage);
    target.ShowSkeletonEffect(resPath, animationName);
}

// Brings the signs on the target in line with the state that the entry records, whatever was shown
// before.
void BattlePlayMgr::CheckBuffState(Step step) {
    BattleUnitView& target = ViewOf(step->target);
    if (step->actionType == BattleActionType::Buff) UpdateTargetHp(step);

    if (step->shield > 0) {
        target.ShowBuffShield();
    } else {
        target.TryRemoveBuffShield();
    }
    if (step->hpShield <= 0) {
        target.TryRemoveBuffHpShield();
    } else if (target.ShowBuffHpShield()) {
        // The legacy has passed on, and only its latest heir is marked.
        for (BattleUnitView* ally : battleSceneView->ViewsOf(step->targetIsLeft)) {
            if (ally != &target) ally->HideBuffHpShield();
        }
    }
    if (step->skillId == kDispelSkill) target.ShowClearBuff();
    for (BuffType type : step->addedBuff) target.ShowBuffEffect(type);
    // Removal comes second, so a type found in both lists ends up without its mark.
    for (BuffType type : step->removedBuff) target.RemoveBuffEffect(type);
}

void BattlePlayMgr::UpdateTargetHp(Step step) {
    UpdateHp(*step->target, step->hp, step->maxHp, step.index);
}

void BattlePlayMgr::UpdateActorHp(Step step) {
    UpdateHp(*step->actor, step->attackHp, step->attackMaxHp, step.index);
}

/// The entries of a group do not land in their order (a counterattack lands after later skills),
/// so older news never replaces newer.
void BattlePlayMgr::UpdateHp(BattleUnit& unit, double hp, double maxHp, size_t index) {
    // A unit not seen before starts at 0, which lets any entry through. After entry 7 has been
    // shown, entry 5 is dropped, but 7 itself may update again, as one entry can report more than
    // once.
    size_t& shown = shownEntries[&unit];
    if (index < shown) return;
    shown = index;
    unit.UpdateHp(hp, maxHp);
}

BattleUnitView& BattlePlayMgr::ViewOf(const BattleUnit* unit) const {
    return battleSceneView->ViewOf(*unit);
}
