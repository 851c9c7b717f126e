// The game's list of its files, held to what the build writes, and the start-up check that
// looks for them.
#include "CaseName.h"
#include "GameFolder.h"

#include "shell/GameFiles.h"
#include "shell/StartupCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace quirzo::testing {
namespace {

// The paths `GameFiles` lists for one kind, as a set, so order and duplicates do not matter.
std::set<std::string> listed(GameFile::Kind kind) {
    std::set<std::string> paths;
    for (const GameFile& f : GameFiles())
        if (f.kind == kind) paths.insert(f.path);
    return paths;
}

TEST(GameFiles, ThePicturesAreThoseOfTheArtworkManifest) {
    std::ifstream manifest(QUIRZO_ARTWORK_MANIFEST);
    ASSERT_TRUE(manifest) << QUIRZO_ARTWORK_MANIFEST;
    std::set<std::string> drawn;
    for (std::string line; std::getline(manifest, line);) {
        // Skips blank lines, lines starting with `#` and lines without a `|`. The path is what
        // comes before the first space, tab or `|`; for example "a/b.gif | rest" gives "a/b.gif".
        if (line.empty() || line[0] == '#' || line.find('|') == std::string::npos) continue;
        line.erase(line.find_first_of(" \t|"));
        drawn.insert(line);
    }
    EXPECT_EQ(listed(GameFile::Kind::Picture), drawn);
}

TEST(GameFiles, TheSoundsAreThoseTheBuildSynthesizes) {
    std::set<std::string> written;
    // Every `.wav` in the built program's `suoni` folder, prefixed with `suoni/` to match the
    // listed paths.
    for (const auto& e : std::filesystem::directory_iterator(QUIRZO_PROGRAM_DIR "/suoni"))
        if (e.path().extension() == ".wav") written.insert("suoni/" + e.path().filename().string());
    EXPECT_EQ(listed(GameFile::Kind::Sound), written);
}

TEST(GameFiles, TheFontsAreThoseTheBuildCopies) {
    std::set<std::string> copied;
    // The build's font paths are separated by `|`. Each becomes `fonts/` plus its file name.
    std::stringstream all(QUIRZO_COPIED_FONTS);
    for (std::string file; std::getline(all, file, '|');)
        copied.insert("fonts/" + std::filesystem::path(file).filename().string());
    EXPECT_EQ(listed(GameFile::Kind::Font), copied);
}

TEST(GameFiles, TheBuiltProgramFolderPassesTheStartUpCheck) {
    // The real built folder must hold every listed file, and each must have a good head.
    const StartupCheck check = StartupCheck::Run(QUIRZO_PROGRAM_DIR);
    EXPECT_TRUE(check.allFound()) << check.English();
}

// A path, the first bytes of a file, and whether `LooksLike` should accept them for that path's
// extension.
struct Head {
    const char* path;
    std::string head;
    bool good;
};

class FileHeads : public ::testing::TestWithParam<Head> {};

TEST_P(FileHeads, TellAFileOfItsKindFromAnotherOrADamagedOne) {
    const Head h = GetParam();
    EXPECT_EQ(StartupCheck::LooksLike(h.path, h.head), h.good) << h.path;
}

// Good heads come from `GoodHead`. Both GIF87a and GIF89a pass, and "A.GIF" passes too. Bad heads:
// a PNG head under `.jpg`, HTML, empty heads, a RIFF that is AVI, a bare RIFF, and WOFF under
// `.ttf`.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FileHeads,
    ::testing::Values(
        Head{"a.gif", GoodHead("a.gif"), true}, Head{"a.gif", "GIF87a", true},
        Head{"a.jpg", GoodHead("a.jpg"), true}, Head{"a.png", GoodHead("a.png"), true},
        Head{"a.wav", GoodHead("a.wav"), true}, Head{"a.ttf", GoodHead("a.ttf"), true},
        Head{"a.otf", GoodHead("a.otf"), true}, Head{"A.GIF", "GIF89a", true},
        // a picture saved under another kind's name, a text, an empty file
        Head{"a.jpg", GoodHead("a.png"), false}, Head{"a.gif", "<html>", false},
        Head{"a.png", "", false}, Head{"a.wav", std::string("RIFF\x24\0\0\0AVI ", 12), false},
        Head{"a.wav", "RIFF", false}, Head{"a.ttf", "wOFF", false}, Head{"a.otf", "", false}),
    [](const auto& info) {
        // The index is appended because several cases share a path and a verdict.
        return CaseName(info.param.path, info.param.good ? "Good" : "Bad") +
               std::to_string(info.index);
    });

