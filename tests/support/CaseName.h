#pragma once
// Names each case of a GoogleTest table after its `name` field, so a
// failure names the case.
#include <gtest/gtest.h>

#include <string>

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& c) {
    return std::string(c.param.name);
}
