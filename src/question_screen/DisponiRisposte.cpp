#include "question_screen/DisponiRisposte.h"

#include "question_screen/QuestionTextBoxes.h"

namespace quirzo {

std::array<PostoNodo, 4> PostiNodi(int n) {
    switch (n) {
    case 2:
        return {{{true, 5040, 5640}, {true, 5040, 9240}, {}, {}}};
    case 3:
        return {{{true, 5040, 5640}, {true, 5040, 7440}, {true, 5040, 9240}, {}}};
    case 4:
        return {{{true, 1200, 6000}, {true, 8520, 6000}, {true, 1200, 9000}, {true, 8520, 9000}}};
    default:
        return {};
    }
}

TwipsRect PostoRisposta(const PostoNodo& nodo) {
    return {nodo.Left + 1500, nodo.Top + 120, question_text::Risposta.Width,
            question_text::Risposta.Height};
}

} // namespace quirzo
