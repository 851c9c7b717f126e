// Checks the sounds the build wrote into the program folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return v;
}

Wav leggi(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    Wav w;
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF") return w;
    w.channels = static_cast<int>(le(b, 22, 2));
    w.rate = static_cast<int>(le(b, 24, 4));
    w.bits = static_cast<int>(le(b, 34, 2));
    const std::size_t n = le(b, 40, 4) / 2;
    for (std::size_t i = 0; i < n && 44 + 2 * i + 1 < b.size(); ++i) {
        w.samples.push_back(static_cast<std::int16_t>(le(b, 44 + 2 * i, 2)));
    }
    return w;
}

struct Atteso {
    const char* nome;
    double minSecondi;
    double maxSecondi;
};

class GeneratedSoundTest : public testing::TestWithParam<Atteso> {};

TEST_P(GeneratedSoundTest, IsAudible16BitPcmOfTheRightLength) {
    const Atteso& a = GetParam();
    const Wav w = leggi(std::filesystem::path(QUIRZO_SOUNDS_DIR) / a.nome);
    ASSERT_EQ(w.bits, 16) << a.nome;
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_GE(w.seconds(), a.minSecondi);
    EXPECT_LE(w.seconds(), a.maxSecondi);
    int peak = 0;
    int clipped = 0;
    for (std::int16_t s : w.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        clipped += std::abs(static_cast<int>(s)) >= 32767 ? 1 : 0;
    }
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_EQ(clipped, 0);
}

// Sounds the game waits for stay short; the two themes loop for 20 to 40 seconds.
INSTANTIATE_TEST_SUITE_P(
    Suoni, GeneratedSoundTest,
    testing::Values(Atteso{"intro.wav", 20, 40}, Atteso{"riepilogo.wav", 20, 40},
                    Atteso{"quirzo.wav", 0.5, 2}, Atteso{"stop.wav", 0.5, 2},
                    Atteso{"haha.wav", 0.5, 2}, Atteso{"cash.wav", 0.3, 1.2},
                    Atteso{"ApplausiBandiera.wav", 2.5, 5}, Atteso{"applausi.wav", 1, 2.5},
                    Atteso{"error.wav", 0.3, 1.2}, Atteso{"tick.wav", 0.02, 0.2},
                    Atteso{"alert.wav", 0.1, 0.5}, Atteso{"wc.wav", 1, 2.5}),
    [](const auto& info) {
        std::string n = info.param.nome;
        return n.substr(0, n.find('.'));
    });

TEST(GeneratedSoundTest, ShortSoundsStartAndEndInSilence) {
    for (const char* nome : {"quirzo.wav", "stop.wav", "haha.wav", "cash.wav", "error.wav",
                             "applausi.wav", "tick.wav", "alert.wav", "wc.wav"}) {
        const Wav w = leggi(std::filesystem::path(QUIRZO_SOUNDS_DIR) / nome);
        ASSERT_FALSE(w.samples.empty()) << nome;
        EXPECT_LT(std::abs(w.samples.front()), 200) << nome;
        EXPECT_LT(std::abs(w.samples.back()), 200) << nome;
    }
}

} // namespace
