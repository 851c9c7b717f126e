#include "Effetti.h"

#include "Spartito.h"
#include "Strumenti.h"
#include "Synth.h"

namespace quirzo::suoni {

namespace {

/// Short sounds end with a gentle fade and a common peak level.
Buffer rifinisci(Buffer b, double peak = 0.85) {
    b.fade(0.002, 0.03);
    b.normalize(peak);
    return b;
}

} // namespace

Buffer suonoTick() {
    Rumore rumore(7);
    Buffer b = rumore.bianco(0.012);
    filtra(b, Filtro::HighPass, 3000);
    inviluppa(b, {0.0005, 0.004, 0.1, 0.006});
    b.mix(campana(2100, 0.06, 0.4), 0, 0.5);
    b.resize(0.08);
    return rifinisci(b, 0.6);
}

Buffer suonoAlert() {
    Buffer b(0.32);
    for (double at : {0.0, 0.16}) {
        Buffer beep = tono(1320, 0.1, Onda::Square, {0.002, 0.02, 0.8, 0.02});
        filtra(beep, Filtro::LowPass, 5000);
        b.mix(beep, at);
    }
    return rifinisci(b, 0.7);
}

Buffer suonoTempoScaduto() {
    Buffer b;
    const double note[] = {frequenza(67), frequenza(66), frequenza(65), frequenza(64)};
    double at = 0;
    for (int i = 0; i < 4; ++i) {
        const double held = i < 3 ? 0.32 : 1.0;
        Buffer nota = tono(note[i], held, Onda::Saw, {0.03, 0.1, 0.85, 0.12}, i < 3 ? 0 : 6.0,
                           i < 3 ? 0 : 0.3);
        filtraMobile(nota, 300, i < 3 ? 1800 : 600, 2.0);
        b.mix(nota, at);
        at += held + 0.06;
    }
    riverbero(b, 0.12);
    return rifinisci(b);
}

Buffer suonoErrore() {
    Buffer b = tono(98, 0.6, Onda::Square, {0.005, 0.05, 0.9, 0.06});
    b.mix(tono(104, 0.6, Onda::Square, {0.005, 0.05, 0.9, 0.06}), 0, 0.9);
    filtra(b, Filtro::LowPass, 1800);
    satura(b, 2.0);
    return rifinisci(b);
}

Buffer suonoApplausi() {
    return rifinisci(applauso(2.2, 180, 11), 0.8);
}

Buffer suonoApplausiBandiera() {
    constexpr double Bpm = 150;
    Buffer b;
    // A call of three short notes and a long major chord.
    suona(b, leggiMelodia("G4:0.33 G4:0.33 G4:0.33 C5:2.5"), ottoni, Bpm, 0.5);
    suona(b, leggiMelodia("E4:0.33 E4:0.33 E4:0.33 G4:2.5"), ottoni, Bpm, 0.35);
    suona(b, leggiMelodia("r:1 C4:2.5"), ottoni, Bpm, 0.35);
    suona(b, leggiMelodia("r:1 C3:2.5"), basso, Bpm, 0.5);
    b.mix(cassa(), 60.0 / Bpm, 0.6);
    b.mix(applauso(4.2, 260, 23), 0.5, 0.9);
    b.resize(4.8);
    riverbero(b, 0.15);
    return rifinisci(b);
}

Buffer suonoCassa() {
    Rumore rumore(31);
    // The drawer's clack, then the bell.
    Buffer b = rumore.bianco(0.07);
    filtra(b, Filtro::BandPass, 1800, 2.0);
    inviluppa(b, {0.001, 0.02, 0.3, 0.04});
    Buffer secondo = rumore.bianco(0.05);
    filtra(secondo, Filtro::BandPass, 1200, 2.0);
    inviluppa(secondo, {0.001, 0.02, 0.3, 0.03});
    b.mix(secondo, 0.06, 0.7);
    b.mix(campana(2637, 0.75, 0.6), 0.1, 0.9);
    b.mix(campana(3520, 0.6, 0.4), 0.1, 0.4);
    return rifinisci(b);
}

Buffer suonoRisata() {
    Buffer b;
    const double altezze[] = {210, 230, 215, 200, 185, 170};
    double at = 0;
    for (int i = 0; i < 6; ++i) {
        const double lunga = i == 5 ? 0.26 : 0.11;
        b.mix(sillabaHa(altezze[i], lunga, 40u + i), at);
        at += lunga + 0.09;
    }
    riverbero(b, 0.1);
    return rifinisci(b);
}

Buffer suonoQuirzo() {
    constexpr double Bpm = 160;
    Buffer b;
    suona(b, leggiMelodia("C5:0.25 E5:0.25 G5:0.25 C6:0.25 E6:0.5 r:0.25 G6:1.5"), solista, Bpm,
          0.5);
    suona(b, leggiMelodia("r:1.75 C5:1.5"), ottoni, Bpm, 0.3);
    suona(b, leggiMelodia("r:1.75 E5:1.5"), ottoni, Bpm, 0.3);
    suona(b, leggiMelodia("r:1.75 G5:1.5"), ottoni, Bpm, 0.3);
    b.mix(cassa(), 1.75 * 60 / Bpm, 0.5);
    b.mix(charleston(5, true), 1.75 * 60 / Bpm, 0.3);
    b.resize(1.6);
    riverbero(b, 0.12);
    return rifinisci(b);
}

Buffer suonoStop() {
    constexpr double Bpm = 140;
    Buffer b;
    suona(b, leggiMelodia("G5:0.5 E5:0.5 C5:1.5"), vibrafono, Bpm, 0.6);
    suona(b, leggiMelodia("r:1 C4:1.5"), pianoElettrico, Bpm, 0.3);
    suona(b, leggiMelodia("r:1 E4:1.5"), pianoElettrico, Bpm, 0.3);
    suona(b, leggiMelodia("r:1 G4:1.5"), pianoElettrico, Bpm, 0.3);
    suona(b, leggiMelodia("r:1 C3:1.5"), basso, Bpm, 0.4);
    b.resize(1.5);
    riverbero(b, 0.12);
    return rifinisci(b);
}

} // namespace quirzo::suoni
