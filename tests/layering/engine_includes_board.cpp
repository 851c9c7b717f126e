// Deliberately wrong: the engine layer does not depend on the board layer.
#include "board/geometry/GfxNodi.h"
#include "engine/Cuore.h"

int probe() {
    return quirzo::GfxNodi().Left(1);
}
