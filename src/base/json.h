#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A JSON value whose objects keep the order of their members. Reading never throws: whatever is
/// missing or of another kind reads as null, as empty, or as the fallback given.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    template <std::integral Int>
    Json(Int value) : Json(static_cast<int64_t>(value)) {}
    Json(double value);
    /// Written with the digits of a float: 0.1, not 0.10000000149.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array value);
    Json(Object value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// None when the text is malformed or nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    /// Reads an object's members one at a time without building it, for a text that may be
    /// large and hostile: `take` is given each member's name and value, where an object or an
    /// array comes as an empty one of its kind, its contents read through and dropped. So the
    /// text builds nothing larger than its longest name or text, whatever it holds. False, as
    /// soon as it is seen, when the text is malformed, nested absurdly deep or not an object,
    /// and when `take` returns false.
    static bool ReadMembers(std::string_view text,
                            const std::function<bool(std::string& name, Json value)>& take);
    /// One line, without blanks.
    std::string Dump() const;
    /// Appends what `Dump` returns.
    void DumpTo(std::string& text) const;
    /// Appends a text as a JSON string, as `Dump` writes texts and names.
    static void AppendQuoted(std::string& text, std::string_view value);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsLong(int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// Null when there is no such member.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    const Json& operator[](std::string_view name) const;

    /// Adds or replaces a member, making this an object if it is none. Returns this value.
    Json& Set(std::string_view name, Json member);
    /// Appends an item, making this an array if it is none. Returns this value.
    Json& Push(Json item);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};
