#pragma once

#include "board/geometry/GfxNodi.h"

namespace quirzo {

/// Where a player's face goes on a rope: 450 twips right of the knot and 615 twips higher.
/// The place just above the top knot takes a face on a conquered flag; positions 9 and 10 exist
/// for faces that overflow it.
class GfxFaccine : public GfxPosizioni {
public:
    GfxFaccine();
};

} // namespace quirzo
