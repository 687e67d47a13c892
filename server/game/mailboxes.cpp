/*
 * Stores mails as database rows and moves them through their states. Templates are read once at
 * construction, and the public senders look one up and pass it to Send, which picks the id and the
 * expiry. Load lists what is still visible, while Advance serves reading, claiming and deleting.
 * Times come from world.now, which has to be set before a request gets here.
 */
#include "server/game/mailboxes.h"

#include <fmt/format.h>

#include "base/files.h"
#include "net/proto/mail_types.h"
#include "shell/const_define.h"

namespace server {
namespace {

using namespace message;

constexpr int kWelcomeTemplate = 11002;
constexpr int kUsualDays = 7;
/// For mails that would be a pity to miss: a new player needs a while to reach the mailbox.
constexpr int kGenerousDays = 30;
/// Lower ids are left to version-update mails, whose id is given by their template.
constexpr int64_t kFirstMailId = 1'000'000;

// Throws when the text does not parse, which makes the construction of Mailboxes, and so of the
// game server, fail.
std::vector<MailConfig> ReadTemplates(const std::filesystem::path& file) {
    const auto templates = MailTemplates::ParseConfigs(ReadFile(file).value_or(""));
    if (!templates) throw std::runtime_error("cannot read the mail templates in " + file.string());
    return *templates;
}

}  // namespace

template <class Up, auto state>
void Mailboxes::Advance(PlayerId caller, const Up& up) {
    RequireAtMost(up.ids(), kMaxIdsPerRequest);
    // Ids are numbered per player, so the same id can stand in several mailboxes and the caller
    // must be part of the match. The status test relies on MailState rising from Read to Claimed
    // to Deleted: a late read of a claimed mail changes no row.
    for (int64_t id : up.ids())
        db.Run("UPDATE mails SET status = ?1 WHERE player = ?2 AND id = ?3 AND status < ?1", state,
               caller, id);
}

Mailboxes::Mailboxes(World& world, Operations& operations)
    : world(world),
      db(world.db),
      templates(ReadTemplates(world.options.contentDir / MailTemplates::kConfigFile)) {
    operations.Add(this, &Mailboxes::Load);
    operations.Add(this, &Mailboxes::Advance<MailRead::Up, MailState::Read>);
    operations.Add(this, &Mailboxes::Advance<MailClaim::Up, MailState::Claimed>);
    operations.Add(this, &Mailboxes::Advance<MailDel::Up, MailState::Deleted>);
}

void Mailboxes::SendByTemplate(PlayerId player, int templateId) {
    const MailConfig* config = FindTemplate(&MailConfig::templateId, templateId);
    Require(config, ServerCode::NOT_EXIST, "There is no such mail.");
    Send(player, config, kUsualDays);
}

void Mailboxes::SendWelcome(PlayerId player) {
    Send(player, FindTemplate(&MailConfig::templateId, kWelcomeTemplate), kGenerousDays);
}

void Mailboxes::SendSeasonStart(PlayerId player, int season) {
    // Doubled braces are fmt's escape for single ones: season 3 gives {"seasonId":"3"}.
    Send(player, FindTemplate(&MailConfig::type, static_cast<int>(MailType::PvPStart)), kUsualDays,
         fmt::format(R"({{"seasonId":"{}"}})", season));
}

void Mailboxes::SendSeasonEnd(PlayerId player, int score) {
    Send(player, FindTemplate(&MailConfig::type, static_cast<int>(MailType::PvPEnd)), kGenerousDays,
         fmt::format(R"({{"score":"{}"}})", score));
}

// Searches from the back, so the last template wins when several share the value. Returns null
// when none matches.
const MailConfig* Mailboxes::FindTemplate(int MailConfig::*field, int value) const {
    const auto last = std::ranges::find(templates.rbegin(), templates.rend(), value, field);
    return last == templates.rend() ? nullptr : &*last;
}

void Mailboxes::Send(PlayerId player, const MailConfig* config, int days,
                     const std::string& params) {
    // Only SendByTemplate refuses a missing template. The other senders pass null on, and the mail
    // is skipped, so that a login is not undone for want of one.
    if (!config) return;
    // An empty mailbox starts at 1000000, then comes 1000001; deleted mails keep their rows here
    // and still count. A version update uses its fixed id, so a second send meets the first row
    // and leaves its status alone.
    const int64_t id =
        config->type == static_cast<int>(MailType::VersionUpdate)
            ? config->id
            : *db.Number("SELECT max(?, coalesce(max(id) + 1, 0)) FROM mails WHERE player = ?",
                         kFirstMailId, player);
    // The same version update sent again lasts longer, but does not pay twice.
    db.Run(
        "INSERT INTO mails (player, id, template, sent, expires, params) VALUES (?, ?, ?, ?, ?, ?)"
        " ON CONFLICT DO UPDATE SET expires = excluded.expires",
        player, id, config->templateId, world.now, world.now + days * Clock::kDay, params);
}

MailLoad::Down Mailboxes::Load(PlayerId caller, const MailLoad::Up&) {
    MailLoad::Down down;
    // A mail is gone at the very instant it expires. Filtering precedes the limit, so deleted
    // mails take no places.
    Rows row = db.Query(
        "SELECT id, template, sent, expires, status, params FROM mails"
        " WHERE player = ? AND expires > ? AND status != ? ORDER BY sent DESC, id DESC LIMIT ?",
        caller, world.now, MailState::Deleted, ConstDefine::MaxMailCount);
    while (row.Next()) {
        MsgMailItem& mail = *down.add_mails();
        mail.set_id(row.Long(0));
        mail.set_tplid(row.Int(1));
        mail.set_time(row.Long(2));
        mail.set_expiredts(row.Long(3));
        mail.set_status(row.Int(4));
        mail.set_pms(row.Text(5));
    }
    return down;
}

}  // namespace server
