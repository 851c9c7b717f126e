#include "shell/GameFiles.h"

#include "platform/Fonts.h"

namespace quirzo {

namespace {

// The screens' own pictures: backgrounds, buttons and their lit copies, arrows,
// knots, the Jolly, the answer pictures and the trophy.
constexpr const char* Schermi[] = {
    "sfondo_menu.jpg",    "sfondo_tabellone.jpg",
    "sfondo_domanda.jpg", "sfondo_nomi.jpg",
    "sfondo_opzioni.jpg", "sfondo_riepilogo.jpg",
    "sfondo_topten.jpg",  "sfondo_crediti.jpg",
    "sfondo_avviso.jpg",  "stop.png",
    "stop_on.png",        "quirzo.png",
    "quirzo_on.png",      "freccia.gif",
    "freccia_on.gif",     "jolly.gif",
    "nodo_flash.gif",     "nodo.png",
    "nodo_on.png",        "pollice.png",
    "divieto.png",        "trofeo.gif",
    "freccia_sx.gif",     "freccia_sx_on.gif",
    "freccia_dx.gif",     "freccia_dx_on.gif",
    "start.gif",          "start_on.gif",
    "opzioni.gif",        "opzioni_on.gif",
};

constexpr const char* Suoni[] = {"intro.wav",
                                 "riepilogo.wav",
                                 "quirzo.wav",
                                 "stop.wav",
                                 "haha.wav",
                                 "cash.wav",
                                 "ApplausiBandiera.wav",
                                 "applausi.wav",
                                 "error.wav",
                                 "tick.wav",
                                 "alert.wav",
                                 "wc.wav"};

std::vector<GameFile> all() {
    using K = GameFile::Kind;
    std::vector<GameFile> files;
    for (const char* name : Schermi)
        files.push_back({K::Picture, std::string("Immagini/Schermi/") + name});
    // The flag markers of ropes 1 to 5, and the twelve avatars with their small copies.
    for (int rope = 1; rope <= 5; ++rope)
        files.push_back({K::Picture, "Immagini/triangolo" + std::to_string(rope) + ".gif"});
    for (int n = 1; n <= 12; ++n) {
        files.push_back({K::Picture, "Immagini/Avatars/" + std::to_string(n) + ".gif"});
        files.push_back({K::Picture, "Immagini/Avatars/" + std::to_string(n) + "mini.gif"});
    }
    for (const char* name : Suoni)
        files.push_back({K::Sound, std::string("suoni/") + name});
    for (const std::string& font : Fonts::files())
        files.push_back({K::Font, "fonts/" + font});
    return files;
}

} // namespace

const std::vector<GameFile>& GameFiles() {
    static const std::vector<GameFile> files = all();
    return files;
}

} // namespace quirzo
