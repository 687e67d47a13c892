#include "base/codecs.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "cards/card.h"
#include "rewards/reward_data.h"
#include "shell/tools.h"

std::optional<OrderedMap<std::string, std::string>> Tools::ParseStringCfg(const std::string& cfg,
                                                                          char itemSep,
                                                                          char keyValueSep) {
    OrderedMap<std::string, std::string> pairs;
    for (std::string_view item : SplitViews(cfg, itemSep)) {
        const std::vector<std::string> parts = Split(item, keyValueSep);
        if (parts.size() == 2 && !pairs.Add(parts[0], parts[1])) return std::nullopt;
    }
    return pairs;
}

std::optional<RewardList> Tools::ParseRewards(const std::string& cfg, char itemSep,
                                              char keyValueSep) {
    RewardList rewards;
    for (std::string_view item : SplitViews(cfg, itemSep)) {
        const std::vector<std::string_view> parts = SplitViews(item, keyValueSep);
        if (parts.size() != 2 && parts.size() != 3) continue;
        const std::optional<int> type = ParseInt(parts[0]);
        const std::optional<BigDouble> amount = BigDouble::TryParse(parts[1]);
        const std::optional<int> param = parts.size() == 3 ? ParseInt(parts[2]) : 0;
        if (!type || !amount || !std::isfinite(amount->ToDouble()) || !param) return std::nullopt;
        rewards.emplace_back(*type, *amount, *param);
    }
    return rewards;
}

std::optional<std::string> Tools::ParseReferUrlInviteId(const std::string& referUrl) {
    bool isFromGame = false;
    bool isInvitation = false;
    std::optional<std::string> inviter;
    for (std::string_view part : SplitViews(referUrl, '&')) {
        isFromGame |= part == "utm_source=in_game_promotions";
        isInvitation |= part == "utm_campaign=invite";
        const std::vector<std::string> sides = Split(part, '=');
        if (sides.size() == 2 && sides[0] == "utm_content") inviter = sides[1];
    }
    return isFromGame && isInvitation ? inviter : std::nullopt;
}

std::string Tools::CompressGzip(const std::string& input) {
    return Gzip(input);
}
std::optional<std::string> Tools::DecompressGzip(const std::string& input) {
    return Gunzip(input);
}

int Tools::GetAccumStar(const std::vector<std::shared_ptr<Card>>& cards) {
    int stars = 0;
    for (const auto& card : cards) stars += card ? card->GetStar() : 0;
    return stars;
}

std::string Tools::GetToken(int64_t uid) {
    constexpr uint64_t kFactor = 7919;
    return fmt::format("{:04X}", static_cast<uint64_t>(uid) * kFactor);
}
