#pragma once

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Screen.h"

#include <cstdint>

namespace quirzo {

class GameModule;

/// The options: seconds to answer (15 to 60 in steps of 5) and how a match ends, after 3 to
/// 9 rounds or at the end of the round in which someone has conquered 1 to 3 flags. They are
/// the module's `OpzTempo`, `OpzRounds` and `OpzBandiere`, which the next match is made with.
///
/// Every opening starts in the rounds mode (an earlier choice of flags shows as 6 rounds).
/// An arrow that changes a number beeps; at a limit it does nothing. The arrow before the
/// mode caption switches mode, carrying the number over into the new mode's range. The
/// banner closes the screen: rounds mode leaves `OpzRounds` the rounds and `OpzBandiere` 5,
/// flag mode `OpzRounds` 99 and `OpzBandiere` the flags. The time changes at once.
class DialogOpzioni : public Screen {
public:
    explicit DialogOpzioni(GameModule& modulo);

    void Form_Load() override;

    // The captions' boxes are wide (and the title's tall) enough for the game's font, about
    // the same centres.
    Label Label2{this, "Label2", {4920, 840, 6000, 2010}};
    Label Label1{this, "Label1", {4800, 720, 6000, 2010}};
    Label Label3{this, "Label3", {2790, 4920, 5115, 1215}};
    Image Image1{this, "Image1", {8160, 4680, 735, 1260}};
    Label Label5{this, "Label5", {9120, 4680, 1215, 1215}};
    Image Image2{this, "Image2", {10560, 4680, 735, 1260}};
    Image Image6{this, "Image6", {2160, 6600, 735, 1260}};
    Label Label4{this, "Label4", {2910, 6840, 4395, 1215}};
    Image Image3{this, "Image3", {8160, 6600, 735, 1260}};
    Label Label6{this, "Label6", {9120, 6600, 1215, 1215}};
    Image Image4{this, "Image4", {10560, 6600, 735, 1260}};
    Image Image5{this, "Image5", {6000, 9240, 3675, 1200}};

private:
    void Image1_Click();
    void Image2_Click();
    void Image3_Click();
    void Image4_Click();
    void Image5_Click();
    void Image6_Click();
    /// Adds @p passo seconds to the answer time while it stays within 15 to 60.
    void Tempo(int passo);
    /// Adds @p passo to the rounds or the flags, within the range of the mode shown.
    void Numero(int passo);
    bool modalitaBandiere() const;
    std::int16_t numero() const;
    void mostraNumero(std::int16_t n);

    GameModule& modulo_;
};

} // namespace quirzo
