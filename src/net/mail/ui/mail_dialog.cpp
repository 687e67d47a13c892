/*
 * Shows the mailbox and the opened letter, and turns taps into calls on the mail manager.
 * Activation fills the list and opens its first mail; from then on each mail update redraws rows
 * and letter from the shared mail objects. The opened mail is the one selection that both halves
 * read, and it is null while the dialog is hidden or the mailbox empty. A red point for unread or
 * collectable mail lives here too.
 */
#include "net/mail/ui/mail_dialog.h"

#include "net/mail/mail_mgr.h"
#include "net/mail/ui/mail_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/badges/red_point_base.h"
#include "ui/links.h"
#include "ui/ui.h"

namespace {

// Either count is enough: a new mail without an attachment, or a read one still unclaimed. The red
// point and the claim-all button share this test.
bool IsMailWaiting() {
    return Game::mailMgr->GetNewMailCount() > 0 || Game::mailMgr->GetCanClaimCount() > 0;
}

std::string NameOfMailType(MailType type) {
    switch (type) {
        case MailType::VersionUpdate: return "VersionUpdate";
        case MailType::PvPStart: return "PvPStart";
        case MailType::PvPEnd: return "PvPEnd";
        case MailType::PersonGMMail: return "PersonGMMail";
        case MailType::LocalMail: return "LocalMail";
        default: return std::to_string(static_cast<int>(type));
    }
}

}  // namespace

/// On while a mail is unread or has something to collect. It leaves a beginner in peace.
class MailRedPoint : public RedPointBase {
public:
    // The stage is watched besides the mails because UpdateShow depends on both; otherwise
    // reaching the first stage would not by itself turn the point on.
    void Bind() override {
        Watch(*Game::mailMgr, MailMgr::Event::MailUpdated);
        Watch(*Game::mailMgr, MailMgr::Event::MailStateChanged);
        Watch(*Game::user, User::Event::StageChange);
    }
    void UpdateShow() override {
        SetShowRedPoint(Game::user->Stage() >= kFirstStage && IsMailWaiting());
    }

private:
    // At stage 5 the point stays off even with unread mail; from stage 6 it follows the mails.
    static constexpr int kFirstStage = 6;
};

REGISTER_COMPONENT(MailRedPoint);
REGISTER_COMPONENT(MailDialog);

void MailDialog::OnCreate() {
    Game::mailMgr->On(MailMgr::Event::MailUpdated, this, &MailDialog::OnMailUpdated);
}

void MailDialog::Active() {
    UIPage::Active();
    UpdateList();
    if (const MailList& mails = Game::mailMgr->GetAllMails(); !mails.empty()) Open(mails.front());
}

void MailDialog::Hide() {
    UIPage::Hide();
    // The MailUpdated subscription outlives hiding, and a null `vo` makes OnMailUpdated ignore
    // events meanwhile.
    vo = nullptr;
}

void MailDialog::UpdateList() {
    const MailList& mails = Game::mailMgr->GetAllMails();
    noMailGo->SetActive(mails.empty());
    leftGo->SetActive(!mails.empty());
    rightGo->SetActive(!mails.empty());
    listAdapter->Fill<MailItem>(mails,
                                [this](MailItem& row, const std::shared_ptr<MailItemVo>& mail) {
                                    // `vo` is read through `this`, so a row drawn later is
                                    // compared with the mail open at that time. During the first
                                    // fill after a Hide it is null and no row is selected.
                                    row.UpdateItem(mail, mail == vo);
                                });
    listAdapter->ScrollToStart();
}

void MailDialog::OnMailUpdated() {
    if (!vo) return;
    listAdapter->Refresh();
    claimBtn->SetActive(IsMailWaiting());
    InitMailInfo();
}

void MailDialog::OnSelectedMailItem(MailItem* row) {
    if (row->GetDataVo() != vo) Open(row->GetDataVo());
}

void MailDialog::Open(std::shared_ptr<MailItemVo> mail) {
    vo = std::move(mail);
    if (vo->state == MailState::New) {
        // The envelope opens without waiting for the server.
        vo->state = MailState::Read;
        Game::mailMgr->ReadMail(vo);
        EventAnalyticsMgr::LogEvent("mail_read", "type", NameOfMailType(vo->type));
    }
    // Called directly because a mail that was already read sends nothing to the manager, yet its
    // row and letter must still be drawn.
    OnMailUpdated();
    contentScroll->ScrollToStart();
}

void MailDialog::InitMailInfo() {
    const MailTexts texts(*vo);
    titleText->SetText(texts.title);
    contentText->SetText(texts.content);
    timeText->SetText(texts.sent);
    expireText->SetText(texts.timeLeft);
    normalGo->SetActive(!vo->hasRewardToCollect);
    rewardGo->SetActive(vo->hasRewardToCollect);

    // Only a version mail whose reward is held back swaps the collect button for the update one.
    // Any other mail keeps the collect button, greyed when CanClaim is false, as after a claim.
    const bool needsUpdate = vo->type == MailType::VersionUpdate && !vo->canCollectReward;
    gotoBtn->SetActive(needsUpdate);
    collectBtn->SetActive(!needsUpdate);
    collectBtn->SetInteractableWithGray(vo->CanClaim());
    UpdateRewad();
}

void MailDialog::UpdateRewad() {
    const RewardState state =
        vo->state == MailState::Claimed ? RewardState::Collected : RewardState::Unlocked;
    Layout::Fill<MailRewardItem>(*rewardItems, vo->rewards,
                                 [state](MailRewardItem& cell, const RewardData& reward) {
                                     cell.Init(reward);
                                     cell.SetRewardState(state);
                                 });
}

void MailDialog::OnReadAndClain() {
    if (!vo) return;
    // Greyed before the claim goes out, so a second tap cannot repeat it; the next InitMailInfo
    // sets the button from CanClaim again.
    collectBtn->SetInteractableWithGray(false);
    // The player may open another mail before the claim is granted. The cells then show that
    // mail's rewards, so they fly only if the claimed mail is still open.
    Game::mailMgr->ClaimMail(this, vo, [this, claimed = vo] {
        if (claimed == vo) FlyAttachment();
    });
    EventAnalyticsMgr::LogEvent("mail_claim", "type", NameOfMailType(vo->type));
}

void MailDialog::FlyAttachment() const {
    for (const MailRewardItem* cell : rewardItems->GetAllInChildren<MailRewardItem>()) {
        // Inactive cells are skipped, so only rewards on display fly.
        if (cell->GetNode()->IsActiveSelf()) cell->CollectAndFly();
    }
}

void MailDialog::OnClaimClicked() {
    Game::mailMgr->ReadAndClaimAll(RewardFlyMgr::PlaceOf(*GetNode()));
    EventAnalyticsMgr::LogEvent("mail_readclaim_all");
}

void MailDialog::OnGotoUpdate() {
    EventAnalyticsMgr::LogEvent("mail_go_stone");
    Links::JumpMarketShop();
}
