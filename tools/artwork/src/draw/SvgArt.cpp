// Pictures rendered from the SVG sources: the characters (avatars), the Jolly, the trophy and the
// answer verdicts.
#include "draw/Pictures.h"

#include "Paint.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace quirzo::artwork {

namespace {

struct GObjectUnref {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

/// Draws the SVG document into the user space of @p cr at its own size (its width and height
/// attributes), so callers scale and move it with the context's matrix.
void renderDocument(cairo_t* cr, const std::filesystem::path& svg) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectUnref> handle(
        rsvg_handle_new_from_file(svg.c_str(), &error));
    if (!handle) {
        const std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("cannot read " + svg.string() + ": " + why);
    }
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h))
        throw std::runtime_error(svg.string() + " has no width and height in pixels");
    const RsvgRectangle viewport{0, 0, w, h};
    if (!rsvg_handle_render_document(handle.get(), cr, &viewport, &error)) {
        const std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("cannot draw " + svg.string() + ": " + why);
    }
}

std::pair<double, double> documentSize(const std::filesystem::path& svg) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectUnref> handle(
        rsvg_handle_new_from_file(svg.c_str(), &error));
    if (error) g_error_free(error);
    gdouble w = 0, h = 0;
    if (!handle || !rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h))
        throw std::runtime_error("cannot read the size of " + svg.string());
    return {w, h};
}

/// A warm card behind a small head, for SVGs that leave their background transparent: the
/// faces on the board stand on a square card.
void paintCard(cairo_t* cr, int h) {
    setLinear(cr, 0, 0, 0, h, {{0, palette::cream}, {1, Colour::hex(0xf5c98a)}});
    cairo_paint(cr);
}

} // namespace

void paintSvg(cairo_t* cr, int w, int h, const std::filesystem::path& svg) {
    const auto [sw, sh] = documentSize(svg);
    SavedState saved(cr);
    cairo_scale(cr, w / sw, h / sh);
    renderDocument(cr, svg);
}

void paintAvatar(cairo_t* cr, int w, int h, const std::filesystem::path& svg) {
    // The character's own rounded card is the picture: outside its corners the avatar is
    // transparent, so the cards of the summary stand cleanly on its panel.
    paintSvg(cr, w, h, svg);
}

void paintAvatarMini(cairo_t* cr, int w, int h, const std::filesystem::path& svg) {
    // The head box of a 200 x 300 character; it is scaled to whatever size the document has.
    constexpr double BoxX = 30, BoxY = 20, BoxW = 140, BoxH = 120, CharW = 200, CharH = 300;
    const auto [sw, sh] = documentSize(svg);
    paintCard(cr, h);
    SavedState saved(cr);
    cairo_scale(cr, w / BoxW, h / BoxH);
    cairo_translate(cr, -BoxX, -BoxY);
    cairo_scale(cr, CharW / sw, CharH / sh);
    renderDocument(cr, svg);
}

} // namespace quirzo::artwork
