#pragma once

#include "engine/layout/layout.h"
#include "net/mail/mail_vo.h"

class Image;
class RewardItem;
class Text;

/// A mail's texts as the player reads them, the same in the list and on the opened letter.
struct MailTexts {
    explicit MailTexts(const MailItemVo& mail);

    std::string title;
    std::string content;
    std::string sent;
    std::string timeLeft;
};

/// One row of the mailbox. Rows are recycled, so it is the dialog that knows which mail is open.
class MailItem : public Component {
public:
    void UpdateItem(std::shared_ptr<MailItemVo> mail, bool isSelected);
    const std::shared_ptr<MailItemVo>& GetDataVo() const { return vo; }

private:
    Bound<Node> selectedGo{this, "selectedGo"};
    Bound<Node> sealedIcon{this, "sealedIcon"};
    Bound<Node> readIcon{this, "readIcon"};
    Bound<Node> rewardGo{this, "attachmentMark"};
    Bound<Text> desText{this, "desText"};
    Bound<Text> timeText{this, "timeText"};
    Bound<Text> expireText{this, "expireText"};

    std::shared_ptr<MailItemVo> vo;
};

/// One reward of the opened mail's attachment, ticked once it is claimed.
class MailRewardItem : public Component {
public:
    void Init(const RewardData& reward);
    void SetRewardState(RewardState state);
    void CollectAndFly() const;

private:
    Bound<RewardItem> rewardItem{this, "rewardItem"};
    Bound<Node> objOk{this, "objOk"};
};
