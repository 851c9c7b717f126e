#include "Sheets.h"

#include "Fonts.h"
#include "draw/BoardLayout.h"

#include <algorithm>
#include <cmath>

namespace quirzo::artwork {

namespace fs = std::filesystem;

namespace {

constexpr int Columns = 6;
constexpr int CellW = 250, CellH = 236;
constexpr int ThumbW = 226, ThumbH = 170;
constexpr int HeaderH = 56;

void paintChecker(cairo_t* cr, double x, double y, double w, double h) {
    SavedState saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 8 < h; ++j)
        for (int i = 0; i * 8 < w; ++i) {
            const double v = (i + j) % 2 ? 0.62 : 0.78;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
}

void paintCell(cairo_t* cr, const ManifestEntry& e, const fs::path& dir, double x, double y) {
    const std::string caption =
        std::to_string(e.width) + " x " + std::to_string(e.height) + "  " + formatName(e.format);
    drawLabel(cr, Font::Label, 11, e.file, x + 12, y + ThumbH + 30, palette::cream);
    drawLabel(cr, Font::Label, 11, caption, x + 12, y + ThumbH + 46, palette::gold);
    try {
        const LoadedImage image = readImage(dir / e.file);
        const double scale = std::min(
            {static_cast<double>(ThumbW) / e.width, static_cast<double>(ThumbH) / e.height, 2.0});
        const double w = e.width * scale, h = e.height * scale;
        const double tx = x + 12 + (ThumbW - w) / 2, ty = y + 12 + (ThumbH - h) / 2;
        paintChecker(cr, tx, ty, w, h);
        SavedState saved(cr);
        cairo_translate(cr, tx, ty);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image.surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr),
                                 scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
    } catch (const std::exception& ex) {
        drawLabel(cr, Font::Label, 11, "MISSING OR UNREADABLE", x + 20, y + 90,
                  Colour::hex(0xff6060));
    }
}

void save(const Canvas& canvas, const fs::path& out) {
    fs::create_directories(out.parent_path());
    writeImage(canvas.surface(), ImageFormat::Png, out);
}

} // namespace

void writeContactSheet(const std::vector<ManifestEntry>& entries, const fs::path& dir,
                       const fs::path& out) {
    const int rows = (static_cast<int>(entries.size()) + Columns - 1) / Columns;
    Canvas canvas(Columns * CellW, HeaderH + rows * CellH);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.13, 0.12, 0.17);
    cairo_paint(cr);
    drawLabel(cr, Font::Label, 22,
              "Quirzo' pictures: " + std::to_string(entries.size()) + " files in " +
                  dir.filename().string() + "/",
              16, 36, palette::yellow);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double x = static_cast<double>(i % Columns) * CellW;
        const double y = HeaderH + static_cast<double>(i / Columns) * CellH;
        roundedRect(cr, x + 4, y + 4, CellW - 8, CellH - 8, 8);
        cairo_set_source_rgb(cr, 0.2, 0.19, 0.26);
        cairo_fill(cr);
        paintCell(cr, entries[i], dir, x, y);
    }
    save(canvas, out);
}

void writeBoardCheck(const fs::path& dir, const fs::path& out) {
    const LoadedImage background = readImage(dir / "Immagini/Schermi/sfondo_tabellone.jpg");
    const LoadedImage knot = readImage(dir / "Immagini/Schermi/nodo_flash.gif");
    Canvas canvas(board::Width, board::Height);
    cairo_t* cr = canvas.cr();
    cairo_set_source_surface(cr, background.surface.get(), 0, 0);
    cairo_paint(cr);
    // Whole pixels, as the screens place pictures.
    auto place = [&](cairo_surface_t* picture, double x, double y) {
        cairo_set_source_surface(cr, picture, std::lround(x), std::lround(y));
        cairo_paint(cr);
    };
    for (int c = 1; c <= board::Ropes; ++c) {
        const LoadedImage face =
            readImage(dir / ("Immagini/Avatars/" + std::to_string(c * 2 - 1) + "mini.gif"));
        for (int k = 1; k <= board::knotCount(c); ++k) {
            place(knot.surface.get(), board::ropeX(c) - board::FlashKnotWidth / 2.0,
                  board::knotY(k) - board::FlashKnotHeight / 2.0);
            place(face.surface.get(), board::faceLeft(c), board::faceTop(k));
        }
        // The second face place of the lowest position, 1250 twips to the left.
        place(face.surface.get(), board::faceLeft(c) - board::pixels(1250), board::faceTop(1));
    }
    // The draw arrows under the ropes (ImgFreccia), the middle one lit.
    const LoadedImage arrow = readImage(dir / "Immagini/Schermi/freccia.gif");
    const LoadedImage lit = readImage(dir / "Immagini/Schermi/freccia_on.gif");
    constexpr int ArrowLefts[board::Ropes] = {1080, 3960, 6960, 10080, 12960};
    for (int c = 1; c <= board::Ropes; ++c)
        place((c == 3 ? lit : arrow).surface.get(), board::pixels(ArrowLefts[c - 1]),
              board::pixels(10440));
    save(canvas, out);
}

} // namespace quirzo::artwork
