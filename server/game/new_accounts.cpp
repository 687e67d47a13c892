/*
 * Limits new accounts per address over a sliding hour, with one stored row per account.
 */
#include "server/game/new_accounts.h"

namespace server {

bool NewAccounts::MayCreate(const std::string& address, int64_t now) {
    db.Run("DELETE FROM new_accounts WHERE time <= ?", now - kPeriodSeconds);
    // With a limit of 3, two rows still allow another account and three do not.
    return *db.Number("SELECT count(*) FROM new_accounts WHERE address = ?", address) < perPeriod;
}

void NewAccounts::Created(const std::string& address, int64_t now) {
    db.Run("INSERT INTO new_accounts VALUES (?, ?)", address, now);
}

}  // namespace server
