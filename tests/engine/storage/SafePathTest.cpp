/*
 * Checks that ResolveInside joins a name to a root and refuses names that would leave it. The
 * table covers what can be judged from the text of the name, on paths that need not exist. The
 * link tests build real folders and symbolic links, because there the answer depends on the disk.
 */
#include "engine/storage/SafePath.hpp"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.hpp"

namespace engine::storage_test {
namespace {

struct SafePathCase {
    std::string root;
    std::string name;
    std::optional<std::string> expected;  // nullopt: refused
};
// GoogleTest finds this function by its name and argument type, and uses it to show a failing case
// as readable text.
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
        // The refusal must quote the name in full, even the one with a zero byte inside.
        EXPECT_NE(error.find(GetParam().name), std::string::npos) << error;
    }
}

// An empty name gives the root itself, and a trailing slash on the root is not doubled. "./a" is
// joined without being tidied, and "a..b" is accepted because ".." counts only as a whole part. A
// backslash separates parts too, so "a\\..\\b" is refused like "a/../b". The length 3 keeps the
// zero byte in the last name.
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

// Links are followed before the inside test: root/out leads outside, root/alias to root/inside,
// root/broken nowhere.
class SafePathLinksTest : public testing_support::TempFolderTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(files::CreateDirectories(Under("root/inside")));
        ASSERT_TRUE(files::CreateDirectories(Under("outside")));
        std::filesystem::create_directory_symlink(Under("outside"), Under("root/out"));
        std::filesystem::create_directory_symlink(Under("root/inside"), Under("root/alias"));
        // The target file is not created, so this link both dangles and points outside the root.
        std::filesystem::create_symlink(Under("outside/file"), Under("root/file.json"));
        std::filesystem::create_symlink(Under("nowhere"), Under("root/broken"));
    }
};

TEST_F(SafePathLinksTest, ALinkThatLeadsOutOrNowhereRefusesTheName) {
    // Missing parts are no reason to refuse: "new/folder/x.json" passes though none of it exists.
    // "out/new/deeper" is missing as well, but its first part is a link that leads outside.
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {{"out", false},         {"out/x.json", false},   {"out/new/deeper", false},
                 {"file.json", false},   {"broken", false},       {"broken/x", false},
                 {"alias/x.json", true}, {"inside/x.json", true}, {"new/folder/x.json", true},
                 {"alias", true}};
    for (const auto& c : cases) {
        std::string error;
        const std::optional<files::Path> full = files::ResolveInside(Under("root"), c.name, &error);
        EXPECT_EQ(full.has_value(), c.accepted) << c.name << ": " << error;
        if (!c.accepted) {
            // The message must blame the link, which tells this refusal from one for a bad name.
            EXPECT_NE(error.find("link"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace engine::storage_test
