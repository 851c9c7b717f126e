// Start-up of the game. The main menu is not built yet: the program opens the game display
// on the menu's background with a note saying so, and Esc brings up the quit dialog.
#include "PlaceholderMenu.h"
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

namespace {

constexpr const char* Usage = "usage: quirzo [--windowed]\n"
                              "  --windowed  play in a 1024 x 768 window instead of full screen\n";

/// Tells the player in Italian (a message box, when there is a desktop to show it on) and
/// the command line in English.
void report(const std::string& italian, const std::string& english) {
    std::cerr << "quirzo: " << english << "\n";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quirzo'", italian.c_str(), nullptr);
}

int run(bool windowed) {
    using namespace quirzo;
    const auto folder = ProgramFolder();
    RealPlatform platform(folder, Display::Options{windowed});
    App& app = platform.app;
    GameModule modulo(app);
    // Closing the window by the desktop's own means leaves as "Esci dal Gioco" does.
    app.onQuitRequest = [&modulo] { modulo.EsciDalGioco(); };
    modulo.Initialize();
    // The bank's key derivation waits until the player sees the first frame.
    app.afterNextFrame([&modulo, folder] { modulo.Load(folder); });
    PlaceholderMenu menu(modulo);
    app.showModal(menu);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bool windowed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--windowed") {
            windowed = true;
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
        return run(windowed);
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
