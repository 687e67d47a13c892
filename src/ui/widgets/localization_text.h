#pragma once

#include "config/localization.h"
#include "engine/layout/layout.h"

/// Keeps the text on its node showing the text of a key, also when the language changes.
class LocalizationText : public Component {
public:
    void SetKey(std::string key);
    /// Fills the placeholders of the key's text.
    template <class... Values>
    void SetValue(const Values&... values) {
        if (FollowsKey()) SetText(Localization::Format(KeyString, values...));
    }
    std::string GetText();
    void SetText(std::string value);

    std::string KeyString;
    bool IsOpenLocalize = true;

    void Configure(LayoutAttributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool FollowsKey() const { return IsOpenLocalize && !KeyString.empty(); }
    void Refresh();
};