class StartupCheckTest : public ::testing::Test {
protected:
    // Each test gets its own folder from `mkdtemp`, filled with valid heads of every game file and
    // removed in the destructor.
    StartupCheckTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quirzo-check-XXXXXX").string();
        // `mkdtemp` replaces the `XXXXXX` in place, so the pattern is passed as a writable buffer.
        folder = mkdtemp(pattern.data());
        WriteGameFileHeads(folder);
    }
    ~StartupCheckTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(StartupCheckTest, AFolderWithEveryFileFindsNothingWrong) {
    const StartupCheck check = StartupCheck::Run(folder);
    EXPECT_TRUE(check.allFound()) << check.English();
    EXPECT_TRUE(check.canStart());
    EXPECT_EQ(check.Italian(), "");
}

struct Fault {
    const char* path;
    bool remove; ///< else the file is overwritten with text
    StartupCheck::Fault fault;
    bool canStart;
    const char* italian;
    const char* english;
};

class OneFault : public StartupCheckTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(OneFault, IsFoundNamedAndTold) {
    const Fault f = GetParam();
    // The file is either removed or overwritten with text, which matches no file kind's head.
    if (f.remove)
        std::filesystem::remove(folder / f.path);
    else
        std::ofstream(folder / f.path) << "non è un file del gioco";
    const StartupCheck check = StartupCheck::Run(folder);
    ASSERT_EQ(check.problems().size(), 1u) << check.English();
    EXPECT_EQ(check.problems()[0].file.path, f.path);
    EXPECT_EQ(check.problems()[0].fault, f.fault);
    EXPECT_EQ(check.canStart(), f.canStart);
    // Each message names the path followed by the fault word in its own language. The Italian one
    // also names the folder.
    EXPECT_NE(check.Italian().find(std::string(f.path) + f.italian), std::string::npos)
        << check.Italian();
    EXPECT_NE(check.English().find(std::string(f.path) + f.english), std::string::npos)
        << check.English();
    EXPECT_NE(check.Italian().find(folder.string()), std::string::npos) << "names the folder";
}

// Missing or damaged pictures and fonts stop the game; a missing sound does not.
INSTANTIATE_TEST_SUITE_P(
    Faults, OneFault,
    ::testing::Values(Fault{"Immagini/Schermi/jolly.gif", true, StartupCheck::Fault::Missing, false,
                            " (manca)", " (missing)"},
                      Fault{"Immagini/Avatars/12mini.gif", false, StartupCheck::Fault::Damaged,
                            false, " (danneggiato)", " (damaged)"},
                      Fault{"fonts/YanoneKaffeesatz-Bold.otf", true, StartupCheck::Fault::Missing,
                            false, " (manca)", " (missing)"},
                      Fault{"fonts/tahoma.ttf", false, StartupCheck::Fault::Damaged, false,
                            " (danneggiato)", " (damaged)"},
                      // the game plays on without a sound
                      Fault{"suoni/wc.wav", true, StartupCheck::Fault::Missing, true, " (manca)",
                            " (missing)"}),
    [](const auto& info) {
        return CaseName(info.param.path, info.param.remove ? "Missing" : "Damaged");
    });

TEST_F(StartupCheckTest, ManyMissingFilesAreAllToldOnTheCommandLineAndCountedOnScreen) {
    // Removing the avatars drops 24 pictures, and one sound more makes 25 problems.
    std::filesystem::remove_all(folder / "Immagini/Avatars"); // 24 pictures
    std::filesystem::remove(folder / "suoni/intro.wav");
    const StartupCheck check = StartupCheck::Run(folder);
    ASSERT_EQ(check.problems().size(), 25u);
    EXPECT_FALSE(check.canStart());
    const std::string italian = check.Italian();
    // The Italian names six files and counts the rest: 25 minus 6 leaves 19.
    EXPECT_NE(italian.find("e altri 19 file"), std::string::npos) << italian;
    EXPECT_EQ(italian.find("suoni/intro.wav"), std::string::npos) << "only six by name";
    const std::string english = check.English();
    // The English text fits on one line yet names every problem path.
    EXPECT_EQ(english.find('\n'), std::string::npos) << "one line";
    for (const auto& p : check.problems())
        EXPECT_NE(english.find(p.file.path), std::string::npos) << p.file.path;
}

TEST_F(StartupCheckTest, WithOnlySoundsMissingTheMessageSaysTheGameGoesOn) {
    std::filesystem::remove(folder / "suoni/intro.wav");
    std::filesystem::remove(folder / "suoni/tick.wav");
    const StartupCheck check = StartupCheck::Run(folder);
    // With only sounds missing, `canStart` stays true and both texts say the game goes on without
    // them.
    EXPECT_TRUE(check.canStart());
    EXPECT_NE(check.Italian().find("proseguirà senza questi suoni"), std::string::npos);
    EXPECT_NE(check.English().find("playing without those sounds"), std::string::npos);
}

} // namespace
} // namespace quirzo::testing
