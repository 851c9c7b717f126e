#pragma once

#include <filesystem>
#include <string>

namespace quirzo::testing {

/// Writes every file of `GameFiles` into @p folder as the start-up check sees a good one:
/// a few bytes that begin as a file of its kind does. Nothing can be drawn or played from
/// them; they stand for the files the build writes.
void WriteGameFileHeads(const std::filesystem::path& folder);

/// The first bytes of a good file named @p path (by its extension).
std::string GoodHead(const std::string& path);

} // namespace quirzo::testing
