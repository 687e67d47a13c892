/*
 * Draws one slot of the field together with the unit that stands in it. InitUnit ties the view to
 * a unit and subscribes to its HpChanged event; from then on the bar, the fall and the return of a
 * fallen unit follow that event, while the other reactions are called from outside. Lasting signs
 * are fixed nodes looked up by name and switched on and off, whereas skill badges, rising numbers
 * and passing effects are taken from pools of child nodes. Whether dieSkeletonAnimation is shown
 * doubles as the record that the unit has fallen, and no sign can be put on while it is.
 */
#include "battle/scene/battle_unit_view.h"

#include "battle/fight/battle_unit.h"
#include "battle/playback/battle_play_mgr.h"
#include "battle/scene/battle_effects.h"
#include "cards/card.h"
#include "cards/skill/card_skill.h"
#include "engine/animation/skeleton.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BattleUnitView);

namespace {

// The body loops this clip between actions. PlayHit and ShowDamageEffect also compare the current
// clip with it to tell whether the body is free to flinch.
constexpr std::string_view kOnGuard = "zhandoudaiji";
constexpr std::string_view kEffectClip = "animation";

constexpr Color kDamageColor = Color::Hex(0xff1212);
constexpr Color kHealColor = Color::Hex(0x12ff19);
constexpr Color kShieldColor = Color::Hex(0xf8ec00);

constexpr float kFlashTime = 0.2f;
constexpr float kMuzzleHeight = 100;
/// How far from the target a leap ends.
constexpr float kSwordReach = 150;
/// Numbers that come together stand above each other.
constexpr float kTipSpacing = 46;
// With 0, 1, 2 or 3 numbers already rising, the next one starts at a height of 0, 46, 92 and again
// 0.
constexpr int kTipRows = 3;
/// Numbers and effects keep their pace, so a skipped fight would pile them up by the hundred.
constexpr int kMostAtOnce = 6;

/// The sign of a buff: a node of the layout, its entrance if it has one, and the clip it stays in.
struct BuffSign {
    BuffType type;
    std::string_view node;
    std::string_view entrance;
    std::string_view loop = kEffectClip;
};

// The node and clip names must match the layout and the skeletons letter for letter, odd spellings
// included. The `{}` in the Stun row leaves its entrance empty so that a loop can still be named;
// rows that name no loop fall back on kEffectClip.
constexpr BuffSign kBuffSigns[] = {
    {BuffType::DodgeAttackBack, "dodgeAttackBackAnimation"},
    {BuffType::Stun, "stunAniamtion", {}, "XuanYun"},
    {BuffType::CritRate, "buffCriteAniamtion"},
    {BuffType::CritValue, "buffCriteDamageAniamtion"},
    {BuffType::HitRate, "buffhitAnimation"},
    {BuffType::ImmunityClearUpEffect, "immunityClearUpAnimation"},
    {BuffType::LinkTogother, "linkArrowAnimation", "DiMian", "BingQiang"},
    {BuffType::BeSkillDamagedDown, "skillDamageDownAnimation", "HuDun", "HuDun2"},
};

// A buff without a row gives null, and ShowBuffEffect and RemoveBuffEffect then do nothing.
const BuffSign* SignOf(BuffType type) {
    const BuffSign* sign = std::ranges::find(kBuffSigns, type, &BuffSign::type);
    return sign == std::end(kBuffSigns) ? nullptr : sign;
}

bool IsShown(const Component& component) {
    return component.GetNode()->IsActiveSelf();
}

}  // namespace

