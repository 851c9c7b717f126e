#include "Catalogue.h"

#include "draw/BoardLayout.h"
#include "draw/Pictures.h"

#include <cstdio>
#include <string>

namespace quirzo::artwork {

namespace {

namespace fs = std::filesystem;

const std::string Screens = "Immagini/Schermi/";
const std::string Avatars = "Immagini/Avatars/";

/// A painter that needs no SVG source.
Painter drawn(std::function<void(cairo_t*, int, int)> paint) {
    return [paint](cairo_t* cr, int w, int h, const fs::path&) { paint(cr, w, h); };
}

/// A painter of the SVG source @p name, through @p render.
Painter fromSvg(const std::string& name,
                void (*render)(cairo_t*, int, int, const fs::path&) = paintSvg) {
    return [name, render](cairo_t* cr, int w, int h, const fs::path& svgDir) {
        render(cr, w, h, svgDir / name);
    };
}

void addBackgrounds(std::vector<Picture>& list) {
    const std::string frame = "in a blue frame with gold trim";
    auto add = [&](const std::string& screen, const std::string& what, const std::string& usedBy,
                   void (*paint)(cairo_t*, int, int)) {
        list.push_back(
            {{Screens + "sfondo_" + screen + ".jpg", 1024, 768, ImageFormat::Jpeg, what, usedBy},
             drawn(paint)});
    };
    add("menu",
        "bluish mountains under a starry sky " + frame +
            ", the title Quirzo' in orange crowned by two stars, a panel behind the controls",
        "Form1 background; DialogQuit background", paintMenuBackground);
    add("tabellone",
        "mountains under an orange sky, the ground rope at y 688, five knotted ropes (3/5/7/5/3 "
        "knots on the GfxNodi places plus a top knot with a pennant 30/20/10/20/30), blue plaques "
        "for the scoreboard, the round and the player",
        "Form3 background; DialogIstruzioni background", paintBoardBackground);
    add("domanda",
        "a night landscape framed by ropes, a light tab for the player's name, panels for the "
        "time bar and the question",
        "Dialog background", paintQuestionBackground);
    add("nomi",
        "evening mountains " + frame +
            ", panels for the mode caption and the name, a gold frame "
            "for the avatar",
        "DialogNomi background", paintNamesBackground);
    add("opzioni", "evening mountains " + frame + ", panels for the time row and the match-end row",
        "DialogOpzioni background", paintOptionsBackground);
    add("riepilogo",
        "evening mountains " + frame + ", panels for the status line and the players' row",
        "DialogRiepilogo background", paintSummaryBackground);
    add("topten", "evening mountains " + frame + ", a striped panel for the ten rows",
        "DialogTopTen background", paintTopTenBackground);

    // The small windows have pictures of their own size: the menu's, stretched, would run
    // their texts over its panel's border and its snowy peaks.
    auto small = [&](const std::string& file, int w, int h, const std::string& what,
                     const std::string& usedBy, void (*paint)(cairo_t*, int, int)) {
        list.push_back({{Screens + file, w, h, ImageFormat::Jpeg, what, usedBy}, drawn(paint)});
    };
    small("sfondo_crediti.jpg", 537, 393,
          "a starry night sky in a blue frame with gold trim, the title Quirzo' crowned by two "
          "stars, a dark panel for the licences and a lighter one for the credits",
          "DialogSplash Image1", paintCreditsBackground);
    small("sfondo_avviso.jpg", 489, 385,
          "a starry night sky in a blue frame with gold trim, the title Quirzo' crowned by two "
          "stars, a dark panel for the heading and the message",
          "Dialog1 Image1", paintNoticeBackground);
}

void addBoardPictures(std::vector<Picture>& list) {
    auto banner = [&](const std::string& file, int w, BannerWord word, bool lit,
                      const std::string& what, const std::string& usedBy) {
        list.push_back(
            {{Screens + file, w, 80, ImageFormat::Png, what, usedBy},
             drawn([=](cairo_t* cr, int pw, int ph) { paintBanner(cr, pw, ph, word, lit); })});
    };
    banner("stop.png", 246, BannerWord::Stop, false, "STOP in green on a blue plaque",
           "Form3 ImgList1 picture 1 (ImgStop)");
    banner("stop_on.png", 246, BannerWord::Stop, true, "STOP in green on teal with a sparkle",
           "Form3 ImgList1 picture 2 (ImgStop under the mouse)");
    banner("quirzo.png", 245, BannerWord::Quirzo, false,
           "QUIRZO' in orange between two stars on a blue plaque",
           "Form3 ImgList1 picture 3 (ImgQuirzo)");
    banner("quirzo_on.png", 245, BannerWord::Quirzo, true,
           "QUIRZO' in orange between two stars on teal with a sparkle",
           "Form3 ImgList1 picture 4 (ImgQuirzo under the mouse); DialogOpzioni Image5; "
           "DialogRiepilogo Image1; DialogTopTen Image1");
    for (bool lit : {false, true})
        list.push_back(
            {{Screens + (lit ? "freccia_on.gif" : "freccia.gif"), 92, 59, ImageFormat::Gif,
              lit ? "upward arrow in glowing orange, transparent"
                  : "upward arrow in olive gold, transparent",
              lit ? "Form3 ImgFrecciaON" : "Form3 ImgFreccia(0..4)"},
             drawn([lit](cairo_t* cr, int w, int h) { paintDrawArrow(cr, w, h, lit); })});
    list.push_back({{Screens + "jolly.gif", 378, 384, ImageFormat::Gif,
                     "laughing cartoon wizard in a blue pointed hat with a star wand, Jolly in "
                     "yellow below, transparent (svg/jolly.svg)",
                     "Form3 ImgJolly"},
                    fromSvg("jolly.svg")});
    list.push_back(
        {{Screens + "nodo_flash.gif", board::FlashKnotWidth, board::FlashKnotHeight,
          ImageFormat::Gif, "red rope knot, transparent; covers a board knot",
          "Form3 ImgFlashNodo"},
         drawn([](cairo_t* cr, int w, int h) { paintKnotPicture(cr, w, h, KnotLook::Flashing); })});
    for (int rope = 1; rope <= board::Ropes; ++rope)
        list.push_back(
            {{"Immagini/triangolo" + std::to_string(rope) + ".gif", 24, 32, ImageFormat::Gif,
              "pennant of rope " + std::to_string(rope) +
                  " in its flag colour, "
                  "transparent",
              "Form3 flag markers ImgBandiere (SegnaBandiera)"},
             drawn([rope](cairo_t* cr, int w, int h) { paintFlagMarker(cr, w, h, rope); })});
}

void addQuestionPictures(std::vector<Picture>& list) {
    for (bool lit : {false, true})
        list.push_back({{Screens + (lit ? "nodo_on.png" : "nodo.png"), 82, 76, ImageFormat::Png,
                         lit ? "the answer knot in yellow" : "answer knot: a hemp rope knot",
                         lit ? "Dialog ImgNodoON" : "Dialog ImgNodo(0..3)"},
                        drawn([lit](cairo_t* cr, int w, int h) {
                            paintKnotPicture(cr, w, h,
                                             lit ? KnotLook::AnswerLit : KnotLook::Answer);
                        })});
    list.push_back({{Screens + "pollice.png", 395, 396, ImageFormat::Png,
                     "thumbs-up on a green disc (svg/pollice.svg)", "Dialog Image2"},
                    fromSvg("pollice.svg")});
    list.push_back({{Screens + "divieto.png", 394, 392, ImageFormat::Png,
                     "red prohibition sign (svg/divieto.svg)", "Dialog Image1"},
                    fromSvg("divieto.svg")});
    list.push_back(
        {{Screens + "trofeo.gif", 200, 300, ImageFormat::Gif,
          "silver cup at the bottom, transparent (svg/trofeo.svg)", "DialogRiepilogo ImgTrofeo"},
         fromSvg("trofeo.svg")});
}

void addMenuPictures(std::vector<Picture>& list) {
    struct Arrow {
        const char* file;
        Pointing pointing;
        bool lit;
        const char* what;
        const char* usedBy;
    };
    for (const Arrow& a :
         {Arrow{"freccia_sx.gif", Pointing::Left, false, "green left arrow, transparent",
                "Form1 ImgSX; DialogNomi Image2; DialogOpzioni Image1, Image3, Image6"},
          Arrow{"freccia_sx_on.gif", Pointing::Left, true, "yellow (lit) left arrow",
                "Form1 ImgSXon; DialogNomi Image4"},
          Arrow{"freccia_dx.gif", Pointing::Right, false, "green right arrow, transparent",
                "Form1 ImgDX; DialogNomi Image3; DialogOpzioni Image2, Image4"},
          Arrow{"freccia_dx_on.gif", Pointing::Right, true, "yellow (lit) right arrow",
                "Form1 ImgDXon; DialogNomi Image5"}})
        list.push_back({{Screens + a.file, 49, 84, ImageFormat::Gif, a.what, a.usedBy},
                        drawn([a](cairo_t* cr, int w, int h) {
                            paintMenuArrow(cr, w, h, a.pointing, a.lit);
                        })});
    struct Button {
        const char* file;
        int w, h;
        MenuButton button;
        bool lit;
        const char* what;
        const char* usedBy;
    };
    for (const Button& b :
         {Button{"start.gif", 179, 91, MenuButton::Start, false,
                 "start button: GiOCA! on an orange plaque", "Form1 ImgStart"},
          Button{"start_on.gif", 183, 95, MenuButton::Start, true,
                 "lit start button, brighter with a glow and a sparkle", "Form1 ImgStartOn"},
          Button{"opzioni.gif", 198, 129, MenuButton::Options, false,
                 "options button: OPZioNi under three stars on a blue plaque", "Form1 ImgOpzioni"},
          Button{"opzioni_on.gif", 202, 133, MenuButton::Options, true,
                 "lit options button, teal with a glow and a sparkle", "Form1 ImgOpzioniON"}})
        list.push_back({{Screens + b.file, b.w, b.h, ImageFormat::Gif, b.what, b.usedBy},
                        drawn([b](cairo_t* cr, int w, int h) {
                            paintMenuButton(cr, w, h, b.button, b.lit);
                        })});
}

void addAvatars(std::vector<Picture>& list) {
    for (int n = 1; n <= 12; ++n) {
        char svg[16];
        std::snprintf(svg, sizeof svg, "avatar%02d.svg", n);
        const std::string number = std::to_string(n);
        list.push_back({{Avatars + number + ".gif", 200, 300, ImageFormat::Gif,
                         "avatar " + number +
                             ", the whole character on its rounded card, transparent "
                             "outside it (svg/" +
                             svg + ")",
                         "DialogNomi ImgAvatar; DialogRiepilogo Image2(0..5)"},
                        fromSvg(svg, paintAvatar)});
        list.push_back({{Avatars + number + "mini.gif", board::FaceWidth, board::FaceHeight,
                         ImageFormat::Gif, "small avatar " + number + ", the character's head",
                         "Form3 ImgPlayers(0..5), ImgGiocando and faces ImgF<d><c>; Dialog "
                         "ImgGiocando"},
                        fromSvg(svg, paintAvatarMini)});
    }
}

std::vector<Picture> build() {
    std::vector<Picture> list;
    addBackgrounds(list);
    addBoardPictures(list);
    addQuestionPictures(list);
    addMenuPictures(list);
    addAvatars(list);
    return list;
}

} // namespace

const std::vector<Picture>& catalogue() {
    static const std::vector<Picture> list = build();
    return list;
}

std::vector<ManifestEntry> catalogueEntries() {
    std::vector<ManifestEntry> entries;
    for (const auto& p : catalogue())
        entries.push_back(p.entry);
    return entries;
}

void generate(const Picture& picture, const fs::path& svgDir, const fs::path& programDir) {
    const ManifestEntry& e = picture.entry;
    Canvas canvas(e.width, e.height);
    picture.paint(canvas.cr(), e.width, e.height, svgDir);
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(e.file + ": " + cairo_status_to_string(cairo_status(canvas.cr())));
    writeImage(canvas.surface(), e.format, programDir / e.file);
}

} // namespace quirzo::artwork
