/*
 * Measures, wraps, shrinks and paints words, and keeps the results between frames. Measured
 * refreshes the words and their natural width, Typeset builds on it for one width, and Paint adds
 * the pictures of the lines. Widths are kept in multiples of the font size, so they stay valid
 * when that size changes.
 */
#include "engine/ui/label.h"

#include <sstream>

#include "engine/render/draw_list.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"

namespace hamletry {

float Label::PreferredWidth() const { return Measured().naturalWidth * fontSize; }

float Label::PreferredHeight(float width) const {
    return (wraps ? Typeset(width).lines.size() : 1) * lineHeight * fontSize;
}

float Label::FittingShare(float width) const { return Typeset(width).share; }

Label::Typesetting& Label::Measured() const {
    // Replacing the whole record also resets room to -1, which forces Typeset to break the lines
    // again.
    if (typesetting.text != text || typesetting.language != Localization::Selected()) {
        typesetting = {text, Localization::Selected(), text.Resolve()};
        typesetting.naturalWidth = font.Width(typesetting.words);
    }
    return typesetting;
}

Label::Typesetting& Label::Typeset(float width) const {
    Typesetting& set = Measured();
    // The slack keeps words that were given exactly their own width from wrapping over a rounding error.
    const float room = width / fontSize + 0.01f;
    // Stores the new room and compares the old one in one go; an unchanged room keeps lines and
    // pictures.
    if (std::exchange(set.room, room) == room) return set;
    set.lines = wraps ? BreakLines(set.words, room) : std::vector{Line{set.words, set.naturalWidth}};
    set.share = 1;
    // Paint asks for at least 1, so 0 makes it draw the new lines afresh.
    set.pixelSize = 0;
    for (Line& line : set.lines) {
        if (line.width > room) set.share = std::min(set.share, room / line.width);
        // The text is drawn no smaller than SmallestShare, so a line may be that much longer than
        // the room. With a room of 12, a line of 15 gets a share of 0.8 and stays whole, while one
        // of 30 is cut to at most 20.
        line = Shortened(line, room / SmallestShare);
    }
    return set;
}

std::vector<Label::Line> Label::BreakLines(const std::string& words, float room) const {
    std::vector<Line> lines(1);
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        const bool first = lines.back().words.empty();
        const std::string longer = first ? word : lines.back().words + ' ' + word;
        // A word wider than the room still takes a line of its own. Empty text leaves one empty
        // line.
        if (const float width = font.Width(longer); first || width <= room)
            lines.back() = {longer, width};
        else
            lines.push_back({word, font.Width(word)});
    }
    return lines;
}

Label::Line Label::Shortened(Line line, float room) const {
    // Keeps the text without its ellipsis apart, so that each pass removes a real character. If
    // nothing fits, the ellipsis alone remains.
    for (std::string start = line.words; line.width > room && !start.empty();) {
        start = Utf8::WithoutLast(start);
        line = {start + "…", font.Width(start + "…")};
    }
    return line;
}

void Label::Paint(DrawList& list, const UIRect& rect, float opacity) const {
    Typesetting& set = Typeset(rect.Size().x);
    const float size = fontSize * std::max(set.share, SmallestShare);
    // Glyphs are made for the canvas and stretched while their widget bounces.
    const int pixelSize = std::max(static_cast<int>(size * Canvas::Scale() + 0.2f), 1);
    if (std::exchange(set.pixelSize, pixelSize) != pixelSize)
        for (Line& line : set.lines) line.picture = font.Rasterize(line.words, pixelSize);

    const Rect area = rect.ScreenRect();
    const float pitch = lineHeight * size * rect.PixelScale();
    // The loop steps down before it draws: three lines at a pitch of 20 start at +40 and land at
    // +20, 0 and -20 from the centre.
    float middle = area.Center().y + pitch * (set.lines.size() + 1) / 2;
    for (const Line& line : set.lines) {
        middle -= pitch;
        if (!line.picture) continue;
        const Vec2 pixels = Vec2(line.picture->width, line.picture->height) * (rect.PixelScale() / Canvas::Scale());
        const Vec2 corner(area.position.x + (area.size.x - pixels.x) * alignment, middle - pixels.y / 2);
        list.AddRect({glm::round(corner), pixels}, color.WithAlpha(color.a * opacity), line.picture);
    }
}

}  // namespace hamletry
