#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/big_double.h"
#include "base/fields.h"
#include "base/json.h"
#include "base/ordered_map.h"

// The JSON form of records and of everything a record may hold. When reading, a member that is
// missing or null keeps its default, an unknown one is ignored, and one of the wrong kind fails
// the whole read. A shared record always reads back as a record, never as a null pointer.

namespace record_json_detail {

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

}  // namespace record_json_detail

template <class T>
concept ListValue = record_json_detail::kIs<T, std::vector>;
template <class T>
concept MapValue = record_json_detail::kIs<T, OrderedMap>;
template <class T>
concept SharedValue = record_json_detail::kIs<T, std::shared_ptr>;

template <class T>
Json ToJson(const T& value) {
    if constexpr (Record<T>) {
        Json::Object members;
        ForEachField(value, [&](std::string_view name, const auto& field) {
            members.emplace_back(name, ToJson(field));
        });
        return members;
    } else if constexpr (ListValue<T>) {
        Json::Array items;
        items.reserve(value.size());
        for (const typename T::value_type& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (MapValue<T>) {
        Json lists;
        lists.Set("keys", ToJson(value.Keys())).Set("values", ToJson(value.Values()));
        return lists;
    } else if constexpr (SharedValue<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_same_v<T, BigDouble>) {
        return Json().Set("mantissa", value.Mantissa()).Set("exponent", value.Exponent());
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

bool FromJson(const Json& json, bool& value);
bool FromJson(const Json& json, int& value);
bool FromJson(const Json& json, int64_t& value);
bool FromJson(const Json& json, float& value);
bool FromJson(const Json& json, double& value);
bool FromJson(const Json& json, std::string& value);
bool FromJson(const Json& json, BigDouble& value);

/// False when the JSON does not fit; the value is then partly overwritten.
template <class T>
bool FromJson(const Json& json, T& value) {
    if constexpr (SharedValue<T>) {
        if (!value) value = std::make_shared<typename T::element_type>();
        return FromJson(json, *value);
    } else if constexpr (Record<T>) {
        bool fits = json.IsObject() || json.IsNull();
        ForEachField(value, [&](std::string_view name, auto& field) {
            fits = fits && FromJson(json[name], field);
        });
        return fits;
    } else if constexpr (ListValue<T>) {
        if (!json.IsArray()) return json.IsNull();
        value.clear();
        for (const Json& itemJson : json.Items()) {
            typename T::value_type item{};
            if (!FromJson(itemJson, item)) return false;
            value.push_back(std::move(item));
        }
        return true;
    } else if constexpr (MapValue<T>) {
        if (!json.IsObject()) return json.IsNull();
        decltype(value.Keys()) keys;
        decltype(value.Values()) values;
        if (!FromJson(json["keys"], keys) || !FromJson(json["values"], values)) return false;
        value.Clear();
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            if (!value.Add(keys[i], std::move(values[i]))) return false;
        }
        return true;
    } else {
        static_assert(std::is_enum_v<T>, "a record cannot hold this type");
        int number = static_cast<int>(value);
        const bool fits = FromJson(json, number);
        value = static_cast<T>(number);
        return fits;
    }
}

/// Appends the text of `ToJson(value)` without building it first: a whole save would otherwise be
/// thousands of small values made only to be written out.
template <class T>
void AppendJsonText(std::string& text, const T& value) {
    if constexpr (Record<T>) {
        text += '{';
        bool isFirst = true;
        ForEachField(value, [&](std::string_view name, const auto& field) {
            if (!std::exchange(isFirst, false)) text += ',';
            Json::AppendQuoted(text, name);
            text += ':';
            AppendJsonText(text, field);
        });
        text += '}';
    } else if constexpr (ListValue<T>) {
        text += '[';
        for (size_t at = 0; at < value.size(); ++at) {
            if (at > 0) text += ',';
            AppendJsonText(text, static_cast<const typename T::value_type&>(value[at]));
        }
        text += ']';
    } else if constexpr (MapValue<T>) {
        text += R"({"keys":)";
        AppendJsonText(text, value.Keys());
        text += R"(,"values":)";
        AppendJsonText(text, value.Values());
        text += '}';
    } else if constexpr (SharedValue<T>) {
        if (value) return AppendJsonText(text, *value);
        text += "null";
    } else if constexpr (std::is_same_v<T, std::string>) {
        Json::AppendQuoted(text, value);
    } else {
        ToJson(value).DumpTo(text);
    }
}

template <class T>
std::string ToJsonText(const T& value) {
    std::string text;
    AppendJsonText(text, value);
    return text;
}

/// None unless the whole text is a well-formed T.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    std::optional<T> value(T{});
    if (!json || json->IsNull() || !FromJson(*json, *value)) return std::nullopt;
    return value;
}
