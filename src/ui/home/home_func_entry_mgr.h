#pragma once

#include "engine/layout/layout.h"

/// Makes an entry of the home screen bounce when its page closes, so that the player learns where
/// to find the page again. It goes on the entry: `class="HomeFuncEntryMgr" pageName="MidasDialog"`.
class HomeFuncEntryMgr : public Component {
public:
    void Configure(LayoutAttributes& attributes) override;

    /// Does nothing for a page that has no entry.
    static void PlayEntryEffect(const std::string& closePageName);

private:
    static inline std::map<std::string, Handle<Node>> dictFuncEntrys;
};
