// The mailbox on the server.

#include "net/client/operation.h"
#include "net/proto/mail.pb.h"
#include "shell/const_define.h"

namespace {

// Fills in the ids but sends nothing. Each caller below sends the returned operation in the same
// statement, so reading, claiming and deleting differ only in their message type.
template <class Op>
Operation<Op> OnMails(const ServerAPI::Ids& ids) {
    Operation<Op> operation;
    operation.up.mutable_ids()->Add(ids.begin(), ids.end());
    return operation;
}

}  // namespace

// The callback gets a reference to a vector that is built for this one call and gone after it, so
// a caller that wants to keep the mails must copy them.
void ServerAPI::LoadMail(Owner* owner, Callback<const std::vector<message::MsgMailItem>&> cb) {
    Operation<message::MailLoad>()
        .AtMost(message::MailLoad::Down::kMailsFieldNumber, ConstDefine::MaxMailCount)
        .Send(*this, owner, Patience::Unlimited, [cb](message::MailLoad::Down& down) {
            CallIfSet(cb,
                      std::vector<message::MsgMailItem>(down.mails().begin(), down.mails().end()));
        });
}

void ServerAPI::ReadMail(Owner* owner, const Ids& ids, Callback<bool> cb) {
    OnMails<message::MailRead>(ids).Send(*this, owner, Confirming(cb));
}

void ServerAPI::ClaimMail(Owner* owner, const Ids& ids, Callback<bool> cb) {
    OnMails<message::MailClaim>(ids).Send(*this, owner, Confirming(cb));
}

void ServerAPI::DelMail(Owner* owner, const Ids& ids, Callback<bool> cb) {
    OnMails<message::MailDel>(ids).Send(*this, owner, Confirming(cb));
}