void BattleUnitView::InitUnit(std::shared_ptr<BattleUnit> unit) {
    // The old unit is let go first, so that its later changes no longer reach a slot that now
    // holds someone else.
    unitEvents.Clear();
    battleUnit = std::move(unit);
    const bool isTaken = battleUnit != nullptr;
    ClearPassingEffects();
    HideAllEffect();
    touchArea->SetActive(isMine);
    // An empty slot of the player's still shows its base and the add mark, as a place to fill; an
    // empty slot opposite shows neither.
    diSp->SetActive(isMine || isTaken);
    addGo->SetActive(isMine && !isTaken);
    powerGroupGo->SetActive(isTaken);
    skeletonAnimation->SetActive(isTaken);
    // A unit that fell in an earlier fight leaves this shown, and ShowSign would refuse signs to
    // its successor.
    dieSkeletonAnimation->SetActive(false);
    hpBar->SetActive(false);
    // Everything below reads battleUnit, which is null for an empty slot.
    if (!isTaken) return;

    skeletonAnimation->SetData(
        ResMgr::GetBattleSkeletonData(battleUnit->GetCard()->GetBattleResPath()));
    skeletonAnimation->SetFlipX(!isMine);
    skeletonAnimation->Loop(kOnGuard);
    // So that a crew does not breathe in step.
    skeletonAnimation->SetTrackTime(Random::Cosmetic().Value());
    powerText->SetText(Tools::ToDisplayUnit(battleUnit->GetPower()));
    hpBar->Reset(battleUnit->GetHpPercent());
    ShowHp();
    unitEvents.On(*battleUnit, BattleUnit::Event::HpChanged, this, &BattleUnitView::OnHpChanged);
}

// Puts away what serves only the line-up. The bar appears for taken slots alone, since an empty
// one has no hit points to show.
void BattleUnitView::OnBattleStart() {
    for (Node* node : {diSp.Get(), addGo.Get(), touchArea.Get(), powerGroupGo.Get()}) {
        node->SetActive(false);
    }
    hpBar->SetActive(battleUnit != nullptr);
}

// Undoes at once what PlayHit and LeapAt leave to their delayed steps: the white material, the
// shifted body and its borrowed sorting order. A stopped playback may not get as far as those
// steps. Status signs are not touched here; HideAllEffect takes care of them.
void BattleUnitView::ClearPassingEffects() {
    for (Node* pool : {releaseSkillPool.Get(), battleTipsPool.Get(), skeletonEffectPool.Get()}) {
        HideChildren(*pool);
    }
    skeletonAnimation->SetMaterial(Material::Default);
    bodyTf->SetLocalPosition({});
    bodyTf->ClearSorting();
}

void BattleUnitView::OnHpChanged() {
    // The fight is worked out on these very units, and must not be given away meanwhile.
    if (!Game::battlePlayMgr->IsPlaying()) return;
    ShowHpNow();
    const bool isFallen = !battleUnit->IsAlive();
    // Comparing with what is on show makes SetFallen run only when the state turns. Further
    // changes at zero do not restart the death animation, and a unit brought back above zero gets
    // up again.
    if (isFallen != IsShown(*dieSkeletonAnimation)) SetFallen(isFallen);
}

// Skips the check for a running playback that OnHpChanged makes, and leaves falling and rising to
// it. The slot must hold a unit.
void BattleUnitView::ShowHpNow() {
    hpBar->SetShare(battleUnit->GetHpPercent());
    ShowHp();
}

void BattleUnitView::ShowHp() {
    hpText->SetText(Tools::ToDisplayUnit(battleUnit->GetHp()));
}

void BattleUnitView::SetFallen(bool isFallen) {
    dieSkeletonAnimation->SetActive(isFallen);
    skeletonAnimation->SetActive(!isFallen);
    hpBar->SetActive(!isFallen);
    // A unit that gets up makes its entrance anew, without the signs it wore before, because they
    // were hidden when it fell.
    if (!isFallen) return PlayEntrance();
    HideAllEffect();
    dieSkeletonAnimation->ClearTracks();
    dieSkeletonAnimation->Play(dieEffecAnimasionName);
}

void BattleUnitView::HideAllEffect() {
    HideChildren(*bodySigns);
    HideChildren(*statusSigns);
    dodgeTip->SetActive(false);
    critTip->SetActive(false);
}

