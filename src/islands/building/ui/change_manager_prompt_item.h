#pragma once

#include "base/big_double.h"
#include "ui/ui_page.h"

enum class ChangeManagerPromptType { Income, Time, Auto, Expend };

/// One line of the comparison that floats up when a building changes its manager.
class ChangeManagerPromptItem : public Component {
public:
    /// For `Auto`, the values are 0 for off and 1 for on. `index` is the line's place from the top.
    void Init(const BigDouble& before, const BigDouble& after, ChangeManagerPromptType promptType,
              int index);

private:
    void Show(const char* nameKey, const char* icon, std::string before, std::string after,
              bool isWorse);
    void FloatUp(int index);

    Bound<Image> iconImg{this, "promptIcon"};
    Bound<Text> textName{this, "promptName"};
    Bound<Text> textCurValue{this, "textCurValue"};
    Bound<Text> textChangeValue{this, "textChangeValue"};
    Bound<Image> objArrow{this, "objArrow"};
};
