#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quirzo {

/// The player's own choices that outlive a run (today: whether the sound is muted), in a
/// small text file of "key=value" lines in the player's configuration folder, never in the
/// program folder, which may be read-only.
///
/// The file is the player's: a missing, unreadable or damaged file reads as the defaults and
/// is never fatal; lines this version does not know are kept when it is written again.
class PlayerSettings {
public:
    /// $XDG_CONFIG_HOME/quirzo/settings.ini, or ~/.config/quirzo/settings.ini; empty when
    /// neither variable names a folder.
    static std::filesystem::path DefaultFile();
    /// Reads @p file; never throws.
    static PlayerSettings Load(const std::filesystem::path& file);

    /// Writes the settings to @p file through a temporary file renamed over it, so a failed
    /// write leaves the file as it was. Makes the folder if needed.
    /// @return false, with the reason in @p why, when it cannot
    bool Save(const std::filesystem::path& file, std::string& why) const;

    bool muted = false;

private:
    std::vector<std::string> otherLines_;
};

} // namespace quirzo
