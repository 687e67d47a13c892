#pragma once

#include <string_view>

class UIPage;

/// Whether this version of the game has the page at all.
bool HasPage(std::string_view pageName);

/// For entries to features that may not be there yet. Null, after a toast, when one is not.
UIPage* GetPageOrComingSoon(std::string_view pageName);
UIPage* ShowPageOrComingSoon(std::string_view pageName);
