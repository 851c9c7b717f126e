// Captions in their boxes: a text that would be cut is drawn smaller, a text that fits keeps
// its size, and the letters of a transparent label are drawn whole.
#include "CaseName.h"
#include "ProbeScreen.h"
#include "TestPlatform.h"

#include "ui/TextLayout.h"
#include "ui/Twips.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

namespace quirzo::testing {
namespace {

struct Box {
    const char* text;
    TextFont font;
    int width, height; // pixels
    bool wrap;
};

class FitTextTest : public ::testing::Test {
protected:
    SdlSystem sdl{"dummy"};
    Fonts fonts{QUIRZO_TEST_FONTS_DIR};

    int widest(const FittedText& t) {
        int w = 0;
        for (const auto& l : t.lines)
            w = std::max(w, TextWidth(t.face, l));
        return w;
    }
};

class TextThatFits : public FitTextTest, public ::testing::WithParamInterface<Box> {};

TEST_P(TextThatFits, KeepsItsSizeAndItsLines) {
    const Box b = GetParam();
    const FittedText t = FitText(fonts, b.font, b.text, b.width, b.height, b.wrap);
    EXPECT_EQ(t.font, b.font);
    EXPECT_EQ(t.lines, WrapLines(fonts.get(b.font), b.text, b.width, b.wrap));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextThatFits,
    ::testing::Values(Box{"Annulla", {"Eight Track", 48}, 393, 65, true},
                      // several lines in a box tall enough for them: wrapped, not shrunk
                      Box{"Il menu principale non è ancora pronto. Premi Esc per aprire la "
                          "finestra di uscita.",
                          {"Arial", 20, true},
                          344,
                          220,
                          true},
                      Box{"", {"Tahoma", 12}, 10, 10, true}));

class TextThatWouldBeCut : public FitTextTest, public ::testing::WithParamInterface<Box> {};

TEST_P(TextThatWouldBeCut, IsDrawnSmallerUntilItFits) {
    const Box b = GetParam();
    const FittedText t = FitText(fonts, b.font, b.text, b.width, b.height, b.wrap);
    EXPECT_LT(t.font.size, b.font.size);
    EXPECT_GE(t.font.size, b.font.size / 2);
    EXPECT_EQ(t.font.face, b.font.face);
    EXPECT_LE(widest(t), b.width);
    const int rows = std::max(1, b.height / TTF_FontLineSkip(t.face));
    EXPECT_LE(static_cast<int>(t.lines.size()), rows);
    // As large as it can be: one pixel more would not fit.
    TextFont larger = t.font;
    larger.size += 0.75;
    const auto more = WrapLines(fonts.get(larger), b.text, b.width, b.wrap);
    int w = 0;
    for (const auto& l : more)
        w = std::max(w, TextWidth(fonts.get(larger), l));
    const int moreRows = std::max(1, b.height / TTF_FontLineSkip(fonts.get(larger)));
    EXPECT_TRUE(w > b.width || static_cast<int>(more.size()) > moreRows);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextThatWouldBeCut,
    ::testing::Values(
        // one row: wrapping would put the second word below the box
        Box{"Menu Principale", {"Eight Track", 48}, 200, 65, true},
        Box{"Menu Principale", {"Eight Track", 48}, 200, 65, false},
        // a player's name longer than the banner
        Box{"Giovannantonio Bartolomei", {"Eight Track", 72}, 449, 137, true},
        // two lines asked for in a box of one row
        Box{"Uno\nDue", {"Arial", 36}, 400, 60, true},
        // a question too long for its box
        Box{"Quale fiume attraversa la città di Firenze e sfocia nel mar Tirreno dopo aver "
            "bagnato Pisa, e in quale anno fu costruito il suo ponte più antico?",
            {"Tahoma", 26.25, true},
            769,
            120,
            true}));

TEST_F(FitTextTest, ATextThatNeverFitsStopsAtHalfItsSize) {
    const FittedText t =
        FitText(fonts, {"Eight Track", 72}, "Precipitevolissimevolmente", 40, 40, true);
    EXPECT_EQ(Fonts::pixels(t.font.size), Fonts::pixels(72) / 2);
    EXPECT_EQ(t.lines.size(), 1u);
}

/// The captions the screens write in the display face, with their design sizes and boxes:
/// the face was chosen so that each fits as designed, without shrinking.
struct Caption {
    const char* screen;
    const char* text;
    double points;
    int widthTwips, heightTwips;
};

class DisplayFace : public FitTextTest, public ::testing::WithParamInterface<Caption> {};

TEST_P(DisplayFace, WritesTheCaptionInItsBoxAtItsDesignSize) {
    const Caption c = GetParam();
    const TextFont font{"Eight Track", c.points};
    TTF_Font* face = fonts.get(font);
    const int w = TwipsToPixels(c.widthTwips);
    const int h = TwipsToPixels(c.heightTwips);
    EXPECT_LE(TextWidth(face, c.text), w) << c.screen;
    EXPECT_LE(TTF_FontLineSkip(face), h + h / 10) << c.screen << ": the line is much taller";
    EXPECT_EQ(FitText(fonts, font, c.text, w, h, true).font, font) << c.screen;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DisplayFace,
    ::testing::Values(Caption{"DialogQuit", "Annulla", 48, 5895, 975},
                      Caption{"DialogQuit", "Menu Principale", 48, 6015, 1095},
                      Caption{"DialogQuit", "Esci dal Gioco", 48, 6015, 1095},
                      Caption{"Form1", "Giocatori", 36, 2775, 855},
                      Caption{"Form1", "6", 48, 495, 975},
                      Caption{"Form1", "istruzioni", 26.25, 2055, 615},
                      Caption{"DialogIstruzioni", "iStruzioni", 72, 6855, 1935},
                      Caption{"DialogNomi", "Giocatore", 48, 3615, 1335},
                      Caption{"DialogNomi", "inserIre Nome :", 36, 4215, 975},
                      Caption{"DialogNomi", "OK", 72, 1335, 1455},
                      Caption{"DialogOpzioni", "OPZioNi", 72, 4095, 1455},
                      Caption{"DialogOpzioni", "Tempo Risposta", 36, 4215, 1215},
                      Caption{"DialogOpzioni", "Rounds Totali", 36, 3975, 1215},
                      Caption{"DialogOpzioni", "30", 48, 1215, 1215},
                      Caption{"DialogRiepilogo", "Riepilogo", 48, 6015, 1455},
                      Caption{"DialogTopTen", "Top Ten", 72, 5175, 1695},
                      Caption{"Form3", "+30", 72, 2295, 2175}),
    [](const auto& info) { return CaseName(info.param.screen, info.param.text); });

/// Whether a pixel of pure @p colour lies in rows [@p top, @p bottom) of @p shot.
bool colourInRows(SDL_Surface* shot, Colour colour, int top, int bottom) {
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0));
    const Uint32 wanted =
        0xFF000000u | (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < rgb->w; ++x)
            if ((static_cast<Uint32*>(rgb->pixels)[y * rgb->pitch / 4 + x] | 0xFF000000u) == wanted)
                return true;
    return false;
}

