#pragma once

// The boxes and fonts of the question screen's texts. The screen builds its labels from them
// and the question-bank tool checks every question and answer against them, so a text that
// passes the check is shown whole. Plain data: the tool reads it without the screens.

namespace quirzo {

/// A text label: its box in twips and its font.
struct TextBoxSpec {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    const char* face = "";
    double points = 0;
    bool bold = false;
};

namespace question_text {

/// `Label1`, the question: white on the screen's question panel, wrapping at spaces.
inline constexpr TextBoxSpec Label1{1920, 2040, 11535, 2535, "Tahoma", 26.25, true};

/// `Risposta(i)`, an answer: it stands beside its knot, so its place comes from the answer
/// layout; only the size and the font are fixed.
inline constexpr TextBoxSpec Risposta{0, 0, 4935, 1455, "Tahoma", 21.75, true};

} // namespace question_text
} // namespace quirzo
