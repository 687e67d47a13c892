// Components that only layouts refer to.

#include "engine/draw/graphic.h"
#include "engine/input/input.h"
#include "ui/ui_page.h"

namespace {

/// Shows its node only on the uppermost open page that has one of its kind: a dialog opened over
/// another owns that part, and the two would otherwise stand one above the other, or side by side.
/// A part put away takes no taps either, since nobody can see where it is.
template <typename Kind>
class OnlyOnTop : public Component {
public:
    void OnEnable() override { shown.emplace_back(this); }
    void OnDisable() override {
        std::erase_if(shown,
                      [this](const Handle<OnlyOnTop>& other) { return !other || other == this; });
        Show(true);
    }
    void LateUpdate() override { Show(!IsCovered()); }

private:
    /// Where the page lies among the open ones: its layer, then its place in the layer.
    static std::pair<int, int> Height(const Node* page) {
        const Node* layer = page->Parent();
        const int layerIndex = layer ? layer->SiblingIndex() : 0;
        return {layerIndex, page->SiblingIndex()};
    }

    void Show(bool isShown) {
        GetNode()->SetAlpha(isShown ? 1 : 0);
        GetNode()->SetTouchable(isShown);
    }

    bool IsCovered() const {
        const auto* page = GetNode()->GetInParents<UIPage>();
        if (!page) return false;
        const auto mine = Height(page->GetNode());
        for (const Handle<OnlyOnTop>& other : shown) {
            const Node* node = other ? other->GetNode() : nullptr;
            const auto* otherPage = node ? node->GetInParents<UIPage>() : nullptr;
            if (otherPage && otherPage != page && Height(otherPage->GetNode()) > mine) return true;
        }
        return false;
    }

    static inline std::vector<Handle<OnlyOnTop>> shown;
};

/// The title on a dialog's ribbon.
class TitleRibbon : public OnlyOnTop<TitleRibbon> {};

/// A dialog's red button: a prompt over a taller dialog would show the two close together, and a
/// panel beside the list that it opened would show two in a row.
class DialogCloseButton : public OnlyOnTop<DialogCloseButton> {};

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
REGISTER_COMPONENT(DialogCloseButton);
REGISTER_COMPONENT(DialogPattern);
REGISTER_COMPONENT(PopIn);

}  // namespace
