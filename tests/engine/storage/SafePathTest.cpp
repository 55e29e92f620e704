#include "engine/storage/SafePath.hpp"

#include <gtest/gtest.h>

namespace engine::storage_test {
namespace {

struct SafePathCase {
    std::string root;
    std::string name;
    std::optional<std::string> expected;  // nullopt: refused
};
void PrintTo(const SafePathCase& c, std::ostream* out) {
    *out << c.root << " + " << c.name;
}

class SafePathTest : public testing::TestWithParam<SafePathCase> {};

TEST_P(SafePathTest, StaysInsideItsRoot) {
    std::string error;
    const std::optional<files::Path> full = files::ResolveInside(GetParam().root, GetParam().name, &error);
    if (GetParam().expected) {
        ASSERT_TRUE(full) << error;
        EXPECT_EQ(full->generic_string(), *GetParam().expected);
    } else {
        EXPECT_FALSE(full);
        EXPECT_NE(error.find(GetParam().name), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Names, SafePathTest,
                         testing::Values(SafePathCase{"/d/Game", "", "/d/Game"},
                                         SafePathCase{"/d/Game/", "a/b.json", "/d/Game/a/b.json"},
                                         SafePathCase{"/d/Game", "a/b.json", "/d/Game/a/b.json"},
                                         SafePathCase{"/d/Game", "./a", "/d/Game/./a"},
                                         SafePathCase{"/d/Game", "a..b", "/d/Game/a..b"},
                                         SafePathCase{"/d/Game", "..", std::nullopt},
                                         SafePathCase{"/d/Game", "a/../b", std::nullopt},
                                         SafePathCase{"/d/Game", "a\\..\\b", std::nullopt},
                                         SafePathCase{"/d/Game", "/etc/passwd", std::nullopt},
                                         SafePathCase{"/d/Game", std::string("a\0b", 3), std::nullopt}));

}  // namespace
}  // namespace engine::storage_test
