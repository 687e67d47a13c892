#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

class Text;

struct SeenText {
    const Text* source;
    /// Without tags.
    std::string text;
    Rect rect;
};

/// A widget, or an object in the world, that a tap at `point` would reach.
struct SeenControl {
    Node* node;
    /// A selector for just this control.
    std::string name;
    Rect rect;
    Vec2 point;
};

/// The eyes of a driven run: what a player would see now, in screen pixels with y up.
///
/// A selector names a node: "buyButton", the second of that name "buyButton#2", one below another
/// "ShopPage/cell#3/buyButton", or what shows a text: "text:Level up", "text:@some_key".
class Sight {
public:
    /// The class names of the open pages, lowest first.
    static std::vector<std::string> Pages();
    static std::vector<SeenText> Texts();
    static std::vector<SeenControl> Controls();

    /// Among the nodes that are active.
    static Node* FindNode(std::string_view selector);
    /// Among what a tap would reach.
    static std::optional<SeenControl> FindControl(std::string_view selector);

    /// Whether a shown text holds `wanted`. For "@key" that is the key's text, with anything at all
    /// where it has "{0}".
    static bool Reads(std::string_view shown, std::string_view wanted);

    /// The CPU time that looking at the screen has taken on this thread, which a benchmark leaves
    /// out: a player needs no search of the scene to find a button.
    static double SpentMs();

    /// The pages and controls in a line, for failure messages.
    static std::string Summary();
    /// What no screen should have: raw keys, missing pictures and glyphs, texts that leave their
    /// boxes or are cut by a list's or a mask's edge, controls off the screen, words and controls
    /// under the guide's arrow, and buildings' plates under the buttons of the bars over the map.
    static std::vector<std::string> Flaws();
    /// The words that the guide's arrow covers and that are not the caption of what it points at,
    /// and the controls that it covers other than that one.
    static std::vector<std::string> UnderTheArrow();
};
