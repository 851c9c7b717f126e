// Controls: which one the mouse lands on, pictures and their sizes, control arrays and timers.
#include "ProbeScreen.h"
#include "TestPlatform.h"

#include "platform/MissingFile.h"
#include "ui/ControlArray.h"
#include "ui/Image.h"
#include "ui/ImageList.h"

#include <gtest/gtest.h>

namespace quirzo::testing {
namespace {

/// Three labels piled up at the same place, bottom to top, and a scoreboard-like array.
class Pile : public Screen {
public:
    explicit Pile(App& app) : Screen(app, "Pile") {
        for (Label* l : {&Bottom, &Middle, &Top})
            l->Click = [this, l] { clicked.push_back(l->name()); };
        LabelScore.onClick([this](int i) { clicked.push_back("score " + std::to_string(i)); });
        Form.Click = [this] { Unload(); };
    }
    void Form_Click() override { clicked.push_back("form"); }

    Label Bottom{this, "Bottom", {1500, 1500, 3000, 1500}};
    Label Middle{this, "Middle", {1500, 1500, 3000, 1500}};
    Label Top{this, "Top", {1500, 1500, 3000, 1500}};
    ControlArray<Label> LabelScore{this, "LabelScore", 6, [](int i) {
                                       return TwipsRect{120, 480 + 720 * i, 495, 375};
                                   }};
    Label Form{this, "Quit", {9000, 9000, 1500, 1500}};
    std::vector<std::string> clicked;
};

class ControlsTest : public ::testing::Test {
protected:
    TestPlatform p;
};

TEST_F(ControlsTest, TheTopmostVisibleEnabledControlTakesTheClick) {
    Pile s(p.app);
    p.user.click("Top")
        .then([&] { s.Top.Visible = false; })
        .clickAt(200, 150)
        .then([&] { s.Middle.Enabled = false; })
        .clickAt(200, 150)
        .then([&] { s.Bottom.Visible = false; })
        .clickAt(200, 150)
        .click("Quit");
    p.app.showModal(s);
    EXPECT_EQ(s.clicked, (std::vector<std::string>{"Top", "Middle", "Bottom", "form"}));
}

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnTheSameControl) {
    Pile s(p.app);
    using K = InputEvent::Kind;
    p.events.add(0, InputEvent::mouse(K::MouseDown, 200, 150)); // on the pile
    p.events.add(0, InputEvent::mouse(K::MouseUp, 600, 600));   // released elsewhere
    p.user.click("Quit");
    p.app.showModal(s);
    EXPECT_TRUE(s.clicked.empty());
}

TEST_F(ControlsTest, ControlArraysAreNamedAndPlacedByIndex) {
    Pile s(p.app);
    p.user.click("LabelScore(3)").click("Quit");
    p.app.showModal(s);
    EXPECT_EQ(s.clicked, std::vector<std::string>{"score 3"});
    EXPECT_EQ(s.LabelScore[5].Top, 480 + 720 * 5);
    EXPECT_EQ(s.find("LabelScore(5)"), &s.LabelScore[5]);
    EXPECT_EQ(s.find("LabelScore"), nullptr);
}

TEST_F(ControlsTest, AnImageTakesItsPictureSizeUnlessStretched) {
    p.writePicture("Immagini/freccia.png", 92, 59);
    Pile s(p.app);
    Image natural(&s, "Natural", {1080, 10440, 100, 100});
    Image stretched(&s, "Stretched", {1080, 10440, 1380, 885});
    stretched.Stretch = true;
    natural.Picture = s.LoadPicture("\\Immagini\\freccia.png");
    stretched.Picture = s.LoadPicture("Immagini/freccia.png");
    EXPECT_EQ(natural.Width, 92 * 15);
    EXPECT_EQ(natural.Height, 59 * 15);
    EXPECT_EQ(stretched.Width, 1380);
    EXPECT_EQ(natural.Picture.get(), stretched.Picture.get()); // loaded once
}

TEST_F(ControlsTest, AMissingPictureIsAnErrorNamingTheFile) {
    Pile s(p.app);
    try {
        s.LoadPicture("Immagini/Avatars/7mini.gif");
        FAIL() << "no error for a missing picture";
    } catch (const MissingFile& e) {
        EXPECT_EQ(e.kind(), MissingFile::Kind::Picture);
        EXPECT_EQ(e.path(), p.folder / "Immagini/Avatars/7mini.gif");
        EXPECT_NE(e.italianMessage().find("7mini.gif"), std::string::npos);
    }
    ImageList list(&s);
    EXPECT_THROW(list.Add("Immagini/nessuna.gif"), MissingFile);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.ListImages(1), std::out_of_range);
}

TEST_F(ControlsTest, RunTimeImagesStandAboveEveryOtherControl) {
    Pile s(p.app);
    Image& face = s.AddImage("ImgF25");
    face.Move(1500, 1500, 3000, 1500);
    EXPECT_EQ(s.controlAt(200, 150), &face);
    face.Visible = false;
    EXPECT_EQ(s.controlAt(200, 150), &s.Top);
}

TEST_F(ControlsTest, ATimerRestartsItsCountWhenEnabledOrGivenANewInterval) {
    std::vector<std::string> log;
    ProbeScreen s(p.app, "S", log);
    Timer& t = s.Ticker;
    EXPECT_FALSE(t.due());
    t.Interval = 500;
    EXPECT_FALSE(t.due()); // still disabled
    t.Enabled = true;
    EXPECT_EQ(t.due(), std::optional<Millis>(500));
    p.clock.advanceTo(200);
    t.Enabled = true; // already on: the count goes on
    EXPECT_EQ(t.due(), std::optional<Millis>(500));
    t.Interval = 300;
    EXPECT_EQ(t.due(), std::optional<Millis>(500));
    t.Interval = 0;
    EXPECT_FALSE(t.due());
}

TEST_F(ControlsTest, ALateTimerTicksOnceAndCarriesOnFromNow) {
    std::vector<std::string> log;
    ProbeScreen s(p.app, "S", log);
    s.Ticker.Interval = 100;
    s.Ticker.Enabled = true;
    p.clock.advanceTo(1050);
    EXPECT_TRUE(s.Ticker.fire(p.clock.now()));
    EXPECT_FALSE(s.Ticker.fire(p.clock.now()));
    EXPECT_EQ(s.Ticker.due(), std::optional<Millis>(1150));
}

} // namespace
} // namespace quirzo::testing
