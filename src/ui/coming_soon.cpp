/*
 * A page counts as present when Layout finds a path for its name; an absent one gets a toast and a
 * null result instead.
 */
#include "ui/coming_soon.h"

#include "config/localization.h"
#include "ui/tip_mgr.h"
#include "ui/ui_page.h"

bool HasPage(std::string_view pageName) {
    return !Layout::PathOf(pageName).empty();
}

UIPage* GetPageOrComingSoon(std::string_view pageName) {
    if (HasPage(pageName)) return UIPage::GetPage(pageName);
    TipMgr::Show(Localization::Get("common_comingSoon"));
    return nullptr;
}

UIPage* ShowPageOrComingSoon(std::string_view pageName) {
    return GetPageOrComingSoon(pageName) ? UIPage::ShowPage(pageName) : nullptr;
}
