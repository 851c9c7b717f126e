#include "results/DialogRiepilogo.h"

#include "shell/GameModule.h"

namespace quirzo {

DialogRiepilogo::DialogRiepilogo(GameModule& modulo) : Screen(modulo.app(), "DialogRiepilogo"), modulo_(modulo) {}

} // namespace quirzo
