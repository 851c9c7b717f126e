#include "question_screen/TextBoxFit.h"

#include "ui/TextLayout.h"
#include "ui/Twips.h"
#include "ui/Utf8.h"

#include <algorithm>
#include <set>

namespace quirzo {

TextFont FontOf(const TextBoxSpec& box) {
    return TextFont{box.face, box.points, box.bold};
}

TextBoxFit MeasureFit(TTF_Font* font, std::string_view text, const TextBoxSpec& box) {
    TextBoxFit fit;
    fit.widthPixels = TwipsToPixels(box.Width);
    const int height = TwipsToPixels(box.Height);

    const auto lines = WrapLines(font, text, fit.widthPixels, true);
    // An empty text is one empty line to the label; it shows nothing and needs no room.
    fit.lines = text.empty() ? 0 : static_cast<int>(lines.size());
    for (const auto& line : lines) {
        if (TextWidth(font, line) > fit.widthPixels) {
            fit.tooWide = line;
            break;
        }
    }

    // Line i is drawn at i x line skip and is as tall as the font; the box cuts what passes
    // its bottom edge.
    const int fontHeight = TTF_FontHeight(font);
    const int skip = TTF_FontLineSkip(font);
    fit.linesShown = height < fontHeight ? 0 : 1 + (height - fontHeight) / std::max(1, skip);

    std::set<std::uint32_t> seen;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const std::uint32_t c = utf8::decode(text, at);
        if (c == '\n' || c == '\r' || !seen.insert(c).second) continue;
        if (!TTF_GlyphIsProvided32(font, c)) fit.missing += text.substr(start, at - start);
    }
    return fit;
}

} // namespace quirzo
