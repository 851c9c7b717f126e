#!/usr/bin/env bash
# Draws the question screen with the game's own pictures and fonts, holding the widest texts of
# the shipped questions: for four, three and two answers, with a right and a wrong choice, and
# the questions-exhausted notice over it. The pictures land in <build>/screenshots and, in 256
# colours to keep the repository small, in docs/screens.
#   tools/look/question-screen-shots.sh [build folder, default build]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$top/${1:-build}"
cmake --build "$build" -j2 --target question_screen_tests artwork
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$build/bin/question_screen_tests" --gtest_filter='*QuestionScreenLook*'
mkdir -p "$top/docs/screens"
for shot in "$build"/screenshots/Dialog-*.png "$build"/screenshots/Dialog1.png; do
    convert "$shot" -dither None -colors 256 "PNG8:$top/docs/screens/$(basename "$shot")"
    echo "docs/screens/$(basename "$shot")"
done
