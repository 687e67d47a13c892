/*
 * Plays the passing effects of a fight and the bars of hit points. TakeIdleChild hands out pooled
 * nodes, and an effect returns to its pool simply by hiding itself when its animation ends.
 * Bullets and badges run on the sequences of BattlePlayMgr and so follow the battle speed, while
 * tips and bars use ordinary tweens.
 */
#include "battle/scene/battle_effects.h"

#include "battle/playback/battle_play_mgr.h"
#include "cards/skill/card_skill.h"
#include "engine/animation/skeleton.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(Bullet);
REGISTER_COMPONENT(BattleTip);
REGISTER_COMPONENT(ReleaseSkillEffect);
REGISTER_COMPONENT(SkeletonEffect);
REGISTER_COMPONENT(HpBar);

namespace {

constexpr float kTipRise = 20;
constexpr float kBadgeRise = 60;
constexpr float kRefillTime = 0.2f;
/// The share of its gap that a bar's trail closes in each frame.
constexpr float kTrailPace = 0.1f;

}  // namespace

// The pool needs at least one child, which serves as the pattern for copies. With a limit of 3 and
// three children showing, the front one is taken over in the middle of its animation.
Node& TakeIdleChild(Node& pool, int limit) {
    const std::vector<Node*> children = pool.Children();
    const auto idle = std::ranges::find(children, false, &Node::IsActiveSelf);
    Node* taken = idle != children.end() ? *idle : children.front();
    if (idle == children.end() && pool.ChildCount() < limit) taken = Layout::Clone(*taken);
    taken->SetActive(true);
    // Besides drawing it on top, this keeps the children in the order they were taken, so that the
    // front one is the oldest.
    taken->SetAsLastSibling();
    return *taken;
}

void HideChildren(Node& pool) {
    for (Node* child : pool.Children()) child->SetActive(false);
}

void Bullet::SetBulletSpite(const Sprite* sp) {
    bulletSp->SetSprite(sp);
}

void Bullet::Fly(Vec2 from, Vec2 to, float time) {
    GetNode()->SetWorldPosition(from);
    GetNode()->SetRotation((to - from).Angle());
    Game::battlePlayMgr->GetSequence()
        .Append(Tweens::MoveWorld(GetNode(), to, time))
        .AppendCallback([this] { SetActive(false); });
}

void BattleTip::Show(const std::string& tip, Color color, Color outline) {
    damageText->SetText(tip);
    damageText->SetColor(color);
    damageText->SetOutlineColor(outline);
    Show();
}

void BattleTip::Show() {
    SetActive(true);
    Node* words = damageText->GetNode();
    words->SetAlpha(0);
    words->SetScale(1.7f);
    words->SetLocalPosition({});
    // A tip taken over from a full pool may still be rising, and the end of that old sequence
    // would hide the new text.
    rise.Kill();
    rise = Tweens::NewSequence(this)
               .AppendInterval(0.3f)
               .Append(Tweens::Fade(words, 1, 0.1f))
               .Join(Tweens::Scale(words, 1.0f, 0.1f))
               .Append(Tweens::MoveY(words, kTipRise, 0.5f))
               .AppendInterval(0.1f)
               .Append(Tweens::Fade(words, 0, 0.1f))
               .AppendCallback([this] { SetActive(false); });
}

void ReleaseSkillEffect::Show(const CardSkill& skill, std::function<void()> showEffect) {
    OnShowEffect = {std::move(showEffect)};
    skillFrame->SetSprite(fmt::format("Cards/skill_frame{}", int(skill.GetSkillBigType())));
    skillFrame->SetEnabled(!skill.IsEquip());
    if (const Sprite* icon = skill.GetIconSprite()) skillIcon->SetSprite(icon);
    PlayAnimation();
}

// Must come before the badge has faded, since the waiting effects are run and dropped at that
// moment.
void ReleaseSkillEffect::AddShowEffect(std::function<void()> showEffect) {
    OnShowEffect.push_back(std::move(showEffect));
}

void ReleaseSkillEffect::PlayAnimation() {
    rootTf->SetLocalPosition({});
    rootTf->SetAlpha(1);
    rootTf->SetScale(0);
    // The steps add up to 1.2 seconds, the same as kSkillLandTime in the playback, so the effect
    // of a first badge appears as its damage lands.
    Game::battlePlayMgr->GetSequence()
        .Append(Tweens::MoveY(rootTf, kBadgeRise, 0.2f))
        .Join(Tweens::Scale(rootTf, 1.0f, 0.1f))
        .AppendInterval(0.8f)
        .Append(Tweens::Fade(rootTf.Get(), 0, 0.2f))
        .AppendCallback([this] {
            SetActive(false);
            // The list is emptied before the calls, so an effect that adds another does not
            // disturb the loop.
            for (const auto& showEffect : std::exchange(OnShowEffect, {})) showEffect();
        });
}

void SkeletonEffect::Show(const std::string& resPath, const std::string& animationName) {
    skeletonAnimation->SetData(ResMgr::GetBattleSkeletonEffectData(resPath));
    if (skeletonAnimation->HasClip(animationName)) {
        skeletonAnimation->Play(animationName, [this] { SetActive(false); });
        return;
    }
    Log::Warn("A battle effect is missing: resPath=>{} animationName=>{}", resPath, animationName);
    // With no clip there is no end of a clip to hide the node, so it is hidden here and can be
    // taken again.
    SetActive(false);
}

void HpBar::SetShare(float share) {
    refill.Kill();
    if (share <= hpProgressImg->FillAmount() || hpProgressAnimImg->FillAmount() == 1) {
        hpProgressImg->SetFillAmount(share);
        return;
    }
    hpProgressAnimImg->SetFillAmount(share);
    refill = Tweens::Fill(hpProgressImg, share, kRefillTime);
}

void HpBar::Reset(float share) {
    refill.Kill();
    hpProgressImg->SetFillAmount(share);
    hpProgressAnimImg->SetFillAmount(share);
}

void HpBar::LateUpdate() {
    // During a refill the trail is ahead of the bar on purpose, and following would pull it back.
    if (refill.IsActive()) return;
    hpProgressAnimImg->SetFillAmount(
        Lerp(hpProgressAnimImg->FillAmount(), hpProgressImg->FillAmount(), kTrailPace));
}
