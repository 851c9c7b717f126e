#include "question_screen/Dialog.h"

#include "shell/GameModule.h"

namespace quirzo {

Dialog::Dialog(GameModule& modulo) : Screen(modulo.app(), "Dialog"), modulo_(modulo) {}

} // namespace quirzo
