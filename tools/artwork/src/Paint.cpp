#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace quirzo::artwork {

Colour Colour::hex(unsigned rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Colour Colour::mix(const Colour& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}
Colour Colour::lighter(double t) const {
    return mix({1, 1, 1, a}, t);
}
Colour Colour::darker(double t) const {
    return mix({0, 0, 0, a}, t);
}

namespace palette {
const Colour navy = Colour::hex(0x10204f);
const Colour frameBlue = Colour::hex(0x1d3c8f);
const Colour royalBlue = Colour::hex(0x2f5fd0);
const Colour gold = Colour::hex(0xf5c542);
const Colour goldDark = Colour::hex(0xa8741a);
const Colour cream = Colour::hex(0xfff1cf);
const Colour orange = Colour::hex(0xff8a1c);
const Colour orangeDeep = Colour::hex(0xd9480f);
const Colour yellow = Colour::hex(0xffe14d);
const Colour teal = Colour::hex(0x17a6a0);
const Colour tealDark = Colour::hex(0x0b5e66);
const Colour green = Colour::hex(0x3cd45a);
const Colour greenDark = Colour::hex(0x1b7a2e);
const Colour olive = Colour::hex(0xb5a23a);
const Colour hemp = Colour::hex(0xd2aa6a);
const Colour hempDark = Colour::hex(0x7a5a2e);
const Colour ink = Colour::hex(0x1a1024);
const Colour white = Colour::hex(0xffffff);
} // namespace palette

void setSource(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

namespace {
void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const auto& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, s.colour.r, s.colour.g, s.colour.b,
                                          s.colour.a);
}
} // namespace

void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops) {
    PatternPtr p(cairo_pattern_create_linear(x0, y0, x1, y1));
    addStops(p.get(), stops);
    cairo_set_source(cr, p.get());
}

void setRadial(cairo_t* cr, double cx, double cy, double radius,
               std::initializer_list<Stop> stops) {
    PatternPtr p(cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius));
    addStops(p.get(), stops);
    cairo_set_source(cr, p.get());
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    constexpr double q = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -q, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, q);
    cairo_arc(cr, x + r, y + h - r, r, q, 2 * q);
    cairo_arc(cr, x + r, y + r, r, 2 * q, 3 * q);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

namespace {

/// Three passes of a running box average over an 8-bit mask, rows then columns.
void blurMask(cairo_surface_t* mask, int radius) {
    cairo_surface_flush(mask);
    const int w = cairo_image_surface_get_width(mask);
    const int h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    std::vector<unsigned char> line(std::max(w, h));
    auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            int sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += *at(i, std::clamp(k, 0, length - 1));
            for (int k = 0; k < length; ++k) {
                line[k] = static_cast<unsigned char>(sum / (2 * radius + 1));
                sum += *at(i, std::min(k + radius + 1, length - 1));
                sum -= *at(i, std::max(k - radius, 0));
            }
            for (int k = 0; k < length; ++k)
                *at(i, k) = line[k];
        }
    };
    for (int n = 0; n < 3; ++n) {
        pass(h, w, [&](int y, int x) { return data + y * stride + x; });
        pass(w, h, [&](int x, int y) { return data + y * stride + x; });
    }
    cairo_surface_mark_dirty(mask);
}

} // namespace

void softShadow(cairo_t* cr, const Shape& shape, double dx, double dy, double radius,
                const Colour& colour) {
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
        throw std::logic_error("shadows are drawn on image surfaces only");
    const int w = cairo_image_surface_get_width(target);
    const int h = cairo_image_surface_get_height(target);
    SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    {
        ContextPtr m(cairo_create(mask.get()));
        cairo_matrix_t user, moved;
        cairo_get_matrix(cr, &user);
        cairo_matrix_init_translate(&moved, dx, dy);
        cairo_matrix_multiply(&moved, &user, &moved);
        cairo_set_matrix(m.get(), &moved);
        shape(m.get());
        cairo_set_source_rgba(m.get(), 0, 0, 0, 1);
        cairo_fill(m.get());
    }
    blurMask(mask.get(), std::max(1, static_cast<int>(std::lround(radius / 2))));
    SavedState saved(cr);
    cairo_identity_matrix(cr);
    setSource(cr, colour);
    cairo_mask_surface(cr, mask.get(), 0, 0);
}

void glow(cairo_t* cr, const Shape& shape, double radius, const Colour& colour) {
    softShadow(cr, shape, 0, 0, radius, colour);
}

void fillBevelled(cairo_t* cr, const Shape& shape, double y0, double y1, const Colour& base,
                  const Colour& outline, double outlineWidth) {
    SavedState saved(cr);
    shape(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, outline);
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_stroke_preserve(cr);
    setLinear(cr, 0, y0, 0, y1, {{0, base.lighter(0.55)}, {0.45, base}, {1, base.darker(0.4)}});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_translate(cr, 0, outlineWidth * 0.6);
    shape(cr);
    setSource(cr, palette::white.withAlpha(0.5));
    cairo_set_line_width(cr, outlineWidth * 0.8);
    cairo_stroke(cr);
}

void drawStar(cairo_t* cr, double cx, double cy, double outer, double rotation) {
    const Shape star = [=](cairo_t* c) { starPath(c, cx, cy, outer, outer * 0.45, 5, rotation); };
    softShadow(cr, star, outer * 0.08, outer * 0.12, outer * 0.25, palette::ink.withAlpha(0.55));
    star(cr);
    setRadial(cr, cx - outer * 0.2, cy - outer * 0.3, outer * 1.1,
              {{0, palette::cream}, {0.45, palette::yellow}, {1, palette::orange}});
    cairo_fill_preserve(cr);
    setSource(cr, palette::goldDark.darker(0.3));
    cairo_set_line_width(cr, std::max(1.0, outer * 0.07));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawSparkle(cairo_t* cr, double cx, double cy, double size, const Colour& colour) {
    SavedState saved(cr);
    setRadial(cr, cx, cy, size * 0.6, {{0, colour.withAlpha(0.9)}, {1, colour.withAlpha(0)}});
    cairo_arc(cr, cx, cy, size * 0.6, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    starPath(cr, cx, cy, size, size * 0.12, 4);
    setSource(cr, colour);
    cairo_fill(cr);
    starPath(cr, cx, cy, size * 0.5, size * 0.08, 4, std::numbers::pi / 4);
    cairo_fill(cr);
}

double Dice::next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
}

} // namespace quirzo::artwork
