#include "BankFile.h"

#include "questions/DatabaseError.h"
#include "questions/Schema.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace quirzo::bank {

namespace {

SqlStatement InsertStatement() {
    std::string sql = "Insert into TabDomande (idDomanda,Categoria,Difficolta,TipologiaDomanda,"
                      "Num_Risposte,Domanda,RispostaGiusta";
    std::string values = "?,?,?,?,?,?,?";
    for (int j = 1; j <= schema::kMaxWrongAnswers; ++j) {
        sql += ",Risposta" + std::to_string(j);
        values += ",?";
    }
    return SqlStatement(sql + ",Estratta) values (" + values + ",?)");
}

std::vector<QuestionRow> SortedById(std::vector<QuestionRow> rows) {
    std::sort(rows.begin(), rows.end(),
              [](const QuestionRow& a, const QuestionRow& b) { return a.idDomanda < b.idDomanda; });
    return rows;
}

bool SameQuestions(const std::vector<QuestionRow>& a, const std::vector<QuestionRow>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const QuestionRow& x, const QuestionRow& y) { return x.SameAs(y); });
}

} // namespace

void InsertQuestions(Database& database, const std::vector<QuestionRow>& rows,
                     const std::set<std::int64_t>& drawn) {
    const SqlStatement insert = InsertStatement();
    for (const auto& row : rows) {
        std::vector<SqlValue> params{row.idDomanda,        row.Categoria,    row.Difficolta,
                                     row.TipologiaDomanda, row.Num_Risposte, row.Domanda,
                                     row.RispostaGiusta};
        for (std::size_t j = 0; j < schema::kMaxWrongAnswers; ++j)
            params.emplace_back(j < row.Risposte.size() ? row.Risposte[j] : std::string());
        params.emplace_back(std::int64_t{drawn.contains(row.idDomanda) ? 1 : 0});
        database.Execute(SqlStatement(insert.Sql(), std::move(params)));
    }
}

std::vector<QuestionRow> ReadQuestions(Database& database) {
    std::vector<QuestionRow> rows;
    auto rs = database.Query(SqlStatement("Select * From TabDomande order by idDomanda"));
    for (; !rs.Eof(); rs.MoveNext()) {
        QuestionRow row;
        row.idDomanda = rs.Integer("idDomanda");
        row.Categoria = rs.Text("Categoria");
        row.Difficolta = rs.Integer("Difficolta");
        row.TipologiaDomanda = rs.Integer("TipologiaDomanda");
        row.Num_Risposte = rs.Integer("Num_Risposte");
        row.Domanda = rs.Text("Domanda");
        row.RispostaGiusta = rs.Text("RispostaGiusta");
        for (int j = 1; j <= schema::kMaxWrongAnswers; ++j)
            row.Risposte.push_back(rs.Text("Risposta" + std::to_string(j)));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::set<std::int64_t> DrawnIds(Database& database) {
    std::set<std::int64_t> ids;
    for (auto rs =
             database.Query(SqlStatement("Select idDomanda From TabDomande Where Estratta<>0"));
         !rs.Eof(); rs.MoveNext())
        ids.insert(rs.Integer("idDomanda"));
    return ids;
}

std::int64_t CountTopTen(Database& database) {
    return database.QueryCount(SqlStatement("Select * From TopTen"));
}

BuildOutcome BuildBank(const std::filesystem::path& file, const std::string& password,
                       std::vector<QuestionRow> rows) {
    rows = SortedById(std::move(rows));
    BuildOutcome outcome;
    outcome.questions = static_cast<std::int64_t>(rows.size());

    if (std::filesystem::exists(file)) {
        Database database;
        database.Open({file, password});
        schema::Check(database);
        schema::CreateIndexes(database);
        outcome.topTenRows = CountTopTen(database);
        if (SameQuestions(ReadQuestions(database), rows)) {
            outcome.kind = BuildOutcome::Kind::UpToDate;
            return outcome;
        }
        Database::Transaction transaction(database);
        // The game may have the bank open. The questions it has drawn in this run keep their
        // mark, so that none of them is asked twice; the transaction keeps the game from
        // marking one between this read and the rewrite.
        const auto drawn = DrawnIds(database);
        database.Execute(SqlStatement("Delete From TabDomande"));
        InsertQuestions(database, rows, drawn);
        transaction.Commit();
        outcome.kind = BuildOutcome::Kind::Replaced;
        return outcome;
    }

    const std::filesystem::path temporary = file.string() + ".new-" + std::to_string(::getpid());
    std::filesystem::remove(temporary);
    try {
        Database database = Database::CreateNew(temporary, password);
        schema::Create(database);
        Database::Transaction transaction(database);
        InsertQuestions(database, rows);
        transaction.Commit();
        database.Close();
        // Never replaces a bank that appeared meanwhile: its records would be lost.
        if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) !=
            0) {
            throw DatabaseError(errno == EEXIST ? DatabaseError::Cause::AlreadyExists
                                                : DatabaseError::Cause::ReadOnlyFolder,
                                file);
        }
    } catch (...) {
        std::filesystem::remove(temporary);
        throw;
    }
    outcome.kind = BuildOutcome::Kind::Created;
    return outcome;
}

} // namespace quirzo::bank
