#include "net/mail/mail_mgr.h"

#include <algorithm>
#include <string_view>

#include "base/json.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "config/localization.h"
#include "modes/arena/pvp_mgr.h"
#include "net/client/net_utils.h"
#include "net/client/server_api.h"
#include "net/proto/common.pb.h"
#include "rewards/reward_data.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/tip_mgr.h"

namespace {

constexpr const char* kRewardSource = "Mail";
constexpr char kAttachmentSeparator = ';';

bool HasExpired(const std::shared_ptr<MailItemVo>& mail) {
    return mail->expiredTs < Tools::GetSystemTimeInSeconds();
}

// Each of these fills in what is special to one kind of mail, and is false when it cannot.

bool FillSeasonEnd(MailItemVo& mail, const Json& params) {
    const std::optional<int> score = ParseInt(params["score"].AsString());
    if (!score) return false;
    mail.content = ReplaceAll(mail.content, "{arenaPoint}", std::to_string(*score));
    // In this mail the placeholder stands for the rank reached, in spite of its name.
    mail.content =
        ReplaceAll(mail.content, "{seasonId}", PvPMgr::GetPvPRankLevelNameByScore(*score));
    mail.rewards = PvPMgr::GetSessionRewardByScore(*score);
    mail.hasRewardToCollect = true;
    return true;
}

bool FillSeasonStart(MailItemVo& mail, const Json& params) {
    mail.content = ReplaceAll(mail.content, "{seasonId}", params["seasonId"].AsString());
    return params["seasonId"].IsString();
}

bool FillVersionUpdate(MailItemVo& mail, const MailConfig& config) {
    const auto params = Tools::ParseStringCfg(config.clientParam, ';', ':');
    const std::optional<int> neededVersion =
        params ? ParseInt(params->Get("verCode")) : std::nullopt;
    if (!neededVersion || !params->ContainsKey("ver")) return false;
    mail.canCollectReward = ConstDefine::CodeVersion >= *neededVersion;
    mail.title = ReplaceAll(mail.title, "{ver}", params->Get("ver"));
    mail.content = ReplaceAll(mail.content, "{ver}", params->Get("ver"));
    return true;
}

/// The items of an attachment that make a reward, those of two or three parts, counted no further
/// than one past `most` and before any is built: a template of a million items would otherwise
/// build them all.
size_t RewardItemsUpTo(std::string_view attachment, size_t most) {
    size_t items = 0;
    for (size_t begin = 0; begin <= attachment.size() && items <= most;) {
        const size_t end =
            std::min(attachment.find(kAttachmentSeparator, begin), attachment.size());
        const auto parts = std::ranges::count(attachment.substr(begin, end - begin), ':') + 1;
        if (parts == 2 || parts == 3) ++items;
        begin = end + 1;
    }
    return items;
}

bool FillFromTemplate(MailItemVo& mail, const MailConfig& config, const MailLang& texts,
                      const std::string& pms) {
    if (RewardItemsUpTo(config.attachment, MailItemVo::kMostRewards) > MailItemVo::kMostRewards) {
        Log::Warn("Mail template {} holds more than the {} attachments of a mail",
                  config.templateId, MailItemVo::kMostRewards);
        return false;
    }
    const std::optional<RewardList> attachment =
        ParseRewards(config.attachment, kAttachmentSeparator, ':');
    if (!attachment) return false;
    for (const RewardData& reward : *attachment) {
        if (reward.propNum < 0 || reward.propNum > RewardData::kMostAmount) {
            Log::Warn("Mail template {} pays {} of {}, which no reward can be", config.templateId,
                      reward.propNum, static_cast<int>(reward.propType));
            return false;
        }
    }
    mail.type = static_cast<MailType>(config.type);
    mail.title = texts.title;
    mail.content = texts.context;
    mail.rewards = *attachment;
    mail.hasRewardToCollect = !config.attachment.empty();
    mail.canCollectReward = true;

    const Json params = Json::Parse(pms).value_or(Json());
    switch (mail.type) {
        case MailType::PvPEnd: return FillSeasonEnd(mail, params);
        case MailType::PvPStart: return FillSeasonStart(mail, params);
        case MailType::VersionUpdate: return FillVersionUpdate(mail, config);
        case MailType::LocalMail:
            return false;  // It would be paid without the server hearing of it.
        default: return true;
    }
}

}  // namespace

