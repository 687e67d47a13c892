#pragma once

#include "net/mail/mail_vo.h"
#include "ui/ui_page.h"

class MailItem;

/// The mailbox: the list on the left, the opened letter on the right. It opens on the newest mail,
/// and keeps the list that it opened with until it is opened again.
class MailDialog : public UIPage {
public:
    void OnCreate() override;
    void Active() override;
    void Hide() override;

private:
    void UpdateList();
    void OnMailUpdated();
    void Open(std::shared_ptr<MailItemVo> mail);
    void InitMailInfo();
    void UpdateRewad();
    void FlyAttachment() const;

    HANDLER(OnSelectedMailItem, MailItem*);
    HANDLER(OnReadAndClain);
    HANDLER(OnClaimClicked);
    HANDLER(OnGotoUpdate);

    Bound<RecyclingList> listAdapter{this, "mailList"};
    Bound<Node> claimBtn{this, "claimBtn"};
    Bound<Node> noMailGo{this, "noMailGo"};
    Bound<Node> leftGo{this, "leftGo"};
    Bound<Node> rightGo{this, "rightGo"};
    Bound<Text> titleText{this, "letterTitle"};
    Bound<Text> contentText{this, "letterContent"};
    Bound<Text> timeText{this, "letterTime"};
    Bound<Text> expireText{this, "letterExpiry"};
    Bound<ScrollView> contentScroll{this, "letterScroll"};
    Bound<Node> normalGo{this, "normalGo"};
    Bound<Node> rewardGo{this, "rewardGo"};
    Bound<Node> rewardItems{this, "rewardItems"};
    Bound<ScaleButton> collectBtn{this, "collectBtn"};
    Bound<Node> gotoBtn{this, "gotoBtn"};

    /// The opened mail.
    std::shared_ptr<MailItemVo> vo;
};
