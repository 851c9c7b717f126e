#include "QuestionRow.h"

#include <algorithm>

namespace quirzo::bank {

bool QuestionRow::SameAs(const QuestionRow& other) const {
    if (idDomanda != other.idDomanda || Categoria != other.Categoria ||
        Difficolta != other.Difficolta || TipologiaDomanda != other.TipologiaDomanda ||
        Num_Risposte != other.Num_Risposte || Domanda != other.Domanda ||
        RispostaGiusta != other.RispostaGiusta)
        return false;
    const std::size_t n = std::max(Risposte.size(), other.Risposte.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string none;
        const auto& a = i < Risposte.size() ? Risposte[i] : none;
        const auto& b = i < other.Risposte.size() ? other.Risposte[i] : none;
        if (a != b) return false;
    }
    return true;
}

} // namespace quirzo::bank
