#include "questions/FiltroDomande.h"

namespace quirzo {

SqlStatement FiltroDomande::Select() const {
    return Where("Select * From TabDomande");
}

SqlStatement FiltroDomande::Count() const {
    return Where("Select count(*) From TabDomande");
}

SqlStatement FiltroDomande::Where(std::string head) const {
    SqlStatement select(std::move(head) + " Where 1=1");
    if (nRisp) select.Append(" and Num_Risposte>=?", std::int64_t{*nRisp});
    if (!Cat.empty()) select.Append(" and Categoria=?", Cat);
    if (Diffmin) select.Append(" and Difficolta>=?", std::int64_t{*Diffmin});
    if (DiffMax) select.Append(" and Difficolta<=?", std::int64_t{*DiffMax});
    select.Append(" and TipologiaDomanda=?", std::int64_t{TipoDom.value_or(1)});
    select.Append(" and Estratta=?", std::int64_t{Estrat.value_or(0)});
    return select;
}

} // namespace quirzo
