#include "setup/Avatar.h"

namespace quirzo {

namespace {
bool libero(const AvatarUsati& usati, int n) {
    return usati[static_cast<std::size_t>(n)] == 0;
}
} // namespace

std::int16_t SxAvatar(const AvatarUsati& usati, std::int16_t c) {
    for (int n = c - 1; n >= PrimoAvatar; --n)
        if (libero(usati, n)) return static_cast<std::int16_t>(n);
    return c;
}

std::int16_t DxAvatar(const AvatarUsati& usati, std::int16_t c) {
    for (int n = c + 1; n <= UltimoAvatar; ++n)
        if (libero(usati, n)) return static_cast<std::int16_t>(n);
    return c;
}

std::int16_t firstAvatar(const AvatarUsati& usati) {
    for (int n = PrimoAvatar; n <= UltimoAvatar; ++n)
        if (libero(usati, n)) return static_cast<std::int16_t>(n);
    return PrimoAvatar;
}

std::string FileAvatar(const std::string& numero) {
    return "Immagini/Avatars/" + numero + ".gif";
}

} // namespace quirzo
