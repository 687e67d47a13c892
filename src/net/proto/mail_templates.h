#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

/// What the server mails of one kind carry.
struct MailConfig {
    RECORD(MailConfig);
    std::string FIELD(attachment);  ///< "type:amount[:parameter]" items joined by ";".
    int FIELD(id);  ///< For a version update, the id of the one mail that it belongs to.
    std::string FIELD(clientParam);  ///< "key:value" pairs joined by ";".
    std::string FIELD(beginTime);
    std::string FIELD(endTime);
    int FIELD(templateId);
    int FIELD(type);  ///< A `MailType`.
};

/// The texts of one template in one language.
struct MailLang {
    RECORD(MailLang);
    std::string FIELD(title);
    std::string FIELD(context);
};

/// Reads the content server's two mail files. A file that is not as it should be gives nothing.
struct MailTemplates {
    static constexpr const char* kConfigFile = "MailConfig.json";
    static std::string TextFile(const std::string& language) {
        return "MailCfg_" + language + ".json";
    }

    /// The templates in the order of the file, in which a later one overrides an earlier one.
    static std::optional<std::vector<MailConfig>> ParseConfigs(std::string_view json);
    /// The texts by template id.
    static std::optional<std::map<int, MailLang>> ParseTexts(std::string_view json);
};
