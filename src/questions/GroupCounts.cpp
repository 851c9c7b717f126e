#include "questions/GroupCounts.h"

namespace quirzo {

void GroupCounts::Load(Database& database) {
    counts_.clear();
    auto rows = database.Query(SqlStatement(
        "Select TipologiaDomanda, Estratta, Num_Risposte, Difficolta, count(*) As Righe "
        "From TabDomande Group By TipologiaDomanda, Estratta, Num_Risposte, Difficolta"));
    for (; !rows.Eof(); rows.MoveNext()) {
        counts_[{rows.Integer("TipologiaDomanda"), rows.Integer("Estratta"),
                 rows.Integer("Num_Risposte"), rows.Integer("Difficolta")}] = rows.Integer("Righe");
    }
    loaded_ = true;
}

void GroupCounts::Clear() {
    counts_.clear();
    loaded_ = false;
}

bool GroupCounts::Matches(const Group& group, const FiltroDomande& filtro) {
    return group.tipo == filtro.TipoDom.value_or(1) &&
           group.estratta == filtro.Estrat.value_or(0) &&
           (!filtro.nRisp || group.risposte >= *filtro.nRisp) &&
           (!filtro.Diffmin || group.difficolta >= *filtro.Diffmin) &&
           (!filtro.DiffMax || group.difficolta <= *filtro.DiffMax);
}

std::int64_t GroupCounts::Count(const FiltroDomande& filtro) const {
    std::int64_t total = 0;
    for (const auto& [group, count] : counts_) {
        if (Matches(group, filtro)) total += count;
    }
    return total;
}

std::pair<GroupCounts::Group, std::int64_t> GroupCounts::Locate(const FiltroDomande& filtro,
                                                                std::int64_t k) const {
    // The map is ordered as the index is, so the groups come in the order of the rows.
    for (const auto& [group, count] : counts_) {
        if (!Matches(group, filtro)) continue;
        if (k < count) return {group, k};
        k -= count;
    }
    return {Group{}, -1};
}

void GroupCounts::Move(const Group& from, const Group& to) {
    if (from == to) return;
    if (auto it = counts_.find(from); it != counts_.end() && --it->second == 0) counts_.erase(it);
    ++counts_[to];
}

SqlStatement GroupCounts::RowOf(const Group& group, std::int64_t k) {
    return SqlStatement("Select * From TabDomande Where TipologiaDomanda=? and Estratta=? and "
                        "Num_Risposte=? and Difficolta=? Limit 1 Offset ?",
                        {group.tipo, group.estratta, group.risposte, group.difficolta, k});
}

} // namespace quirzo
