#pragma once

#include "net/proto/mail.pb.h"
#include "net/proto/mail_templates.h"
#include "server/game/operations.h"

namespace server {

/// Every player's mailbox. A mail is only a template id and a state: the game finds texts and
/// attachment in the content server's files, and pays the attachment itself.
class Mailboxes {
public:
    Mailboxes(World& world, Operations& operations);

    /// Refuses a template that the content server does not have.
    void SendByTemplate(PlayerId player, int templateId);
    void SendWelcome(PlayerId player);
    void SendSeasonStart(PlayerId player, int season);
    void SendSeasonEnd(PlayerId player, int score);

private:
    const MailConfig* FindTemplate(int MailConfig::*field, int value) const;
    void Send(PlayerId player, const MailConfig* config, int days, const std::string& params = "");

    message::MailLoad::Down Load(PlayerId caller, const message::MailLoad::Up& up);
    /// Reading, claiming and deleting. A state only ever rises, and repeats and unknown ids are
    /// fine: a claim repeated after a lost answer must still let the game pay.
    template <class Up, auto state>
    void Advance(PlayerId caller, const Up& up);

    World& world;
    Database& db;
    std::vector<MailConfig> templates;
};

}  // namespace server
