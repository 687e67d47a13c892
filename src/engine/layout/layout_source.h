#pragma once

#include <vector>

#include "engine/scene/component.h"

struct LayoutElement;

/// Remembers the element that a node was built from, so that it can be built again.
class LayoutSource : public Component {
public:
    /// A component that the layout named, and the scope in which it did.
    struct NamedClass {
        Handle<Component> component;
        int scope = 0;
    };

    explicit LayoutSource(const LayoutElement& element) : element(element) {}

    const LayoutElement& element;
    std::vector<NamedClass> classes;
};
