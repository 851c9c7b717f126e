#include "ImageFiles.h"

#include <gif_lib.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace quirzo::artwork {

namespace fs = std::filesystem;

std::string formatName(ImageFormat format) {
    switch (format) {
    case ImageFormat::Png:
        return "PNG";
    case ImageFormat::Gif:
        return "GIF";
    case ImageFormat::Jpeg:
        break;
    }
    return "JPEG";
}

std::optional<ImageFormat> formatFromName(const std::string& name) {
    for (auto f : {ImageFormat::Png, ImageFormat::Gif, ImageFormat::Jpeg})
        if (formatName(f) == name) return f;
    return std::nullopt;
}

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr openFile(const fs::path& file, const char* mode) {
    FilePtr f(std::fopen(file.c_str(), mode));
    if (!f) throw std::runtime_error("cannot open " + file.string());
    return f;
}

/// The pixels of a surface, un-premultiplied, row by row.
std::vector<Rgba> pixels(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    std::vector<Rgba> out;
    out.reserve(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.push_back(pixelAt(s, x, y));
    return out;
}

SurfacePtr surfaceFrom(int w, int h, const std::vector<Rgba>& px) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const Rgba p = px[static_cast<std::size_t>(y) * w + x];
            auto pre = [&](unsigned v) { return (v * p.a + 127) / 255; };
            row[x] = (std::uint32_t{p.a} << 24) | (pre(p.r) << 16) | (pre(p.g) << 8) | pre(p.b);
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

// ---- GIF ------------------------------------------------------------------------------------

constexpr int TransparentIndex = 255;

/// giflib's quantizer works on 5 bits a channel, so its palette is up to 7 levels off (white
/// comes out 248). Each entry becomes the mean of the pixels mapped to it instead.
void refinePalette(const std::vector<Rgba>& px, const std::vector<GifByteType>& index,
                   std::vector<GifColorType>& colours) {
    struct Sum {
        unsigned long r = 0, g = 0, b = 0, n = 0;
    };
    std::vector<Sum> sums(colours.size());
    for (std::size_t i = 0; i < px.size(); ++i) {
        if (px[i].a < 128) continue;
        Sum& s = sums[index[i]];
        s.r += px[i].r;
        s.g += px[i].g;
        s.b += px[i].b;
        ++s.n;
    }
    for (std::size_t k = 0; k < colours.size(); ++k)
        if (sums[k].n)
            colours[k] = {static_cast<GifByteType>((sums[k].r + sums[k].n / 2) / sums[k].n),
                          static_cast<GifByteType>((sums[k].g + sums[k].n / 2) / sums[k].n),
                          static_cast<GifByteType>((sums[k].b + sums[k].n / 2) / sums[k].n)};
}

void writeGif(cairo_surface_t* surface, const fs::path& file) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const auto px = pixels(surface);
    const std::size_t n = px.size();
    std::vector<GifByteType> red(n), green(n), blue(n), index(n);
    bool transparent = false;
    Rgba filler{0, 0, 0, 255};
    for (const auto& p : px)
        if (p.a >= 128) {
            filler = p;
            break;
        }
    for (std::size_t i = 0; i < n; ++i) {
        // Transparent pixels repeat an opaque colour so that they take no palette entry.
        const Rgba p = px[i].a >= 128 ? px[i] : filler;
        transparent = transparent || px[i].a < 128;
        red[i] = p.r;
        green[i] = p.g;
        blue[i] = p.b;
    }
    std::vector<GifColorType> colours(256);
    int mapSize = transparent ? 255 : 256;
    if (GifQuantizeBuffer(w, h, &mapSize, red.data(), green.data(), blue.data(), index.data(),
                          colours.data()) == GIF_ERROR)
        throw std::runtime_error("the GIF quantizer failed for " + file.string());
    refinePalette(px, index, colours);
    if (transparent)
        for (std::size_t i = 0; i < n; ++i)
            if (px[i].a < 128) index[i] = TransparentIndex;

    int error = 0;
    GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
    if (!gif) throw std::runtime_error("cannot write " + file.string());
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(256, colours.data()), GifFreeMapObject);
    bool ok = map != nullptr;
    EGifSetGifVersion(gif, true);
    ok = ok && EGifPutScreenDesc(gif, w, h, 8, 0, map.get()) == GIF_OK;
    if (ok && transparent) {
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, TransparentIndex};
        GifByteType ext[4];
        const auto len = static_cast<int>(EGifGCBToExtension(&gcb, ext));
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, len, ext) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, index.data() + static_cast<std::size_t>(y) * w, w) == GIF_OK;
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    if (!ok) throw std::runtime_error("cannot write " + file.string());
}

