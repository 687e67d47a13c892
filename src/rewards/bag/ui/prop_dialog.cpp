/*
 * Opens a dialog on the prop passed as its data, closing at once when there is none, and presents
 * what using a prop yielded.
 */
#include "rewards/bag/ui/prop_dialog.h"

#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "ui/ui.h"

void PropDialog::Refresh() {
    events.Clear();
    bagProp = Data<std::shared_ptr<BagProp>>();
    if (!bagProp) return Close();
    titleText->SetText(bagProp->GetName());
    OnOpened();
}

void PropDialog::Hide() {
    events.Clear();
    UIPage::Hide();
}

bool PropDialog::Present(const PropUse::Outcome& outcome, Vec2 from) {
    if (!outcome.refusal.empty()) {
        TipMgr::Show(Localization::Get(outcome.refusal));
        return false;
    }
    // The callback holds its own copies of the gains and the place, so it does not depend on
    // `outcome`.
    RecruitShowAnimationPage::ShowNewCards(outcome.newCardIds, [gains = outcome.gains, from] {
        RewardFlyMgr::FlyRewards(gains, from);
    });
    return true;
}
