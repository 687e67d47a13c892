/*
 * Reads JSON text into a tree of Json values, writes such trees back, and looks things up with a
 * fallback instead of a failure. The parser sends events; ValueEvents turns the plain ones into
 * values for Add, where JsonBuilder fills a stack of open containers and MemberReader merely
 * counts depth. An event that answers false ends the parse. In the other direction DumpTo recurses
 * through the tree and leaves names and texts to AppendQuoted.
 */
#include "base/json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "base/strings.h"

namespace {

// Counts open objects and arrays: 64 nested ones pass, the 65th is refused. The bound also keeps
// the recursion of DumpTo, copying and destruction shallow for parsed values.
constexpr size_t kMaxDepth = 64;

/// The parser's events for plain values, each as a Json handed to `Add`.
class ValueEvents : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // Json holds whole numbers as int64_t, so 9223372036854775808, one past its range, is kept
        // as a double.
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

protected:
    virtual bool Add(Json value) = 0;
};

/// Builds a Json from the parser's events.
class JsonBuilder final : public ValueEvents {
public:
    bool key(std::string& name) override {
        // The null holds the place until the value's event comes, when Add fills the last member.
        // A repeated name is appended again, not merged.
        open.back().members.emplace_back(std::move(name), nullptr);
        return true;
    }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(std::move(open.back().members)); }
    bool end_array() override { return Close(std::move(open.back().items)); }

    Json result;

private:
    struct Container {
        bool isObject;
        Json::Object members;
        Json::Array items;
    };

    bool Open(bool isObject) {
        open.push_back({isObject});
        return open.size() <= kMaxDepth;
    }

    bool Close(Json container) {
        // The container already lies in the parameter, so it survives this pop. The pop must come
        // before Add, which files the value under whatever is then innermost: the parent.
        open.pop_back();
        return Add(std::move(container));
    }

    bool Add(Json value) override {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().isObject) {
            open.back().members.back().second = std::move(value);
        } else {
            open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
};

/// Hands an object's members over as they come, and keeps none of what lies inside them.
class MemberReader final : public ValueEvents {
public:
    explicit MemberReader(const std::function<bool(std::string&, Json)>& take) : take(take) {}

    bool key(std::string& name) override {
        // Names further in are skipped: {"a":{"b":1},"c":2} hands over a with an empty object,
        // then c with 2, and never b.
        if (depth == 1) member = std::move(name);
        return true;
    }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return depth > 0 && Open(Json::Array()); }
    bool end_object() override { return --depth, true; }
    bool end_array() override { return --depth, true; }

private:
    /// The text itself must be an object; within it, only its own members are handed over.
    bool Add(Json value) override {
        return depth == 1 ? take(member, std::move(value)) : depth > 1;
    }

    bool Open(Json empty) {
        // At depth 1 the container is itself a member's value, handed over before its contents are
        // read. The outermost object, met at depth 0, is not handed over.
        if (depth == 1 && !take(member, std::move(empty))) return false;
        return ++depth <= kMaxDepth;
    }

    const std::function<bool(std::string&, Json)>& take;
    size_t depth = 0;
    std::string member;
};

/// Malformed UTF-8 is replaced, because a save that the parser refuses would be a lost save.
/// JSON has neither NaN nor infinity; the nearest number keeps the rest of the text readable.
double NearestFinite(double value) {
    constexpr double kMax = std::numeric_limits<double>::max();
    return std::isnan(value) ? 0 : std::clamp(value, -kMax, kMax);
}

