#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quirzo::utf8 {

/// Characters (code points) in @p text; an accented letter counts one.
std::size_t length(std::string_view text);
/// Byte offset of character @p index (the end of the text when past it).
std::size_t offset(std::string_view text, std::size_t index);
/// The first @p count characters of @p text.
std::string_view prefix(std::string_view text, std::size_t count);
/// The code point starting at byte @p at, and moves @p at past it.
std::uint32_t decode(std::string_view text, std::size_t& at);

} // namespace quirzo::utf8
