#pragma once

#include <functional>
#include <set>

#include "engine/math/vec2.h"
#include "net/mail/mail_vo.h"
#include "net/proto/mail_templates.h"
#include "shell/beats.h"
#include "shell/model_base.h"

namespace message {
class MsgMailItem;
}

/// The player's one list of mails, newest first: the server's, loaded once a run and made readable
/// by templates from the content server, and the local ones with which features hand over rewards.
class MailMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey MailUpdated = "MailUpdated";
        static constexpr EventKey MailStateChanged = "MailStateChanged";  ///< A mail was read.
    };

    void Init(MailVo& vo);
    /// Drops the mails that have expired.
    void Tick(float dt);
    static constexpr Beats<MailMgr> beats{.frame = &MailMgr::Tick};

    /// Asks the server for the mailbox and rebuilds the list from it.
    void LoadMail();
    MailItemVo ParseMail(const message::MsgMailItem& item) const;

    const MailList& GetAllMails() const { return mails; }
    std::shared_ptr<MailItemVo> GetMail(int64_t id) const;
    int GetNewMailCount() const;
    int GetCanClaimCount() const;

    /// `titile` and `content` are text keys; the mail lasts `expireDuration` seconds.
    void AddLocalMail(std::string titile, std::string content, std::vector<RewardData> rewards,
                      int expireDuration);
    void ReadMail(const std::shared_ptr<MailItemVo>& mail);
    /// Pays one mail's attachment, a server mail's once the server has agreed. `onGranted` dies
    /// with `owner`, and does not run when there was nothing left to pay.
    void ClaimMail(Owner* owner, const std::shared_ptr<MailItemVo>& mail,
                   std::function<void()> onGranted = {});
    void RewardClaimed(MailItemVo& mail);
    /// Settles every mail that is new or claimable. The rewards fly from `pos`, in world space.
    void ReadAndClaimAll(Vec2 pos);

private:
    using OnPaid = std::function<void(const RewardList&)>;

    void OnTemplatesDownloaded(bool ok, const std::string& text);
    void OnTextsDownloaded(bool ok, const std::string& text);
    void ListLocalMails();
    const MailConfig* FindTemplate(const MailItemVo& mail) const;
    void Claim(const MailList& claimed, OnPaid onPaid);
    void Pay(const MailList& claimed, const OnPaid& onPaid);
    /// Pays the claims of earlier runs that the server took without the game hearing of it.
    void SettleClaimsSent();
    /// Whether a claim of this mail is still to be paid, which it is only once.
    bool TakeClaim(const MailItemVo& mail);

    MailVo* data = nullptr;
    MailList mails;
    /// The claims sent in this run, which their own answers settle.
    std::set<int64_t> claimsAwaited;
    std::vector<MailConfig> templteCfg;
    std::map<int, MailLang> templteLangCfg;
};
