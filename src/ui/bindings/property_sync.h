#pragma once

#include <map>
#include <optional>
#include <variant>

#include "engine/layout/layout.h"
#include "shell/event_param.h"

// Small components that show a model's value. A page hands their `OnValueChanged` to
// `ModelBase::BindAndSync`, or sets values itself. Each works on the first text or image on or
// below its node.

class Image;

/// A number as text.
class TextPropertySync : public Component {
public:
    enum class ValueFormatType { ToUnit, Normal };

    void OnValueChanged(const IEventParam* param);
    void SetValue(const std::string& text);
    void SetValue(int value) { SetValue(std::to_string(value)); }
    void SetValue(float value);
    void SetColor(Color color);

    void Configure(LayoutAttributes& attributes) override;

    /// Has the last word on every text before it is shown.
    std::function<std::string(const std::string&)> FormatAction;
    ValueFormatType formatType = ValueFormatType::ToUnit;

private:
    using Number = std::variant<BigDouble, double, int, int64_t, float>;

    std::string TextOf(const Number& number) const;

    std::optional<Number> shown;
};

/// A flag as the active state of its own node.
class ActivePropertySync : public Component {
public:
    void OnValueChanged(const IEventParam* param);
    void SetValue(bool active) { SetActive(active); }
};

/// Which picture stands for which number: a pattern such as "Cards/frame#", or a list such as
/// "1:coin 2:rum".
class IntSprites {
public:
    IntSprites() = default;
    explicit IntSprites(std::string table);

    /// Null for a number without a picture, which is an error unless it is 0 or less.
    const Sprite* GetSprite(int type) const;
    /// The first of a list.
    const Sprite* TryGetDefaultSprite() const;

private:
    std::string name;
    std::vector<std::pair<int, const Sprite*>> intSprites;
};

/// A quality, type or state as a picture.
class ImagePropertyIntSync : public Component {
public:
    void OnValueChanged(const IEventParam* param);
    /// `isReset` shows the picture even if the value is the one shown last.
    void SetValue(int value, bool isReset = false);
    void SetSprite(const Sprite* sprite);
    void SetOverrideValue(int value) { SetOverrideSprite(intSprites.GetSprite(value)); }
    void SetOverrideSprite(const Sprite* sprite);
    Image* Target() const;

    void Configure(LayoutAttributes& attributes) override;

    IntSprites intSprites;
    bool isOverrideSprite = false;

private:
    std::optional<int> shown;
};

/// Passes one value on to several `ImagePropertyIntSync`: those that the layout names as `members`,
/// or else all on and below its node.
class ImageGroupSync : public Component {
public:
    void OnValueChanged(const IEventParam* param);
    void SetValue(int value);
    void SetSprite(const Sprite* sprite);

    void Configure(LayoutAttributes& attributes) override;

    std::vector<ImagePropertyIntSync*> imageProps;
};
