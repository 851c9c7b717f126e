#include "question_screen/ShrinkToFit.h"

namespace quirzo {

double ShrinkToFit(double points, double minimum, int available,
                   const std::function<int(double)>& widthAt) {
    constexpr double Step = 0.75;
    double size = points;
    while (size > minimum && widthAt(size) > available)
        size = size - Step < minimum ? minimum : size - Step;
    return size;
}

} // namespace quirzo
