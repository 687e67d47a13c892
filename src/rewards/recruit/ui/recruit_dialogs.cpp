// The draw dialogs of the plain pools. A pool's card opens them by name.

#include "base/random.h"
#include "cards/ui/card_detail_dialog.h"
#include "cards/ui/card_show_item.h"
#include "rewards/recruit/ui/draw_controls.h"
#include "rewards/recruit/ui/recruit_base_dialog.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ad_mgr.h"
#include "ui/ui.h"

// Adds only a name to open the key dialog by. The normal and the premium pool both use it.
class RecruitNormalDialog : public RecruitKeyDialog {};
REGISTER_COMPONENT(RecruitNormalDialog);

/// One draw for rum, at a price that rises every time.
class RecruitRumDialog : public RecruitBaseDialog {
    void InitBtns() override {
        const RecruitInfo order = recruit->SingleOrder();
        btnOpen1Go->Offer(1, order.propType, order.expendCount);
        rumBuy->SetInteractableWithGray(Game::user->IsRumEnough(order.expendCount));
    }

    HANDLER(OnRumClicked);

    Bound<DrawButton> btnOpen1Go{this, "btnOpen1"};
    // The same node as `btnOpen1Go`: that binding writes the offer, this one greys the button when
    // rum is short.
    Bound<ScaleButton> rumBuy{this, "btnOpen1"};
};
REGISTER_COMPONENT(RecruitRumDialog);

void RecruitRumDialog::OnRumClicked() {
    // Asks for the price anew instead of keeping the one on the button, and checks the rum again,
    // which may have changed since the button was drawn.
    const RecruitInfo order = recruit->SingleOrder();
    if (!Game::user->IsRumEnough(order.expendCount)) return;
    Close();
    recruit->DoRecruit(order);
}

/// The day's free draws. An advert ends the wait between two, and a VIP takes them all at once.
class RecruitFreeDialog : public RecruitBaseDialog {
    void InitBtns() override {
        // Both events end in `RefreshStatus`, which works out the whole state afresh, so their
        // order does not matter.
        for (EventKey event : {Recruit::Event::ResetTime, Recruit::Event::RefreshCountDown}) {
            events.On(*recruit, event, this, &RecruitFreeDialog::RefreshStatus);
        }
        RefreshStatus();
    }
    void InitContent() override { textDesc->SetText(Localization::Get("RecruitFreeDialog_desc")); }
    void RefreshStatus();
    void Draw(int count);

    HANDLER(OnFreeClicked);
    HANDLER(OnAllClicked);
    HANDLER(OnVideoClicked);

    Bound<Node> objFree{this, "objFree"};
    Bound<Node> objVideo{this, "objVideo"};
    Bound<Node> btnAll{this, "btnAll"};
    Bound<Text> textOpenCount{this, "btnAll"};
    Bound<Node> waitGo{this, "waitGo"};
    Bound<Text> textCountDown{this, "textCountDown"};
};
REGISTER_COMPONENT(RecruitFreeDialog);

// Shows one of three states. With 3 draws left and 120 on the clock, the advert and the wait
// appear; with 3 left and no wait, the free button does, and for a VIP the one for all draws too.
// With none left, all of these are hidden.
void RecruitFreeDialog::RefreshStatus() {
    const int left = recruit->GetFreeNum();
    const int64_t wait = recruit->GetFreeCountDown();
    const bool isWaiting = left > 0 && wait > 0;
    const bool isDue = left > 0 && !isWaiting;
    objVideo->SetActive(isWaiting);
    waitGo->SetActive(isWaiting);
    objFree->SetActive(isDue);
    btnAll->SetActive(isDue && Game::user->IsVip());
    textOpenCount->SetText(DrawButton::Caption(left));
    textCountDown->SetText(Tools::FormatTime(std::max<int64_t>(wait, 0)));
    textDesc1->SetText(Localization::Format("RecruitFreeDialog_left", left));
}

void RecruitFreeDialog::OnFreeClicked() {
    Draw(1);
}

void RecruitFreeDialog::OnAllClicked() {
    Draw(recruit->GetFreeNum());
}

void RecruitFreeDialog::Draw(int count) {
    Close();
    recruit->DrawForFree(count);
}

void RecruitFreeDialog::OnVideoClicked() {
    // The callback holds the pool itself, not the dialog, so the pool lives on even if the dialog
    // closes during the advert. It makes no draw; it just puts the last draw time back to 0.
    AdMgr::ShowVideoAd(this, "recruitFree", [pool = recruit] { pool->SetLastRecruitTime(0); });
}

/// The featured pool: its captains stand in a row until its time runs out.
class RecruitStipulateDialog : public RecruitKeyDialog {
    void InitContent() override;
    void EventRefreshCountDown();
    void ShowFeatured(Node& place, int cardId, int index);

    Bound<Text> textEndTime{this, "textEndTime"};
    Bound<Node> imgIcons{this, "featured"};
};
REGISTER_COMPONENT(RecruitStipulateDialog);

void RecruitStipulateDialog::InitContent() {
    textDesc->SetText(Localization::Get("RecruitStipulateDialog_desc"));
    ShowPityHint("RecruitTypeDesc6");
    // Stops the slides of an earlier refresh, which would otherwise go on moving faces that are
    // being placed anew.
    Tweens::Kill(this);
    Layout::Fill<Node>(*imgIcons, recruit->StipulateRecruitCards(),
                       std::bind_front(&RecruitStipulateDialog::ShowFeatured, this));
    events.On(*recruit, Recruit::Event::RefreshCountDown, this,
              &RecruitStipulateDialog::EventRefreshCountDown);
    EventRefreshCountDown();
}

void RecruitStipulateDialog::ShowFeatured(Node& place, int cardId, int index) {
    constexpr float kWingDistance = 400;
    CardShowItem* face = place.GetInChildren<CardShowItem>();
    face->Init(cardId,
               [cardId](CardShowItem&) { CardDetailDialog::ShowFullLevelCardDetailById(cardId); });
    face->SetNameCountVisible(true);
    // Neighbours start on opposite sides of the row: index 0 at -400, index 1 at 400, index 2 at
    // -400 again.
    face->GetNode()->SetLocalPosition({0, index % 2 == 0 ? -kWingDistance : kWingDistance});
    // After half a second each face slides to 0 in its own 0.1 to 0.3 s, so they do not land
    // together. The sequence belongs to the dialog, which lets `InitContent` stop them all with
    // one call.
    Tweens::NewSequence(this).AppendInterval(0.5f).Append(
        Tweens::MoveY(face->GetNode(), 0, Random::Cosmetic().Range(0.1f, 0.3f)));
}

void RecruitStipulateDialog::EventRefreshCountDown() {
    const int64_t left = recruit->GetRefreshCountDown();
    // A time of exactly 0 is still shown; only a negative one closes the dialog.
    if (left >= 0) return textEndTime->SetText(Tools::FormatTimeDayMinuteSecDesc(left));
    // The diamond question from `Buy` may stand on top. It goes first, so that nobody can agree to
    // a draw once the pool has ended.
    if (IsOpen("PromptDialog")) ClosePage("PromptDialog");
    Close();
}