// The shared empty value lets accessors return a reference in either case. It lasts for the whole
// run, a held value only as long as its Json is unchanged.
template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value) {
    static const T empty;
    return std::holds_alternative<T>(value) ? std::get<T>(value) : empty;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
// Goes through the float's shortest text: 0.1f gives "0.1", which is read back as the double 0.1.
// Plain widening, which keeps the float's error, is left for text that cannot be read.
Json::Json(float value) : value(ParseDouble(fmt::to_string(value)).value_or(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
// Without this overload a text literal would become a bool, because the built-in conversion from
// pointer to bool is preferred to building a string.
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text) {
    JsonBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

bool Json::ReadMembers(std::string_view text,
                       const std::function<bool(std::string& name, Json value)>& take) {
    // Members are handed over while parsing goes on, so `take` may have seen some of them before
    // the text proves malformed and false is returned.
    MemberReader reader(take);
    return nlohmann::json::sax_parse(text, &reader);
}

std::string Json::Dump() const {
    std::string text;
    DumpTo(text);
    return text;
}

void Json::AppendQuoted(std::string& text, std::string_view value) {
    // Printable ASCII is taken as it lies, a run at a time: decoding and encoding each character
    // had taken the game server's residents 6 million instructions to write.
    const auto isPlain = [](char byte) {
        return byte >= ' ' && static_cast<unsigned char>(byte) < 0x80 && byte != '"' &&
               byte != '\\';
    };
    text += '"';
    for (size_t at = 0; at < value.size();) {
        const size_t plain =
            std::find_if_not(value.begin() + at, value.end(), isPlain) - value.begin();
        text.append(value, at, plain - at);
        at = plain;
        if (at == value.size()) break;
        const char32_t character = DecodeUtf8(value, at);
        if (character == '"' || character == '\\') text += '\\';
        if (character < ' ') {
            text += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            // A surrogate has no valid UTF-8 form of its own, so U+FFFD is written in its place.
            const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
            AppendUtf8(text, isSurrogate ? U'\uFFFD' : character);
        }
    }
    text += '"';
}

void Json::DumpTo(std::string& text) const {
    if (IsArray()) {
        text += '[';
        for (const Json& item : Items()) {
            if (&item != &Items().front()) text += ',';
            item.DumpTo(text);
        }
        text += ']';
    } else if (IsObject()) {
        text += '{';
        for (const auto& member : Members()) {
            if (&member != &Members().front()) text += ',';
            AppendQuoted(text, member.first);
            text += ':';
            member.second.DumpTo(text);
        }
        text += '}';
    } else if (IsString()) {
        AppendQuoted(text, AsString());
    } else if (IsNumber()) {
        text += IsInteger() ? fmt::to_string(AsLong()) : fmt::to_string(NearestFinite(AsDouble()));
    } else {
        text += IsNull() ? "null" : AsBool() ? "true" : "false";
    }
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(value) : fallback;
}
int Json::AsInt(int fallback) const {
    // The way through double cuts and clamps in one step: 3.9 reads as 3, 5000000000 as
    // 2147483647. An int fallback fits a double exactly.
    return ToInt(AsDouble(fallback));
}

int64_t Json::AsLong(int64_t fallback) const {
    // Integers are returned as held, because a double is exact for all of them only up to 2^53.
    return IsInteger() ? std::get<int64_t>(value) : IsNumber() ? ToLong(AsDouble()) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(AsLong());
    return IsNumber() ? std::get<double>(value) : fallback;
}

const std::string& Json::AsString() const {
    return HeldOrEmpty<std::string>(value);
}
const Json::Array& Json::Items() const {
    return HeldOrEmpty<Array>(value);
}
const Json::Object& Json::Members() const {
    return HeldOrEmpty<Object>(value);
}

const Json* Json::Find(std::string_view name) const {
    // A linear search, in which the first of repeated names wins.
    for (const auto& member : Members()) {
        if (member.first == name) return &member.second;
    }
    return nullptr;
}

Json* Json::Find(std::string_view name) {
    // as_const picks the const overload; without it this would call itself without end.
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::operator[](std::string_view name) const {
    // A lasting null lets lookups be chained: a missing outer member gives null, whose own members
    // are missing too.
    static const Json missing;
    const Json* member = Find(name);
    return member ? *member : missing;
}

Json& Json::Set(std::string_view name, Json member) {
    // Anything but an object is dropped here. Further down, a replaced member keeps its place,
    // while a new one goes last and may move the others, which leaves pointers from Find dangling.
    if (!IsObject()) value = Object();
    if (Json* existing = Find(name)) {
        *existing = std::move(member);
    } else {
        std::get<Object>(value).emplace_back(name, std::move(member));
    }
    return *this;
}

Json& Json::Push(Json item) {
    if (!IsArray()) value = Array();
    std::get<Array>(value).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // The variant alone would call 1 and 1.0 different, as they are held as different types. Items
    // and members are compared with this same operator, and the order of members counts.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsDouble() == other.AsDouble();
    }
    return value == other.value;
}
