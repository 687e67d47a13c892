/*
 * Pairs the options of a drop-down with a list of data by index: as an entry is filled, the data
 * at its index goes to the entry's item component. Captions are looked up as text keys. A separate
 * component copies the chosen caption's text and sprite to other widgets at every update.
 */
#include "ui/widgets/drop_down_expand.h"

#include "config/localization.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"

namespace {

/// Repeats the caption of the drop-down below its node in a text and an image elsewhere below it.
class DropDownExpandSetup : public Component {
public:
    void Update() override {
        const Dropdown* dropdown = GetNode()->GetInChildren<Dropdown>();
        if (!dropdown) return;
        if (captionText) captionText->SetText(dropdown->captionText->GetText());
        if (captionImage) captionImage->SetSprite(dropdown->captionImage->GetSprite());
    }

private:
    Bound<Text> captionText{this, "captionText", Binding::Optional};
    Bound<Image> captionImage{this, "captionImage", Binding::Optional};
};

}  // namespace

REGISTER_COMPONENT(DropDownExpandSetup);
REGISTER_COMPONENT(DropDownExpand);
REGISTER_COMPONENT(DropDownExpandItem);

void DropDownExpand::FillEntry(Node& entry, int index) {
    Dropdown::FillEntry(entry, index);
    auto* item = entry.Get<DropDownExpandItem>();
    // The data may be fewer than the options: with two pieces, the entry at index 2 gets none.
    if (item && index < std::ssize(DropDownDatas)) item->SetDatas(DropDownDatas[index]);
}

std::string DropDownExpand::CaptionOf(const Option& option) const {
    // Text that is no known key is shown as it stands.
    return Localization::Exists(option.text) ? Localization::Get(option.text) : option.text;
}
