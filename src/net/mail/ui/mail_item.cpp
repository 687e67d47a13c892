/*
 * Fills the rows of the mail list and the reward cells of the opened letter; rows get their
 * wording from the same text builder as the letter.
 */
#include "net/mail/ui/mail_item.h"

#include "rewards/ui/reward_item.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(MailItem);
REGISTER_COMPONENT(MailRewardItem);

// Only local mails hold text keys; server texts are shown as they came. The time left is fixed at
// construction, so it moves on only when the texts are built again.
MailTexts::MailTexts(const MailItemVo& mail)
    : title(mail.IsLocal() ? Localization::Get(mail.title) : mail.title),
      content(mail.IsLocal() ? Localization::Get(mail.content) : mail.content),
      sent(Tools::FormatDateTimeYMDHMS(mail.time)),
      timeLeft(Localization::Format(
          "common_countdown", Tools::ToTimeDH(mail.expiredTs - Tools::GetSystemTimeInSeconds()))) {}

void MailItem::UpdateItem(std::shared_ptr<MailItemVo> mail, bool isSelected) {
    vo = std::move(mail);
    const bool isClaimed = vo->state == MailState::Claimed;
    const bool isOpened = isClaimed || vo->state == MailState::Read;
    selectedGo->SetActive(isSelected);
    sealedIcon->SetActive(!isOpened);
    readIcon->SetActive(isOpened);
    // A mail that waits for a newer game version keeps its mark, as `canCollectReward` is not
    // asked here.
    rewardGo->SetActive(vo->hasRewardToCollect && !isClaimed);

    const MailTexts texts(*vo);
    desText->SetText(texts.title);
    timeText->SetText(texts.sent);
    expireText->SetText(texts.timeLeft);
}

void MailRewardItem::Init(const RewardData& reward) {
    rewardItem->UpdateItem(reward);
}

void MailRewardItem::SetRewardState(RewardState state) {
    objOk->SetActive(state == RewardState::Collected);
}

void MailRewardItem::CollectAndFly() const {
    rewardItem->ShowFlyEffect();
}
