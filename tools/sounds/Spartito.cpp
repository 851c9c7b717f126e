#include "Spartito.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace quirzo::suoni {

int numeroNota(std::string_view nome) {
    static constexpr int semitoni[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (nome.size() < 2) throw std::invalid_argument("bad note: " + std::string(nome));
    const char lettera = static_cast<char>(std::toupper(static_cast<unsigned char>(nome[0])));
    if (lettera < 'A' || lettera > 'G')
        throw std::invalid_argument("bad note: " + std::string(nome));
    int n = semitoni[lettera - 'A'];
    std::size_t i = 1;
    if (nome[i] == '#') {
        ++n;
        ++i;
    } else if (nome[i] == 'b') {
        --n;
        ++i;
    }
    if (i >= nome.size() || !std::isdigit(static_cast<unsigned char>(nome[i]))) {
        throw std::invalid_argument("bad note: " + std::string(nome));
    }
    const int ottava = nome[i] - '0';
    return 12 * (ottava + 1) + n;
}

std::vector<Nota> leggiMelodia(std::string_view testo, double inizio) {
    std::vector<Nota> note;
    double battuta = inizio;
    std::size_t pos = 0;
    while (pos < testo.size()) {
        while (pos < testo.size() && testo[pos] == ' ')
            ++pos;
        if (pos >= testo.size()) break;
        const std::size_t fine = std::min(testo.find(' ', pos), testo.size());
        const std::string_view token = testo.substr(pos, fine - pos);
        pos = fine;
        const std::size_t dueP = token.find(':');
        if (dueP == std::string_view::npos) {
            throw std::invalid_argument("note without length: " + std::string(token));
        }
        const double durata = std::stod(std::string(token.substr(dueP + 1)));
        const std::string_view nome = token.substr(0, dueP);
        if (nome != "r") note.push_back({battuta, durata, numeroNota(nome)});
        battuta += durata;
    }
    return note;
}

void suona(Buffer& out, const std::vector<Nota>& note, const Strumento& strumento, double bpm,
           double gain) {
    const double secondi = 60.0 / bpm;
    for (const Nota& n : note) {
        out.mix(strumento(n.nota, n.durata * secondi * 0.92), n.battuta * secondi, gain * n.volume);
    }
}

} // namespace quirzo::suoni
