#include "BankFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quirzo::testing_bank {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quirzo-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // Tests make folders read-only; give the permissions back so everything can go.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

bank::QuestionRow Question(std::int64_t id, std::int64_t answers, std::int64_t difficolta,
                           std::string categoria, std::int64_t tipo) {
    bank::QuestionRow row;
    row.idDomanda = id;
    row.Categoria = std::move(categoria);
    row.Difficolta = difficolta;
    row.TipologiaDomanda = tipo;
    row.Num_Risposte = answers;
    row.Domanda = "domanda " + std::to_string(id);
    row.RispostaGiusta = "giusta " + std::to_string(id);
    for (std::int64_t j = 1; j <= 10; ++j)
        row.Risposte.push_back(
            j < answers ? "sbagliata " + std::to_string(id) + "." + std::to_string(j) : "");
    return row;
}

void MakeBank(const std::filesystem::path& file, const std::vector<bank::QuestionRow>& rows,
              const std::string& password) {
    bank::BuildBank(file, password, rows);
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace quirzo::testing_bank
