#pragma once

#include "Paint.h"

#include <string>

namespace quirzo::artwork {

/// Where the board picture puts its ropes, knots and flags, in pixels. Everything is worked out
/// from GfxNodi (the place of the flashing-knot picture on each knot) and the rope lengths of
/// the match, so the knots drawn on the board are exactly where the game puts that picture.
namespace board {

constexpr int Width = 1024;
constexpr int Height = 768;
/// The flashing-knot picture, placed by its top-left corner at a GfxNodi position.
constexpr int FlashKnotWidth = 32;
constexpr int FlashKnotHeight = 26;
/// A player's small avatar, placed by its top-left corner at a GfxFaccine position.
constexpr int FaceWidth = 57;
constexpr int FaceHeight = 49;
/// The horizontal rope the five climbing ropes rise from.
constexpr double GroundRopeY = 688;
constexpr int Ropes = 5;

/// Twips to pixels on the 1024 x 768 board (15 twips to a pixel).
constexpr double pixels(int twips) {
    return twips / 15.0;
}

/// Centre of rope @p colonna (1..5).
double ropeX(int colonna);
/// Centre of knot @p nodo (1 the lowest), the same height on every rope.
double knotY(int nodo);
/// Knots of a rope: one per node plus the top knot that carries the flag.
int knotCount(int colonna);
/// Top-left corner of a face place (GfxFaccine) in pixels.
double faceLeft(int colonna);
double faceTop(int posizione);

/// The flag of a rope: its points and colour (30 red, 20 blue, 10 green, 20 cyan, 30 purple).
int flagPoints(int colonna);
Colour flagColour(int colonna);

} // namespace board
} // namespace quirzo::artwork
