#pragma once

#include <cstdint>
#include <string>

#include "server/game/database.h"

namespace server {

/// When each address made its latest accounts. A login with a made-up identifier makes an
/// account, so without a bound one client could fill the server with them. They are kept with
/// the players, so that a restart does not clear the way.
class NewAccounts {
public:
    static constexpr int64_t kPeriodSeconds = 60 * 60;

    NewAccounts(Database& db, int perPeriod) : db(db), perPeriod(perPeriod) {}

    bool MayCreate(const std::string& address, int64_t now);
    void Created(const std::string& address, int64_t now);

private:
    Database& db;
    const int perPeriod;
};

}  // namespace server
