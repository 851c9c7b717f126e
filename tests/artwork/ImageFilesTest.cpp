#include "ImageFiles.h"
#include "Paint.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using namespace quirzo::artwork;

/// 40 x 30: the left half transparent, the right half red with a blue square in it, and a
/// half-transparent green strip along the top of the right half.
SurfacePtr testPicture() {
    Canvas c(40, 30);
    cairo_set_source_rgb(c.cr(), 1, 0, 0);
    cairo_rectangle(c.cr(), 20, 0, 20, 30);
    cairo_fill(c.cr());
    cairo_set_source_rgb(c.cr(), 0, 0, 1);
    cairo_rectangle(c.cr(), 28, 12, 8, 8);
    cairo_fill(c.cr());
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(c.cr(), 0, 1, 0, 0.3);
    cairo_rectangle(c.cr(), 20, 0, 20, 3);
    cairo_fill(c.cr());
    cairo_surface_flush(c.surface());
    return SurfacePtr(cairo_surface_reference(c.surface()));
}

bool near(const Rgba& p, int r, int g, int b, int a, int tolerance) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance && p.a == a;
}

struct FormatCase {
    ImageFormat format;
    const char* name;
    int tolerance;     ///< JPEG is lossy
    bool transparency; ///< whether the file keeps the transparent half
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageFilesTest : public ::testing::TestWithParam<FormatCase> {
protected:
    TempFolder temp;
};

TEST_P(ImageFilesTest, WrittenPictureReadsBackWithItsFormatSizeAndColours) {
    const FormatCase& c = GetParam();
    const auto file = temp.path() / "sub" / c.name;
    const SurfacePtr picture = testPicture();
    writeImage(picture.get(), c.format, file);

    const LoadedImage back = readImage(file);
    ASSERT_EQ(back.format, c.format);
    cairo_surface_t* s = back.surface.get();
    ASSERT_EQ(cairo_image_surface_get_width(s), 40);
    ASSERT_EQ(cairo_image_surface_get_height(s), 30);
    EXPECT_TRUE(near(pixelAt(s, 24, 24), 255, 0, 0, 255, c.tolerance));
    EXPECT_TRUE(near(pixelAt(s, 31, 15), 0, 0, 255, 255, c.tolerance));
    if (c.transparency) {
        EXPECT_EQ(pixelAt(s, 5, 5).a, 0);
        EXPECT_EQ(pixelAt(s, 19, 29).a, 0);
    } else {
        EXPECT_EQ(pixelAt(s, 5, 5).a, 255);
    }
    if (c.format == ImageFormat::Gif) {
        // Less than half opaque counts as transparent in a GIF.
        EXPECT_EQ(pixelAt(s, 30, 1).a, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageFilesTest,
                         ::testing::Values(FormatCase{ImageFormat::Png, "a.png", 1, true},
                                           FormatCase{ImageFormat::Gif, "a.gif", 4, true},
                                           FormatCase{ImageFormat::Jpeg, "a.jpg", 24, false}),
                         [](const auto& info) { return formatName(info.param.format); });

TEST(ImageFiles, GifOfManyColoursStaysCloseToTheOriginal) {
    // 512 shades are more than a GIF palette holds; the quantizer must still stay close.
    Canvas c(512, 8);
    for (int x = 0; x < 512; ++x) {
        cairo_set_source_rgb(c.cr(), x / 511.0, 1.0 - x / 511.0, 0.5);
        cairo_rectangle(c.cr(), x, 0, 1, 8);
        cairo_fill(c.cr());
    }
    TempFolder temp;
    writeImage(c.surface(), ImageFormat::Gif, temp.path() / "shades.gif");
    const LoadedImage back = readImage(temp.path() / "shades.gif");
    for (int x = 0; x < 512; x += 37) {
        const Rgba want = pixelAt(c.surface(), x, 4);
        const Rgba got = pixelAt(back.surface.get(), x, 4);
        EXPECT_TRUE(near(got, want.r, want.g, want.b, 255, 12)) << "column " << x;
    }
}

TEST(ImageFiles, FormatIsToldByContentNotByName) {
    TempFolder temp;
    const SurfacePtr picture = testPicture();
    writeImage(picture.get(), ImageFormat::Png, temp.path() / "looks-like.gif");
    EXPECT_EQ(readImage(temp.path() / "looks-like.gif").format, ImageFormat::Png);

    std::ofstream(temp.path() / "text.gif") << "not a picture";
    EXPECT_THROW(readImage(temp.path() / "text.gif"), std::runtime_error);
    EXPECT_THROW(readImage(temp.path() / "absent.png"), std::runtime_error);
}

} // namespace
