/*
 * Takes apart texts that come from outside and packs data for transport or display. The parsers
 * split on single characters and decode no escapes, and a missing result is how they report a text
 * they cannot use.
 */
#include "base/codecs.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "shell/tools.h"

std::optional<OrderedMap<std::string, std::string>> Tools::ParseStringCfg(const std::string& cfg,
                                                                          char itemSep,
                                                                          char keyValueSep) {
    OrderedMap<std::string, std::string> pairs;
    for (std::string_view item : SplitViews(cfg, itemSep)) {
        const std::vector<std::string> parts = Split(item, keyValueSep);
        // An item without exactly two parts is passed over; only a pair that Add refuses rejects
        // the whole text. With ',' and ':' the text "a:1,b,c:3" keeps a and c.
        if (parts.size() == 2 && !pairs.Add(parts[0], parts[1])) return std::nullopt;
    }
    return pairs;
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
    // Both marks are needed, in whatever order the parts come, and the result is still empty when
    // no utm_content was found.
    return isFromGame && isInvitation ? inviter : std::nullopt;
}

std::string Tools::CompressGzip(const std::string& input) {
    return Gzip(input);
}
std::optional<std::string> Tools::DecompressGzip(const std::string& input) {
    return Gunzip(input);
}

std::string Tools::GetToken(int64_t uid) {
    constexpr uint64_t kFactor = 7919;
    // The unsigned product wraps instead of overflowing. A uid of 1 gives "1EEF"; larger products
    // simply take more than four digits.
    return fmt::format("{:04X}", static_cast<uint64_t>(uid) * kFactor);
}
