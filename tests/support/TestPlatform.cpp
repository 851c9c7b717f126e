#include "TestPlatform.h"

#include "questions/Database.h"
#include "questions/Schema.h"
#include "questions/Settings.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace quirzo::testing {

namespace {

std::filesystem::path makeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quirzo-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

template <class T> void put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

TestPlatform::TestPlatform(Display::Options options, std::filesystem::path fontsFolder)
    : folder(makeFolder()), display(options), sound(clock, folder / "suoni"),
      pictures(display.renderer(), folder), fonts(std::move(fontsFolder)),
      app({display, clock, events, sound, pictures, fonts}) {
    writePicture("Immagini/Schermi/sfondo_menu.jpg", 1024, 768);
}

TestPlatform::~TestPlatform() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void TestPlatform::writePicture(const std::string& name, int width, int height) {
    const auto path = folder / name;
    std::filesystem::create_directories(path.parent_path());
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 40, 70, 140));
    SDL_Rect band{0, height / 2, width, height / 4};
    SDL_FillRect(s.get(), &band, SDL_MapRGB(s->format, 20, 35, 80));
    const bool jpeg = path.extension() == ".jpg";
    const int rc = jpeg ? IMG_SaveJPG(s.get(), path.string().c_str(), 90)
                        : IMG_SavePNG(s.get(), path.string().c_str());
    if (rc != 0) throw std::runtime_error("cannot write " + path.string());
}

void TestPlatform::writeSound(const std::string& name, int ms) {
    const auto path = folder / "suoni" / name;
    std::filesystem::create_directories(path.parent_path());
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(ms) / 1000;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    put<std::uint32_t>(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put<std::uint32_t>(out, 16);
    put<std::uint16_t>(out, 1); // PCM
    put<std::uint16_t>(out, 1); // mono
    put<std::uint32_t>(out, rate);
    put<std::uint32_t>(out, rate * 2);
    put<std::uint16_t>(out, 2);
    put<std::uint16_t>(out, 16);
    out.write("data", 4);
    put<std::uint32_t>(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        put<std::int16_t>(out, static_cast<std::int16_t>(1000 * std::sin(i * 0.1)));
}

void TestPlatform::writeQuestionBank() {
    constexpr const char* Password = "pantofola";
    Database bank = Database::CreateNew(folder / schema::kFileName, Password);
    schema::Create(bank);
    std::ofstream(folder / ProgramSettings::kFileName)
        << "database_password = " << Password << "\n";
}

} // namespace quirzo::testing
