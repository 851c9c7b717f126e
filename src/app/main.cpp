// Start-up of the game: the game display, the question bank, then the main menu, which runs
// until the player leaves the game.
#include "BoardEntry.h"
#include "SelfCheck.h"
#include "menu/Form1.h"
#include "shell/GameModule.h"

#include "platform/Display.h"
#include "platform/MissingFile.h"
#include "platform/ProgramFolder.h"
#include "questions/DatabaseError.h"
#include "ui/App.h"
#include "ui/ExitGame.h"
#include "ui/RealPlatform.h"

#include <SDL.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* Usage = "usage: quirzo [--windowed | --check]\n"
                              "  --windowed  play in a 1024 x 768 window instead of full screen\n"
                              "  --check     check the game's files and screens, then exit\n";

/// Tells the player in Italian (a message box, when there is a desktop to show it on) and
/// the command line in English.
void report(const std::string& italian, const std::string& english) {
    std::cerr << "quirzo: " << english << "\n";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quirzo'", italian.c_str(), nullptr);
}

int run(bool windowed, const std::vector<std::string>& tabellone) {
    using namespace quirzo;
    const auto folder = ProgramFolder();
    RealPlatform platform(folder, Display::Options{windowed});
    App& app = platform.app;
    GameModule modulo(app);
    // Closing the window by the desktop's own means leaves as "Esci dal Gioco" does.
    app.onQuitRequest = [&modulo] { modulo.EsciDalGioco(); };
    modulo.Initialize();
    modulo.Load(folder);
    if (!tabellone.empty()) {
        ApriTabellone(modulo, tabellone);
        return 0;
    }
    Form1 menu(modulo);
    app.showModal(menu);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bool windowed = false;
    std::vector<std::string> tabellone; // hidden: a board of the named players, for testing
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--windowed") {
            windowed = true;
        } else if (arg == "--tabellone") {
            tabellone.assign(argv + i + 1, argv + argc);
            if (const auto errore = quirzo::ErroreNomiTabellone(tabellone)) {
                std::cerr << "quirzo: " << *errore << "\n";
                return 2;
            }
            break;
        } else if (arg == "--check") {
            return quirzo::SelfCheck(quirzo::ProgramFolder(), std::cout, std::cerr);
        } else if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        } else {
            std::cerr << "quirzo: unknown option " << arg << "\n" << Usage;
            return 2;
        }
    }
    // Every error ends the program here, after the display and the database have been
    // closed by their owners.
    try {
        return run(windowed, tabellone);
    } catch (const quirzo::ExitGame&) {
        return 0;
    } catch (const quirzo::MissingFile& e) {
        report(e.italianMessage(), e.what());
    } catch (const quirzo::DatabaseError& e) {
        report(e.what(), e.English());
    } catch (const std::exception& e) {
        report(std::string("Si è verificato un errore e il gioco non può continuare:\n") + e.what(),
               e.what());
    }
    return 1;
}
