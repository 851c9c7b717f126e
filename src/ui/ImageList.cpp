#include "ui/ImageList.h"

#include "ui/Screen.h"

#include <stdexcept>
#include <string>

namespace quirzo {

int ImageList::Add(std::string_view name) {
    pictures_.push_back(owner_.LoadPicture(name));
    return Count();
}

PictureRef ImageList::ListImages(int i) const {
    if (i < 1 || i > Count())
        throw std::out_of_range("image list has no picture " + std::to_string(i));
    return pictures_[static_cast<std::size_t>(i - 1)];
}

} // namespace quirzo
