#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

namespace server {

/// When each address made its latest accounts. A login with a made-up identifier makes an
/// account, so without a bound one client could fill the server with them.
class NewAccounts {
public:
    static constexpr int64_t kPeriodSeconds = 60 * 60;

    explicit NewAccounts(int perPeriod) : perPeriod(perPeriod) {}

    bool MayCreate(const std::string& address, int64_t now);
    void Created(const std::string& address, int64_t now);

private:
    /// Forgets what is older than the period, for `address`, or for all when there are many.
    void Forget(const std::string& address, int64_t now);

    const int perPeriod;
    std::unordered_map<std::string, std::deque<int64_t>> recent;
};

}  // namespace server
