/*
 * Lights the stars of one tier at a time. Show sets each place and its star and answers the number
 * lit, from which the two-argument SetStarLevel picks the gap. ShowLastAddStarEffect reads the
 * same nodes, so it comes after.
 */
#include "cards/ui/star_level_item.h"

#include "engine/animation/tween.h"
#include "engine/draw/image.h"
#include "engine/layout/layout_box.h"

REGISTER_COMPONENT(StarLevelItem);

namespace {

constexpr int kLastTier = 5;
/// A full tier of five stars closes up, so that it reads as one mark; fewer stand apart.
constexpr int kFullTier = 5;
constexpr float kFullTierGap = -12;
constexpr float kGap = 2;

}  // namespace

void StarLevelItem::SetStarLevel(int level) {
    Show(level, level);
}

void StarLevelItem::SetStarLevel(int level, int maxLevel) {
    const int lit = Show(level, maxLevel);
    if (auto* row = GetNode()->Get<LayoutBox>())
        row->gap.x = lit == kFullTier ? kFullTierGap : kGap;
}

int StarLevelItem::Show(int level, int maxLevel) {
    const int places = GetNode()->ChildCount();
    if (places < 1) return 0;
    int lit = 0;
    // Level 7 with five places is tier 1 with two stars lit, and level 5 still fills tier 0. Level
    // 0 also gives tier 0, as -1 / 5 truncates to 0, with none lit.
    const int tier = (level - 1) / places;
    const std::string picture = fmt::format("Cards/star{}", std::clamp(tier, 0, kLastTier));
    for (int i = 0; i < places; ++i) {
        const int starHere = tier * places + i + 1;
        Node* place = GetNode()->Child(i);
        Node* star = place->Child(0);
        // At level 7 of 9, the places for 8 and 9 show empty and the tenth is hidden.
        place->SetActive(starHere <= std::max(level, maxLevel));
        star->SetActive(starHere <= level);
        star->Get<Image>()->SetSprite(picture);
        lit += place->IsActiveSelf() && star->IsActiveSelf();
    }
    return lit;
}

void StarLevelItem::ShowLastAddStarEffect() {
    Node* last = nullptr;
    for (Node* place : GetNode()->Children()) {
        if (place->Child(0)->IsActiveSelf()) last = place->Child(0);
    }
    if (!last) return;
    last->SetScale(0);
    Tweens::Scale(last, 1, 1).SetEase(Ease::OutBack);
}
