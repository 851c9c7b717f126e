#include "results/TestoCheEntra.h"

#include "ui/TextLayout.h"
#include "ui/Twips.h"

namespace quirzo {

namespace {
constexpr double PuntiPerPixel = 0.75; // at 96 dpi
} // namespace

double PuntiCheEntrano(double design, int width, const std::function<int(double)>& measure) {
    const double minimo = design / 2;
    for (double punti = design; punti > minimo; punti -= PuntiPerPixel)
        if (measure(punti) <= width) return punti;
    return minimo;
}

TextFont FontCheEntra(Fonts& fonts, TextFont font, std::string_view text, int widthTwips) {
    font.size = PuntiCheEntrano(font.size, TwipsToPixels(widthTwips), [&](double punti) {
        TextFont prova = font;
        prova.size = punti;
        return TextWidth(fonts.get(prova), text);
    });
    return font;
}

} // namespace quirzo
