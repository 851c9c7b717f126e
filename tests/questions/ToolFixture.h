#pragma once
// A program folder with its settings file and a folder of question sources, for the tests of
// the question-bank tool.

#include "BankFixture.h"
#include "Tool.h"
#include "questions/Schema.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quirzo::testing_bank {

inline const std::filesystem::path kFixtures = QUIRZO_FIXTURES;

inline const std::string kHeader =
    "idDomanda,Categoria,Difficolta,TipologiaDomanda,Num_Risposte,Domanda,RispostaGiusta,"
    "Risposta1,Risposta2,Risposta3,Risposta4\n";

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class Tool : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(program_);
        std::filesystem::create_directory(sources_);
        std::ofstream(program_ / "quirzo.ini") << "# test\ndatabase_password = pantofola\n";
    }

    Outcome Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--sources", sources_.string()});
        std::ostringstream out, err;
        const int code = bank::RunTool(args, program_, out, err);
        return {code, out.str(), err.str()};
    }

    void AddSource(const std::string& name, const std::string& text) {
        std::ofstream(sources_ / name, std::ios::binary) << text;
    }

    /// Every file under the test's folder, to show that a refused command wrote nothing.
    std::string Listing() const {
        std::string listing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path()))
            listing += entry.path().string() + "\n";
        return listing;
    }

    TempFolder folder_;
    std::filesystem::path program_ = folder_.path() / "bin";
    std::filesystem::path sources_ = folder_.path() / "questions";
    std::filesystem::path bank_ = program_ / schema::kFileName;
};

} // namespace quirzo::testing_bank
