/*
 * Builds, at the first request, a node stretched over the scene's canvas with four stretched
 * layers under it, and maps a page's type to the layer it belongs on.
 */
#include "ui/ui_root.h"

#include "engine/scene/scene.h"
#include "ui/ui_page.h"

namespace {

Node* AddLayer(Node* parent, const char* name) {
    Node* layer = parent->AddChild(name);
    layer->Stretch();
    return layer;
}

}  // namespace

UIRoot& UIRoot::Instance() {
    static Handle<UIRoot> m_Instance;
    if (m_Instance) return *m_Instance;
    Node* root = AddLayer(Scene::Canvas(), "UIRoot");
    UIRoot& made = *root->Add<UIRoot>();
    made.root = root;
    made.fixedRoot = AddLayer(root, "FixedRoot");
    made.normalRoot = AddLayer(root, "NormalRoot");
    made.popupRoot = AddLayer(root, "PopupRoot");
    made.taskFinishRoot = AddLayer(root, "TaskFinishRoot");
    // Set before the back key is wired, so a call to Instance from there finds this root instead
    // of building a second.
    m_Instance = &made;
    made.ListenForBackKey();
    return made;
}

Node* UIRoot::LayerOf(UIType type) const {
    switch (type) {
        case UIType::Fixed: return fixedRoot;
        case UIType::Normal: return normalRoot;
        case UIType::PopUp: return popupRoot;
        case UIType::None: break;
    }
    return nullptr;
}
