/*
 * Turns each command into one request on the shared server API, whose answer reaches a callback
 * that only writes to the log. The mail reads its receiver from `mailTargetId` at the moment of
 * the call; the other two take the player as an argument.
 */
#include "devtools/gm_tools.h"

#include "base/log.h"
#include "base/owner.h"
#include "net/client/server_api.h"
#include "shell/game.h"

void GMTools::ExcuteSendMail() {
    Game::serverAPI->SendGmMail(Owner::Process(), kMailId, {mailTargetId},
                                [](bool) { Log::Info("邮件发送成功!"); });
}

void GMTools::ExcuteBlockAccount(int64_t userId) {
    Game::serverAPI->SetGmChangeUserStat(Owner::Process(), userId, true,
                                         [userId] { Log::Info("屏蔽成功!=>{}", userId); });
}

void GMTools::ExcuteGmAccountInfo(int64_t uid) {
    Game::serverAPI->GetGmAccountInfo(Owner::Process(), uid,
                                      [uid](const std::string& account, bool) {
                                          Log::Info("uid!=>{}", uid);
                                          Log::Info("userId!=>{}", account);
                                      });
}
