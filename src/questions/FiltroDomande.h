#pragma once

#include "questions/SqlStatement.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quirzo {

/// The filter of a question draw. An absent number (std::nullopt) or an empty category adds
/// no condition, except that an absent type means type 1 and an absent Estrat means "not
/// drawn yet in this run" (Estratta=0).
struct FiltroDomande {
    std::optional<std::int16_t> nRisp;
    std::string Cat;
    std::optional<std::int16_t> Diffmin;
    std::optional<std::int16_t> DiffMax;
    std::optional<std::int16_t> TipoDom;
    std::optional<std::int16_t> Estrat;

    /// "Select * From TabDomande Where 1=1" and the conditions, in the order nRisp, Cat,
    /// Diffmin, DiffMax, TipoDom, Estrat, each value bound. Text() of the result reads, for
    /// the 4-answer ropes: "Select * From TabDomande Where 1=1 and Num_Risposte>=4 and
    /// Difficolta>=2 and Difficolta<=3 and TipologiaDomanda=1 and Estratta=0".
    SqlStatement Select() const;

    /// "Select count(*) From TabDomande Where 1=1" and the same conditions: how many rows
    /// Select() returns.
    SqlStatement Count() const;

private:
    SqlStatement Where(std::string head) const;
};

} // namespace quirzo
