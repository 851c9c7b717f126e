#include "questions/Schema.h"

#include "questions/DatabaseError.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace quirzo::schema {

namespace {

std::vector<std::string> QuestionColumns() {
    std::vector<std::string> columns{"idDomanda",        "Categoria",    "Difficolta",
                                     "TipologiaDomanda", "Num_Risposte", "Domanda",
                                     "RispostaGiusta"};
    for (int j = 1; j <= kMaxWrongAnswers; ++j)
        columns.push_back("Risposta" + std::to_string(j));
    columns.emplace_back("Estratta");
    return columns;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::set<std::string> ColumnsOf(Database& database, const std::string& table) {
    std::set<std::string> names;
    auto rows = database.Query(SqlStatement("PRAGMA table_info(" + table + ")"));
    for (; !rows.Eof(); rows.MoveNext())
        names.insert(Lower(rows.Text("name")));
    return names;
}

} // namespace

void Create(Database& database) {
    std::string questions = "CREATE TABLE TabDomande ("
                            "idDomanda INTEGER PRIMARY KEY, "
                            "Categoria TEXT NOT NULL DEFAULT '', "
                            "Difficolta INTEGER NOT NULL, "
                            "TipologiaDomanda INTEGER NOT NULL, "
                            "Num_Risposte INTEGER NOT NULL, "
                            "Domanda TEXT NOT NULL, "
                            "RispostaGiusta TEXT NOT NULL, ";
    for (int j = 1; j <= kMaxWrongAnswers; ++j)
        questions += "Risposta" + std::to_string(j) + " TEXT NOT NULL DEFAULT '', ";
    questions += "Estratta INTEGER NOT NULL DEFAULT 0)";

    Database::Transaction transaction(database);
    database.Execute(SqlStatement(questions));
    database.Execute(SqlStatement("CREATE TABLE TopTen (nome TEXT NOT NULL, "
                                  "score INTEGER NOT NULL, flags INTEGER NOT NULL, "
                                  "rounds INTEGER NOT NULL)"));
    CreateIndexes(database);
    transaction.Commit();
}

void CreateIndexes(Database& database) {
    // Covers every condition of a draw, in the order of its groups (see GroupCounts).
    database.Execute(SqlStatement("CREATE INDEX IF NOT EXISTS TabDomande_Estrazione ON TabDomande "
                                  "(TipologiaDomanda, Estratta, Num_Risposte, Difficolta)"));
    // Lets a top-ten list stop after its ten best instead of sorting every record.
    database.Execute(
        SqlStatement("CREATE INDEX IF NOT EXISTS TopTen_Punteggio ON TopTen (score, rounds)"));
}

void Check(Database& database) {
    const auto questionColumns = ColumnsOf(database, "TabDomande");
    for (const auto& column : QuestionColumns()) {
        if (!questionColumns.contains(Lower(column)))
            throw DatabaseError(DatabaseError::Cause::MissingTables, database.File(),
                                "TabDomande." + column);
    }
    const auto topTenColumns = ColumnsOf(database, "TopTen");
    for (const char* column : {"nome", "score", "flags", "rounds"}) {
        if (!topTenColumns.contains(Lower(column)))
            throw DatabaseError(DatabaseError::Cause::MissingTables, database.File(),
                                std::string("TopTen.") + column);
    }
}

} // namespace quirzo::schema
