// Components that only layouts refer to.

#include "engine/draw/graphic.h"
#include "engine/input/input.h"
#include "ui/ui_page.h"

namespace {

/// The title on a dialog's ribbon. Only the uppermost page that has one shows it: a dialog opened
/// over another owns the title, and the ribbons would otherwise stand one above the other.
class TitleRibbon : public Component {
public:
    void OnEnable() override { shown.emplace_back(this); }
    void OnDisable() override {
        std::erase_if(shown,
                      [this](const Handle<TitleRibbon>& other) { return !other || other == this; });
        GetNode()->SetAlpha(1);
    }
    void LateUpdate() override { GetNode()->SetAlpha(IsCovered() ? 0 : 1); }

private:
    /// Where the page lies among the open ones: its layer, then its place in the layer.
    static std::pair<int, int> Height(const Node* page) {
        const Node* layer = page->Parent();
        const int layerIndex = layer ? layer->SiblingIndex() : 0;
        return {layerIndex, page->SiblingIndex()};
    }

    bool IsCovered() const {
        const auto* page = GetNode()->GetInParents<UIPage>();
        if (!page) return false;
        const auto mine = Height(page->GetNode());
        for (const Handle<TitleRibbon>& other : shown) {
            const auto* otherPage = other ? other->GetNode()->GetInParents<UIPage>() : nullptr;
            if (otherPage && otherPage != page && Height(otherPage->GetNode()) > mine) return true;
        }
        return false;
    }

    static inline std::vector<Handle<TitleRibbon>> shown;
};

/// Swallows the clicks on its node, which would otherwise reach a button further up the tree.
class BlockInput : public Component, public PointerHandler {
public:
    void OnCreate() override { GetNode()->GetOrAdd<HitArea>(); }
};

/// Marks the frame of a dialog.
class DialogPattern : public Component {};

/// Pops its node in whenever it appears.
class PopIn : public Component {
public:
    void OnEnable() override { UIPage::ShowUIScaleAnimation(GetNode()); }
};

REGISTER_COMPONENT(BlockInput);
REGISTER_COMPONENT(TitleRibbon);
REGISTER_COMPONENT(DialogPattern);
REGISTER_COMPONENT(PopIn);

}  // namespace
