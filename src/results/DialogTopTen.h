#pragma once

#include "ui/ControlArray.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <string>

namespace quirzo {

class GameModule;

/// The ten best stored results, the rounds list and the flags list in turn. It opens on the
/// rounds list and switches every 6 s, reading the records afresh at each switch, while the
/// results music plays. Only the banner closes it; it takes no keys.
class DialogTopTen : public Screen {
public:
    explicit DialogTopTen(GameModule& modulo);

    /// Column headers; their runs of blanks set the words over the columns.
    static constexpr const char* IntestazioneRounds =
        "Nome                        Punteggio                  Rounds";
    static constexpr const char* IntestazioneBandiere =
        "Nome                        Punteggio                 Bandiere";
    static constexpr int Righe = 10;

    void Form_Load() override;

    Label Label1{this, "Label1", {5160, 240, 5175, 1695}}; // shadow, under the title
    Label Label2{this, "Label2", {5040, 120, 5175, 1695}};
    Label Label3{this, "Label3", {3960, 2280, 7455, 375}};
    ControlArray<Label> LblNome{this, "LblNome", Righe, [](int i) {
                                    return TwipsRect{3960, 2880 + 480 * i, 3015, 495};
                                }};
    ControlArray<Label> LblScore{this, "LblScore", Righe, [](int i) {
                                     return TwipsRect{6960, 2880 + 480 * i, 1695, 495};
                                 }};
    ControlArray<Label> LblRounds{this, "LblRounds", Righe, [](int i) {
                                      return TwipsRect{8640, 2880 + 480 * i, 2775, 495};
                                  }};
    Image Image1{this, "Image1", {5880, 8760, 3675, 1200}};
    Timer Timer1{this, "Timer1", 6000, true};

private:
    /// Reads list @p fl ("rounds" or "flags") and shows its rows, with column @p terza
    /// (2 the match's rounds, 3 the flags conquered) in the third column.
    void MostraLista(const std::string& fl, int terza);
    void Image1_Click();
    void Timer1_Timer();

    GameModule& modulo_;
};

} // namespace quirzo
