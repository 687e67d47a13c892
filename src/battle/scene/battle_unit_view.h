#pragma once

#include <functional>
#include <memory>

#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "shell/model_base.h"

class BattleTip;
class BattleUnit;
class CardSkill;
class HpBar;
class ReleaseSkillEffect;
class Skeleton;
class Text;
enum class BuffType;

/// One place on the field: a captain with a power label before the fight, and with hit points,
/// status signs and rising numbers during it. It only reacts; the playback says when.
class BattleUnitView : public Component {
public:
    void Configure(LayoutAttributes& attributes) override { attributes.Read("isMine", isMine); }

    /// Null for an empty slot.
    void InitUnit(std::shared_ptr<BattleUnit> unit);
    const BattleUnit* GetUnit() const { return battleUnit.get(); }
    void SetDieEffectName(std::string name) { dieEffecAnimasionName = std::move(name); }
    /// From here on the slot cannot be edited.
    void OnBattleStart();
    /// Drops whatever a stopped playback has left half done.
    void ClearPassingEffects();

    void PlayEntrance();
    void PlayAttack();
    /// For those who have nothing to shoot: across to the target and back.
    void LeapAt(const BattleUnitView& target);
    void PlayHit();
    void PlayCheer();
    Vec2 GetFireBulltPos() const;
    Vec2 GetFireHitPos() const;

    /// `showEffect` runs as the badge fades.
    void ShowReleaseSkill(const CardSkill& skill, std::function<void()> showEffect);
    void AddShowReleaseFinish(std::function<void()> showEffect);

    // Heals and shields come as negative damage.
    void ShowSkeletonEffect(const std::string& resPath, const std::string& animationName);
    void ShowDamageEffect(double damage, const std::string& resPath, const std::string& clip);
    void ShowHealEffect(double damage, const std::string& resPath, const std::string& clip);
    /// The unit's hit points as they are now, for what changes them once the fight has been shown.
    void ShowHpNow();
    void ShowShield(double damage);
    void ShowBlowDamage(double damage);
    void ShowDodgeTip();
    void ShowCritTip();
    /// The number that rises from a unit: `sign` and the amount lost or gained. Empty when nothing
    /// was: a blow that a shield or a dodge took away shows no "-0", which would read as a hit.
    static std::string RisingNumber(char sign, double amount);

    // Curses, whose signs stay until the unit falls.
    void ShowPowerDown();
    void ShowDamageDown();
    void ShowSkillCharm();
    void ShowDispelBuff();
    void ShowClearBuff();

    void ShowBuffShield();
    void TryRemoveBuffShield();
    /// Answers whether the sign is new.
    bool ShowBuffHpShield();
    /// Out of sight, but still counted as shown.
    void HideBuffHpShield();
    void TryRemoveBuffHpShield();
    /// Not every buff has a sign.
    void ShowBuffEffect(BuffType type);
    void RemoveBuffEffect(BuffType type);

    /// The skills whose badge has been shown in the current group of actions.
    std::vector<int> ReleasedSkills;
    double last461ShowTime = 0;

private:
    void OnHpChanged();
    void ShowHp();
    void SetFallen(bool isFallen);
    void HideAllEffect();
    void PlayOnce(std::string_view clip);
    void ShowTip(const std::string& tip, Color color);
    Skeleton& Sign(std::string_view name) const;
    /// Null for the fallen, who wear no signs.
    Skeleton* ShowSign(std::string_view name);
    void PlaySign(std::string_view name, std::string_view clip, bool loop);
    void FlashSign(std::string_view name);

    Bound<Node> diSp{this, "diSp"};
    Bound<Node> addGo{this, "addGo"};
    Bound<Node> touchArea{this, "touchArea"};
    Bound<Node> powerGroupGo{this, "powerGroupGo"};
    Bound<Text> powerText{this, "powerText"};
    Bound<HpBar> hpBar{this, "hpGroupGo"};
    Bound<Text> hpText{this, "hpText"};
    Bound<Node> bodyTf{this, "bodyTf"};
    Bound<Skeleton> skeletonAnimation{this, "skeletonAnimation"};
    Bound<Skeleton> dieSkeletonAnimation{this, "dieSkeletonAnimation"};
    Bound<Skeleton> hitSkeletonAnimation{this, "hitSkeletonAnimation"};
    Bound<Node> bodySigns{this, "bodySigns"};
    Bound<Node> statusSigns{this, "statusSigns"};
    Bound<Node> releaseSkillPool{this, "releaseSkillPool"};
    Bound<Node> battleTipsPool{this, "battleTipsPool"};
    Bound<Node> skeletonEffectPool{this, "skeletonEffectPool"};
    Bound<BattleTip> dodgeTip{this, "dodgeTip"};
    Bound<BattleTip> critTip{this, "critTip"};

    bool isMine = true;
    std::shared_ptr<BattleUnit> battleUnit;
    Subscriptions unitEvents;
    std::string dieEffecAnimasionName;
    ReleaseSkillEffect* lastSkillReleaseEffect = nullptr;
    Tween leap;
};
