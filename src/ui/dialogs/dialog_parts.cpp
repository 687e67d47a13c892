// Components that only layouts refer to.

#include "engine/draw/graphic.h"
#include "engine/input/input.h"
#include "ui/ui_page.h"

namespace {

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
REGISTER_COMPONENT(DialogPattern);
REGISTER_COMPONENT(PopIn);

}  // namespace
