/*
 * Presents the earnings of an absence and offers a multiple of them once. Refresh records the
 * earnings in the buildings, draws the sums and the time, and offers both ways to buy. Either
 * purchase pays through the manager first and only then reaches ShowMultiple, which swaps the
 * offers for the claim button and rolls the numbers up. The casino page overrides the two virtual
 * steps to treat its second sum the same way.
 */
#include "islands/offline/ui/offline_reward_dialog.h"

#include "base/numbers.h"
#include "cards/cards_mgr.h"
#include "islands/building/building_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/offline/offline_reward_mgr.h"
#include "islands/ui/event_sprite.h"
#include "rewards/prop_type.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ad_mgr.h"
#include "ui/effects/rolling_numbers.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

REGISTER_COMPONENT(OfflineRewardDialog);
REGISTER_COMPONENT(OfflineRewardMultipleDialog);

void OfflineRewardDialog::Earnings::Show(const BigDouble& earned) {
    amount = earned;
    // A roll left over from an earlier opening would go on writing its own numbers over the new
    // sum.
    scrollNumber->Stop();
    text->SetText(Tools::ToDisplayUnit(amount));
}

void OfflineRewardDialog::Earnings::Multiply(int multiple) {
    // With 100 earned and a multiple of 3, the text runs from 100 to 300 in half a second. The
    // stored amount stays at 100.
    scrollNumber->ScollTo(amount, amount * multiple, 0.5f, [this](const BigDouble& shown) {
        text->SetText(Tools::ToDisplayUnit(shown));
    });
}

void OfflineRewardDialog::Refresh() {
    // The bonus is paid on recorded earnings, so the record has to be made before either offer can
    // be tapped.
    Game::buildingMgr->RecordBuldingsOfflineReward();
    ShowEarnings();
    ShowAbsence(Data<float>());
    textVideo->SetText(Localization::Format("btn_collectX", OfflineRewardMgr::VideoMultiple));
    textMultiple->SetText(Localization::Format("btn_collectX", OfflineRewardMgr::DiamondMultiple));
    textDiamond->Show(PropType::Diamond, OfflineRewardMgr::DiamondExpend);
    OfferBonus(true);
}

void OfflineRewardDialog::Hide() {
    UIPage::Hide();
    // The callback is copied before it runs, so it may replace or clear HideCallBack without
    // destroying the function being executed.
    if (const auto callBack = HideCallBack) callBack();
}

void OfflineRewardDialog::ShowEarnings() {
    // The sum is the one from the manager's last count; nothing is counted again here.
    coins.Show(Game::offlineRewardMgr->GetRewardCount());
    // The sum is in the coins of the island on screen: an event's or the new world's are not gold.
    coinImg->SetOverrideSprite(StageCoinSprite());
    iconImg->SetOverrideSprite(EventSprite(&EventBase::GetOfflineIconSprite));
    if (Game::IsEventStage()) {
        textDesc->SetText(Localization::Get("OfflineRewardDialog_event_desc1"));
        textCardCount->SetText(Localization::Get("OfflineRewardDialog_event_desc2"));
    } else {
        textDesc->SetText(Localization::Get("OfflineRewardDialog_des"));
        textCardCount->SetText(Localization::Get("CollectRumDialog_own_title") +
                               std::to_string(Game::cardsMgr()->GetOwnedCount()));
    }
}

/// The bar, its marker and its caption run up to the absence together.
void OfflineRewardDialog::ShowAbsence(float offlineTime) {
    const Island& island = *Game::islandMgr->GetIsland();
    // A limit of zero is raised to 1, because the bar divides by it.
    const auto limit = static_cast<float>(std::max<int64_t>(1, island.GetOfflineMaxTime()));
    // The absence and the most that is paid for are written in one form, "1d 2h/1d 2h": beside
    // "26.5h" the days and hours would have to be worked out to be compared.
    const auto showUpTo =
        [this, limit,
         most = Tools::FormatTimeDayMinuteSecDesc(island.GetOfflineMaxTime())](float seconds) {
            // An absence of 3600 seconds under a limit of 7200 fills half the bar and puts the
            // arrow at 0.5.
            imgProgress->SetFillAmount(seconds / limit);
            objArrow->SetAnchor({seconds / limit, 1});
            textOfflineTimeMax->SetText(
                fmt::format("{}/{}", Tools::FormatTimeDayMinuteSecDesc(ToLong(seconds)), most));
        };
    textOfflineTime->SetText(Tools::FormatTimeDayMinuteSecDesc(ToLong(offlineTime)));
    showUpTo(0);
    // The page may be opened again within the second that the run takes, and two runs would then
    // write to the same bar.
    Tweens::Kill(imgProgress);
    Tweens::Value(imgProgress, 0, offlineTime, 1, showUpTo);
}

void OfflineRewardDialog::OfferBonus(bool isOffered) {
    objVideo->SetActive(isOffered);
    objDiamond->SetActive(isOffered);
    objCliam->SetActive(!isOffered);
}

void OfflineRewardDialog::OnVideoClicked() {
    AdMgr::ShowVideoAd(this, "offline", [this] {
        // Payment comes before the display and does not depend on it, since ShowMultiple returns
        // early once the page has closed.
        Game::offlineRewardMgr->PayBonus(OfflineRewardMgr::VideoMultiple);
        ShowMultiple(OfflineRewardMgr::VideoMultiple);
    });
}

void OfflineRewardDialog::OnDiamondClicked() {
    // A refused purchase leaves both offers on the page.
    if (Game::offlineRewardMgr->BuyDiamondBonus()) ShowMultiple(OfflineRewardMgr::DiamondMultiple);
}

void OfflineRewardDialog::ShowMultiple(int multiple) {
    // An advert's reward may come in after the dialog has gone, with nothing left to show it.
    if (!isActived) return;
    OfferBonus(false);
    coins.Multiply(multiple);
}

void OfflineRewardMultipleDialog::ShowEarnings() {
    // The base class goes first because it fills the same two captions, which are then replaced
    // with the casino's own.
    OfflineRewardDialog::ShowEarnings();
    rum.Show(Game::offlineRewardMgr->GetSpecailRewardCount());
    iconImg1->SetOverrideSprite(EventSprite(&EventBase::GetOfflineRumIconSprite));
    textDesc->SetText(Localization::Get("OfflineRewardMultipleDialog_event_desc1"));
    textCardCount->SetText(Localization::Get("OfflineRewardMultipleDialog_event_desc2"));
}

void OfflineRewardMultipleDialog::ShowMultiple(int multiple) {
    OfflineRewardDialog::ShowMultiple(multiple);
    rum.Multiply(multiple);
}
