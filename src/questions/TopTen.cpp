#include "questions/TopTen.h"

namespace quirzo::topten {

void Scrivi(Database& database, const std::string& nome, std::int16_t score, std::int16_t flags,
            std::int16_t rounds) {
    database.Execute(
        SqlStatement("Insert into Topten (nome,score,flags,rounds) values (?,?,?,?)",
                     {nome, std::int64_t{score}, std::int64_t{flags}, std::int64_t{rounds}}));
}

SqlStatement ListaSql(const std::string& fl) {
    return SqlStatement(fl == "rounds"
                            ? "Select * From TopTen Where rounds<99 order by score DESC"
                            : "Select * From TopTen Where rounds=99 order by score DESC");
}

TabellaTopTen Leggi(Database& database, const std::string& fl) {
    TabellaTopTen tabella{};
    auto rows = database.Query(ListaSql(fl));
    for (std::size_t i = 0; i < 10 && !rows.Eof(); ++i, rows.MoveNext()) {
        tabella[i] = {rows.Text("nome"), rows.Text("score"), rows.Text("rounds"),
                      rows.Text("flags")};
    }
    rows.Close();
    return tabella;
}

} // namespace quirzo::topten
