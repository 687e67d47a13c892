#pragma once

#include "engine/widgets/toggle.h"

class Image;
class Text;

/// Shows the chosen one of its options, and all of them in a list when it is tapped.
class Dropdown : public Control {
public:
    struct Option {
        std::string text;
        const Sprite* image = nullptr;
    };

    const std::vector<Option>& Options() const { return options; }
    void SetOptions(std::vector<Option> newOptions);

    /// The position of the chosen option. A change is announced at once.
    int Value() const { return value; }
    void SetValue(int position);
    void SetValueWithoutNotify(int position);

    void Show();
    void Hide();

    Signal<int> onValueChanged;
    Bound<Text> captionText{this, "dropCaption"};
    Bound<Image> captionImage{this, "dropIcon"};

    Dropdown();
    void Configure(LayoutAttributes& attributes) override;
    void OnDisable() override { Hide(); }
    void OnPointerClick(const Touch& touch) override;

protected:
    ControlEvent Event() const override { return {GetNode(), value}; }
    /// Makes an entry of the open list show its option: by default in its first text and in its
    /// image "entryIcon".
    virtual void FillEntry(Node& entry, int index);
    virtual std::string CaptionOf(const Option& option) const { return option.text; }

private:
    void KeepListOnScreen();

    Bound<Node> list{this, "dropList"};
    Bound<Node> entries{this, "dropEntries"};
    std::vector<Option> options;
    int value = 0;
};
