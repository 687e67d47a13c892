#include "ui/widgets/drop_down_expand.h"

#include "config/localization.h"

REGISTER_COMPONENT(DropDownExpand);
REGISTER_COMPONENT(DropDownExpandItem);

void DropDownExpand::FillEntry(Node& entry, int index) {
    Dropdown::FillEntry(entry, index);
    auto* item = entry.Get<DropDownExpandItem>();
    if (item && index < std::ssize(DropDownDatas)) item->SetDatas(DropDownDatas[index]);
}

std::string DropDownExpand::CaptionOf(const Option& option) const {
    return Localization::Exists(option.text) ? Localization::Get(option.text) : option.text;
}
