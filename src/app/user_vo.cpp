/*
 * Turns the save record into text and back, in two forms: one JSON text for the device, and a map
 * from field name to text for the server. Write produces the JSON once and notes where each field
 * lies, and ToKeyValues cuts its compound fields from that text and packs them. FromKeyValues goes
 * the other way, remembers the server's packings for the next sync, and then refuses impossible
 * balances. All of them walk the fields through ForEachField, whose order ties the noted positions
 * to the fields.
 */
#include "app/user_vo.h"

#include "base/codecs.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/record_json.h"

namespace {

/// Packing a field takes a fresh compressor and most of a sync's time, while a sync finds most
/// fields as they were; so each field keeps its last packing, and is packed again only when its
/// JSON has changed. A field read from the server's copy starts with the server's own packing.
struct Packing {
    std::string json;
    // For a field read from the server this is its text exactly as received. SyncDataToServer
    // compares texts, so an unchanged field is not sent again merely because another compressor
    // packed it differently.
    std::string packed;
};

// The map keeps only a view of the name, so the name's characters must live as long as the thread.
// Each thread has its own map, which needs no lock but starts out empty.
Packing& LastPacking(std::string_view name) {
    thread_local std::unordered_map<std::string_view, Packing> lastPacking;
    return lastPacking[name];
}

std::string Packed(std::string_view name, std::string_view json) {
    Packing& last = LastPacking(name);
    // A new entry holds empty text, which no JSON value is, so the first call always packs. The
    // entry belongs to the name and not to a record; another record's differing JSON simply
    // replaces it.
    if (last.json != json) {
        last.packed = EncodeBase64(Gzip(json));
        last.json = json;
    }
    return last.packed;
}

// The branches must mirror those of FromFieldText, or a field could not be read back. Plain types
// ignore `json`: the name 001 goes out without the quotes that its JSON has.
template <class T>
std::string ToFieldText(std::string_view name, const T& value, std::string_view json) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return GeneralText(value);
    } else if constexpr (std::is_same_v<T, BigDouble>) {
        return value.ToString();
    } else {
        return Packed(name, json);
    }
}

template <class T>
std::optional<T> FromFieldText(std::string_view name, const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, int>) {
        return ParseInt(text);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return ParseLong(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text);
    } else if constexpr (std::is_same_v<T, double>) {
        return ParseDouble(text);
    } else if constexpr (std::is_same_v<T, BigDouble>) {
        return BigDouble::TryParse(text);
    } else {
        const auto packed = DecodeBase64(text);
        auto json = packed ? Gunzip(*packed) : std::nullopt;
        std::optional<T> value = json ? FromJsonText<T>(*json) : std::nullopt;
        // Remembered only once the whole chain of Base64, gzip and JSON has succeeded; a broken
        // field leaves the earlier packing alone.
        if (value) LastPacking(name) = {std::move(*json), text};
        return value;
    }
}

/// No play takes a balance below nothing, nor makes it no number.
bool IsBalance(double value) {
    // Any comparison with NaN is false, so this turns it away too.
    return value >= 0;
}
bool IsBalance(const BigDouble& value) {
    return value.IsFinite() && value >= BigDouble(0);
}
bool IsBag(const std::vector<std::shared_ptr<BagPropVo>>& bag) {
    // An empty pointer holds no balance and passes; the test also keeps it from being followed.
    return std::ranges::all_of(bag,
                               [](const auto& prop) { return !prop || IsBalance(prop->count); });
}
bool AreCardsPossible(const std::vector<std::shared_ptr<CardVo>>& cards) {
    return std::ranges::all_of(cards, [](const auto& card) { return !card || card->count >= 0; });
}
/// Challenges, purchases, the pass's points and the placement's wins are never below nothing; the
/// day's fights and wins are uncounted at -1.
bool IsArenaPossible(const PvPVo& arena) {
    const int counts[] = {arena.leftChallengeCount,
                          arena.leftTokenChallengeCount,
                          arena.leftBuyedChallengeCount,
                          arena.todayBuyChallengeCount,
                          arena.tokenScore,
                          arena.determineCount};
    return std::ranges::all_of(counts, [](int count) { return count >= 0; }) &&
           arena.todayFightCount >= -1 && arena.todayWinCount >= -1;
}
bool AreEventsPossible(const EventMgrVo& events) {
    // One bad event is enough to fail the whole dictionary.
    return std::ranges::all_of(events.eventVoDict, [](const auto& entry) {
        const auto& event = entry.second;
        return !event ||
               (IsBalance(event->coin) && IsBalance(event->rum) && IsBag(event->bagPropVos));
    });
}

}  // namespace

