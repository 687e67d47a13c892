#include "net/proto/account_code.h"

#include "base/codecs.h"

namespace AccountCode {
namespace {

constexpr size_t kCodeLength = 8;
constexpr size_t kShownAtEachEnd = 3;
/// Shorter identifiers would be told too much by their ends, so they are hidden whole.
constexpr size_t kShortestWithEnds = 4 * kShownAtEachEnd;

}  // namespace

std::string Of(std::string_view identifier) {
    return Md5Hex(identifier).substr(0, kCodeLength);
}

std::string Masked(std::string_view identifier) {
    std::string shown = "…";
    if (identifier.size() >= kShortestWithEnds)
        shown = std::string(identifier.substr(0, kShownAtEachEnd)) + shown +
                std::string(identifier.substr(identifier.size() - kShownAtEachEnd));
    return shown + " (" + Of(identifier) + ")";
}

}  // namespace AccountCode
