#pragma once

#include <cairo.h>

#include <filesystem>

namespace quirzo::artwork {

/// One drawing routine per family of pictures. Each paints a picture of w x h pixels onto a
/// transparent canvas of that size.

// Screen backgrounds, 1024 x 768.
void paintBoardBackground(cairo_t* cr, int w, int h);
void paintMenuBackground(cairo_t* cr, int w, int h);
void paintQuestionBackground(cairo_t* cr, int w, int h);
void paintNamesBackground(cairo_t* cr, int w, int h);
void paintOptionsBackground(cairo_t* cr, int w, int h);
void paintSummaryBackground(cairo_t* cr, int w, int h);
void paintTopTenBackground(cairo_t* cr, int w, int h);

// The small windows over the main menu, at their own sizes.
void paintCreditsBackground(cairo_t* cr, int w, int h);
void paintNoticeBackground(cairo_t* cr, int w, int h);

/// The board's STOP and risk banners; @p lit is the look under the mouse.
enum class BannerWord { Stop, Quirzo };
void paintBanner(cairo_t* cr, int w, int h, BannerWord word, bool lit);

/// The upward arrow under a rope during the draw; lit is the final arrow.
void paintDrawArrow(cairo_t* cr, int w, int h, bool lit);
/// The green left/right arrows of the menus; lit is the yellow one shown while pressed.
enum class Pointing { Left, Right };
void paintMenuArrow(cairo_t* cr, int w, int h, Pointing pointing, bool lit);

/// The main menu's picture buttons.
enum class MenuButton { Start, Options };
void paintMenuButton(cairo_t* cr, int w, int h, MenuButton button, bool lit);

/// A rope knot filling the picture: the board's flashing knot (red) and the question screen's
/// answer knot (hemp, or yellow when highlighted), which has short rope ends above and below.
enum class KnotLook { Flashing, Answer, AnswerLit };
void paintKnotPicture(cairo_t* cr, int w, int h, KnotLook look);

/// The scoreboard marker of a conquered flag: the pennant of rope @p colonna in small.
void paintFlagMarker(cairo_t* cr, int w, int h, int colonna);

/// Pictures drawn from the SVG sources in @p svg, scaled to w x h.
void paintSvg(cairo_t* cr, int w, int h, const std::filesystem::path& svg);
/// An avatar: the whole 200 x 300 character on its card.
void paintAvatar(cairo_t* cr, int w, int h, const std::filesystem::path& svg);
/// A small avatar: the head box of the character (x 30..170, y 20..140) scaled to w x h.
void paintAvatarMini(cairo_t* cr, int w, int h, const std::filesystem::path& svg);

} // namespace quirzo::artwork
