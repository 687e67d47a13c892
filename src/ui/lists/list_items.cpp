#include "ui/lists/list_items.h"

REGISTER_COMPONENT(BaseItem);
REGISTER_COMPONENT(SuperItemBase);
REGISTER_COMPONENT(CommonGroupItem);

std::vector<SuperItemBase*> CommonGroupItem::GetItemList() const {
    std::vector<SuperItemBase*> itemList;
    for (const Node* child : GetNode()->Children()) {
        if (auto* item = child->Get<SuperItemBase>()) itemList.push_back(item);
    }
    return itemList;
}

void CommonGroupItem::UpdateItem(const std::any& data, int newIndex) {
    SetIndex(newIndex);
    const Group* group = std::any_cast<Group>(&data);
    int place = 0;
    for (SuperItemBase* item : GetItemList()) {
        const bool isUsed = group && place < std::ssize(*group);
        item->SetActive(isUsed);
        if (isUsed) item->UpdateItem((*group)[place], place);
        ++place;
    }
}
