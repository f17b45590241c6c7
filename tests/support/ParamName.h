#pragma once
#include <cctype>
#include <sstream>
#include <string>

namespace test {

// Readable names for parameterised cases that stay the same from run to run: every character a
// test name may not hold becomes '_' (0.016 reads "0_016").
inline std::string ParamName(std::string s) {
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}

inline std::string ParamName(float v) {
    std::ostringstream out;
    out << v;
    return ParamName(out.str());
}

}  // namespace test
