#pragma once

#include "config/localization.h"
#include "engine/layout/layout.h"
#include "engine/text/text.h"

/// How every building screen says whether a building works by itself.
struct AutoWorkLabel {
    static constexpr Color ColorAutoOpen{0.19f, 0.94f, 0.03f, 1};
    static constexpr Color ColorAutoClose{1, 0, 0, 1};

    static Color ColorOf(bool isAuto) { return isAuto ? ColorAutoOpen : ColorAutoClose; }
    static void Show(Text& label, bool isAuto) {
        label.SetText(Localization::Get(isAuto ? "BuildingUpgradeDialog_desc2"
                                               : "BuildingUpgradeDialog_desc3"));
        label.SetColor(ColorOf(isAuto));
        // Red drowns in the usual dark outline.
        label.SetOutlineColor(isAuto ? Theme::GetColor("ink") : Color::White());
    }
};
