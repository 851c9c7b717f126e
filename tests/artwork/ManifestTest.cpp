#include "Manifest.h"
#include "Paint.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using namespace quirzo::artwork;

std::vector<ManifestEntry> sample() {
    return {{"Immagini/a.gif", 32, 26, ImageFormat::Gif, "a red knot", "Form3 ImgFlashNodo"},
            {"Immagini/Schermi/b.jpg", 64, 48, ImageFormat::Jpeg, "a sky", "Dialog background"},
            {"c.png", 5, 7, ImageFormat::Png, "a dot", "nowhere; really"}};
}

bool mentions(const std::vector<std::string>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

TEST(Manifest, TextReadsBackAsTheSameEntries) {
    std::istringstream in(manifestText(sample()));
    const auto back = parseManifest(in);
    ASSERT_EQ(back.size(), 3u);
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].file, sample()[i].file);
        EXPECT_EQ(back[i].width, sample()[i].width);
        EXPECT_EQ(back[i].height, sample()[i].height);
        EXPECT_EQ(back[i].format, sample()[i].format);
        EXPECT_EQ(back[i].what, sample()[i].what);
        EXPECT_EQ(back[i].usedBy, sample()[i].usedBy);
    }
}

TEST(Manifest, MalformedLinesAreRejectedWithTheirNumber) {
    const std::vector<std::string> bad{
        "a.gif | 32x26 | GIF | knot",              // a field missing
        "a.gif | 32 x | GIF | knot | board",       // no height
        "a.gif | 0x26 | GIF | knot | board",       // empty picture
        "a.gif | 32x26 | BMP | knot | board",      // unknown format
        "a.gif | 32x26 | GIF | knot | board | x"}; // a field too many
    for (const auto& line : bad) {
        std::istringstream in("# header\n\n" + line + "\n");
        try {
            parseManifest(in);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
        }
    }
}

TEST(Manifest, ComparisonFindsMissingExtraAndChangedEntries) {
    auto listed = sample();
    listed[0].width = 33;                                        // changed size
    listed.erase(listed.begin() + 1);                            // b.jpg drawn but not listed
    listed.push_back({"d.png", 1, 1, ImageFormat::Png, "", ""}); // listed but not drawn
    const auto problems = compareManifests(sample(), listed);
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_TRUE(mentions(problems, "Immagini/a.gif is drawn as 32x26 GIF but listed as 33x26"));
    EXPECT_TRUE(mentions(problems, "Immagini/Schermi/b.jpg is drawn but not in the manifest"));
    EXPECT_TRUE(mentions(problems, "d.png is in the manifest but not drawn"));
    EXPECT_TRUE(compareManifests(sample(), sample()).empty());
}

TEST(Manifest, CheckReportsEveryMissingMisnamedOrMissizedPicture) {
    TempFolder dir;
    auto write = [&](const std::string& file, int w, int h, ImageFormat format) {
        Canvas c(w, h);
        cairo_set_source_rgb(c.cr(), 0.2, 0.4, 0.6);
        cairo_paint(c.cr());
        writeImage(c.surface(), format, dir.path() / file);
    };
    const std::vector<ManifestEntry> listed{
        {"ok.gif", 10, 8, ImageFormat::Gif, "", ""},
        {"missing.gif", 10, 8, ImageFormat::Gif, "", ""},
        {"Schermi/png-in-disguise.gif", 10, 8, ImageFormat::Gif, "", ""},
        {"Schermi/small.jpg", 1024, 768, ImageFormat::Jpeg, "", ""}};
    write("ok.gif", 10, 8, ImageFormat::Gif);
    write("Schermi/png-in-disguise.gif", 10, 8, ImageFormat::Png);
    write("Schermi/small.jpg", 1023, 768, ImageFormat::Jpeg);

    const auto problems = checkPictures(listed, dir.path());
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_TRUE(mentions(problems, "missing.gif is missing"));
    EXPECT_TRUE(mentions(problems, "png-in-disguise.gif is a PNG file, not GIF"));
    EXPECT_TRUE(mentions(problems, "small.jpg is 1023x768, not 1024x768"));
    EXPECT_FALSE(mentions(problems, "ok.gif"));
}

} // namespace