void BattleUnitView::PlayOnce(std::string_view clip) {
    skeletonAnimation->PlayThenLoop(clip, kOnGuard);
}

void BattleUnitView::PlayEntrance() {
    PlayOnce("chuchang");
}

void BattleUnitView::PlayAttack() {
    PlayOnce("gongji");
}

// The cheer loops until another clip replaces it. Empty slots are passed over, so a whole side can
// be told to cheer.
void BattleUnitView::PlayCheer() {
    if (battleUnit) skeletonAnimation->Loop("shengli");
}

// Moves only bodyTf, as an offset from the slot, so the slot itself keeps its place. From x = -300
// to a target at 250 the way is 550 and the landing 400, which is x = 100, 150 short of the
// target. In the other direction the sign turns: -550 becomes -400, and the leap ends 150 to the
// right of its target. Both positions are local, so the sum holds only while the two parents line
// up.
void BattleUnitView::LeapAt(const BattleUnitView& target) {
    const Vec2 way = target.GetNode()->LocalPosition() - GetNode()->LocalPosition();
    const Vec2 landing = way - Vec2{isMine ? kSwordReach : -kSwordReach, 0};
    // The leaper takes the target's sorting order for the time it stands there, and the last step
    // of the sequence gives it back.
    bodyTf->SetSortingOrder(target.GetNode()->SortingOrder());
    // Two leaps at once would pull the same body in different directions.
    leap.Kill();
    // Going, standing and returning take 0.26 + 0.28 + 0.36 = 0.9 seconds. The second jump ends at
    // the zero offset, which is the slot.
    leap = Game::battlePlayMgr->GetSequence()
               .Append(Tweens::Jump(bodyTf, landing, 70, 1, 0.26f))
               .AppendInterval(0.28f)
               .Append(Tweens::Jump(bodyTf, {}, 110, 1, 0.36f))
               .AppendCallback([this] { bodyTf->ClearSorting(); });
}

void BattleUnitView::PlayHit() {
    FlashSign("hitSkeletonAnimation");
    // A random starting point keeps units that are hit together from flashing alike. It has to
    // follow FlashSign, which clears the tracks and starts the clip.
    hitSkeletonAnimation->SetTrackTime(Random::Cosmetic().Value() * kFlashTime);
    // Only a body on guard flinches, so a hit does not cut short an attack or a skill.
    if (skeletonAnimation->CurrentClip() == kOnGuard) PlayOnce("shouji");
    skeletonAnimation->SetMaterial(Material::White);
    Game::battlePlayMgr->DelayTime(kFlashTime,
                                   [this] { skeletonAnimation->SetMaterial(Material::Default); });
}

// Measured from the slot's node and not from bodyTf, so a body in mid-leap does not shift the
// point. Bullets leave and arrive at the same height.
Vec2 BattleUnitView::GetFireBulltPos() const {
    return GetNode()->LocalToWorld().Apply(Vec2{0, kMuzzleHeight});
}

Vec2 BattleUnitView::GetFireHitPos() const {
    return GetFireBulltPos();
}

// An empty clip name means that the skill has no pose of its own and passes silently; a name that
// the skeleton lacks is logged. The badge is shown in both cases, because `showEffect` depends on
// it.
void BattleUnitView::ShowReleaseSkill(const CardSkill& skill, std::function<void()> showEffect) {
    const std::string& clip = skill.GetRoleReleaseSkillAnimation();
    if (skeletonAnimation->HasClip(clip)) {
        PlayOnce(clip);
    } else if (!clip.empty()) {
        Log::Warn("技能释放动画没有找到 =>{}==技能id= {}==人物id= {}", clip, skill.GetId(),
                  battleUnit->GetCard()->GetId());
    }
    // The badge is remembered so that AddShowReleaseFinish can hang more effects on the same one.
    lastSkillReleaseEffect = &TakeIdle<ReleaseSkillEffect>(*releaseSkillPool);
    lastSkillReleaseEffect->Show(skill, std::move(showEffect));
}