TEST(LabelLetters, ATransparentLabelDrawsItsLettersWholeBelowAShortBoxAnOpaqueOneKeepsToIt) {
    TestPlatform p;
    std::vector<std::string> log;
    ProbeScreen s(p.app, "S", log);
    s.BackColor = Rgb(0, 0, 0);
    Label low{&s, "Low", {1500, 3000, 6000, 450}}; // 30 pixels high, for a 64-pixel face
    Label boxed{&s, "Boxed", {1500, 6000, 6000, 450}};
    for (Label* l : {&low, &boxed}) {
        l->Caption = "gp Qj";
        l->Font = TextFont{"Eight Track", 48};
        l->ForeColor = Rgb(255, 255, 0);
    }
    low.Transparent = true;
    boxed.BackColor = Rgb(0, 0, 255);
    const auto file = p.folder / "letters.png";
    p.user.then([&] { p.app.screenshot(file); }).click("Close");
    p.app.showModal(s);

    SurfacePtr shot(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(shot);
    const Colour yellow = Rgb(255, 255, 0);
    EXPECT_TRUE(colourInRows(shot.get(), yellow, 200, 230)) << "the transparent label shows";
    EXPECT_TRUE(colourInRows(shot.get(), yellow, 230, 270)) << "its letters are cut at the box";
    EXPECT_TRUE(colourInRows(shot.get(), yellow, 400, 430)) << "the opaque label shows";
    EXPECT_FALSE(colourInRows(shot.get(), yellow, 430, 480)) << "the opaque label spills over";
}

} // namespace
} // namespace quirzo::testing
