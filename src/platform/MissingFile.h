#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quirzo {

/// A file the game cannot do without (a picture, a font) is missing or unreadable. Nothing
/// handles it below `main`, which reports it and ends the program.
class MissingFile : public std::runtime_error {
public:
    enum class Kind { Picture, Font };

    MissingFile(Kind kind, std::filesystem::path path, const std::string& why = {});

    Kind kind() const { return kind_; }
    const std::filesystem::path& path() const { return path_; }
    /// The same fault told to the player, in Italian.
    std::string italianMessage() const;

private:
    Kind kind_;
    std::filesystem::path path_;
};

} // namespace quirzo
