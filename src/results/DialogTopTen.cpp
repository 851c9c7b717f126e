#include "results/DialogTopTen.h"

#include "shell/GameModule.h"

namespace quirzo {

DialogTopTen::DialogTopTen(GameModule& modulo) : Screen(modulo.app(), "DialogTopTen"), modulo_(modulo) {}

} // namespace quirzo
