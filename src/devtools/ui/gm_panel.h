#pragma once

#include "ui/ui_page.h"

/// The layer of the game-master panel over the whole game: its toggle, and the cheats that five
/// taps on it show. It is put up only in a game started for debugging; see `GMButton`.
class GMPanel : public UIPage {
public:
    /// Puts the panel up when the game is started for debugging, and does nothing otherwise.
    static void ShowIfDebugging();
};
