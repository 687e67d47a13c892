#include "engine/layout/layout.h"

/// Scales a node of fixed size to its parent's width, so that one layout serves at any size.
class FitToParent : public Component {
public:
    void LateUpdate() override {
        Node* node = GetNode();
        node->SetScale(node->Parent()->Size().x / node->Size().x);
    }
};

REGISTER_COMPONENT(FitToParent);
