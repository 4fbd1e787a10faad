#pragma once

#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/ui/graphic.h"

namespace hamletry {

/// Words, or one glyph of an icon font. Words that are too long for their rectangle wrap or shrink.
class Label : public Graphic {
public:
    explicit Label(Font font, Text text = {}) : text(std::move(text)), font(std::move(font)) {}

    Text text;
    float fontSize = 24;
    float alignment = 0.5f;  ///< 0 left, 1 right.
    bool wraps = false;
    float lineHeight = 1.35f;  ///< In multiples of the size.

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    /// The share of `fontSize` at which the words fit a width. Below `SmallestShare` their end is cut off instead.
    float FittingShare(float width) const;
    static constexpr float SmallestShare = 0.6f;

    void Paint(DrawList& list, const UIRect& rect, float opacity) const override;

private:
    struct Line {
        std::string words;
        float width = 0;  ///< In multiples of the size.
        ImagePtr picture;
    };
    /// What was last measured and drawn, kept until the words, the language or the room change.
    struct Typesetting {
        Text text;
        int language = -1;
        std::string words;
        float naturalWidth = 0, room = -1, share = 1;
        int pixelSize = 0;
        std::vector<Line> lines;
    };

    Typesetting& Measured() const;
    Typesetting& Typeset(float width) const;
    std::vector<Line> BreakLines(const std::string& words, float room) const;
    Line Shortened(Line line, float room) const;

    Font font;
    mutable Typesetting typesetting;
};

}  // namespace hamletry
