#pragma once

#include <string>

#include "cards/card_types.h"
#include "rewards/prop_type.h"

struct Sprite;

/// All that a cell needs to draw a prop, whatever table its kind keeps that in.
struct PropLook {
    static PropLook Of(PropType type, int param);

    std::string name;
    const Sprite* icon = nullptr;
    int quality = 0;
    /// Of a piece of equipment.
    int stars = 0;
    Contry contry = Contry::None;
    ManagerType managerType = ManagerType::None;
    /// The icon is a captain's head, which fills the tile.
    bool isPortrait = false;

    /// Some props are told apart by their tile, and so never go without it.
    bool NeedsTile() const {
        return isPortrait || contry != Contry::None || managerType != ManagerType::None;
    }
};
