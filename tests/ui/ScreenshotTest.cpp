// Any screen can be drawn into a 1024 x 768 PNG.
#include "ProbeScreen.h"
#include "TestPlatform.h"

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
