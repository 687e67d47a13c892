#pragma once

#include "engine/layout/layout.h"
#include "engine/scene/scene.h"

/// The one instance of a view that lies above the pages, made from its layout on first use. The
/// layout's `order` decides what covers what.
template <class View>
View& Overlay(std::string_view layoutPath) {
    static Handle<View> view;
    if (!view) view = Layout::Instantiate<View>(layoutPath, Scene::Canvas());
    if (!view) throw std::runtime_error("The layout " + std::string(layoutPath) + " is missing");
    return *view;
}
