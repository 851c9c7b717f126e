#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quirzo {

/// The avatars a player can pick, numbered 1 to 12.
inline constexpr std::int16_t PrimoAvatar = 1;
inline constexpr std::int16_t UltimoAvatar = 12;

/// The avatars taken by the players confirmed so far on one opening of the names screen,
/// indexed by avatar number (1 to 20 have room; the game has 1 to 12): 1 taken, 0 free.
using AvatarUsati = std::array<std::int16_t, 21>;

/// The nearest free avatar below @p c; @p c itself when there is none or @p c is the first.
std::int16_t SxAvatar(const AvatarUsati& usati, std::int16_t c);
/// The nearest free avatar above @p c; @p c itself when there is none or @p c is the last.
std::int16_t DxAvatar(const AvatarUsati& usati, std::int16_t c);
/// The lowest free avatar. @pre one is free (at most five are taken when a seat starts).
std::int16_t firstAvatar(const AvatarUsati& usati);

/// The large picture of avatar @p numero (as text), shown on the names screen.
std::string FileAvatar(const std::string& numero);

} // namespace quirzo
