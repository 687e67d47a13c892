/*
 * Finds card pictures by enum number and builds a card's short texts. The marks share MarkOf,
 * which answers null for None. ShowMark takes such a null and hides the image.
 */
#include "cards/ui/card_look.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "cards/skill/card_skill.h"
#include "engine/draw/image.h"
#include "engine/resources/resources.h"

namespace CardLook {
namespace {

// The enum's number is part of the picture's name, value 3 of "type" being Cards/type3, so
// renumbering an enum swaps its pictures.
template <class Enum>
const Sprite* MarkOf(std::string_view family, Enum value) {
    if (value == Enum::None) return nullptr;
    return Resources::FindSprite(fmt::format("Cards/{}{}", family, static_cast<int>(value)));
}

}  // namespace

// Skips MarkOf, because None has a tile of its own.
const Sprite* Frame(Quality quality) {
    return Resources::FindSprite(fmt::format("Cards/frame{}", static_cast<int>(quality)));
}

const Sprite* QualityMark(Quality quality) {
    return MarkOf("quality", quality);
}
const Sprite* Flag(Contry contry) {
    return MarkOf("contry", contry);
}
const Sprite* TypeMark(ManagerType type) {
    return MarkOf("type", type);
}
std::string LevelText(int level) {
    return fmt::format("Lv.{}", level);
}

void ShowMark(Image& image, const Sprite* picture) {
    image.SetSprite(picture);
    image.SetActive(picture != nullptr);
}

// Halfway to white: a channel of 0.2 becomes 0.6.
Color Brightened(Color color) {
    return Lerp(color, Color::White(), 0.5f);
}

std::string SkillText(const CardSkill& skill, int offset) {
    const Color light = Brightened(skill.GetTypeColor());
    // Needs channels from 0 to 1: 0.6 gives 153, written 99, while 1.01 would give 258 and a third
    // digit.
    const auto byte = [](float channel) { return RoundToInt(channel * 255); };
    const auto code =
        fmt::format("#{:02x}{:02x}{:02x}", byte(light.r), byte(light.g), byte(light.b));
    return ReplaceAll(skill.GetDescription(offset), skill.GetTypeColorCode(), code);
}

}  // namespace CardLook
