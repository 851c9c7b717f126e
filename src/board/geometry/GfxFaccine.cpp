#include "board/geometry/GfxFaccine.h"

namespace quirzo {

GfxFaccine::GfxFaccine() : GfxPosizioni({1930, 4900, 7890, 10950, 13880}, 9000) {}

} // namespace quirzo
