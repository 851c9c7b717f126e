// Writes the game's twelve sounds into a folder:
//   quirzo-sounds <output folder>
#include "Effetti.h"
#include "Musica.h"
#include "Wav.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    using namespace quirzo::suoni;
    if (argc != 2) {
        std::cerr << "usage: quirzo-sounds <output folder>\n";
        return 2;
    }
    const std::filesystem::path cartella = argv[1];
    const std::vector<std::pair<const char*, std::function<Buffer()>>> suoni{
        {"intro.wav", musicaIntro},
        {"riepilogo.wav", musicaRiepilogo},
        {"quirzo.wav", suonoQuirzo},
        {"stop.wav", suonoStop},
        {"haha.wav", suonoRisata},
        {"cash.wav", suonoCassa},
        {"ApplausiBandiera.wav", suonoApplausiBandiera},
        {"applausi.wav", suonoApplausi},
        {"error.wav", suonoErrore},
        {"tick.wav", suonoTick},
        {"alert.wav", suonoAlert},
        {"wc.wav", suonoTempoScaduto},
    };
    try {
        std::filesystem::create_directories(cartella);
        for (const auto& [nome, crea] : suoni)
            scriviWav(cartella / nome, crea());
    } catch (const std::exception& e) {
        std::cerr << "quirzo-sounds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
