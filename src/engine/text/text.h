#pragma once

#include <memory>
#include <string>

#include "engine/draw/graphic.h"
#include "engine/text/text_style.h"

struct TextLayout;

/// A text set inside its node's rectangle. A side of length 0 does not limit it.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// What the player reads: the text without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetFontSize(float size);
    void SetAlign(TextAlign align);
    void SetOutlineColor(Color color) { style.outlineColor = color; }
    void SetRich(bool rich);

    /// At full size, broken only at line ends.
    float PreferredWidth() const;
    /// At full size, wrapped to `width` if the style wraps.
    float PreferredHeight(float width) const;

    /// The room that the letters take, in local space.
    Rect InkRect() const;
    /// True when the text leaves its box even at its smallest size.
    bool Overflows() const;
    /// The characters that no font has, as UTF-8.
    std::string MissingGlyphs() const;
    /// Where a caret before the character at this byte stands: the middle of its line.
    Vec2 CaretPosition(size_t byteOffset) const;

    /// Draws only the first `count` characters, for a typewriter; negative draws all.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }

    void Draw(Painter& painter) override;
    std::optional<Rect> DrawnBounds() const override;
    void CopyLookTo(Node& twin) const override;

private:
    struct Cache;

    const TextLayout& Fitted() const;
    Vec2 Origin() const;
    void Invalidate();

    std::string text;
    TextStyle style;
    int visibleCharacters = -1;
    std::unique_ptr<Cache> cache;
};
