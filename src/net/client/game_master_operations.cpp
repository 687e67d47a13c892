// What game masters may do. Who is one is for the server to say.

#include "net/client/operation.h"
#include "net/proto/gm.pb.h"

namespace {

// Stands for a ban in both directions: it is sent to set one and compared with the status that
// comes back.
constexpr int kBanned = 1;

}  // namespace

void ServerAPI::SetGmChangeUserStat(Owner* owner, int64_t playerId, bool forbidStat, Action cb) {
    Operation<message::GmChangeUserStat> change;
    change.up.set_targetplayerid(playerId);
    // The same call sets and lifts a ban: true sends 1, false sends 0.
    change.up.set_stat(forbidStat ? kBanned : 0);
    change.Send(*this, owner, cb);
}

void ServerAPI::GetGmAccountInfo(Owner* owner, int64_t playerId,
                                 Callback<const std::string&, bool> cb) {
    Operation<message::GmGetAccountInfo> lookUp;
    lookUp.up.set_targetplayerid(playerId);
    lookUp.Send(*this, owner, Patience::Unlimited, [cb](message::GmGetAccountInfo::Down& down) {
        // Any status other than 1, not just 0, is reported as not banned.
        CallIfSet(cb, down.account(), down.status() == kBanned);
    });
}

// One request carries a single mail id for all the players listed.
void ServerAPI::SendGmMail(Owner* owner, int mailId, const Ids& ids, Callback<bool> cb) {
    Operation<message::GmSendMail> mail;
    mail.up.set_mailid(mailId);
    mail.up.mutable_targetplayerid()->Add(ids.begin(), ids.end());
    mail.Send(*this, owner, Confirming(cb));
}
