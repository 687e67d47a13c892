/*
 * Puts values on screen, from an event's payload or a direct SetValue call: numbers become text,
 * flags become visibility and integers choose sprites. Text and image components remember the
 * value last shown and skip repeats. A group hands what it receives to its member images, which do
 * their own checking and lookup.
 */
#include "ui/bindings/property_sync.h"

#include "base/log.h"
#include "base/numbers.h"
#include "config/localization.h"
#include "engine/draw/image.h"
#include "engine/layout/layout_element.h"
#include "engine/text/text.h"
#include "shell/tools.h"

REGISTER_COMPONENT(TextPropertySync);
REGISTER_COMPONENT(ActivePropertySync);
REGISTER_COMPONENT(ImagePropertyIntSync);
REGISTER_COMPONENT(ImageGroupSync);

namespace {

template <class T>
const T* Carried(const IEventParam* param) {
    // Null stands for both a missing payload and one of another type.
    return param ? param->As<T>() : nullptr;
}

/// Sets `into` if the payload carries one of the variant's types.
template <class... Types>
void ReadAnyOf(const IEventParam* param, std::optional<std::variant<Types...>>& into) {
    ((Carried<Types>(param) ? void(into = *Carried<Types>(param)) : void()), ...);
}

}  // namespace

void TextPropertySync::Configure(LayoutAttributes& attributes) {
    attributes.ReadChoice("format", formatType, {"ToUnit", "Normal"});
}

void TextPropertySync::OnValueChanged(const IEventParam* param) {
    std::optional<Number> number;
    ReadAnyOf(param, number);
    // Two empty values are equal as well, so a repeated payload without a number ends here. With a
    // FormatAction the text is made anew even for an equal number.
    if (number == shown && !FormatAction) return;
    if (number) SetValue(TextOf(*number));
    // Stored after SetValue, which resets it. A payload without a number leaves the old text
    // standing and makes the next number count as new.
    shown = number;
}

std::string TextPropertySync::TextOf(const Number& number) const {
    if (formatType == ValueFormatType::ToUnit) {
        return std::visit([](const auto& value) { return Tools::ToDisplayUnit(value); }, number);
    }
    return std::visit([](const auto& value) { return TextArgument(value).text; }, number);
}

void TextPropertySync::SetValue(const std::string& text) {
    // Whatever number comes next differs from this text, even if it equals the number before.
    shown.reset();
    if (Text* target = GetNode()->GetInChildren<Text>()) {
        target->SetText(FormatAction ? FormatAction(text) : text);
    }
}

void TextPropertySync::SetValue(float value) {
    SetValue(GeneralText(value));
}

void TextPropertySync::SetColor(Color color) {
    if (Text* target = GetNode()->GetInChildren<Text>()) target->SetColor(color);
}

void ActivePropertySync::OnValueChanged(const IEventParam* param) {
    if (const bool* active = Carried<bool>(param))
        SetValue(*active);
    else
        Log::Error("ActivePropertySync=>{}", GetNode()->Name());
}

IntSprites::IntSprites(std::string table) : name(std::move(table)) {
    for (const std::string& row : SplitWords(name)) {
        const size_t colon = row.find(':');
        // Words without a colon, such as a lone `#` pattern, add no row.
        if (colon == row.npos) continue;
        // The number is read up to the colon: "3:gold" gives key 3 and the sprite named "gold".
        intSprites.emplace_back(std::atoi(row.c_str()), Theme::FindSprite(row.substr(colon + 1)));
    }
}

const Sprite* IntSprites::GetSprite(int type) const {
    const Sprite* sprite = nullptr;
    if (const size_t mark = name.find('#'); mark != name.npos) {
        // A table of "icon_#" with type 7 looks up "icon_7". Just the first mark is replaced.
        sprite = Theme::FindSprite(std::string(name).replace(mark, 1, std::to_string(type)));
    }
    for (const auto& [key, listed] : intSprites) {
        // A listed row overrides the pattern's sprite, and of rows with the same key the last one
        // wins.
        if (key == type) sprite = listed;
    }
    // Zero and negative values may lack a sprite without an error; the caller gets null.
    if (!sprite && type > 0) Log::Error("ImagePropertyIntSync参数错误=>{}={}", name, type);
    return sprite;
}

const Sprite* IntSprites::TryGetDefaultSprite() const {
    // A table that is just a pattern has no rows and so no default.
    return intSprites.empty() ? nullptr : intSprites.front().second;
}

void ImagePropertyIntSync::Configure(LayoutAttributes& attributes) {
    intSprites = IntSprites(attributes.Get<std::string>("sprites", {}));
    attributes.Read("isOverrideSprite", isOverrideSprite);
}

Image* ImagePropertyIntSync::Target() const {
    Image* image = GetNode()->GetInChildren<Image>();
    // With no image on hand, one is added to this node, so callers can use the result without a
    // check.
    return image ? image : GetNode()->Add<Image>();
}

void ImagePropertyIntSync::OnValueChanged(const IEventParam* param) {
    if (const int* value = Carried<int>(param))
        SetValue(*value);
    else
        Log::Error("ImagePropertyIntSync参数不是int类型=>{}", GetNode()->Name());
}

void ImagePropertyIntSync::SetValue(int value, bool isReset) {
    // The new value is stored even when nothing is redrawn. A sprite set directly through
    // SetSprite does not change `shown`, so going back to the same value afterwards needs isReset.
    if (std::exchange(shown, value) != value || isReset) SetSprite(intSprites.GetSprite(value));
}

void ImagePropertyIntSync::SetSprite(const Sprite* sprite) {
    if (isOverrideSprite)
        SetOverrideSprite(sprite);
    else
        Target()->SetSprite(sprite);
}

void ImagePropertyIntSync::SetOverrideSprite(const Sprite* sprite) {
    Target()->SetOverrideSprite(sprite);
}

void ImageGroupSync::Configure(LayoutAttributes& attributes) {
    // Without `members`, the images found below at this moment form the group; ones added later do
    // not join. With it, the named nodes do, and a wrong name is reported and left out.
    if (!attributes.Has("members"))
        imageProps = GetNode()->GetAllInChildren<ImagePropertyIntSync>();
    for (const std::string& name : SplitWords(attributes.Get<std::string>("members", {}))) {
        const Node* node = GetNode()->Find(name);
        auto* member = node ? node->Get<ImagePropertyIntSync>() : nullptr;
        if (member)
            imageProps.push_back(member);
        else
            attributes.Report("members", name + " is no ImagePropertyIntSync below this node");
    }
}

void ImageGroupSync::OnValueChanged(const IEventParam* param) {
    // Each member tests the payload itself, so one that is no int logs an error for every member.
    for (ImagePropertyIntSync* member : imageProps) member->OnValueChanged(param);
}

void ImageGroupSync::SetValue(int value) {
    for (ImagePropertyIntSync* member : imageProps) member->SetValue(value);
}

void ImageGroupSync::SetSprite(const Sprite* sprite) {
    for (ImagePropertyIntSync* member : imageProps) member->SetSprite(sprite);
}