// Callers must be ready for both orders: without a visible badge the effect runs before this
// returns, otherwise the badge keeps it for later.
void BattleUnitView::AddShowReleaseFinish(std::function<void()> showEffect) {
    // At high speed the badge may be gone already.
    if (!lastSkillReleaseEffect || !IsShown(*lastSkillReleaseEffect)) return showEffect();
    lastSkillReleaseEffect->AddShowEffect(std::move(showEffect));
}

void BattleUnitView::ShowSkeletonEffect(const std::string& resPath,
                                        const std::string& animationName) {
    if (resPath.empty()) return;
    TakeIdle<SkeletonEffect>(*skeletonEffectPool, kMostAtOnce).Show(resPath, animationName);
}

// An empty path drops the whole reaction, number and sound included. ShowHealEffect differs:
// without a path it still shows its number and plays its sound.
void BattleUnitView::ShowDamageEffect(double damage, const std::string& resPath,
                                      const std::string& clip) {
    if (resPath.empty()) return;
    ShowSkeletonEffect(resPath, clip);
    if (skeletonAnimation->CurrentClip() == kOnGuard) PlayOnce("shouji");
    ShowTip(RisingNumber('-', damage), kDamageColor);
    Game::battlePlayMgr->PlaySound(SoundDefine::Skill_Damage);
}

void BattleUnitView::ShowHealEffect(double damage, const std::string& resPath,
                                    const std::string& clip) {
    ShowSkeletonEffect(resPath, clip);
    // A heal of -12.3 turns into 12.3 and is rounded up to 13. A heal of 0 shows no number, though
    // the sound still plays.
    ShowTip(RisingNumber('+', std::ceil(-damage)), kHealColor);
    Game::battlePlayMgr->PlaySound(SoundDefine::Skill_Heal);
}

void BattleUnitView::ShowShield(double damage) {
    FlashSign("shieldSkeletonAnimation");
    ShowTip(RisingNumber('+', std::ceil(-damage)), kShieldColor);
}

void BattleUnitView::ShowBlowDamage(double damage) {
    ShowTip(RisingNumber('-', damage), Color::White());
}

std::string BattleUnitView::RisingNumber(char sign, double amount) {
    // `sign` is a char joined to a string, so it is put in front and not added as a number. Zero
    // and negative amounts give an empty text, which ShowTip drops.
    return amount > 0 ? sign + Tools::ToDisplayUnit(amount) : "";
}

void BattleUnitView::ShowDodgeTip() {
    dodgeTip->Show();
}

void BattleUnitView::ShowCritTip() {
    critTip->Show();
}

void BattleUnitView::ShowTip(const std::string& tip, Color color) {
    if (tip.empty()) return;
    // Counted before a tip is taken from the pool, so that the new one does not count itself.
    const auto rising = std::ranges::count_if(battleTipsPool->Children(), &Node::IsActiveSelf);
    BattleTip& fresh = TakeIdle<BattleTip>(*battleTipsPool, kMostAtOnce);
    fresh.GetNode()->SetLocalPosition({0, kTipSpacing * static_cast<float>(rising % kTipRows)});
    // Red is too dark for the usual outline.
    fresh.Show(tip, color, color == kDamageColor ? Color::White() : Theme::GetColor("ink"));
}

// The result is used without a check, so the name must belong to a node below this one that
// carries a Skeleton.
Skeleton& BattleUnitView::Sign(std::string_view name) const {
    return *GetNode()->Find(name)->Get<Skeleton>();
}

Skeleton* BattleUnitView::ShowSign(std::string_view name) {
    if (IsShown(*dieSkeletonAnimation)) return nullptr;
    Skeleton& sign = Sign(name);
    sign.SetActive(true);
    // HideBuffHpShield leaves its sign at alpha 0, so a sign that is shown again needs its full
    // alpha back.
    sign.SetAlpha(1);
    sign.ClearTracks();
    return &sign;
}

