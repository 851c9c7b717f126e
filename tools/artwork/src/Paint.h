#pragma once

#include "Surface.h"

#include <functional>
#include <initializer_list>

namespace quirzo::artwork {

/// A colour with components 0..1.
struct Colour {
    double r, g, b, a = 1.0;

    /// From 0xRRGGBB.
    static Colour hex(unsigned rgb, double alpha = 1.0);
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    /// Towards white by @p t (0..1).
    Colour lighter(double t) const;
    /// Towards black by @p t (0..1).
    Colour darker(double t) const;
    /// Mix with @p other: 0 gives this colour, 1 gives @p other.
    Colour mix(const Colour& other, double t) const;
};

/// The shared palette: a 1970s quiz-show look, orange sky and blue frames with gold trim.
namespace palette {
extern const Colour navy, frameBlue, royalBlue, gold, goldDark, cream;
extern const Colour orange, orangeDeep, yellow, teal, tealDark, green, greenDark, olive;
extern const Colour hemp, hempDark, ink, white;
} // namespace palette

struct Stop {
    double offset;
    Colour colour;
};

void setSource(cairo_t* cr, const Colour& c);
/// A linear gradient from (x0, y0) to (x1, y1) set as the source.
void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops);
/// A radial gradient centred at (cx, cy), radius 0 to @p radius, set as the source.
void setRadial(cairo_t* cr, double cx, double cy, double radius, std::initializer_list<Stop> stops);

/// Path helpers (they only add to the current path).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation = 0.0);

/// A path builder: adds a shape to the current path of the context it is given.
using Shape = std::function<void(cairo_t*)>;

/// A blurred copy of @p shape, moved by (dx, dy), painted in @p colour under whatever is drawn
/// next. The blur is three box passes, close to a gaussian of the given radius.
void softShadow(cairo_t* cr, const Shape& shape, double dx, double dy, double radius,
                const Colour& colour);
/// A soft glow of @p colour around @p shape (a shadow that is not moved).
void glow(cairo_t* cr, const Shape& shape, double radius, const Colour& colour);

/// Fills @p shape with @p base shaded from light at y0 to dark at y1, outlines it in @p outline
/// and runs a thin light line along the inside of the outline: a raised, bevelled look.
void fillBevelled(cairo_t* cr, const Shape& shape, double y0, double y1, const Colour& base,
                  const Colour& outline, double outlineWidth);

/// A five-pointed gold star with a dark rim and a highlight, as on titles and banners.
void drawStar(cairo_t* cr, double cx, double cy, double outer, double rotation = 0.0);
/// A four-pointed sparkle of light.
void drawSparkle(cairo_t* cr, double cx, double cy, double size, const Colour& colour);

/// A small deterministic random source so that every build draws the same pictures.
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    /// Uniform in [0, 1).
    double next();
    /// Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    unsigned long long state_;
};

} // namespace quirzo::artwork
