#pragma once

#include "platform/Pictures.h"

#include <string_view>
#include <vector>

namespace quirzo {

class Screen;

/// Pictures kept by a screen for its controls to show, numbered from 1; never drawn itself.
class ImageList {
public:
    explicit ImageList(Screen* owner) : owner_(*owner) {}

    /// Loads the picture file @p name and gives it the next number.
    /// @throws MissingFile when the file is missing
    int Add(std::string_view name);
    /// Picture number @p i (1 to `Count()`).
    /// @throws std::out_of_range for any other number
    PictureRef ListImages(int i) const;
    int Count() const { return static_cast<int>(pictures_.size()); }

private:
    Screen& owner_;
    std::vector<PictureRef> pictures_;
};

} // namespace quirzo
