#include "Musica.h"

#include "Spartito.h"
#include "Strumenti.h"
#include "Synth.h"

#include <string>
#include <vector>

namespace quirzo::suoni {

namespace {

/// A chord held for some beats: its root for the bass and the notes the keys play.
struct Accordo {
    double battute;
    std::vector<int> note; // root first, in octave 4
};

Accordo accordo(double battute, std::string_view nomi) {
    Accordo a{battute, {}};
    for (const Nota& n : leggiMelodia(std::string(nomi), 0))
        a.note.push_back(n.nota);
    return a;
}

struct Giro {
    std::vector<Nota> basso;
    std::vector<Nota> tastiere;
    double battute = 0;
};

/// Bass on the root (alternating with its octave) and keys on the off-beats of each chord.
Giro accompagna(const std::vector<Accordo>& accordi, bool swing) {
    Giro g;
    for (const Accordo& a : accordi) {
        const int radice = a.note.front() - 24;
        for (double b = 0; b < a.battute; b += 1) {
            g.basso.push_back({g.battute + b, 0.45, radice, 1.0});
            g.basso.push_back({g.battute + b + (swing ? 0.66 : 0.5), 0.3,
                               radice + (static_cast<int>(b) % 2 ? 7 : 12), 0.7});
        }
        for (double b = 1; b < a.battute; b += 2) {
            for (int n : a.note)
                g.tastiere.push_back({g.battute + b, swing ? 1.2 : 0.5, n, 0.8});
        }
        if (swing) {
            for (int n : a.note)
                g.tastiere.push_back({g.battute, 0.8, n, 0.5});
        }
        g.battute += a.battute;
    }
    return g;
}

void batteria(Buffer& out, double battute, double bpm, bool leggera) {
    const double s = 60.0 / bpm;
    const Buffer kick = cassa();
    for (int b = 0; b < static_cast<int>(battute); ++b) {
        const double t = b * s;
        if (b % 2 == 0) out.mix(kick, t, leggera ? 0.35 : 0.7);
        if (b % 2 == 1) out.mix(rullante(static_cast<unsigned>(b)), t, leggera ? 0.12 : 0.35);
        out.mix(charleston(100u + b, false), t, leggera ? 0.08 : 0.18);
        out.mix(charleston(200u + b, !leggera && b % 4 == 3), t + (leggera ? 0.66 : 0.5) * s,
                leggera ? 0.06 : 0.14);
    }
}

/// Renders the parts one loop long, folds the tails back onto the start and evens the level.
Buffer chiudiCiclo(Buffer mix, double seconds) {
    mix.resize(seconds + 3.0);
    riverbero(mix, 0.18);
    mix.wrapInto(seconds);
    mix.normalize(0.8);
    return mix;
}

} // namespace

Buffer musicaIntro() {
    constexpr double Bpm = 126;
    const std::vector<Accordo> accordi{
        accordo(4, "C4:1 E4:1 G4:1"), accordo(4, "A3:1 C4:1 E4:1"), accordo(4, "F3:1 A3:1 C4:1"),
        accordo(4, "G3:1 B3:1 D4:1"), accordo(4, "C4:1 E4:1 G4:1"), accordo(4, "A3:1 C4:1 E4:1"),
        accordo(2, "D4:1 F4:1 A4:1"), accordo(2, "G3:1 B3:1 D4:1"), accordo(4, "C4:1 E4:1 G4:1"),
        accordo(4, "F3:1 A3:1 C4:1"), accordo(4, "G3:1 B3:1 D4:1"), accordo(4, "E3:1 G3:1 B3:1"),
        accordo(4, "A3:1 C4:1 E4:1"), accordo(4, "F3:1 A3:1 C4:1"), accordo(4, "G3:1 B3:1 D4:1"),
        accordo(4, "D4:1 F4:1 A4:1"), accordo(4, "G3:1 B3:1 D4:1"),
    };
    const std::string melodia =
        "E5:1 G5:1 C6:1.5 B5:0.5 A5:1 E5:1 C5:2 F5:1 A5:1 C6:1 A5:1 G5:3 r:1 "
        "E5:0.5 F5:0.5 G5:1 E5:1 C5:1 A4:1 C5:1 E5:2 D5:1 F5:1 B4:1 D5:1 C5:3 r:1 "
        "A5:1 A5:0.5 G5:0.5 F5:1 A5:1 B5:1 B5:0.5 A5:0.5 G5:2 G5:1 E5:1 B4:1 E5:1 "
        "A5:1 G5:1 E5:2 F5:1 A5:1 C6:1 D6:1 D6:2 B5:2 A5:1 F5:1 D5:1 F5:1 G5:2 B5:1 D6:1";
    const Giro giro = accompagna(accordi, false);
    const double secondi = giro.battute * 60.0 / Bpm;

    Buffer mix(secondi);
    suona(mix, giro.basso, basso, Bpm, 0.5);
    suona(mix, giro.tastiere, pianoElettrico, Bpm, 0.16);
    suona(mix, leggiMelodia(melodia), solista, Bpm, 0.22);
    // Brass punches on the first beat of every other bar.
    std::vector<Nota> colpi;
    double battuta = 0;
    for (const Accordo& a : accordi) {
        if (static_cast<int>(battuta) % 8 == 0) {
            for (int n : a.note)
                colpi.push_back({battuta, 0.4, n + 12, 1.0});
        }
        battuta += a.battute;
    }
    suona(mix, colpi, ottoni, Bpm, 0.12);
    batteria(mix, giro.battute, Bpm, false);
    return chiudiCiclo(std::move(mix), secondi);
}

Buffer musicaRiepilogo() {
    constexpr double Bpm = 92;
    const std::vector<Accordo> accordi{
        accordo(4, "F3:1 A3:1 C4:1 E4:1"), accordo(4, "E3:1 G3:1 B3:1 D4:1"),
        accordo(4, "D3:1 F3:1 A3:1 C4:1"), accordo(4, "C4:1 E4:1 G4:1 B4:1"),
        accordo(4, "F3:1 A3:1 C4:1 E4:1"), accordo(4, "G3:1 B3:1 D4:1 F4:1"),
        accordo(2, "E3:1 G3:1 B3:1 D4:1"), accordo(2, "A3:1 C#4:1 E4:1 G4:1"),
        accordo(2, "D3:1 F3:1 A3:1 C4:1"), accordo(2, "G3:1 B3:1 D4:1 F4:1"),
        accordo(4, "C4:1 E4:1 G4:1 B4:1"), accordo(4, "A3:1 C4:1 E4:1 G4:1"),
        accordo(4, "D3:1 F3:1 A3:1 C4:1"), accordo(4, "G3:1 B3:1 D4:1 F4:1"),
    };
    const std::string melodia =
        "A5:1.5 G5:0.5 E5:2 G5:1.5 F5:0.5 D5:2 F5:1 E5:1 C5:1 A4:1 B4:4 "
        "A5:1.5 G5:0.5 E5:2 D5:1 F5:1 A5:1 B5:1 G5:2 E5:1 C#5:1 F5:2 D5:1 B4:1 "
        "C5:1 E5:1 G5:1 B5:1 A5:2 E5:2 F5:1 A5:1 C6:1 A5:1 G5:3 r:1";
    const Giro giro = accompagna(accordi, true);
    const double secondi = giro.battute * 60.0 / Bpm;

    Buffer mix(secondi);
    suona(mix, giro.basso, basso, Bpm, 0.55);
    suona(mix, giro.tastiere, pianoElettrico, Bpm, 0.09);
    suona(mix, leggiMelodia(melodia), vibrafono, Bpm, 0.3);
    batteria(mix, giro.battute, Bpm, true);
    return chiudiCiclo(std::move(mix), secondi);
}

} // namespace quirzo::suoni