void MailMgr::Init(MailVo& vo) {
    data = &vo;
    mails.clear();
    ListLocalMails();
    if (!ConstDefine::IsNetOpen) return;
    // Mail sent while the game runs is loaded at once, once the templates are there to read it.
    Game::serverAPI->On(ServerAPI::Event::MailLoad, this, [this] {
        if (!templteLangCfg.empty()) LoadMail();
    });
    NetUtils::DownLoadFile(this, MailTemplates::kConfigFile,
                           std::bind_front(&MailMgr::OnTemplatesDownloaded, this));
}

void MailMgr::ListLocalMails() {
    std::erase_if(data->localMails, HasExpired);
    mails.insert(mails.end(), data->localMails.rbegin(), data->localMails.rend());
}

void MailMgr::OnTemplatesDownloaded(bool ok, const std::string& text) {
    if (!ok) return;
    auto configs = MailTemplates::ParseConfigs(text);
    if (!configs) return Log::Warn("The mail templates cannot be read");
    templteCfg = std::move(*configs);
    NetUtils::DownLoadFile(this, MailTemplates::TextFile(Localization::language()),
                           std::bind_front(&MailMgr::OnTextsDownloaded, this));
}

void MailMgr::OnTextsDownloaded(bool ok, const std::string& text) {
    if (!ok) return;
    auto texts = MailTemplates::ParseTexts(text);
    if (!texts) return Log::Warn("The mail texts cannot be read");
    templteLangCfg = std::move(*texts);
    LoadMail();
}

void MailMgr::LoadMail() {
    Game::serverAPI->LoadMail(this, [this](const std::vector<message::MsgMailItem>& items) {
        mails.clear();
        for (const message::MsgMailItem& item : items)
            mails.push_back(std::make_shared<MailItemVo>(ParseMail(item)));
        ListLocalMails();
        std::ranges::stable_sort(mails, std::greater(), &MailItemVo::time);
        SettleClaimsSent();
        Emit(Event::MailUpdated);
    });
}

MailItemVo MailMgr::ParseMail(const message::MsgMailItem& item) const {
    MailItemVo blank;
    blank.id = item.id();
    blank.time = item.time();
    blank.expiredTs = item.expiredts();
    blank.tplId = item.tplid();
    blank.state = static_cast<MailState>(item.status());

    const MailConfig* config = FindTemplate(blank);
    const auto texts = templteLangCfg.find(blank.tplId);
    if (!config || texts == templteLangCfg.end()) return blank;
    MailItemVo mail = blank;
    if (FillFromTemplate(mail, *config, texts->second, item.pms())) return mail;
    Log::Warn("Mail {} does not fit its template {}", blank.id, blank.tplId);
    return blank;
}

const MailConfig* MailMgr::FindTemplate(const MailItemVo& mail) const {
    for (const MailConfig& config : std::views::reverse(templteCfg)) {
        const bool isForOneMail = config.type == static_cast<int>(MailType::VersionUpdate);
        if (config.templateId == mail.tplId && (!isForOneMail || config.id == mail.id))
            return &config;
    }
    return nullptr;
}

void MailMgr::Tick(float) {
    for (auto expired = std::ranges::find_if(mails, HasExpired); expired != mails.end();
         expired = std::ranges::find_if(mails, HasExpired)) {
        std::erase(data->localMails, *expired);
        mails.erase(expired);
        Emit(Event::MailUpdated);
    }
}

std::shared_ptr<MailItemVo> MailMgr::GetMail(int64_t id) const {
    const auto mail = std::ranges::find(mails, id, &MailItemVo::id);
    return mail == mails.end() ? nullptr : *mail;
}

int MailMgr::GetNewMailCount() const {
    return static_cast<int>(std::ranges::count(mails, MailState::New, &MailItemVo::state));
}

int MailMgr::GetCanClaimCount() const {
    return static_cast<int>(std::ranges::count_if(mails, &MailItemVo::CanClaim));
}

void MailMgr::AddLocalMail(std::string titile, std::string content, std::vector<RewardData> rewards,
                           int expireDuration) {
    const auto mail = std::make_shared<MailItemVo>();
    mail->type = MailType::LocalMail;
    mail->title = std::move(titile);
    mail->content = std::move(content);
    mail->rewards = std::move(rewards);
    mail->time = Tools::GetSystemTimeInSeconds();
    mail->expiredTs = mail->time + expireDuration;
    mail->hasRewardToCollect = true;
    mail->canCollectReward = true;
    mails.insert(mails.begin(), mail);
    data->localMails.push_back(mail);
    Emit(Event::MailUpdated);
}

