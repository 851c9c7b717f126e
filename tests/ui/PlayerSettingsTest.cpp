// The player's settings file: where it lives, what a damaged one reads as, and a write that
// fails leaving the old file as it was.
#include "platform/PlayerSettings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quirzo {
namespace {

namespace fs = std::filesystem;

class PlayerSettingsTest : public ::testing::Test {
protected:
    PlayerSettingsTest() {
        std::string pattern = (fs::temp_directory_path() / "quirzo-settings-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder = pattern;
        file = folder / "quirzo" / "settings.ini";
    }
    ~PlayerSettingsTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void write(const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string read() const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder;
    fs::path file;
};

TEST_F(PlayerSettingsTest, WhatAFileReadsAs) {
    struct Case {
        const char* what;
        std::string text;
        bool muted;
    };
    const Case cases[] = {
        {"muted", "mute=1\n", true},
        {"not muted", "mute=0\n", false},
        {"spaces and a Windows line end", "  mute = 1 \r\n", true},
        {"another key", "muted=1\n", false},
        {"the last of two lines", "mute=1\nmute=0\n", false},
        {"an unknown value", "mute=yes\n", false},
        {"empty", "", false},
        {"binary rubbish", std::string("\x00\xff\xfe mute", 8), false},
    };
    for (const Case& c : cases) {
        write(c.text);
        EXPECT_EQ(PlayerSettings::Load(file).muted, c.muted) << c.what;
    }
}

TEST_F(PlayerSettingsTest, AMissingFileOrAFolderInItsPlaceMeansNotMuted) {
    EXPECT_FALSE(PlayerSettings::Load(file).muted);
    fs::create_directories(file);
    EXPECT_FALSE(PlayerSettings::Load(file).muted);
    EXPECT_FALSE(PlayerSettings::Load({}).muted);
}

TEST_F(PlayerSettingsTest, SavingMakesTheFolderAndKeepsLinesItDoesNotKnow) {
    PlayerSettings s;
    s.muted = true;
    std::string why;
    ASSERT_TRUE(s.Save(file, why)) << why;
    EXPECT_TRUE(PlayerSettings::Load(file).muted);

    write("volume=7\nmute=1\n");
    PlayerSettings read = PlayerSettings::Load(file);
    read.muted = false;
    ASSERT_TRUE(read.Save(file, why)) << why;
    EXPECT_EQ(this->read(), "volume=7\nmute=0\n");
}

TEST_F(PlayerSettingsTest, AFailedWriteLeavesTheFileAsItWas) {
    write("mute=1\n");
    // A folder where the new file is written first: the write fails, even for root.
    fs::create_directories(file.string() + ".new");
    PlayerSettings s;
    std::string why;
    EXPECT_FALSE(s.Save(file, why));
    EXPECT_NE(why.find("settings.ini"), std::string::npos) << why;
    EXPECT_EQ(read(), "mute=1\n");
}

TEST_F(PlayerSettingsTest, AFileWhereTheFolderShouldBeIsToldNotFatal) {
    fs::create_directories(folder);
    std::ofstream(folder / "quirzo") << "not a folder";
    PlayerSettings s;
    std::string why;
    EXPECT_FALSE(s.Save(file, why));
    EXPECT_NE(why.find((folder / "quirzo").string()), std::string::npos) << why;
    EXPECT_FALSE(PlayerSettings::Load(file).muted);
}

TEST(PlayerSettingsFile, LivesInThePlayersConfigurationFolder) {
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home; // nullptr: unset
        const char* file;
    };
    const Case cases[] = {
        {"/c", "/h", "/c/quirzo/settings.ini"},
        {nullptr, "/h", "/h/.config/quirzo/settings.ini"},
        {"", "/h", "/h/.config/quirzo/settings.ini"},
        {"relative", "/h", "/h/.config/quirzo/settings.ini"},
        {nullptr, nullptr, ""},
    };
    const char* xdgWas = std::getenv("XDG_CONFIG_HOME");
    const char* homeWas = std::getenv("HOME");
    const std::string xdgKept = xdgWas ? xdgWas : "";
    const std::string homeKept = homeWas ? homeWas : "";
    for (const Case& c : cases) {
        c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(PlayerSettings::DefaultFile(), fs::path(c.file))
            << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    }
    xdgWas ? setenv("XDG_CONFIG_HOME", xdgKept.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    homeWas ? setenv("HOME", homeKept.c_str(), 1) : unsetenv("HOME");
}

} // namespace
} // namespace quirzo
