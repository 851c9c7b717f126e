#include "questions/CQuiz.h"

#include "questions/DatabaseError.h"
#include "questions/Schema.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quirzo {

namespace {

std::int16_t Int16(std::int64_t value, const char* column, const std::filesystem::path& file) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw DatabaseError(DatabaseError::Cause::Statement, file,
                            std::string(column) + " fuori dall'intervallo a 16 bit");
    return static_cast<std::int16_t>(value);
}

/// floor(count * r) for r in [0, 1), kept below count even if r rounds up to 1.
std::int64_t Scegli(std::int64_t count, double r) {
    const auto k = static_cast<std::int64_t>(std::floor(static_cast<double>(count) * r));
    return std::clamp<std::int64_t>(k, 0, std::max<std::int64_t>(count - 1, 0));
}

} // namespace

CQuiz::CQuiz(RandomSource random) : random_(std::move(random)) {}

void CQuiz::ApriConnessione(const ConnectionSettings& StrConnessione) {
    database_.Open(StrConnessione);
    try {
        schema::Check(database_);
        // Only rows marked by an earlier run change, so an unplayed bank is not written.
        database_.Execute(SqlStatement("update TabDomande set Estratta=0 where Estratta<>0"));
        gruppi_.Clear();
        AggiornaConteggi();
    } catch (...) {
        database_.Close();
        throw;
    }
}

void CQuiz::AggiornaConteggi() {
    // data_version changes only when another connection (another program) has written.
    const auto version = database_.QueryInteger(SqlStatement("PRAGMA data_version"));
    if (!gruppi_.Loaded() || version != versione_) {
        gruppi_.Load(database_);
        versione_ = version;
    }
}

std::optional<Recordset> CQuiz::RigaCasuale(const FiltroDomande& filtro) {
    // Without a category the filter is a run of whole index groups: count and row k come from
    // the group counts, and the same row as Select() with Limit 1 Offset k is read inside its
    // group. A category filter runs the statements themselves.
    const bool perGruppi = filtro.Cat.empty();
    if (perGruppi) AggiornaConteggi();
    const std::int64_t n =
        perGruppi ? gruppi_.Count(filtro) : database_.QueryInteger(filtro.Count());
    if (n == 0) return std::nullopt;
    const std::int64_t k = Scegli(n, random_());
    SqlStatement riga;
    if (perGruppi) {
        const auto [gruppo, kNelGruppo] = gruppi_.Locate(filtro, k);
        riga = GroupCounts::RowOf(gruppo, kNelGruppo);
    } else {
        riga = filtro.Select();
        riga.Append(" Limit 1 Offset ?", k);
    }
    auto rows = database_.Query(riga);
    if (rows.Eof()) return std::nullopt;
    return rows;
}

void CQuiz::Estrai(const FiltroDomande& filtro) {
    auto rows = RigaCasuale(filtro);
    if (!rows) {
        // The counts may not match the table any more (another program changed it between the
        // count and the read, or a hand-made bank repeats an id): count again from the table
        // before concluding that no question is left, which ends the game.
        gruppi_.Clear();
        rows = RigaCasuale(filtro);
    }
    if (!rows) {
        Domanda.clear();
        return;
    }
    const auto& file = database_.File();
    IdDomandaCorrente = rows->Integer("idDomanda");
    Domanda = rows->Text("Domanda");
    NumRisp = Int16(rows->Integer("Num_Risposte"), "Num_Risposte", file);
    Risposte[0] = rows->Text("RispostaGiusta");
    for (int j = 1; j <= schema::kMaxWrongAnswers; ++j)
        Risposte[j] = j < NumRisp ? rows->Text("Risposta" + std::to_string(j)) : std::string();
    Categoria = rows->Text("Categoria");
    Difficolta = Int16(rows->Integer("Difficolta"), "Difficolta", file);
    TipoDomanda = Int16(rows->Integer("TipologiaDomanda"), "TipologiaDomanda", file);
    const GroupCounts::Group prima{TipoDomanda, rows->Integer("Estratta"), NumRisp, Difficolta};
    rows->Close();

    // The mark lasts only until the next start, so it need not wait for the disk.
    const int marked = database_.ExecuteTransient(
        SqlStatement("Update TabDomande set Estratta=1 where idDomanda=?", {IdDomandaCorrente}));
    if (marked != 1) {
        // An id that is not a key marked several rows (or none): read the counts afresh.
        gruppi_.Clear();
    } else if (gruppi_.Loaded()) {
        auto dopo = prima;
        dopo.estratta = 1;
        gruppi_.Move(prima, dopo);
    }
}

void CQuiz::EstraiDomanda(Numero nRisp, const std::string& Cat, Numero Diffmin, Numero DiffMax,
                          Numero TipoDom, Numero Estrat) {
    Estrai({nRisp, Cat, Diffmin, DiffMax, TipoDom, Estrat});
    PosizioneRisposta = 0;
}

std::int16_t CQuiz::EstraiDomandaShuffle(Numero nRisp, const std::string& Cat, Numero Diffmin,
                                         Numero DiffMax, Numero TipoDom, Numero Estrat) {
    Estrai({nRisp, Cat, Diffmin, DiffMax, TipoDom, Estrat});
    if (Domanda.empty()) {
        PosizioneRisposta = 0;
        return 0;
    }
    const std::int16_t p = SlotCasuale(nRisp.value_or(0));
    std::swap(Risposte[p], Risposte[0]);
    PosizioneRisposta = p;
    return p;
}

std::int16_t CQuiz::SlotCasuale(std::int16_t nRisp) {
    // Slot 11 is never written, so at most slots 0 to 10 take part.
    const std::int64_t m = std::clamp<std::int64_t>(nRisp, 0, 11);
    return static_cast<std::int16_t>(Scegli(m, m > 0 ? random_() : 0.0));
}

TabellaShuffle CQuiz::Shuffle(std::int16_t nRisp) {
    const std::int16_t p = SlotCasuale(nRisp);
    std::swap(Risposte[p], Risposte[0]);
    PosizioneRisposta = p;
    TabellaShuffle tabella{};
    for (std::size_t i = 0; i < tabella.size(); ++i)
        tabella[i] = {Risposte[i], static_cast<std::int16_t>(i) == p ? "1" : "0"};
    return tabella;
}

std::string CQuiz::Risposta(std::int16_t indice) const {
    if (indice < 0 || indice >= static_cast<std::int16_t>(Risposte.size())) return {};
    return Risposte[static_cast<std::size_t>(indice)];
}

bool CQuiz::WriteTopTen(const std::string& Nome, std::int16_t Score, std::int16_t flags,
                        std::int16_t rounds) {
    topten::Scrivi(database_, Nome, Score, flags, rounds);
    return true;
}

TabellaTopTen CQuiz::ReadTopTen(const std::string& fl) {
    return topten::Leggi(database_, fl);
}

} // namespace quirzo