void MailMgr::ReadMail(const std::shared_ptr<MailItemVo>& mail) {
    const auto markRead = [this, mail](bool) {
        // Answers come in any order, and a mail claimed meanwhile must stay claimed.
        if (mail->state == MailState::New) mail->state = MailState::Read;
        Emit(Event::MailStateChanged);
    };
    if (mail->IsLocal())
        markRead(true);
    else
        Game::serverAPI->ReadMail(this, {mail->id}, markRead);
}

void MailMgr::SettleClaimsSent() {
    RewardList rewards;
    const auto isSettled = [&](int64_t id) {
        const std::shared_ptr<MailItemVo> mail = GetMail(id);
        const bool isTaken = mail && mail->state == MailState::Claimed;
        // A claim on its way may reach the server after this mailbox was read, so only the
        // server's mark settles it before its answer; the answer may never come.
        if (claimsAwaited.contains(id) && !isTaken) return false;
        claimsAwaited.erase(id);
        // Not claimed: the claim never reached the server, and the mail waits as before.
        if (isTaken) rewards.insert(rewards.end(), mail->rewards.begin(), mail->rewards.end());
        if (!mail) Log::Warn("Mail {} was claimed, and is gone before its answer came", id);
        return true;
    };
    if (std::erase_if(data->claimsSent, isSettled) == 0) return;
    Game::rewardMgr->ApplyReward(rewards, kRewardSource);
    Game::user->Save();
}

void MailMgr::RewardClaimed(MailItemVo& mail) {
    mail.state = MailState::Claimed;
    Emit(Event::MailUpdated);
}

void MailMgr::ClaimMail(Owner* owner, const std::shared_ptr<MailItemVo>& mail,
                        std::function<void()> onGranted) {
    if (!mail->CanClaim()) return;
    Claim({mail}, WhileAlive(owner, [onGranted](const RewardList& paid) {
              if (onGranted && !paid.empty()) onGranted();
          }));
}

void MailMgr::ReadAndClaimAll(Vec2 pos) {
    MailList due = mails;
    std::erase_if(due, [](const auto& mail) {
        const bool isUnreadLetter = mail->state == MailState::New && !mail->hasRewardToCollect;
        return !isUnreadLetter && !mail->CanClaim();
    });
    if (due.empty()) return;
    Claim(due, [pos](const RewardList& paid) { RewardFlyMgr::FlyRewards(paid, pos); });
}

void MailMgr::Claim(const MailList& claimed, OnPaid onPaid) {
    std::vector<int64_t> serverIds;
    for (const auto& mail : claimed)
        if (!mail->IsLocal()) serverIds.push_back(mail->id);
    if (serverIds.empty()) return Pay(claimed, onPaid);

    // On disk before the server can take it, so that no moment of dying can lose the goods.
    for (int64_t id : serverIds) {
        if (std::ranges::count(data->claimsSent, id) == 0) data->claimsSent.push_back(id);
        claimsAwaited.insert(id);
    }
    Game::user->Save();
    TipMgr::ShowLoading();
    Game::serverAPI->ClaimMail(this, serverIds, [this, claimed, onPaid](bool) {
        TipMgr::HideLoading();
        Pay(claimed, onPaid);
    });
}

bool MailMgr::TakeClaim(const MailItemVo& mail) {
    if (mail.IsLocal()) return true;
    claimsAwaited.erase(mail.id);
    return std::erase(data->claimsSent, mail.id) > 0;
}

void MailMgr::Pay(const MailList& claimed, const OnPaid& onPaid) {
    RewardList rewards;
    for (const auto& mail : claimed) {
        // The overlay lifts before a slow answer comes, so this may be the second claim to succeed.
        const bool wasClaimed =
            std::exchange(mail->state, MailState::Claimed) == MailState::Claimed;
        if (TakeClaim(*mail) && !wasClaimed)
            rewards.insert(rewards.end(), mail->rewards.begin(), mail->rewards.end());
        // A mailbox that came while the claim was on its way holds a copy of the mail from before
        // the server took it, which would otherwise be claimed, and paid, once more.
        if (const auto shown = GetMail(mail->id); shown && !mail->IsLocal())
            shown->state = MailState::Claimed;
    }
    Game::rewardMgr->ApplyReward(rewards, kRewardSource);
    // The server has marked these claimed and never pays them again, so they go to disk before
    // anything else can happen, as a purchase does.
    if (!rewards.empty()) Game::user->Save();
    onPaid(rewards);
    Emit(Event::MailUpdated);
}
