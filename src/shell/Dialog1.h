#pragma once

#include "ui/CommandButton.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The questions-exhausted notice: a small window over the question screen telling the
/// players that the bank has no question left for the rope. Its one button ends the program
/// the way "Esci dal Gioco" does (`GameModule::EsciDalGioco`): sound stopped, desktop given
/// back. The match under way is unfinished, so no result is stored. It handles no keys.
class Dialog1 : public Screen {
public:
    explicit Dialog1(GameModule& modulo);

    Image Image1{this, "Image1", {0, 0, 7335, 5775}};
    Label Label1{this, "Label1", {2640, 2760, 2175, 375}};
    Label Label2{this, "Label2", {360, 3120, 6615, 375}};
    CommandButton OKButton{this, "OKButton", {3120, 5040, 1215, 375}};

private:
    void OKButton_Click();

    GameModule& modulo_;
};

} // namespace quirzo
