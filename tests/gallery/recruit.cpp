/*
 * Shows the recruit pools, the chest opening, the introduction of a new captain and the shop's
 * milestones. Pool windows get the live recruit of their type, while chests and the finish page
 * get rewards made here, so no real draw is needed. The waits choose which moment of an animation
 * is seen.
 */
#include "drive/gallery.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/ui/open_box_page.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"

namespace {

constexpr int kFirstLegend = 101;

void OpenPool(const char* dialog, RecruitType type) {
    UIPage::ShowPage(dialog, Game::recruitMgr->GetRecruitByType(type));
}

/// Spare copies of captains whom the player knows, so that no welcome gets in the way.
RewardList KnownCards(int count) {
    RewardList cards;
    // At least one card must be owned, since the index wraps around by the list's size. With four
    // owned and ten wanted, the first two come up three times and the others twice.
    const auto& owned = Game::user->OwnedCardVos();
    for (int i = 0; i < count; ++i) {
        CardVo& card = *owned[i % owned.size()];
        // The card is a reference to the player's own record, so the copy is added there as well
        // as to the rewards.
        ++card.count;
        // The amount grows by one every ten rewards: of 27, the first ten carry 1, the next ten 2
        // and the last seven 3.
        cards.emplace_back(PropType::Card, 1 + i / 10, card.id);
    }
    return cards;
}

void OpenChestAndSkip(int cards) {
    OpenBoxPage::Reveal(RecruitType::Normal, KnownCards(cards));
    Player::Tap("skipBtn");
    Player::Wait(2);
}

}  // namespace

GALLERY_PAGE(RecruitFreeDialog) {
    OpenPool("RecruitFreeDialog", RecruitType::Free);
}
GALLERY_PAGE(RecruitNormalDialog) {
    OpenPool("RecruitNormalDialog", RecruitType::Normal);
}
GALLERY_PAGE(RecruitNormalDialog_Odds) {
    // The premium pool uses the same dialog as the normal one; the recruit passed in tells them
    // apart.
    OpenPool("RecruitNormalDialog", RecruitType::Premium);
    Player::Tap("oddsBtn");
}
GALLERY_PAGE(RecruitRumDialog) {
    OpenPool("RecruitRumDialog", RecruitType::Rum);
}
GALLERY_PAGE(RecruitSelectDialog) {
    OpenPool("RecruitSelectDialog", RecruitType::Nation);
}
GALLERY_PAGE(RecruitStipulateDialog) {
    OpenPool("RecruitStipulateDialog", RecruitType::Stipulate);
}
GALLERY_PAGE(RecruitFinishPage) {
    UIPage::ShowPage("RecruitFinishPage", KnownCards(10));
}

GALLERY_PAGE(OpenBoxPage) {
    // The chest is left to play here instead of being skipped, and is seen two and a half seconds
    // in.
    OpenBoxPage::Reveal(RecruitType::Premium, KnownCards(10));
    Player::Wait(2.5);
}
GALLERY_PAGE(OpenBoxPage_Overview) {
    OpenChestAndSkip(10);
}
GALLERY_PAGE(OpenBoxPage_ManyKeys) {
    OpenChestAndSkip(27);
}

GALLERY_PAGE(RecruitShowAnimationPage) {
    RecruitShowAnimationPage::ShowNewCard(kFirstLegend);
    Player::Wait(1);
}
GALLERY_PAGE(RecruitShowAnimationPage_Details) {
    RecruitShowAnimationPage::ShowNewCard(55);
    Player::Wait(2);
    Player::Tap("continueGo");
}
// One of the longest names of a captain, on its plate.
GALLERY_PAGE(RecruitShowAnimationPage_LongName) {
    RecruitShowAnimationPage::ShowNewCard(15);
    Player::Wait(2);
    Player::Tap("continueGo");
}
GALLERY_PAGE(OpenBoxPage_LongName) {
    // The reward is written out by hand because KnownCards picks its captains by their place in
    // the owned list, not by id.
    OpenBoxPage::Reveal(RecruitType::Normal, {RewardData(PropType::Card, 1, 15)});
    Player::Wait(2.5);
}

GALLERY_PAGE(ShopPage_Milestones) {
    RecruitAccum& milestones = Game::recruitAccumMgr->GetRecruitAccum();
    // The score is added before milestone 0 is collected, and both come before the shop opens, so
    // the page starts from the finished state.
    milestones.AddScore(12);
    milestones.Collect(0);
    Player::Tap("shopGo");
    Player::Wait(2);
}
