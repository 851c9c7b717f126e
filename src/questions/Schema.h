#pragma once

#include "questions/Database.h"

namespace quirzo {

/// The tables of the question bank file.
///
/// TabDomande: idDomanda (key), Categoria, Difficolta, TipologiaDomanda, Num_Risposte,
/// Domanda, RispostaGiusta, Risposta1 .. Risposta10, Estratta (0 or 1: drawn in this run).
/// TopTen: nome, score, flags, rounds (99 for a match played for flags).
namespace schema {

/// The file name of the bank in the program folder.
inline constexpr const char* kFileName = "ardm.que";
/// Wrong-answer columns Risposta1 .. Risposta10.
inline constexpr int kMaxWrongAnswers = 10;

/// Creates the tables and the index the question draw uses, in an empty database.
void Create(Database& database);

/// Adds the indexes a bank lacks (one made by an older tool); writes nothing when it has them.
void CreateIndexes(Database& database);

/// Throws DatabaseError(MissingTables) unless both tables have every column the game reads.
void Check(Database& database);

} // namespace schema
} // namespace quirzo
