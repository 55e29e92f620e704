#include <gtest/gtest.h>

#include "ContentSearch.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

struct SearchCase {
    const char* name;
    const char* executable;               // under the test folder
    std::optional<const char*> variable;  // under the test folder, or "" for an empty value
    const char* found;                    // under the test folder; empty: none
    const char* errorContains;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

// An installed tree, a bare copy of the executable, a folder named by the variable, a folder
// without data, and a build tree beside its source tree.
class ContentSearchTest : public testing_support::TempFolderTest,
                          public testing::WithParamInterface<SearchCase> {
protected:
    void SetUp() override {
        for (const char* folder :
             {"prefix/share/driftwood/content/data", "custom/data", "nothing", "source/content/data"})
            std::filesystem::create_directories(Under(folder));
    }
};

TEST_P(ContentSearchTest, FindsTheContentInOrderOrSaysWhy) {
    const SearchCase& c = GetParam();
    driftwood::ContentSearch search;
    search.executable = Under(c.executable);
    if (c.variable) search.variable = **c.variable ? Under(*c.variable).string() : std::string();
    search.buildTree = Under("build");
    search.sourceContent = Under("source/content");
    const driftwood::FoundContent found = driftwood::FindContentFolder(search);
    if (*c.found) {
        ASSERT_TRUE(found.folder) << found.error;
        EXPECT_EQ(*found.folder, Under(c.found));
    } else {
        EXPECT_FALSE(found.folder) << *found.folder;
        EXPECT_NE(found.error.find(c.errorContains), std::string::npos) << found.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContentSearchTest,
    testing::Values(
        SearchCase{"InstalledBesideTheExecutable", "prefix/bin/driftwood", "custom",
                   "prefix/share/driftwood/content", ""},
        SearchCase{"NamedByTheVariable", "elsewhere/bin/driftwood", "custom", "custom", ""},
        SearchCase{"VariableBeforeTheSourceTree", "build/apps/driftwood/driftwood", "custom", "custom", ""},
        SearchCase{"SourceTreeForABuildTreeRun", "build/apps/driftwood/driftwood", std::nullopt,
                   "source/content", ""},
        SearchCase{"VariableNamingNoContent", "elsewhere/bin/driftwood", "nothing", "", "DRIFTWOOD_CONTENT"},
        SearchCase{"EmptyVariableIsUnset", "elsewhere/bin/driftwood", "", "", "no content found"},
        SearchCase{"MovedExecutable", "elsewhere/bin/driftwood", std::nullopt, "", "no content found"},
        SearchCase{"SiblingOfTheBuildTree", "build2/driftwood", std::nullopt, "", "no content found"}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

}  // namespace
