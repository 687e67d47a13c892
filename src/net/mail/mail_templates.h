#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the server mails of one kind carry.
struct MailConfig {
    std::string attachment;   ///< "type:amount[:parameter]" items joined by ";".
    int id = 0;               ///< For a version update, the id of the one mail that it belongs to.
    std::string clientParam;  ///< "key:value" pairs joined by ";".
    std::string beginTime;
    std::string endTime;
    int templateId = 0;
    int type = 0;  ///< A `MailType`.
};

/// The texts of one template in one language.
struct MailLang {
    std::string title;
    std::string context;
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
