/*
 * Keeps a decorative fight going with no rules behind it. Start dresses both rows of places from
 * card ids and sets off a loop in the occupied enemy slots: MoveFight runs the enemy in, its tween
 * ends in Fell, and the end of the death clip leads back to MoveFight. Update scrolls the ground
 * separately, and the shared march speed keeps the two in step.
 */
#include "battle/ladder/ui/ladder_march.h"

#include "base/random.h"
#include "config/card_tables.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "shell/res_mgr.h"

REGISTER_COMPONENT(LadderMarch);

namespace {

/// Pixels a second. The enemies come as fast as the team marches, so they close at twice that.
constexpr float kMarchSpeed = 50;
// The fallen slide back at the speed of the ground, so they seem to lie on the beach.
constexpr float kFallenDrift = 100;
// Indexed by slot, so the rows may hold at most five places. Even with the random offsets a run is
// at least 300 pixels long, which keeps its duration positive.
constexpr float kStartX[] = {450, 350, 500, 300, 580};
constexpr float kEndX[] = {100, 0, 150, -50, 200};

Skeleton& Part(const Node& place, std::string_view name) {
    return *place.Find(name)->Get<Skeleton>();
}

/// Answers whether anybody stands there.
bool SetRoleRes(Node& place, const std::vector<int>& ids, size_t slot) {
    const CardCfg* card = slot < ids.size() && ids[slot] > 0
                              ? CardCfgMgr::Instance().GetDataByID(ids[slot])
                              : nullptr;
    // An enemy still running from an earlier Start would otherwise reach Fell in a slot that may
    // now be empty.
    Tweens::Kill(&place);
    place.SetActive(card != nullptr);
    if (!card) return false;
    Skeleton& role = Part(place, "role");
    role.SetData(ResMgr::GetBattleSkeletonData("pirate_" + card->res));
    role.Loop("zou");
    role.SetTrackTime(Random::Cosmetic().Range(0.0f, role.ClipDuration("zou")));
    return true;
}

}  // namespace

void LadderMarch::Start(const std::vector<int>& team, const std::vector<int>& enemies) {
    marched = 0;
    for (int slot = 0; slot < myRoles->ChildCount(); ++slot) {
        SetRoleRes(*myRoles->Child(slot), team, slot);
        if (SetRoleRes(*otherRoles->Child(slot), enemies, slot)) MoveFight(slot);
    }
}

void LadderMarch::Update() {
    const float width = bg1->Size().x;
    if (width <= 0) return;
    // With a width of 1000, 990 plus a step of 20 wraps to 10, so bg1 goes to -10 and bg2 to 988.
    marched = std::fmod(marched + kMarchSpeed * Time::Delta(), width);
    bg1->SetAnchoredPosition({-marched, 0});
    // A hair of overlap hides the seam.
    bg2->SetAnchoredPosition({width - marched - 2, 0});
}

void LadderMarch::MoveFight(int slot) {
    Node* enemy = otherRoles->Child(slot);
    Part(*enemy, "role").SetActive(true);
    Part(*enemy, "death").SetActive(false);
    const float start = kStartX[slot] + static_cast<float>(Random::Cosmetic().Range(0, 200));
    const float end = kEndX[slot] + static_cast<float>(Random::Cosmetic().Range(-50, 50));
    Tweens::Kill(enemy);
    enemy->SetLocalPosition({start, enemy->LocalPosition().y});
    enemy->SetAlpha(0);
    Tweens::Fade(enemy, 1, 0.3f);
    // From 450 to 100 is 350 pixels, which take 3.5 seconds at the closing speed of 100.
    Tweens::MoveX(enemy, end, (start - end) / (2 * kMarchSpeed))
        .SetEase(Ease::Linear)
        .OnComplete([this, slot] { Fell(slot); });
}

void LadderMarch::Fell(int slot) {
    if (const Node* hero = myRoles->Child(slot); hero->IsActiveSelf()) {
        Part(*hero, "role").PlayThenLoop("gongji", "zou");
    }
    Node* enemy = otherRoles->Child(slot);
    Part(*enemy, "role").SetActive(false);
    Skeleton& death = Part(*enemy, "death");
    death.SetActive(true);
    death.ClearTracks();
    // MoveFight kills what is left of the drift below, so the clip may end before the drift's two
    // seconds are over.
    death.Play("animation_1", [this, slot] { MoveFight(slot); });
    Tweens::MoveX(enemy, -kFallenDrift, kFallenDrift / kMarchSpeed)
        .SetRelative()
        .SetEase(Ease::Linear);
}
