#include "ui/Utf8.h"

namespace quirzo::utf8 {

namespace {
bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if (!continuation(c)) ++n;
    return n;
}

std::size_t offset(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < index && at < text.size(); ++i) {
        ++at;
        while (at < text.size() && continuation(static_cast<unsigned char>(text[at])))
            ++at;
    }
    return at;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    return text.substr(0, offset(text, count));
}

std::uint32_t decode(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    int more = 0;
    std::uint32_t cp = lead;
    if (lead >= 0xF0) {
        more = 3;
        cp = lead & 0x07;
    } else if (lead >= 0xE0) {
        more = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xC0) {
        more = 1;
        cp = lead & 0x1F;
    }
    for (; more > 0 && at < text.size() && continuation(byte(at)); --more)
        cp = (cp << 6) | (byte(at++) & 0x3F);
    return cp;
}

} // namespace quirzo::utf8
