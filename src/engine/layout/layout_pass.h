#pragma once

class Node;

/// Sizes and arranges the nodes that have a `LayoutBox`: first all widths, then all heights, since
/// a text's height depends on its width. It runs at the end of a frame, on what has changed.
class LayoutPass {
public:
    /// Hooks the pass into the frame, once.
    static void Install();
    static void Run();
    /// Arranges the active nodes below `root`, and the way down to `wanted` even if it is hidden.
    static void Arrange(Node& root, const Node* wanted = nullptr);
};
