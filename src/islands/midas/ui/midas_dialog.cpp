/*
 * Draws the state of the doubling and sells more of it for an advert. While the page is open, each
 * tick of the countdown redraws the time, the bar and the texts, whereas the tips and the advert
 * button have their own refreshes. A watched advert first extends the countdown and then redraws
 * the page, with isActioning keeping the bar free for its animation.
 */
#include "islands/midas/ui/midas_dialog.h"

#include "cards/combination/card_combination_mgr.h"
#include "islands/boost/boost_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "islands/ui/event_sprite.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ad_mgr.h"
#include "ui/effects/looping.h"
#include "ui/home/home_func_entry_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(MidasDialog);

namespace {

constexpr int kHoursPerAdvert = MidasMgr::duration / 3600;

}  // namespace

void MidasDialog::Active() {
    UIPage::Active();
    // Dropping the old subscriptions first keeps a page that is activated twice from redrawing
    // twice a tick.
    events.Clear();
    events.On(Game::midasMgr->GetMidas(), Midas::Event::LeftTimeChange, this,
              &MidasDialog::ShowCountDown);
    textTitle->SetText(
        Localization::Get(Game::IsEventStage() ? "common_produce_boost" : "function_videox2"));
    iconImg->SetOverrideSprite(EventSprite(&EventBase::GetVideoX2IconSprite));
    coinImg->SetOverrideSprite(EventSprite(&EventBase::GetCoinIconSprite));
}

void MidasDialog::Refresh() {
    isActioning = false;
    ShowCountDown();
    ShowTips();
    ShowAdvertButton();
}

void MidasDialog::Hide() {
    events.Clear();
    UIPage::Hide();
    HomeFuncEntryMgr::PlayEntryEffect(PageName());
}

void MidasDialog::ShowCountDown() {
    const Midas& midas = Game::midasMgr->GetMidas();
    const bool isRunning = midas.IsRunning();
    addSpeedGo->SetActive(isRunning);
    textTime->SetActive(isRunning);
    if (isRunning) textTime->SetText(Tools::FormatTime(midas.LeftTime()));
    // A tick that lands during the half-second fill would otherwise make the bar jump to its end
    // value.
    if (!isActioning) imgProgress->SetFillAmount(midas.ShareOfLimit());
    textDesc->SetText(Localization::Format(isRunning ? "MidasDialog_desc2" : "MidasDialog_desc1",
                                           Game::midasMgr->GetShowIncomeMultiple()));
    adBtn->SetLabel(Localization::Format(isRunning ? "MidasDialog_desc3" : "MidasDialog_desc4",
                                         kHoursPerAdvert));
}

/// A multiple above two can be tapped for its explanation.
void MidasDialog::ShowTips() {
    const float boost = Game::cardCombinationMgr->GetAdVideoBoost();
    objTips->SetActive(false);
    // Both conditions matter: the card boost may exist while no doubling runs, and then there is
    // no raised multiple to explain.
    descBtn->SetInteractable(boost > 1 && Game::midasMgr->GetIncomeMultiple() > 1);
    textTipValue->SetText(std::to_string(MidasMgr::defualtIncomeMultiple));
    // A boost of 1.5 is written as 50%, the part that the cards add to the plain doubling.
    textTipPer->SetText(Tools::ToDisplayUnit((boost - 1) * 100) + "%");
}

void MidasDialog::ShowAdvertButton() {
    const bool hasRoom = Game::midasMgr->GetMidas().HasRoomForAdvert();
    adBtn->SetInteractableWithGray(hasRoom);
    // The pulse asks for more than the button does: it stays still for a VIP or while no advert is
    // loaded, though the button can still be pressed.
    adPulse->SetPlaying(hasRoom && !Game::user->IsVip() && AdMgr::IsRadLoaded());
}

void MidasDialog::OnDescClicked() {
    objTips->SetActive(!objTips->IsActiveSelf());
}

void MidasDialog::OnVideoClicked() {
    AdMgr::ShowVideoAd(this, Game::IsEventStage() ? "midas_event" : "midas", [this] {
        // The time is granted with the advert's reward, which is saved with it, and shown at once.
        isActioning = true;
        Midas& midas = Game::midasMgr->GetMidas();
        midas.AddLeftTime();
        if (Game::IsEventStage()) Game::eventMgr->GetCurEvent()->boostMgr->OnMidasAddTwoHours();
        // Extending a countdown that already runs emits nothing, so the page has to redraw itself
        // here.
        ShowWatchedTime();
    });
}

void MidasDialog::ShowWatchedTime() {
    const Midas& midas = Game::midasMgr->GetMidas();
    ShowCountDown();
    ShowTips();
    ShowAdvertButton();
    // The bar still shows the share from before the advert, and the fill starts from there.
    Tweens::Fill(imgProgress, midas.ShareOfLimit(), 0.5f).OnComplete([this] {
        isActioning = false;
    });
}
