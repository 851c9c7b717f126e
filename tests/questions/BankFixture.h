#pragma once
// Real encrypted question banks in a temporary folder, for the tests of the question bank.

#include "BankFile.h"
#include "QuestionRow.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quirzo::testing_bank {

inline constexpr const char* kPassword = "pantofola";

/// A fresh folder under the system's temporary folder, removed (with its content) at the end.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A question with `answers` answers: right answer "giusta <id>", wrong ones "sbagliata <id>.<j>".
bank::QuestionRow Question(std::int64_t id, std::int64_t answers, std::int64_t difficolta,
                           std::string categoria = "Storia", std::int64_t tipo = 1);

/// Writes a new bank holding `rows` at `file`.
void MakeBank(const std::filesystem::path& file, const std::vector<bank::QuestionRow>& rows,
              const std::string& password = kPassword);

/// The whole content of a file, to show that a failure left it byte for byte as it was.
std::string Bytes(const std::filesystem::path& file);

} // namespace quirzo::testing_bank
