#pragma once

#include <string_view>

class LayoutAttributes;
class Node;

/// Gives a new node the place and look that its tag and attributes ask for. Answers false when the
/// tag is not built in; the node is then a plain box, ready for the component of that name.
bool ApplyTag(std::string_view tag, Node& node, LayoutAttributes& attributes);
