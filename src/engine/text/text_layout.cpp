/*
 * Turns styled characters into glyphs placed on lines, and searches for a size at which they fit a
 * box. The characters are measured into letters, the letters are cut into lines, and the lines are
 * stacked downwards from y = 0 and aligned once the widest is known. Fitting repeats that whole
 * run at other sizes, then with a shortened text, and judges the outcome by its size. The lines
 * are spans over the layout's own letters, so no letter may be added or removed while lines are
 * being set.
 */
#include "engine/text/text_layout.h"

namespace {

using Letter = TextLayout::Letter;

// It widens the room for wrapping as well as the box in `FitsIn`, so a line that used the slack is
// not refused afterwards.
constexpr float kFitTolerance = 0.5f;
/// The height of a line's letters, in font sizes.
constexpr float kLetterHeight = 0.95f;
constexpr float kBoldAdvance = 0.025f;
constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）」』】》”’…％～,.!?:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【《“‘(";

// A line end and the closing letter with code 0 count as blank too, so neither widens a line nor
// is pushed to the next one for want of room.
bool IsBlank(const Letter& letter) {
    return letter.character.code <= ' ' || letter.character.code == U'\u3000';
}

bool IsIdeograph(char32_t code) {
    return code >= 0x2e80;
}

// The order of the tests matters: full-width marks lie above 0x2e80 too, so the two lists must
// speak before the ideograph rule. Blanks stay with the word before them. A line may end after a
// hyphen that a letter follows, but "-5" holds together.
bool MayBreakBetween(const Letter& before, const Letter& after) {
    const char32_t first = before.character.code, second = after.character.code;
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    if (kNeverEndsLine.find(first) != kNeverEndsLine.npos) return false;
    if (kNeverStartsLine.find(second) != kNeverStartsLine.npos) return false;
    return IsIdeograph(first) || IsIdeograph(second) || (first == '-' && second > '9');
}

std::vector<Letter> Measure(std::span<const StyledCharacter> text, const TextStyle& style,
                            float scale) {
    std::vector<Letter> letters;
    letters.reserve(text.size() + 1);
    for (StyledCharacter character : text) {
        character.size *= scale;
        const Glyph& glyph = Glyph::Of(style.face, character.code);
        if (!letters.empty()) {
            Letter& last = letters.back();
            last.advance += last.glyph->KerningBefore(glyph) * last.character.size;
        }
        const float advance = glyph.advance + (character.bold ? kBoldAdvance : 0);
        letters.push_back({character, &glyph, {}, advance * character.size});
    }
    const float lastSize = text.empty() ? style.size : text.back().size;
    // Because of this letter, which has no advance, even an empty text gets a line with a height.
    letters.push_back({{0, std::string_view::npos, lastSize * scale}, &Glyph::Of(style.face, 0)});
    return letters;
}

/// How many of the letters go on the next line.
size_t LineLength(std::span<const Letter> letters, float room, bool& splitsWord) {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character.code == '\n') return i + 1;
        if (i > 0 && MayBreakBetween(letters[i - 1], letters[i])) lastBreak = i;
        width += letters[i].advance;
        // With letters 30 wide and room for 100, the "c" of "ab cd" reaches 120, so the line takes
        // the 3 letters before it. Without a break the word is cut here. `i > 0` gives a line at
        // least one letter, or `BreakLines` would never get on.
        if (width > room && i > 0 && !IsBlank(letters[i])) {
            splitsWord |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return letters.size();
}

/// How wide the letters stand, without the blanks at their end.
float WidthOf(std::span<const Letter> letters) {
    float width = 0, pen = 0;
    for (const Letter& letter : letters) {
        pen += letter.advance;
        if (!IsBlank(letter)) width = pen;
    }
    return width;
}

/// One Chinese character with nothing beside it but closing marks, as "吧！": at the end of a
/// paragraph the eye takes it for a stray.
bool IsStranded(std::span<const Letter> line) {
    int characters = 0;
    for (const Letter& letter : line) {
        const char32_t code = letter.character.code;
        if (IsBlank(letter) || kNeverStartsLine.find(code) != kNeverStartsLine.npos) continue;
        if (!IsIdeograph(code)) return false;
        ++characters;
    }
    return characters == 1;
}

/// Breaks the letters into lines of at most `room`, as many as they fit, and answers the length
/// of each. A paragraph that would end on a stranded character takes the one before it along,
/// where the line above can spare it.
std::vector<size_t> BreakLines(std::span<const Letter> letters, float room, bool& splitsWord) {
    std::vector<size_t> lengths;
    for (size_t start = 0; start < letters.size(); start += lengths.back()) {
        lengths.push_back(LineLength(letters.subspan(start), room, splitsWord));
    }
    size_t start = 0;
    for (size_t k = 0; k < lengths.size(); start += lengths[k++]) {
        const size_t end = start + lengths[k];
        const bool endsParagraph =
            k + 1 == lengths.size() || letters[end - 1].character.code == '\n';
        if (k == 0 || !endsParagraph || letters[start - 1].character.code == '\n') continue;
        if (!IsStranded(letters.subspan(start, lengths[k]))) continue;
        const size_t above = start - lengths[k - 1];
        // Five characters 10 wide in room for 40 break into 4 and 1. The cut moves from 4 to 3,
        // the last line is then 20 wide and fits, so they stand 3 and 2. The bound leaves the line
        // above at least two letters.
        for (size_t cut = start - 1; cut > above + 1; --cut) {
            if (!MayBreakBetween(letters[cut - 1], letters[cut])) continue;
            if (WidthOf(letters.subspan(cut, end - cut)) > room) break;
            lengths[k - 1] = cut - above;
            lengths[k] = end - cut;
            start = cut;
            break;
        }
    }
    return lengths;
}

/// Sets one line with its top at `top`, and answers its size without the blanks at its end.
Vec2 SetLine(std::span<Letter> line, const TextStyle& style, float top) {
    const float size = std::ranges::max(line, {}, [](const Letter& letter) {
                           return letter.character.size;
                       }).character.size;
    // At size 32 and line height 1.2 the line is 38.4 high. A cap height of 0.7 would put the
    // baseline 30.4 below the top, with 8 free above the capitals and 8 below.
    const float height = size * style.lineHeight;
    // Capitals and figures are centred, which is what looks right on a button.
    Vec2 pen{0, top - (height + size * Glyph::CapHeight(style.face)) / 2};
    float width = 0;
    for (Letter& letter : line) {
        letter.pen = pen;
        pen.x += letter.advance;
        if (!IsBlank(letter)) width = pen.x;
    }
    return {width, height};
}

/// The largest number from `least` to `most` that passes the test, or `least`.
template <class Test>
int LargestThat(int least, int most, const Test& test) {
    while (least < most) {
        // Rounding up makes `least = middle` a step forward even when the two are one apart. The
        // search relies on smaller numbers passing wherever a larger one does, and may return
        // `least` untested.
        const int middle = (least + most + 1) / 2;
        if (test(middle)) {
            least = middle;
        } else {
            most = middle - 1;
        }
    }
    return least;
}

}  // namespace

TextLayout TextLayout::Set(std::span<const StyledCharacter> text, const TextStyle& style,
                           float scale, float width) {
    TextLayout layout{.letters = Measure(text, style, scale), .scale = scale};
    layout.leading = std::max(0.0f, style.lineHeight - kLetterHeight) * style.size * scale;
    const float rim = text.empty() ? 0 : style.outline * scale;
    const float room = style.wrap && width > 0 ? width - 2 * rim + kFitTolerance : INFINITY;

    std::vector<std::pair<std::span<Letter>, float>> lines;
    std::span rest(layout.letters);
    for (const size_t length : BreakLines(rest, room, layout.splitsWord)) {
        const auto line = rest.first(length);
        const Vec2 size = SetLine(line, style, -layout.size.y);
        layout.size = {std::max(layout.size.x, size.x), layout.size.y + size.y};
        lines.emplace_back(line, size.x);
        rest = rest.subspan(length);
    }
    for (const auto& [line, lineWidth] : lines) {
        // `align` counts 0, 1, 2, so half of it is the share of the free width that goes on the
        // left: a centred line of 120 under one of 200 moves by 40.
        const float indent = rim + (layout.size.x - lineWidth) * float(style.align) / 2;
        for (Letter& letter : line) letter.pen.x += indent;
    }
    layout.size.x += 2 * rim;
    return layout;
}

// One line of size 32 at line height 1.2 is 38.4 high, 8 of it leading, so it passes in a box 30
// high: 30.4 against 30.5.
bool TextLayout::FitsIn(Vec2 box) const {
    return (box.x <= 0 || size.x <= box.x + kFitTolerance) &&
           (box.y <= 0 || size.y - leading <= box.y + kFitTolerance);
}

TextLayout TextLayout::Fit(std::span<const StyledCharacter> text, const TextStyle& style,
                           Vec2 box) {
    const auto sitsWell = [box](const TextLayout& set) {
        return set.FitsIn(box) && !set.splitsWord;
    };
    TextLayout layout = Set(text, style, 1, box.x);

    if (!sitsWell(layout) && style.minSize > 0 && style.minSize < style.size) {
        const auto atSize = [&](int size) { return Set(text, style, size / style.size, box.x); };
        layout = atSize(LargestThat(int(std::ceil(style.minSize)), int(style.size),
                                    [&](int size) { return sitsWell(atSize(size)); }));
    }
    if (!layout.FitsIn(box) && style.ellipsis && !text.empty()) {
        const auto cutTo = [&, scale = layout.scale](int length) {
            std::vector<StyledCharacter> start(text.begin(), text.begin() + length + 1);
            // The "…" takes the place, and the look, of the character after the kept ones. At
            // length 0 it stands alone.
            start.back().code = U'…';
            return Set(start, style, scale, box.x);
        };
        layout = cutTo(LargestThat(0, int(text.size()) - 1,
                                   [&](int length) { return cutTo(length).FitsIn(box); }));
    }
    return layout;
}
