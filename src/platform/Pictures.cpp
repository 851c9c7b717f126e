#include "platform/Pictures.h"

#include "platform/MissingFile.h"

#include <SDL_image.h>

#include <algorithm>

namespace quirzo {

Pictures::Pictures(SDL_Renderer* renderer, std::filesystem::path programFolder)
    : renderer_(renderer), folder_(std::move(programFolder)) {}

std::string Pictures::normalise(std::string_view name) {
    std::string n(name);
    std::replace(n.begin(), n.end(), '\\', '/');
    n.erase(0, n.find_first_not_of('/'));
    return n;
}

PictureRef Pictures::load(std::string_view name) {
    const std::string key = normalise(name);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;

    const std::filesystem::path path = folder_ / key;
    if (!std::filesystem::is_regular_file(path))
        throw MissingFile(MissingFile::Kind::Picture, path, "no such file");
    SurfacePtr surface(IMG_Load(path.string().c_str()));
    if (!surface) throw MissingFile(MissingFile::Kind::Picture, path, IMG_GetError());
    auto picture = std::make_shared<Picture>();
    picture->name = key;
    picture->width = surface->w;
    picture->height = surface->h;
    picture->texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!picture->texture) throw MissingFile(MissingFile::Kind::Picture, path, SDL_GetError());
    loaded_.emplace(key, picture);
    return picture;
}

} // namespace quirzo
