#include "setup/DialogNomi.h"

#include "shell/GameModule.h"

#include "platform/Sound.h"
#include "ui/App.h"
#include "ui/Utf8.h"

#include <memory>
#include <string>

namespace quirzo {

namespace {
constexpr Colour Arancio = Rgb(255, 128, 0);
constexpr Colour Giallo = Rgb(255, 255, 0);
constexpr int LunghezzaNome = 11;

/// The caption that tells how the match ends.
std::string Modalita(const Cuore& gioco) {
    if (gioco.rounds == 99) {
        if (gioco.NumBandiere < 2) return "Modalita' 1 Bandiera";
        return "Modalita' " + std::to_string(gioco.NumBandiere) + " Bandiere";
    }
    return "Modalita' " + std::to_string(gioco.rounds) + " Rounds";
}

void scritta(Label& label, const std::string& caption, const TextFont& font, Colour colour) {
    label.Caption = caption;
    label.Font = font;
    label.ForeColor = colour;
    label.Transparent = true;
}
} // namespace

DialogNomi::DialogNomi(GameModule& modulo) : Screen(modulo.app(), "DialogNomi"), modulo_(modulo) {
    Picture = LoadPicture("Immagini/Schermi/sfondo_nomi.jpg");
    // The screen sees Esc and Enter before the name field does.
    KeyPreview = true;

    scritta(Label1, "Giocatore", TextFont{"Eight Track", 48}, Arancio);
    scritta(LblNum, "1", TextFont{"Eight Track", 48}, Arancio);
    // The heading word ends next to the seat number, so the two read as one title.
    Label1.Align = Alignment::Right;
    scritta(Label2, "", TextFont{"Arial", 11.25, true}, Giallo);
    Label2.Align = Alignment::Right;
    // A little smaller than the other captions, so the prompt fits before the name field.
    scritta(Label3, "inserIre Nome :", TextFont{"Eight Track", 31.5}, Rgb(255, 192, 128));
    Text1.Text = "Giocatore 1";
    Text1.MaxLength = LunghezzaNome;
    Text1.ForeColor = Rgb(128, 0, 0);
    Text1.BackColor = Rgb(255, 255, 128);
    Text1.Font = TextFont{"Arial Black", 27.75};
    MostraAvatar(PrimoAvatar);

    Image2.Picture = LoadPicture("Immagini/Schermi/freccia_sx.gif");
    Image4.Picture = LoadPicture("Immagini/Schermi/freccia_sx_on.gif");
    Image3.Picture = LoadPicture("Immagini/Schermi/freccia_dx.gif");
    Image5.Picture = LoadPicture("Immagini/Schermi/freccia_dx_on.gif");
    Image4.Visible = false;
    Image5.Visible = false;

    const TextFont ok{"Eight Track", 72, true};
    scritta(Label4, "OK", ok, Rgb(0, 0, 0));
    scritta(LblOK, "OK", ok, Arancio);
    Label4.Align = Alignment::Center;
    LblOK.Align = Alignment::Center;

    Image2.Click = [this] { Image2_Click(); };
    Image3.Click = [this] { Image3_Click(); };
    ImgAvatar.MouseMove = [this] { ImgAvatar_MouseMove(); };
    LblOK.MouseMove = [this] { LblOK_MouseMove(); };
    LblOK.Click = [this] { LblOK_Click(); };
}

void DialogNomi::Form_Load() {
    AvatarUsati_.fill(0);
    MostraAvatar(PrimoAvatar);
    Label2.Caption = Modalita(*modulo_.Gioco);
    NomeProposto(1);
}

void DialogNomi::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) {
        KeyAscii = 0;
        modulo_.ApriDialogQuit();
        if (modulo_.TornaMenu) Unload();
        return;
    }
    if (KeyAscii == 13) {
        KeyAscii = 0;
        LblOK_Click();
        return;
    }
    if (KeyAscii < 32 && KeyAscii != 8) return;
    // The proposed name is there to be kept or replaced: the first letter typed with the
    // caret still at its end replaces it, while Backspace or a moved caret edits it.
    const std::string& testo = Text1.Text;
    if (!nomeProposto_.empty() && KeyAscii != 8 && testo == nomeProposto_ &&
        Text1.SelStart() == static_cast<int>(utf8::length(testo)))
        Text1.Text = "";
    nomeProposto_.clear();
}

void DialogNomi::Image2_Click() {
    Freccia(Image4, -1);
}

void DialogNomi::Image3_Click() {
    Freccia(Image5, +1);
}

void DialogNomi::Freccia(Image& lit, int direzione) {
    lit.Visible = true;
    app().doEvents();
    const std::int16_t c = avatarCorrente();
    if (direzione < 0 ? c > PrimoAvatar : c < UltimoAvatar) {
        // With no free avatar that way the same picture comes back, with its beep.
        MostraAvatar(direzione < 0 ? SxAvatar(AvatarUsati_, c) : DxAvatar(AvatarUsati_, c));
        app().sound().beep();
    }
    modulo_.Attendi(150);
    lit.Visible = false;
}

void DialogNomi::ImgAvatar_MouseMove() {
    LblOK.ForeColor = Arancio;
}

void DialogNomi::LblOK_MouseMove() {
    LblOK.ForeColor = Giallo;
}

void DialogNomi::LblOK_Click() {
    const auto seat = static_cast<std::int16_t>(std::stoi(LblNum.Caption.get()));
    app().sound().beep();
    Cuore& gioco = *modulo_.Gioco;
    auto giocatore = std::make_unique<Player>();
    giocatore->CreaGiocatore(Text1.Text, seat, ImgAvatar.Tag);
    gioco.giocatore(seat, std::move(giocatore));
    if (seat >= gioco.NumGiocatori) {
        Unload();
        return;
    }
    const auto next = static_cast<std::int16_t>(seat + 1);
    LblNum.Caption = std::to_string(next);
    NomeProposto(next);
    AvatarUsati_[static_cast<std::size_t>(avatarCorrente())] = 1;
    LblOK.ForeColor = Arancio;
    MostraAvatar(firstAvatar(AvatarUsati_));
    app().doEvents();
}

void DialogNomi::MostraAvatar(std::int16_t numero) {
    ImgAvatar.Tag = std::to_string(numero);
    ImgAvatar.Picture = LoadPicture(FileAvatar(ImgAvatar.Tag));
}

void DialogNomi::NomeProposto(std::int16_t seat) {
    Text1.Text = modulo_.Gioco->giocatore(seat)->Nome;
    Text1.SetSelStart(static_cast<int>(utf8::length(Text1.Text.get())));
    nomeProposto_ = Text1.Text;
}

std::int16_t DialogNomi::avatarCorrente() const {
    return static_cast<std::int16_t>(std::stoi(ImgAvatar.Tag));
}

} // namespace quirzo
