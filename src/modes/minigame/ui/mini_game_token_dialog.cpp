/*
 * Fills two reward lists from what the derived dialog reports and runs the purchase: a tap asks
 * the store, its callback grants the token, and the dialog, if it still stands, then hides its
 * button and refreshes.
 */
#include "modes/minigame/ui/mini_game_token_dialog.h"

#include "rewards/ui/reward_item.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/ui.h"

void MiniGameTokenDialog::Refresh() {
    RewardList passed;
    RewardList ahead;
    GetAdvRewards(passed, ahead);
    desc1Go->SetActive(!passed.empty());
    desc2Go->SetActive(!ahead.empty());
    listAdapter1->Fill<RewardItem>(passed);
    listAdapter2->Fill<RewardItem>(ahead);

    iapButton->SetActive(!IsTokenActive());
    iapButton->SetInteractableWithGray(false);
    iapButton->SetLabel(IAPMgr::DollarText(GetTokenPrice()));
    iapButton->SetInteractableWithGray(true);
}

void MiniGameTokenDialog::OnBuyClicked() {
    if (IsTokenActive()) return;
    // The grant is fetched now as a plain function pointer and the page is held by handle, so the
    // callback can give out the goods without a living dialog.
    IAPMgr::Purchase(GetTokenProduceId(), GetTokenPrice(),
                     [grant = GetTokenGrant(), page = Handle<UIPage>(this)](bool) {
                         grant();
                         if (auto* dialog = dynamic_cast<MiniGameTokenDialog*>(page.Get())) {
                             dialog->OnPaySuccess();
                         }
                     });
}

void MiniGameTokenDialog::OnPaySuccess() {
    iapButton->SetActive(false);
    if (isActive()) Refresh();
}
