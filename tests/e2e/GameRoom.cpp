/*
 * Builds a private copy of the built game's folder (pictures, sounds, question bank, settings) and
 * loads the module from it. The rope draws come from a Mersenne Twister seeded by the caller, so
 * the same seed replays the same draws. `play` then runs the main menu modally until it returns or
 * throws `ExitGame`.
 */
#include "GameRoom.h"

#include "menu/Form1.h"
#include "questions/Schema.h"
#include "questions/Settings.h"
#include "ui/ExitGame.h"

#include <random>

namespace quirzo::testing {

namespace fs = std::filesystem;

GameRoom::GameRoom(std::uint32_t seed) {
    const fs::path built(QUIRZO_PROGRAM_DIR);
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    for (const char* name : {"Immagini", "suoni"})
        fs::copy(built / name, p.folder / name, options);
    // The bank and its records are written during the match: never the build's own file.
    for (const char* name : {schema::kFileName, ProgramSettings::kFileName})
        fs::copy_file(built / name, p.folder / name, fs::copy_options::overwrite_existing);

    modulo.Initialize();
    modulo.Load(p.folder);
    // The generator is held through a shared pointer, so every copy of the lambda advances one
    // stream.
    auto draws = std::make_shared<std::mt19937>(seed);
    modulo.Gioco = std::make_unique<Cuore>(
        [draws] { return std::uniform_real_distribution<double>(0.0, 1.0)(*draws); });
}

bool GameRoom::play() {
    Form1 menu(modulo);
    try {
        p.app.showModal(menu);
    } catch (const ExitGame&) {
        return true;
    }
    // Reached when the menu closed without `ExitGame`.
    return false;
}

} // namespace quirzo::testing
