/*
 * Reads, writes and compares values inside a JSON record, addressed by a text path. ReadPath and
 * WritePath take one step off the path with FirstStep and call themselves on the rest; a word in
 * brackets goes through IndexOf, which finds an entry of a list or a map. A map is an object with
 * the parallel arrays "keys" and "values", so one index serves both and they must grow together.
 * AreEqual decides what is the same for filters, map keys and Compare alike.
 */
#include "drive/script/record_path.h"

#include "base/numbers.h"
#include "base/record_json.h"
#include "base/strings.h"
#include "drive/failure.h"

namespace {

/// Numbers that went through a float or a power of ten count as equal within this share.
constexpr double kRelativeTolerance = 1e-7;

// The views point into the path, whose text must outlive the step. `rest` may begin with a dot,
// which the next FirstStep drops.
struct Step {
    std::string_view word;
    bool inBrackets;
    std::string_view rest;
};

// "ownedCardVos[id=55].level" comes apart in three calls: "ownedCardVos", then "id=55" in
// brackets, then "level" with an empty rest.
Step FirstStep(std::string_view path) {
    if (path.starts_with('.')) path.remove_prefix(1);
    if (path.starts_with('[')) {
        const size_t end = path.find(']');
        if (end == path.npos) throw Failure("a bracket is left open");
        return {path.substr(1, end - 1), true, path.substr(end + 1)};
    }
    // With no further dot or bracket the search gives npos, which the minimum turns into the
    // path's length.
    const size_t end = std::min(path.find_first_of(".["), path.size());
    return {path.substr(0, end), false, path.substr(end)};
}

bool IsMap(const Json& json) {
    return json["keys"].IsArray() && json["values"].IsArray();
}

const Json::Array& EntriesOf(const Json& json) {
    return IsMap(json) ? json["values"].Items() : json.Items();
}

// A big number is saved as an object with a "mantissa"; plain numbers are lifted to the same type
// so that both kinds can be compared.
std::optional<BigDouble> AsBigNumber(const Json& json) {
    if (json.IsNumber()) return BigDouble(json.AsDouble());
    BigDouble number;
    if (json.Find("mantissa") && FromJson(json, number)) return number;
    return std::nullopt;
}

bool AreEqual(const Json& a, const Json& b) {
    // A text in the record equals a number when it is written the same way, "12" and 12. Only this
    // order is covered, so the record's value must come first.
    if (a.IsString() && b.IsNumber()) return a.AsString() == b.Dump();
    // Whole numbers are compared exactly; within the tolerance, 1000000001 and 1000000002 would
    // pass for the same id.
    if (a.IsInteger() && b.IsInteger()) return a == b;
    const auto x = AsBigNumber(a), y = AsBigNumber(b);
    if (!x || !y) return a == b;
    const BigDouble gap = *x > *y ? *x - *y : *y - *x;
    // The margin is a share of the second number, with its sign turned when negative so that it
    // stays positive. Against 1000000 it is 0.1; against 0 it is nothing, and only 0 fits.
    return gap <= (*y < 0 ? *y * -kRelativeTolerance : *y * kRelativeTolerance);
}

/// "id=55,star=2" as an object.
Json FieldsOf(std::string_view filter) {
    Json fields;
    for (std::string_view pair : SplitViews(filter, ',')) {
        const size_t mark = pair.find('=');
        fields.Set(pair.substr(0, mark), ParseValue(pair.substr(mark + 1)));
    }
    return fields;
}

/// Which entry the word in brackets means; the number of entries when there is none.
size_t IndexOf(const Json& container, std::string_view word) {
    const Json::Array& entries = EntriesOf(container);
    // A filter means the first entry that fits all its fields, in a list or among a map's values.
    if (word.find('=') != word.npos) {
        const Json fields = FieldsOf(word);
        const auto fits = [&fields](const Json& entry) {
            return std::ranges::all_of(fields.Members(), [&entry](const auto& field) {
                return AreEqual(entry[field.first], field.second);
            });
        };
        return std::ranges::find_if(entries, fits) - entries.begin();
    }
    if (IsMap(container)) {
        const Json::Array& keys = container["keys"].Items();
        const auto isKey = [word](const Json& key) { return AreEqual(key, ParseValue(word)); };
        return std::ranges::find_if(keys, isKey) - keys.begin();
    }
    const std::optional<int> index = ParseInt(word);
    if (!index || !container.IsArray())
        throw Failure("[{}] does not fit {}", word, container.Dump());
    // An index past the end becomes the size, the sign for a missing entry: [9] in a list of four
    // gives 4, and WritePath then appends a single entry.
    return std::min(size_t(*index), entries.size());
}

// Keeps the form the target already has: a big number stays an object with a mantissa and a text
// of digits stays a text. An object is merged member by member, each name being read as a path.
void Assign(Json& target, const Json& value) {
    if (target.Find("mantissa") && value.IsNumber()) {
        target = ToJson(BigDouble(value.AsDouble()));
    } else if (target.IsString() && value.IsNumber()) {
        target = value.Dump();
    } else if (target.IsObject() && value.IsObject()) {
        for (const auto& [name, member] : value.Members()) WritePath(target, name, member);
    } else {
        target = value;
    }
}

}  // namespace

