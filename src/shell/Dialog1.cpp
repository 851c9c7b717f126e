#include "shell/Dialog1.h"

#include "shell/GameModule.h"

namespace quirzo {

Dialog1::Dialog1(GameModule& modulo) : Screen(modulo.app(), "Dialog1"), modulo_(modulo) {
    SetClientSize(7335, 5775);
    // Stretched first, or the picture would size the control to the full screen.
    Image1.Stretch = true;
    Image1.Picture = LoadPicture("Immagini/Schermi/sfondo_menu.jpg");

    Label1.Caption = "Domande Esaurite";
    Label1.Font = TextFont{"Arial", 12, true};
    Label1.ForeColor = Rgb(255, 128, 0);
    Label1.Align = Alignment::Center;
    Label1.Transparent = true;

    Label2.Caption = "Purtroppo le Domande nel Database sono già finite!";
    Label2.Font = TextFont{"Arial", 9.75, true};
    Label2.ForeColor = Rgb(255, 255, 128);
    Label2.Align = Alignment::Center;
    Label2.Transparent = true;

    OKButton.Caption = "OK";
    OKButton.Click = [this] { OKButton_Click(); };
}

void Dialog1::OKButton_Click() {
    modulo_.EsciDalGioco();
}

} // namespace quirzo
