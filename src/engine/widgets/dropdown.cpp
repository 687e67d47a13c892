/*
 * Keeps the options and the position of the chosen one, and shows that one in the caption. New
 * options and new positions pass through `SetValueWithoutNotify`, which brings the position into
 * range before it is used. A tap opens the list and fills its entries afresh, and a tap on an
 * entry closes it and sets the value.
 */
#include "engine/widgets/dropdown.h"

#include "engine/draw/image.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(Dropdown);

namespace {

void ShowIcon(Image& image, const Sprite* sprite) {
    image.SetSprite(sprite);
    image.SetActive(sprite != nullptr);
}

}  // namespace

Dropdown::Dropdown() = default;

void Dropdown::Configure(LayoutAttributes& attributes) {
    Control::Configure(attributes);
    Wire(onValueChanged, attributes, "change");
    const std::vector<std::string> icons = SplitWords(attributes.Get<std::string>("icons", {}));
    for (const std::string& text : SplitWords(attributes.Get<std::string>("options", {}))) {
        const size_t index = options.size();
        const Sprite* icon = index < icons.size() ? Theme::FindSprite(icons[index]) : nullptr;
        options.push_back({Layout::Translate(text), icon});
    }
    SetValueWithoutNotify(0);
}

void Dropdown::SetOptions(std::vector<Option> newOptions) {
    options = std::move(newOptions);
    // The old position may lie beyond the new options, so it is brought into range, without an
    // announcement.
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int position) {
    const int former = value;
    SetValueWithoutNotify(position);
    if (value != former) onValueChanged.Emit(value);
}

void Dropdown::SetValueWithoutNotify(int position) {
    // Of 3 options, position 7 gives 2. With none the value is 0, and the lines below take care
    // not to read an option.
    value = std::clamp(position, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    captionText->SetText(options.empty() ? "" : CaptionOf(options[value]));
    ShowIcon(*captionImage, options.empty() ? nullptr : options[value].image);
}

void Dropdown::OnPointerClick(const Touch&) {
    // The open list's backdrop covers the screen, so a tap anywhere else arrives here too.
    if (list->IsActiveSelf())
        Hide();
    else if (IsInteractable())
        Show();
}

void Dropdown::Show() {
    list->SetActive(true);
    int index = 0;
    for (Node* entry : Layout::Repeat(*entries, static_cast<int>(options.size()))) {
        FillEntry(*entry, index);
        if (Node* mark = entry->Find("entryMark")) mark->SetActive(index == value);
        entry->GetOrAdd<Button>()->onClick.Set(this, [this, index] {
            // Closed first, so a listener to the change finds the list shut.
            Hide();
            SetValue(index);
        });
        ++index;
    }
    KeepListOnScreen();
}

void Dropdown::KeepListOnScreen() {
    const auto hangFrom = [this](float edge) {
        list->SetAnchors({0, edge}, {1, edge});
        list->SetPivot({0.5f, 1 - edge});
        list->SetAnchoredPosition({});
        Layout::Rebuild(*list);
    };
    // Edge 0 hangs the list's top from its parent's lower edge; edge 1 stands its bottom on the
    // upper one. The rebuild in `hangFrom` must come before `ScreenRect` is read, or the old place
    // would be judged.
    hangFrom(0);
    if (list->ScreenRect().min.y < 0) hangFrom(1);
}

void Dropdown::Hide() {
    list->SetActive(false);
}

void Dropdown::FillEntry(Node& entry, int index) {
    if (Text* text = entry.GetInChildren<Text>()) text->SetText(CaptionOf(options[index]));
    if (Node* icon = entry.Find("entryIcon"))
        ShowIcon(*icon->GetOrAdd<Image>(), options[index].image);
}
