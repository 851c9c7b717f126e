#include "draw/Landscape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quirzo::artwork {

void paintSky(cairo_t* cr, int w, int h, std::initializer_list<Stop> stops) {
    setLinear(cr, 0, 0, 0, h, stops);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
}

void paintSun(cairo_t* cr, double cx, double cy, double r, const Colour& c) {
    setRadial(cr, cx, cy, r * 3.2,
              {{0, c.withAlpha(0.55)}, {0.35, c.withAlpha(0.22)}, {1, c.withAlpha(0)}});
    cairo_arc(cr, cx, cy, r * 3.2, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    setRadial(cr, cx, cy, r, {{0, c.lighter(0.6)}, {0.8, c}, {1, c.withAlpha(0.85)}});
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

void paintMoon(cairo_t* cr, double cx, double cy, double r, const Colour& c) {
    setRadial(cr, cx, cy, r * 3, {{0, c.withAlpha(0.3)}, {1, c.withAlpha(0)}});
    cairo_arc(cr, cx, cy, r * 3, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    SavedState saved(cr);
    cairo_push_group(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    setRadial(cr, cx + r * 0.3, cy - r * 0.3, r * 1.3, {{0, c.lighter(0.5)}, {1, c}});
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_arc(cr, cx - r * 0.45, cy + r * 0.25, r * 0.92, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void paintStars(cairo_t* cr, int w, double maxY, int count, unsigned seed) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const double x = dice.range(0, w), y = dice.range(0, maxY);
        const double size = dice.next() < 0.1 ? dice.range(3, 6) : dice.range(0.6, 1.6);
        const double fade = 1.0 - 0.6 * y / maxY;
        if (size > 2.5) {
            drawSparkle(cr, x, y, size, palette::cream.withAlpha(0.85 * fade));
        } else {
            setSource(cr, palette::cream.withAlpha(dice.range(0.4, 0.95) * fade));
            cairo_arc(cr, x, y, size, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
        }
    }
}

namespace {

/// Fractal detail in [0, 1] per pixel column: midpoint displacement over a power-of-two span.
std::vector<double> detail(int w, double roughness, Dice& dice) {
    constexpr int Span = 256;
    std::vector<double> pts(Span + 1, 0.0);
    pts[0] = dice.next();
    pts[Span] = dice.next();
    double spread = 1.0;
    for (int step = Span; step > 1; step /= 2) {
        for (int i = step / 2; i < Span; i += step)
            pts[i] = (pts[i - step / 2] + pts[i + step / 2]) / 2 + dice.range(-spread, spread);
        spread *= roughness;
    }
    const auto [lo, hi] = std::minmax_element(pts.begin(), pts.end());
    const double range = std::max(1e-6, *hi - *lo);
    std::vector<double> out(static_cast<std::size_t>(w) + 1);
    for (int x = 0; x <= w; ++x) {
        const double t = static_cast<double>(x) / w * Span;
        const int i = std::min(static_cast<int>(t), Span - 1);
        out[x] = (pts[i] + (pts[i + 1] - pts[i]) * (t - i) - *lo) / range;
    }
    return out;
}

} // namespace

std::vector<double> ridgeLine(int w, const Ridge& ridge) {
    // Distinct peaks with straight-ish flanks, the valleys between them filled by the detail.
    Dice dice(ridge.seed);
    struct Peak {
        double x, height, slope;
    };
    std::vector<Peak> peaks;
    for (double x = dice.range(-60, 60); x < w + 120; x += dice.range(110, 230))
        peaks.push_back({x, ridge.amplitude * dice.range(0.45, 1.0), dice.range(0.55, 1.1)});
    const auto noise = detail(w, ridge.roughness, dice);
    std::vector<double> line(static_cast<std::size_t>(w) + 1);
    for (int x = 0; x <= w; ++x) {
        double height = ridge.amplitude * 0.2;
        for (const auto& p : peaks)
            height = std::max(height, p.height - p.slope * std::abs(x - p.x));
        line[x] = ridge.baseY - height - ridge.amplitude * 0.3 * (noise[x] - 0.5);
    }
    return line;
}

void paintRidge(cairo_t* cr, int w, int h, const Ridge& ridge) {
    const auto line = ridgeLine(w, ridge);
    const double crest = *std::min_element(line.begin(), line.end());
    auto outline = [&](cairo_t* c) {
        cairo_move_to(c, 0, h);
        for (int x = 0; x <= w; ++x)
            cairo_line_to(c, x, line[x]);
        cairo_line_to(c, w, h);
        cairo_close_path(c);
    };
    outline(cr);
    setLinear(cr, 0, crest, 0, ridge.baseY + ridge.amplitude, {{0, ridge.top}, {1, ridge.bottom}});
    cairo_fill(cr);
    if (!ridge.snow) return;
    // Snow on whatever rises well above the mean crest, following the crest line down a little.
    const double snowLine = ridge.baseY - ridge.amplitude * 0.62;
    SavedState saved(cr);
    outline(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 0, line[0]);
    for (int x = 0; x <= w; ++x)
        cairo_line_to(cr, x, line[x]);
    for (int x = w; x >= 0; --x) {
        const double depth = std::max(0.0, snowLine - line[x]) * 0.55;
        cairo_line_to(cr, x, line[x] + depth * (0.8 + 0.2 * std::sin(x * 0.21)));
    }
    cairo_close_path(cr);
    setLinear(cr, 0, crest, 0, snowLine,
              {{0, ridge.snowColour.withAlpha(0.95)},
               {1, ridge.snowColour.mix(ridge.top, 0.5).withAlpha(0.6)}});
    cairo_fill(cr);
}

void paintMist(cairo_t* cr, int w, double y, double spread, const Colour& c) {
    setLinear(cr, 0, y - spread, 0, y + spread,
              {{0, c.withAlpha(0)}, {0.5, c}, {1, c.withAlpha(0)}});
    cairo_rectangle(cr, 0, y - spread, w, spread * 2);
    cairo_fill(cr);
}

} // namespace quirzo::artwork
