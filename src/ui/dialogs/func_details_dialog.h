/*
 * Declares a page that takes its texts through static members, so it holds one title and one
 * description, those of the last call.
 */
#pragma once

#include "ui/ui_page.h"

/// Explains a feature: what the "i" buttons open.
class FuncDetailsDialog : public UIPage {
public:
    static void Show(std::string title, std::string description);

    void Refresh() override;

private:
    static inline std::string strTitle;
    static inline std::string strDesc;

    Bound<Text> textTitle{this, "titleText"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<ScrollView> scroll{this, "scroll"};
};
