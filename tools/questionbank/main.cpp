// quirzo-questions: the question-bank tool. See Tool.h, or run it with --help.
#include "Tool.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto programFolder = error ? std::filesystem::current_path() : self.parent_path();
    return quirzo::bank::RunTool(std::vector<std::string>(argv + 1, argv + argc), programFolder,
                                 std::cout, std::cerr);
}
