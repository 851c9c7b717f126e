#include "Synth.h"

#include <array>
#include <cmath>
#include <numbers>

namespace quirzo::suoni {

namespace {

constexpr double DuePi = 2.0 * std::numbers::pi;

double forma(Onda onda, double fase) {
    const double f = fase - std::floor(fase);
    switch (onda) {
    case Onda::Sine:
        return std::sin(DuePi * f);
    case Onda::Square:
        return f < 0.5 ? 1.0 : -1.0;
    case Onda::Saw:
        return 2.0 * f - 1.0;
    case Onda::Triangle:
        return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
    }
    return 0;
}

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    static Biquad make(Filtro tipo, double hz, double q) {
        const double w = DuePi * hz / SampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (tipo) {
        case Filtro::LowPass:
            b0 = b2 = (1 - c) / 2;
            b1 = 1 - c;
            break;
        case Filtro::HighPass:
            b0 = b2 = (1 + c) / 2;
            b1 = -(1 + c);
            break;
        case Filtro::BandPass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
        }
        const double a0 = 1 + alpha;
        return {b0 / a0, b1 / a0, b2 / a0, -2 * c / a0, (1 - alpha) / a0};
    }

    float step(float x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }
};

} // namespace

double Inviluppo::at(double t, double held) const {
    if (t < 0) return 0;
    auto holding = [this](double s) {
        if (s < attack) return s / attack;
        if (s < attack + decay) return 1.0 - (1.0 - sustain) * (s - attack) / decay;
        return sustain;
    };
    if (t < held) return holding(t);
    if (release <= 0) return 0;
    const double r = (t - held) / release;
    return r >= 1 ? 0 : holding(held) * (1 - r);
}

double frequenza(int nota) {
    return 440.0 * std::pow(2.0, (nota - 69) / 12.0);
}

Buffer tono(double hz, double held, Onda onda, const Inviluppo& env, double vibratoHz,
            double vibratoDepth) {
    Buffer b(held + env.release);
    double fase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double vib = vibratoDepth * std::sin(DuePi * vibratoHz * t) * std::min(1.0, t * 4);
        fase += hz * std::pow(2.0, vib / 12.0) / SampleRate;
        b[i] = static_cast<float>(forma(onda, fase) * env.at(t, held));
    }
    return b;
}

Buffer glissando(double fromHz, double toHz, double seconds, Onda onda, const Inviluppo& env) {
    Buffer b(seconds);
    double fase = 0;
    const double held = seconds - env.release;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        fase += (fromHz * std::pow(toHz / fromHz, t / seconds)) / SampleRate;
        b[i] = static_cast<float>(forma(onda, fase) * env.at(t, held));
    }
    return b;
}

Buffer campana(double hz, double seconds, double brightness) {
    // Partial ratios and decay rates of a small struck bell.
    static constexpr std::array<std::array<double, 3>, 6> parziali{{
        {1.0, 1.0, 2.0},
        {2.0, 0.6, 3.0},
        {2.76, 0.5, 4.5},
        {5.4, 0.35, 7.0},
        {8.93, 0.2, 10.0},
        {13.34, 0.12, 14.0},
    }};
    Buffer b(seconds);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double s = 0;
        for (const auto& [ratio, gain, decay] : parziali) {
            const double g = ratio > 2 ? gain * brightness : gain;
            s += g * std::exp(-decay * t / seconds * 3) * std::sin(DuePi * hz * ratio * t);
        }
        b[i] = static_cast<float>(s * std::min(1.0, t * 2000));
    }
    return b;
}

Buffer Rumore::bianco(double seconds) {
    Buffer b(seconds);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<float>((*this)());
    return b;
}

void filtra(Buffer& b, Filtro tipo, double hz, double q) {
    Biquad f = Biquad::make(tipo, hz, q);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = f.step(b[i]);
}

void filtraMobile(Buffer& b, double fromHz, double toHz, double q) {
    Biquad f = Biquad::make(Filtro::LowPass, fromHz, q);
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i % 64 == 0) {
            const double hz = fromHz + (toHz - fromHz) * static_cast<double>(i) / b.size();
            const Biquad g = Biquad::make(Filtro::LowPass, hz, q);
            f.b0 = g.b0;
            f.b1 = g.b1;
            f.b2 = g.b2;
            f.a1 = g.a1;
            f.a2 = g.a2;
        }
        b[i] = f.step(b[i]);
    }
}

void inviluppa(Buffer& b, const Inviluppo& env) {
    const double held = b.seconds() - env.release;
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] *= static_cast<float>(env.at(static_cast<double>(i) / SampleRate, held));
    }
}

void riverbero(Buffer& b, double wet, double roomSize) {
    static constexpr std::array<int, 4> combs{1557, 1617, 1491, 1422};
    static constexpr std::array<int, 2> allpasses{225, 556};
    const std::size_t n = b.size();
    std::vector<float> out(n, 0.0f);
    for (int delay : combs) {
        std::vector<float> line(delay, 0.0f);
        float damp = 0;
        for (std::size_t i = 0; i < n; ++i) {
            float& slot = line[i % delay];
            const float y = slot;
            damp = y * 0.8f + damp * 0.2f;
            slot = b[i] + damp * static_cast<float>(roomSize);
            out[i] += y / combs.size();
        }
    }
    for (int delay : allpasses) {
        std::vector<float> line(delay, 0.0f);
        for (std::size_t i = 0; i < n; ++i) {
            float& slot = line[i % delay];
            const float y = slot - out[i];
            slot = out[i] + slot * 0.5f;
            out[i] = y;
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        b[i] += static_cast<float>(out[i] * wet);
}

void satura(Buffer& b, double drive) {
    const double norm = std::tanh(drive);
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] = static_cast<float>(std::tanh(b[i] * drive) / norm);
    }
}

} // namespace quirzo::suoni
