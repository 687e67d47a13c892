#pragma once

/// The dialogs that greet the player after the start: the sign-in, the offline earnings, and what a
/// finished jigsaw left. Each opens only if it has something to show, once the last has closed.
class AutoPopupMgr {
public:
    static void CheckAutoPopupDialog();

private:
    static void CheckShowOffline();
    static void CheckShowActivityJigsaw();
};
