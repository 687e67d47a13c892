#pragma once

#include <string_view>

class Node;

/// What a driven run sees of the guide, and how it obeys. What goes wrong throws a `Failure`.
class Tutorial {
public:
    /// What the arrow is seen to point at; null while none is in sight.
    static Node* ArrowTarget();
    /// Whether that is the selected node, or a part of it.
    static bool PointsAt(std::string_view selector);

    /// Waits for the arrow to point at the selected node and come to rest, and reads the words and
    /// the controls around it all through its bob.
    static void ReadAround(std::string_view selector);
    /// Reads around the arrow at the selected node, and taps where it points.
    static void Follow(std::string_view selector);
    /// The same, but taps the middle of the arrow's own picture, as a newcomer often does.
    static void FollowOnTheArrow(std::string_view selector);
    /// Waits for a line that holds the words, and taps it away.
    static void Hear(std::string_view words);
};
