#include "Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quirzo::artwork {

namespace {

const char* fontFile(Font font) {
    switch (font) {
    case Font::EightTrack:
        return "/usr/share/fonts/truetype/staypuft/StayPuft.ttf";
    case Font::ArialBlack:
        return "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
    case Font::Label:
        break;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

/// The faces live for the whole run of the generator, as cairo's own font caches do.
cairo_font_face_t* face(Font font) {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
        return lib;
    }();
    static std::array<cairo_font_face_t*, 3> faces{};
    auto& slot = faces[static_cast<std::size_t>(font)];
    if (!slot) {
        FT_Face ft = nullptr;
        if (FT_New_Face(library, fontFile(font), 0, &ft) != 0)
            throw std::runtime_error(std::string("cannot read the font ") + fontFile(font) +
                                     " (install the font packages of scripts/debian-packages.txt)");
        slot = cairo_ft_font_face_create_for_ft_face(ft, 0);
    }
    return slot;
}

} // namespace

void setFont(cairo_t* cr, Font font, double pixels) {
    cairo_set_font_face(cr, face(font));
    cairo_set_font_size(cr, pixels);
}

void centredTextPath(cairo_t* cr, Font font, double pixels, const std::string& text, double cx,
                     double cy) {
    setFont(cr, font, pixels);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_text_path(cr, text.c_str());
}

double textWidth(cairo_t* cr, Font font, double pixels, const std::string& text) {
    setFont(cr, font, pixels);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.width;
}

double fitPixels(cairo_t* cr, Font font, const std::string& text, double maxWidth,
                 double maxPixels) {
    const double width = textWidth(cr, font, maxPixels, text);
    return width <= maxWidth ? maxPixels : maxPixels * maxWidth / width;
}

void drawLabel(cairo_t* cr, Font font, double pixels, const std::string& text, double x, double y,
               const Colour& colour) {
    setFont(cr, font, pixels);
    setSource(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void drawLettering(cairo_t* cr, const Lettering& s, const std::string& text, double cx, double cy) {
    SavedState saved(cr);
    const Shape word = [&](cairo_t* c) { centredTextPath(c, s.font, s.pixels, text, cx, cy); };
    softShadow(cr, word, s.shadowOffset, s.shadowOffset, s.pixels * 0.08,
               palette::ink.withAlpha(0.75));
    word(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, s.outline);
    cairo_set_line_width(cr, s.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    setLinear(cr, 0, y0, 0, y1, {{0, s.top.lighter(0.35)}, {0.45, s.top}, {1, s.bottom}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(0.8, s.outlineWidth * 0.3));
    setSource(cr, palette::white.withAlpha(0.35));
    cairo_stroke(cr);
}

} // namespace quirzo::artwork
