#include "Buffer.h"
#include "Spartito.h"
#include "Wav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace quirzo::suoni;

namespace {

TEST(SpartitoTest, NoteNames) {
    const std::vector<std::pair<const char*, int>> casi{{"C4", 60},  {"A4", 69}, {"F#3", 54},
                                                        {"Bb5", 82}, {"c0", 12}, {"B9", 131}};
    for (auto [nome, numero] : casi)
        EXPECT_EQ(numeroNota(nome), numero) << nome;
    for (const char* bad : {"H4", "C", "#4", "C#", "Cx4", ""}) {
        EXPECT_THROW(numeroNota(bad), std::invalid_argument) << bad;
    }
}

TEST(SpartitoTest, MelodyLinesPlaceNotesAfterEachOtherAndSkipRests) {
    const auto note = leggiMelodia("E5:1 r:0.5  G5:0.5 C6:2", 4);
    ASSERT_EQ(note.size(), 3u);
    EXPECT_DOUBLE_EQ(note[0].battuta, 4);
    EXPECT_DOUBLE_EQ(note[1].battuta, 5.5);
    EXPECT_DOUBLE_EQ(note[2].battuta, 6);
    EXPECT_EQ(note[2].nota, 84);
    EXPECT_DOUBLE_EQ(note[2].durata, 2);
    EXPECT_THROW(leggiMelodia("E5"), std::invalid_argument);
}

TEST(BufferTest, WrapFoldsTheTailOntoTheStart) {
    Buffer b(0.0);
    Buffer uno(1.0 / SampleRate * 3); // three samples
    for (std::size_t i = 0; i < uno.size(); ++i)
        uno[i] = 1.0f;
    b.mix(uno, 8.0 / SampleRate); // samples 8, 9, 10
    b.wrapInto(10.0 / SampleRate);
    ASSERT_EQ(b.size(), 10u);
    EXPECT_FLOAT_EQ(b[0], 1.0f) << "sample 10 folds onto sample 0";
    EXPECT_FLOAT_EQ(b[1], 0.0f);
    EXPECT_FLOAT_EQ(b[8], 1.0f);
    EXPECT_FLOAT_EQ(b[9], 1.0f);
}

TEST(WavTest, WritesACanonicalHeaderAndClipsLoudSamples) {
    const auto file = std::filesystem::path(testing::TempDir()) / "wavtest.wav";
    Buffer b(2.0 / SampleRate);
    b[0] = 2.0f;
    b[1] = -0.5f;
    scriviWav(file, b);
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(bytes[44] | bytes[45] << 8, 32767);
    EXPECT_EQ(static_cast<std::int16_t>(bytes[46] | bytes[47] << 8), -16384);
    std::filesystem::remove(file);
}

TEST(WavTest, UnwritableFolderThrowsAndLeavesNothing) {
    Buffer b(0.01);
    EXPECT_THROW(scriviWav("/nonexistent-folder/x.wav", b), std::runtime_error);
}

} // namespace
