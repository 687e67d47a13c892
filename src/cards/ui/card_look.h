#pragma once

#include <string>

#include "cards/card_types.h"
#include "engine/math/color.h"

class CardSkill;
class Image;
struct Sprite;

/// The pictures and labels by which every screen shows what a card is. `None` has no mark: null.
namespace CardLook {

/// A tile in the quality's colour; `None` is grey. Equipment goes one grade beyond `SS`.
const Sprite* Frame(Quality quality);
const Sprite* QualityMark(Quality quality);
const Sprite* Flag(Contry contry);
const Sprite* TypeMark(ManagerType type);
/// Hides the image when there is no picture for it.
void ShowMark(Image& image, const Sprite* picture);
std::string LevelText(int level);

/// Some skill families' colours are too deep to be read on a dark panel as they are.
Color Brightened(Color color);
/// A skill's description, for a dark panel.
std::string SkillText(const CardSkill& skill, int offset = 0);

}  // namespace CardLook