// Nothing switches the sign off when the clip ends. Even with `loop` false its node stays shown
// until something hides it, unlike with FlashSign.
void BattleUnitView::PlaySign(std::string_view name, std::string_view clip, bool loop) {
    if (Skeleton* sign = ShowSign(name)) sign->SetAnimation(0, clip, loop);
}

void BattleUnitView::FlashSign(std::string_view name) {
    if (Skeleton* sign = ShowSign(name))
        sign->Play(kEffectClip, [sign] { sign->SetActive(false); });
}

// Two parts: a passing effect from the pool and a sign that stays. On a fallen unit only the first
// can appear.
void BattleUnitView::ShowPowerDown() {
    ShowSkeletonEffect("skill_powerdown", "animation");
    PlaySign("powerDownSkeletonAnimation", kEffectClip, true);
}

void BattleUnitView::ShowDamageDown() {
    ShowSkeletonEffect("skill_damagedown", "animation");
    PlaySign("damageDownSkeletonAnimation", kEffectClip, false);
}

void BattleUnitView::ShowSkillCharm() {
    FlashSign("charmSkeletonAnimation");
    PlaySign("damageupAniamtion", kEffectClip, true);
}

void BattleUnitView::ShowDispelBuff() {
    PlaySign("dispelBuffSkeletonAnimation", "diaoxue", true);
}

void BattleUnitView::ShowClearBuff() {
    FlashSign("clearBuffAnimation");
}

// The bubble enters with "chufa", stays in "chixu" and leaves with "xiaoshi". A bubble that is up
// is left as it is, but one that is just leaving is started afresh.
void BattleUnitView::ShowBuffShield() {
    const Skeleton& bubble = Sign("buffShieldSkeletonAnimation");
    if (IsShown(bubble) && bubble.CurrentClip() != "xiaoshi") return;
    if (Skeleton* sign = ShowSign("buffShieldSkeletonAnimation"))
        sign->PlayThenLoop("chufa", "chixu");
}

void BattleUnitView::TryRemoveBuffShield() {
    Skeleton& bubble = Sign("buffShieldSkeletonAnimation");
    // A second call while the bubble is leaving must not start its exit over again.
    if (!IsShown(bubble) || bubble.CurrentClip() == "xiaoshi") return;
    bubble.Play("xiaoshi", [&bubble] { bubble.SetActive(false); });
}

bool BattleUnitView::ShowBuffHpShield() {
    // Goes by the active flag and not by alpha, so a sign that HideBuffHpShield has made invisible
    // still counts as old.
    if (IsShown(Sign("hpShieldAnimation"))) return false;
    PlaySign("hpShieldAnimation", kEffectClip, true);
    return true;
}

void BattleUnitView::HideBuffHpShield() {
    Sign("hpShieldAnimation").SetAlpha(0);
}

void BattleUnitView::TryRemoveBuffHpShield() {
    Sign("hpShieldAnimation").SetActive(false);
}

void BattleUnitView::ShowBuffEffect(BuffType type) {
    const BuffSign* buff = SignOf(type);
    // A sign already worn is left running, so a repeated buff does not replay its entrance.
    if (!buff || IsShown(Sign(buff->node))) return;
    // Stun has no entrance and loops "XuanYun" straight away, while LinkTogother plays "DiMian"
    // once and then stays in "BingQiang".
    if (buff->entrance.empty()) return PlaySign(buff->node, buff->loop, true);
    if (Skeleton* sign = ShowSign(buff->node)) sign->PlayThenLoop(buff->entrance, buff->loop);
}

void BattleUnitView::RemoveBuffEffect(BuffType type) {
    if (const BuffSign* buff = SignOf(type)) Sign(buff->node).SetActive(false);
}
