#include "Strumenti.h"

#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quirzo::suoni {

Buffer basso(int nota, double held) {
    Buffer b = tono(frequenza(nota), held, Onda::Saw, {0.004, 0.25, 0.45, 0.06});
    b.mix(tono(frequenza(nota), held, Onda::Sine, {0.004, 0.2, 0.7, 0.06}), 0, 0.8);
    filtra(b, Filtro::LowPass, 700, 0.9);
    return b;
}

Buffer pianoElettrico(int nota, double held) {
    const double hz = frequenza(nota);
    const Inviluppo env{0.003, 0.9, 0.15, 0.25};
    Buffer b = tono(hz, held, Onda::Sine, env, 5.0, 0.03);
    b.mix(tono(hz * 2, held, Onda::Sine, {0.002, 0.3, 0.05, 0.15}), 0, 0.35);
    b.mix(tono(hz * 3, held, Onda::Sine, {0.001, 0.08, 0.0, 0.05}), 0, 0.15);
    return b;
}

Buffer solista(int nota, double held) {
    Buffer b = tono(frequenza(nota), held, Onda::Square, {0.01, 0.15, 0.6, 0.08}, 5.5, 0.12);
    b.mix(tono(frequenza(nota) * 1.003, held, Onda::Saw, {0.01, 0.15, 0.6, 0.08}), 0, 0.5);
    filtra(b, Filtro::LowPass, 2600, 0.8);
    return b;
}

Buffer ottoni(int nota, double held) {
    const double hz = frequenza(nota);
    const Inviluppo env{0.03, 0.2, 0.8, 0.12};
    Buffer b = tono(hz, held, Onda::Saw, env, 5.0, 0.08);
    b.mix(tono(hz * 1.004, held, Onda::Saw, env, 5.3, 0.08), 0, 0.8);
    filtraMobile(b, 500, std::min(6000.0, hz * 8), 1.2);
    return b;
}

Buffer vibrafono(int nota, double held) {
    Buffer b = campana(frequenza(nota), held + 1.2, 0.25);
    // The vibraphone's motor: a slow tremolo.
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        b[i] *= static_cast<float>(0.8 + 0.2 * std::sin(2 * std::numbers::pi * 5.5 * t));
    }
    return b;
}

Buffer cassa() {
    Buffer b = glissando(140, 45, 0.22, Onda::Sine, {0.001, 0.05, 0.8, 0.15});
    satura(b, 1.5);
    return b;
}

Buffer rullante(std::uint32_t seed) {
    Rumore rumore(seed);
    Buffer b = rumore.bianco(0.18);
    filtra(b, Filtro::BandPass, 2500, 0.6);
    inviluppa(b, {0.001, 0.04, 0.25, 0.12});
    b.mix(tono(185, 0.03, Onda::Triangle, {0.001, 0.03, 0.2, 0.05}), 0, 0.6);
    return b;
}

Buffer charleston(std::uint32_t seed, bool aperto) {
    Rumore rumore(seed);
    Buffer b = rumore.bianco(aperto ? 0.25 : 0.05);
    filtra(b, Filtro::HighPass, 7000, 0.7);
    inviluppa(b, {0.001, aperto ? 0.05 : 0.01, aperto ? 0.4 : 0.2, aperto ? 0.18 : 0.035});
    return b;
}

Buffer applauso(double seconds, double clapsPerSecond, std::uint32_t seed) {
    Rumore rumore(seed);
    Buffer b(seconds);
    const int claps = static_cast<int>(seconds * clapsPerSecond);
    for (int i = 0; i < claps; ++i) {
        const double at = (rumore() * 0.5 + 0.5) * (seconds - 0.05);
        Buffer clap = rumore.bianco(0.04);
        const double colore = 900 + 1400 * (rumore() * 0.5 + 0.5);
        filtra(clap, Filtro::BandPass, colore, 1.2);
        inviluppa(clap, {0.0005, 0.006, 0.25, 0.03});
        b.mix(clap, at, 0.5 + 0.5 * std::abs(rumore()));
    }
    // A crowd starts together and thins out.
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double swell = std::min(1.0, t / 0.15);
        const double fadeStart = seconds * 0.55;
        const double fade =
            t < fadeStart ? 1.0 : std::max(0.0, 1 - (t - fadeStart) / (seconds - fadeStart));
        b[i] *= static_cast<float>(swell * fade * fade);
    }
    filtra(b, Filtro::HighPass, 300);
    return b;
}

Buffer sillabaHa(double pitchHz, double seconds, std::uint32_t seed) {
    Rumore rumore(seed);
    constexpr double Fiato = 0.05;
    Buffer respiro = rumore.bianco(Fiato + 0.02);
    filtra(respiro, Filtro::LowPass, 3000);
    inviluppa(respiro, {0.01, 0.02, 0.8, 0.02});
    // The glottis: a falling pitch, a buzz rich in harmonics.
    Buffer voce =
        glissando(pitchHz * 1.08, pitchHz * 0.92, seconds, Onda::Saw, {0.015, 0.05, 0.85, 0.06});
    Buffer sorgente = respiro;
    sorgente.mix(voce, Fiato, 2.5);
    // An open "a": formants near 800, 1200 and 2500 Hz.
    Buffer b(sorgente.seconds());
    for (auto [hz, gain] : {std::pair{800.0, 1.0}, {1200.0, 0.6}, {2500.0, 0.25}}) {
        Buffer formante = sorgente;
        filtra(formante, Filtro::BandPass, hz, 6);
        b.mix(formante, 0, gain);
    }
    return b;
}

} // namespace quirzo::suoni