std::optional<Json> ReadPath(const Json& record, std::string_view path) {
    if (path.empty()) return record;
    // A null on the way means there is nothing further to read, which is no failure.
    if (record.IsNull()) return std::nullopt;
    const auto [word, inBrackets, rest] = FirstStep(path);
    if (inBrackets) {
        const size_t index = IndexOf(record, word);
        const Json::Array& entries = EntriesOf(record);
        return index < entries.size() ? ReadPath(entries[index], rest) : std::nullopt;
    }
    if (const Json* field = record.Find(word)) return ReadPath(*field, rest);
    // Reached only when no field bears the name, so a real field called "size" wins.
    if (word == "size" && (record.IsArray() || IsMap(record))) return EntriesOf(record).size();
    throw Failure("the record has no field \"{}\"", word);
}

void WritePath(Json& record, std::string_view path, const Json& value) {
    if (path.empty()) return Assign(record, value);
    const auto [word, inBrackets, rest] = FirstStep(path);
    if (!inBrackets) {
        Json field = record[word];
        WritePath(field, rest, value);
        record.Set(word, std::move(field));
        return;
    }

    const size_t index = IndexOf(record, word);
    // A copy, changed below and then stored back into the record as a whole.
    Json::Array entries = EntriesOf(record);
    if (index == entries.size()) {
        // A new entry starts with the filter's fields, so writing 3 to "[id=55].level" where no
        // such entry exists adds one with id 55 and level 3.
        entries.push_back(word.find('=') != word.npos ? FieldsOf(word) : Json());
        // The key is added along with the value, or the two arrays would fall out of step.
        if (IsMap(record)) record.Find("keys")->Push(ParseValue(word));
    }
    WritePath(entries[index], rest, value);
    (IsMap(record) ? *record.Find("values") : record) = std::move(entries);
}

Json ParseValue(std::string_view text) {
    // A text made of digits must be written in quotes, as a bare 55 parses as a number.
    return Json::Parse(text).value_or(Json(text));
}

bool Compare(const Json& actual, std::string_view comparison, const Json& expected) {
    const bool equal = AreEqual(actual, expected);
    if (comparison == "==" || comparison == "=") return equal;
    if (comparison == "!=") return !equal;
    if (comparison == "contains") {
        const auto isExpected = [&expected](const Json& item) { return AreEqual(item, expected); };
        // On a list or map "contains" asks for an equal entry; on a text, below, it asks for a
        // part of it.
        if (!actual.IsString()) return std::ranges::any_of(EntriesOf(actual), isExpected);
        const std::string part = expected.IsString() ? expected.AsString() : expected.Dump();
        return actual.AsString().find(part) != std::string::npos;
    }

    const auto x = AsBigNumber(actual), y = AsBigNumber(expected);
    if (!x || !y) throw Failure("{} and {} are not both numbers", actual.Dump(), expected.Dump());
    // Numbers equal within the tolerance are neither less nor greater: 1000000.05 is not ">"
    // 1000000, but it is ">=".
    if (comparison == "<") return *x < *y && !equal;
    if (comparison == "<=") return *x < *y || equal;
    if (comparison == ">") return *x > *y && !equal;
    if (comparison == ">=") return *x > *y || equal;
    throw Failure("\"{}\" is not a comparison", comparison);
}
