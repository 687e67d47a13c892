#include "server/game/new_accounts.h"

namespace server {
namespace {

/// Beyond this many addresses, every login sweeps out the ones that have gone quiet.
constexpr size_t kAddressesBeforeSweep = 4096;

}  // namespace

bool NewAccounts::MayCreate(const std::string& address, int64_t now) {
    Forget(address, now);
    const auto found = recent.find(address);
    return found == recent.end() || static_cast<int>(found->second.size()) < perPeriod;
}

void NewAccounts::Created(const std::string& address, int64_t now) {
    recent[address].push_back(now);
}

void NewAccounts::Forget(const std::string& address, int64_t now) {
    const auto isOld = [&](int64_t made) { return now - made >= kPeriodSeconds; };
    if (recent.size() > kAddressesBeforeSweep) {
        for (auto entry = recent.begin(); entry != recent.end();) {
            std::erase_if(entry->second, isOld);
            entry = entry->second.empty() ? recent.erase(entry) : std::next(entry);
        }
        return;
    }
    const auto found = recent.find(address);
    if (found == recent.end()) return;
    std::erase_if(found->second, isOld);
    if (found->second.empty()) recent.erase(found);
}

}  // namespace server
