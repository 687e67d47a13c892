/*
 * Builds a DescTip under the first control's page, or under the canvas if it has none, and reuses
 * it while the handle holds.
 */
#include "cards/ui/info_tip.h"

#include "engine/scene/scene.h"
#include "ui/dialogs/desc_tip.h"
#include "ui/ui_page.h"

void InfoTip::Show(std::string text, Node& control) {
    if (!tip) {
        const UIPage* page = control.GetInParents<UIPage>();
        Node* parent = page ? page->GetNode() : Scene::Canvas();
        tip = Layout::Instantiate<DescTip>("UI/Common/DescTip", parent, false);
    }
    tip->ShowAt(std::move(text), control);
}
