#pragma once

#include "ui/ui_page.h"

/// The page of one tab of the pack shop, in the room beside the shop's bar (`PackTabFrame`).
/// Closing it closes the whole shop.
class PackTabPage : public UIPage {
private:
    HANDLER(OnCloseClicked);
};
