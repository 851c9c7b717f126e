// Any screen can be drawn into a 1024 x 768 PNG.
#include "ProbeScreen.h"
#include "TestPlatform.h"

#include "ui/CommandButton.h"
#include "ui/ProgressBar.h"
#include "ui/TextBox.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

namespace quirzo::testing {
namespace {

Colour pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    value = static_cast<Uint32*>(rgb->pixels)[y * rgb->pitch / 4 + x];
    SDL_FreeSurface(rgb);
    return Rgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

TEST(Screenshot, DrawsTheStackAsItStandsIntoAPng) {
    TestPlatform p;
    std::vector<std::string> log;
    ProbeScreen below(p.app, "Below", log);
    ProbeScreen notice(p.app, "Notice", log);
    below.BackColor = Rgb(0, 0, 255);
    notice.SetClientSize(7335, 5775); // 489 x 385, centred
    notice.BackColor = Rgb(0, 128, 0);
    notice.Go.BackColor = Rgb(255, 0, 0); // an opaque label at the notice's top left
    const auto file = p.folder / "shot.png";
    below.onGo = [&] { p.app.showModal(notice); };
    p.user.click("Go").then([&] { p.app.screenshot(file); }).click("Close").click("Close");
    p.app.showModal(below);

    SurfacePtr shot(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1024);
    EXPECT_EQ(shot->h, 768);
    const int left = (1024 - 489) / 2, top = (768 - 385) / 2;
    EXPECT_EQ(pixelAt(shot.get(), 5, 700), Rgb(0, 0, 255));
    EXPECT_EQ(pixelAt(shot.get(), left + 5, top + 90), Rgb(255, 0, 0));
    EXPECT_EQ(pixelAt(shot.get(), left + 400, top + 300), Rgb(0, 128, 0));
}

} // namespace
} // namespace quirzo::testing

namespace quirzo::testing {
namespace {

/// One of each control, drawn for the people who look at it: build/screenshots/Controls.png.
class Gallery : public Screen {
public:
    explicit Gallery(App& app) : Screen(app, "Gallery") {
        Picture = LoadPicture("Immagini/Schermi/sfondo_menu.jpg");
        Title.Caption = "iStruzioni àèéìòù";
        Title.Font = TextFont{"Eight Track", 48};
        Title.ForeColor = Rgb(255, 255, 0);
        Title.Align = Alignment::Center;
        Title.Transparent = true;
        Heading.Caption = "Score  Giocatori  Bandiere";
        Heading.Font = TextFont{"Arial", 9, true, true};
        Heading.ForeColor = Rgb(255, 255, 0);
        Heading.Transparent = true;
        Right.Caption = "Giocatore 1";
        Right.Font = TextFont{"Arial Black", 14.25, true};
        Right.ForeColor = Rgb(255, 255, 255);
        Right.Align = Alignment::Right;
        Right.Transparent = true;
        Question.Caption = "Quale fiume attraversa la città di Firenze e sfocia nel mar Tirreno?";
        Question.Font = TextFont{"Tahoma", 26.25, true};
        Question.ForeColor = SystemColour::HighlightText;
        Question.Transparent = true;
        Ok.Caption = "OK";
        Ok.Font = TextFont{"MS Sans Serif", 8.25, true};
        Name.Text = "Giocatore 1";
        Name.MaxLength = 11;
        Name.Font = TextFont{"Arial Black", 27.75};
        Name.ForeColor = Rgb(128, 0, 0);
        Name.BackColor = Rgb(255, 255, 128);
        Name.SetSelStart(11);
        Rules.MultiLine = true;
        Rules.ScrollBar = true;
        Rules.Locked = true;
        Rules.Font = TextFont{"Arial", 11.25, true};
        std::string text;
        for (int i = 1; i <= 30; ++i)
            text += "Riga " + std::to_string(i) + ": le regole del gioco, scritte in breve.\n";
        Rules.Text = text;
        TimeBar.Max = 30;
        TimeBar.Value = 18;
    }

    Label Title{this, "Title", {4200, 480, 6855, 1935}};
    Label Heading{this, "Heading", {30, 120, 2535, 255}};
    Label Right{this, "Right", {11040, 240, 3255, 495}};
    ProgressBar TimeBar{this, "TimeBar", {1680, 1800, 12735, 855}};
    Label Question{this, "Question", {1920, 2880, 11535, 2535}};
    TextBox Name{this, "Name", {1200, 6000, 4455, 870}};
    CommandButton Ok{this, "Ok", {2400, 7500, 1095, 495}};
    TextBox Rules{this, "Rules", {6600, 5700, 7000, 4000}};
};

TEST(Screenshot, EveryKindOfControlCanBeSeen) {
    TestPlatform p;
    Gallery g(p.app);
    const std::filesystem::path shots = QUIRZO_SCREENSHOT_DIR;
    std::filesystem::create_directories(shots);
    p.user.wheel("Rules", -1).then([&] { p.app.screenshot(shots / "Controls.png"); });
    p.user.then([&] { g.Unload(); });
    p.app.showModal(g);
    EXPECT_EQ(g.Rules.TopLine(), 3);
    EXPECT_GT(std::filesystem::file_size(shots / "Controls.png"), 0u);
}

} // namespace
} // namespace quirzo::testing
