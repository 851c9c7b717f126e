#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace quirzo::testing {

/// A test case's name made of @p parts: their letters and digits, each part starting with a
/// capital ("fonts/tahoma.ttf", "Damaged" -> "FontsTahomaTtfDamaged").
template <class... Parts> std::string CaseName(const Parts&... parts) {
    std::string name;
    const auto add = [&](std::string_view part) {
        bool start = true;
        for (unsigned char c : part) {
            if (!std::isalnum(c)) {
                start = true;
                continue;
            }
            name += start ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
            start = false;
        }
    };
    (add(parts), ...);
    return name.empty() ? "Empty" : name;
}

} // namespace quirzo::testing