WrittenRecord UserVo::Write() const {
    WrittenRecord written;
    written.text = '{';
    ForEachField(*this, [&](std::string_view name, const auto& field) {
        if (!written.fields.empty()) written.text += ',';
        Json::AppendQuoted(written.text, name);
        written.text += ':';
        // Positions are kept instead of views because the text moves as it grows. With newVersion
        // 7 the text begins `{"newVersion":7`, so that field is noted as start 14, length 1.
        const size_t start = written.text.size();
        AppendJsonText(written.text, field);
        written.fields.emplace_back(start, written.text.size() - start);
    });
    written.text += '}';
    return written;
}

OrderedMap<std::string, std::string> UserVo::ToKeyValues() const {
    return ToKeyValues(Write());
}

// `written` must come from this record with no change in between: scalars are read from the record
// now, the rest from the text, and a change would mix two states.
OrderedMap<std::string, std::string> UserVo::ToKeyValues(const WrittenRecord& written) const {
    OrderedMap<std::string, std::string> keyValues;
    size_t field = 0;
    ForEachField(*this, [&](std::string_view name, const auto& value) {
        keyValues.Add(std::string(name), ToFieldText(name, value, written.FieldJson(field++)));
    });
    return keyValues;
}

// Meant for a fresh record, since a field that is missing or unreadable keeps whatever it held
// before. One bad field does not stop the others from being read.
bool UserVo::FromKeyValues(const OrderedMap<std::string, std::string>& keyValues) {
    bool isReadable = true;
    ForEachField(*this, [&]<class T>(std::string_view name, T& field) {
        const std::string* text = keyValues.Find(std::string(name));
        if (!text) return;
        if (auto value = FromFieldText<T>(name, *text)) {
            field = std::move(*value);
        } else {
            Log::Error("The server's field {} cannot be read: {:.200}", name, *text);
            isReadable = false;
        }
    });
    // A copy that holds a balance no play reaches was not written by this game, and is refused as
    // one with a field that cannot be read: the field keeps its default.
    const UserVo fresh;
    // A diamond count of -5 is replaced by the default and makes the result false. ChooseRecord
    // then drops the server's copy if a local one of the same uid exists.
    const auto refuse = [&]<class T>(std::string_view name, T& field, const T& fallback,
                                     bool isPossible) {
        if (isPossible) return;
        Log::Error("The server's field {} holds a balance or count that no play reaches", name);
        field = fallback;
        isReadable = false;
    };
    refuse("diamond", diamond, fresh.diamond, diamond >= 0);
    // A refused coin balance goes back to ConstDefine::InitCoin, not to nothing.
    refuse("coin", coin, fresh.coin, IsBalance(coin));
    refuse("rum", rum, fresh.rum, IsBalance(rum));
    // The bag is refused whole: one prop below nothing costs all its entries.
    refuse("bagPropVos", bagPropVos, fresh.bagPropVos, IsBag(bagPropVos));
    refuse("ownedCardVos", ownedCardVos, fresh.ownedCardVos, AreCardsPossible(ownedCardVos));
    refuse("newPvpVo", newPvpVo, fresh.newPvpVo, IsArenaPossible(newPvpVo));
    refuse("eventMgrVo", eventMgrVo, fresh.eventMgrVo, AreEventsPossible(eventMgrVo));
    return isReadable;
}

// Asks the same questions as the refusals in FromKeyValues but changes nothing; a check added to
// one belongs in the other.
bool UserVo::HasImpossibleBalance() const {
    return diamond < 0 || !IsBalance(coin) || !IsBalance(rum) || !IsBag(bagPropVos) ||
           !AreCardsPossible(ownedCardVos) || !IsArenaPossible(newPvpVo) ||
           !AreEventsPossible(eventMgrVo);
}

std::vector<std::string> UserVo::GetAllKeys() {
    std::vector<std::string> keys;
    const UserVo record;
    ForEachField(record, [&](std::string_view name, const auto&) { keys.emplace_back(name); });
    return keys;
}

std::string UserVo::ToText() const {
    return Write().text;
}

// Leaves the remembered packings untouched, so fields read this way are packed at the first sync
// unless their JSON matches one already held.
std::optional<UserVo> UserVo::FromText(std::string_view json) {
    return FromJsonText<UserVo>(json);
}
