/*
 * Reads mail templates and their texts through one shared helper; a single bad name or record
 * rejects the whole file.
 */
#include "net/proto/mail_templates.h"

#include "base/numbers.h"
#include "base/record_json.h"

namespace {

/// Both files are one object of records under decimal names.
template <class Row>
std::optional<OrderedMap<int, Row>> ParseNumberedRows(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject()) return std::nullopt;
    OrderedMap<int, Row> rows;
    for (const auto& [name, member] : json->Members()) {
        const std::optional<int> number = ParseInt(name);
        // Indexing creates the row before its record is read, but a failed read abandons all rows,
        // so no half-filled one gets out.
        if (!number || !FromJson(member, rows[*number])) return std::nullopt;
    }
    return rows;
}

}  // namespace

std::optional<std::vector<MailConfig>> MailTemplates::ParseConfigs(std::string_view json) {
    const auto rows = ParseNumberedRows<MailConfig>(json);
    // The numeric names are dropped here, while ParseTexts keeps them because MailLang holds no
    // id.
    return rows ? std::optional(rows->Values()) : std::nullopt;
}

std::optional<std::map<int, MailLang>> MailTemplates::ParseTexts(std::string_view json) {
    const auto rows = ParseNumberedRows<MailLang>(json);
    if (!rows) return std::nullopt;
    return std::map<int, MailLang>(rows->begin(), rows->end());
}
