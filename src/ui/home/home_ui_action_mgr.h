#pragma once

#include "engine/scene/node.h"

/// Slides the controls around the island back in after a full-screen page. Each page registers its
/// own groups. A group rests at (0, 0), so make it a `<Box size="fill">` around what it holds.
class HomeUIActionMgr {
public:
    static inline Handle<Node> homeTopInfos;
    static inline Handle<Node> homeBottomBtns;
    static inline Handle<Node> taskPageTaskGroup;
    static inline Handle<Node> coinCollectAll;
    static inline Handle<Node> taskOtherFuncs;
    static inline Handle<Node> newWorldButtom;
    static inline Handle<Node> newWorldTaskGroup;
    static inline Handle<Node> newWorldRightInfos;
    static inline Handle<Node> newWorldCoinCollectAll;
    static inline Handle<Node> eventButtom;
    static inline Handle<Node> eventTaskGroup;
    static inline Handle<Node> eventCoinCollectAll;

    static void ShowPageAction(bool isSkipAction);
    /// The same for the bars of a new-world island.
    static void ShowNewWorldPageAction(bool isSkipAction);
    /// The same for the bar of an event's island.
    static void ShowEventPageAction(bool isSkipAction);
    /// Overshoots to (x, y) and settles at rest.
    static void MoveAction(Node* group, float x, float y);
};
