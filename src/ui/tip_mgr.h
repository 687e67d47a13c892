#pragma once

#include <string>

/// What shows above every page: short messages, and the overlay that blocks input while the game
/// waits for the server or the store.
class TipMgr {
public:
    /// Takes a text that is already translated. Earlier toasts move up to make room.
    static void Show(const std::string& tip);

    /// Calls are not counted: one `HideLoading` undoes them all. If none comes within the server's
    /// time-out, the overlay goes away by itself and reports a network error.
    static void ShowLoading();
    static void HideLoading();
    /// When the request behind the overlay fails without an answer: hides it, if it is up, with
    /// the network error that its time-out would have reported later.
    static void FailLoading();
};
