#pragma once

#include "ui/Twips.h"

#include <array>

namespace quirzo {

/// Where one answer knot stands: its top-left corner in twips, or hidden.
struct PostoNodo {
    bool Visible = false;
    int Left = 0;
    int Top = 0;
};

/// The knots of @p n answers (2, 3 or 4). Two and three answers stand in one centred column,
/// four in a two-by-two grid (0 top left, 1 top right, 2 bottom left, 3 bottom right); the
/// knots past the n-th are hidden, and so are all four for any other n.
std::array<PostoNodo, 4> PostiNodi(int n);

/// The box of an answer text: to the right of its knot and a little lower, so the first line
/// reads level with the knot.
TwipsRect PostoRisposta(const PostoNodo& nodo);

} // namespace quirzo
