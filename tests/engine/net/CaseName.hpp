#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace net_testing {

// A table case's `name` as a test name: letters and digits, the rest underscores.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace net_testing
