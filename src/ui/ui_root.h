#pragma once

#include "engine/scene/node.h"

enum class UIType;

/// The layers that pages lie on, in drawing order. They are made on first use.
class UIRoot : public Component {
public:
    static UIRoot& Instance();

    /// Null for pages that have no layer.
    Node* LayerOf(UIType type) const;
    /// From now on Escape presses the red button of what lies on top.
    void ListenForBackKey();

    Node* root = nullptr;
    Node* fixedRoot = nullptr;
    Node* normalRoot = nullptr;
    Node* popupRoot = nullptr;
    /// Holds no pages, only the notices of finished tasks.
    Node* taskFinishRoot = nullptr;
};
