#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace quirzo::suoni {

namespace {

void le(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

} // namespace

void scriviWav(const std::filesystem::path& file, const Buffer& b) {
    const std::filesystem::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
        const auto dataBytes = static_cast<std::uint32_t>(b.size() * 2);
        out.write("RIFF", 4);
        le(out, 36 + dataBytes, 4);
        out.write("WAVEfmt ", 8);
        le(out, 16, 4);             // fmt chunk size
        le(out, 1, 2);              // PCM
        le(out, 1, 2);              // mono
        le(out, SampleRate, 4);     // sample rate
        le(out, SampleRate * 2, 4); // byte rate
        le(out, 2, 2);              // block align
        le(out, 16, 2);             // bits per sample
        out.write("data", 4);
        le(out, dataBytes, 4);
        for (float s : b.samples()) {
            const auto v =
                static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
            le(out, static_cast<std::uint16_t>(v), 2);
        }
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
    }
    std::filesystem::rename(tmp, file);
}

} // namespace quirzo::suoni