LoadedImage readGif(const fs::path& file) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
    if (!gif) throw std::runtime_error("cannot read the GIF " + file.string());
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> closer(
        gif, [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1)
        throw std::runtime_error("cannot decode the GIF " + file.string());
    const SavedImage& image = gif->SavedImages[0];
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    if (!map) throw std::runtime_error("the GIF " + file.string() + " has no colour table");
    GraphicsControlBlock gcb{};
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, 0, &gcb);
    const int w = gif->SWidth, h = gif->SHeight;
    std::vector<Rgba> px(static_cast<std::size_t>(w) * h, Rgba{0, 0, 0, 0});
    const auto& d = image.ImageDesc;
    for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x) {
            const int i = image.RasterBits[y * d.Width + x];
            if (i == gcb.TransparentColor || i >= map->ColorCount) continue;
            const int tx = d.Left + x, ty = d.Top + y;
            if (tx < w && ty < h) {
                const auto& c = map->Colors[i];
                px[static_cast<std::size_t>(ty) * w + tx] = {c.Red, c.Green, c.Blue, 255};
            }
        }
    return {ImageFormat::Gif, surfaceFrom(w, h, px)};
}

// ---- JPEG -----------------------------------------------------------------------------------

/// libjpeg reports a fatal error by calling error_exit, which must not return: jump back.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
void jpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void writeJpeg(cairo_surface_t* surface, const fs::path& file) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const auto px = pixels(surface);
    std::vector<JSAMPLE> rgb(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < px.size(); ++i) {
        rgb[i * 3] = px[i].r;
        rgb[i * 3 + 1] = px[i].g;
        rgb[i * 3 + 2] = px[i].b;
    }
    FilePtr out = openFile(file, "wb");
    jpeg_compress_struct info{};
    JpegError err{};
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        throw std::runtime_error("cannot write the JPEG " + file.string());
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out.get());
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = rgb.data() + static_cast<std::size_t>(info.next_scanline) * w * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

LoadedImage readJpeg(const fs::path& file) {
    FilePtr in = openFile(file, "rb");
    jpeg_decompress_struct info{};
    JpegError err{};
    std::vector<Rgba> px;
    std::vector<JSAMPLE> line;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        throw std::runtime_error("cannot decode the JPEG " + file.string());
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in.get());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int w = static_cast<int>(info.output_width);
    const int h = static_cast<int>(info.output_height);
    px.resize(static_cast<std::size_t>(w) * h);
    line.resize(static_cast<std::size_t>(w) * 3);
    while (info.output_scanline < info.output_height) {
        const auto y = info.output_scanline;
        JSAMPROW row = line.data();
        jpeg_read_scanlines(&info, &row, 1);
        for (int x = 0; x < w; ++x)
            px[static_cast<std::size_t>(y) * w + x] = {line[x * 3], line[x * 3 + 1],
                                                       line[x * 3 + 2], 255};
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return {ImageFormat::Jpeg, surfaceFrom(w, h, px)};
}

// ---- PNG ------------------------------------------------------------------------------------

void writePng(cairo_surface_t* surface, const fs::path& file) {
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

LoadedImage readPng(const fs::path& file) {
    SurfacePtr s(cairo_image_surface_create_from_png(file.c_str()));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot decode the PNG " + file.string());
    // Bring every PNG to ARGB32 so that callers see one pixel layout.
    const int w = cairo_image_surface_get_width(s.get());
    const int h = cairo_image_surface_get_height(s.get());
    SurfacePtr argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    ContextPtr cr(cairo_create(argb.get()));
    cairo_set_source_surface(cr.get(), s.get(), 0, 0);
    cairo_paint(cr.get());
    return {ImageFormat::Png, std::move(argb)};
}

} // namespace

void writeImage(cairo_surface_t* surface, ImageFormat format, const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    cairo_surface_flush(surface);
    switch (format) {
    case ImageFormat::Png:
        return writePng(surface, file);
    case ImageFormat::Gif:
        return writeGif(surface, file);
    case ImageFormat::Jpeg:
        return writeJpeg(surface, file);
    }
}

LoadedImage readImage(const fs::path& file) {
    unsigned char magic[4] = {};
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error(file.string() + " is missing");
        in.read(reinterpret_cast<char*>(magic), sizeof magic);
    }
    if (magic[0] == 0x89 && magic[1] == 'P' && magic[2] == 'N' && magic[3] == 'G')
        return readPng(file);
    if (magic[0] == 'G' && magic[1] == 'I' && magic[2] == 'F' && magic[3] == '8')
        return readGif(file);
    if (magic[0] == 0xff && magic[1] == 0xd8 && magic[2] == 0xff) return readJpeg(file);
    throw std::runtime_error(file.string() + " is not a PNG, GIF or JPEG file");
}

} // namespace quirzo::artwork
