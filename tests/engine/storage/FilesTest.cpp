/*
 * Checks the file helpers against a real temporary folder: reading, writing, atomic replacement,
 * moving, copying, deleting, listing, wildcards and free space. Failures come back as false,
 * nullopt or an empty list, with the reason in an optional error string. Many tests therefore
 * check both the result and what is left on disk afterwards.
 */
#include "engine/storage/Files.hpp"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.hpp"
#include "tests/support/TextBytes.hpp"

namespace engine::storage_test {

using testing_support::TempFolderTest;
namespace {

using namespace engine::files;

using testing_support::TextBytes;

// Makes paths comparable with literals by dropping the temporary root. The order is kept, so
// comparisons also check the sorting of List.
std::vector<std::string> RelativeNames(const std::vector<Path>& paths, const Path& root) {
    std::vector<std::string> names;
    for (const Path& path : paths) names.push_back(path.lexically_relative(root).generic_string());
    return names;
}

using FilesTest = TempFolderTest;

TEST_F(FilesTest, WritesCreateParentsAndReadBackExactly) {
    // The length must be passed, since a string built from the literal alone would end at the zero
    // byte after "a".
    const std::string binary("a\0b\xFF\n", 5);
    ASSERT_TRUE(WriteAllText(Under("deep/er/file.bin"), binary));
    EXPECT_EQ(ReadAllText(Under("deep/er/file.bin")), binary);
    EXPECT_EQ(FileSize(Under("deep/er/file.bin")), 5u);
    // Two bytes over five: reading back exactly "xy" shows that the old tail is cut off.
    ASSERT_TRUE(WriteAllBytes(Under("deep/er/file.bin"), TextBytes("xy")));
    EXPECT_EQ(ReadAllBytes(Under("deep/er/file.bin")), TextBytes("xy"));
    EXPECT_TRUE(FileExists(Under("deep/er/file.bin")));
    EXPECT_TRUE(DirectoryExists(Under("deep/er")));
    EXPECT_FALSE(FileExists(Under("deep/er")));
    EXPECT_TRUE(Exists(Under("deep")));
}

TEST_F(FilesTest, FailuresNameThePathAndReason) {
    std::string error;
    EXPECT_EQ(ReadAllBytes(Under("missing.txt"), &error), std::nullopt);
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    // A folder exists but has no bytes to read, so it fails as well.
    EXPECT_EQ(ReadAllBytes(root(), &error), std::nullopt);
    EXPECT_EQ(FileSize(Under("missing.txt"), &error), std::nullopt);
    // A plain file can be neither the parent of another file nor accepted as an existing folder.
    ASSERT_TRUE(WriteAllText(Under("blocker"), "x"));
    EXPECT_FALSE(WriteAllText(Under("blocker/inside.txt"), "y", &error));
    EXPECT_FALSE(CreateDirectories(Under("blocker"), &error));
}

TEST_F(FilesTest, AtomicWriteReplacesAndLeavesNoTemporaryFiles) {
    const Path target = Under("saves/slot1.json");
    ASSERT_TRUE(WriteAllBytesAtomic(target, TextBytes("old")));
    ASSERT_TRUE(WriteAllBytesAtomic(target, TextBytes("new contents")));
    EXPECT_EQ(ReadAllBytes(target), TextBytes("new contents"));
    // Listing every kind of entry would reveal a temporary file left beside the target.
    EXPECT_EQ(RelativeNames(List(Under("saves"), "*", false, ListKind::All), Under("saves")),
              std::vector<std::string>{"slot1.json"});
}

TEST_F(FilesTest, FailedAtomicWriteCleansUp) {
    ASSERT_TRUE(CreateDirectories(Under("saves/slot1.json")));  // a folder where the file should go
    std::string error;
    EXPECT_FALSE(WriteAllBytesAtomic(Under("saves/slot1.json"), TextBytes("data"), &error));
    EXPECT_NE(error.find("slot1.json"), std::string::npos) << error;
    // The one name left is the blocking folder itself; the temporary file of the failed write must
    // be gone.
    EXPECT_EQ(RelativeNames(List(Under("saves"), "*", false, ListKind::All), Under("saves")),
              std::vector<std::string>{"slot1.json"});
}

// 255 bytes is the usual limit for one file name, so a temporary name made by lengthening the
// target's name would fail there.
TEST_F(FilesTest, AtomicWriteTakesEveryNameTheFolderTakes) {
    for (const size_t length : {1u, 200u, 255u}) {
        const Path target = Under("names/" + std::string(length, 'n'));
        std::string error;
        EXPECT_TRUE(WriteAllBytesAtomic(target, TextBytes("fits"), &error)) << length << ": " << error;
        EXPECT_EQ(ReadAllBytes(target), TextBytes("fits")) << length;
    }
    EXPECT_EQ(List(Under("names"), "*", false, ListKind::All).size(), 3u) << "no temporary file is left";
}

TEST_F(FilesTest, StaleTemporaryFilesAreFoundAnywhereAndNothingElse) {
    // A stale name is ".dwtmp-" followed by exactly six letters or digits, at any depth. The kept
    // names each miss by one thing: three or seven characters, something before the prefix, an
    // extension, or a "!".
    const std::vector<std::string> stale = {".dwtmp-a1B2c3", "saves/.dwtmp-000000", "deep/er/.dwtmp-ZZZZZZ"};
    const std::vector<std::string> kept = {".dwtmp-abc",    "x.dwtmp-a1B2c3",   ".dwtmp-a1B2c3.json",
                                           ".dwtmp-a1B2c!", "saves/slot1.json", ".dwtmp-a1B2c3d"};
    for (const std::string& name : stale) ASSERT_TRUE(WriteAllText(Under(name), "stale"));
    for (const std::string& name : kept) ASSERT_TRUE(WriteAllText(Under(name), "kept"));

    EXPECT_EQ(RemoveStaleTemporaryFiles(root()), stale.size());
    for (const std::string& name : stale) EXPECT_FALSE(Exists(Under(name))) << name;
    for (const std::string& name : kept) EXPECT_TRUE(FileExists(Under(name))) << name;
    // A folder that does not exist counts as having nothing to remove.
    EXPECT_EQ(RemoveStaleTemporaryFiles(Under("missing")), 0u);
}

TEST_F(FilesTest, MoveAndCopyRespectOverwrite) {
    ASSERT_TRUE(WriteAllText(Under("a.txt"), "a"));
    ASSERT_TRUE(WriteAllText(Under("b.txt"), "b"));
    std::string error;
    EXPECT_FALSE(MoveFile(Under("a.txt"), Under("b.txt"), false, &error));
    EXPECT_NE(error.find("already exists"), std::string::npos);
    EXPECT_FALSE(CopyFile(Under("a.txt"), Under("b.txt"), false));
    // Both refused calls must leave the target's contents untouched.
    EXPECT_EQ(ReadAllText(Under("b.txt")), "b");
    EXPECT_TRUE(CopyFile(Under("a.txt"), Under("copies/c.txt")));
    // With overwriting allowed, b.txt takes the contents "a" and the source disappears, so the
    // later move of a.txt fails for want of a source.
    EXPECT_TRUE(MoveFile(Under("a.txt"), Under("b.txt"), true));
    EXPECT_FALSE(FileExists(Under("a.txt")));
    EXPECT_EQ(ReadAllText(Under("b.txt")), "a");
    EXPECT_EQ(ReadAllText(Under("copies/c.txt")), "a");
    EXPECT_FALSE(MoveFile(Under("a.txt"), Under("z.txt")));
    // CopyFile refuses a folder as its source.
    EXPECT_FALSE(CopyFile(Under("copies"), Under("z")));
}

TEST_F(FilesTest, MoveDirectoryCarriesContentsAndRefusesExistingTarget) {
    ASSERT_TRUE(WriteAllText(Under("old/inner/f.txt"), "f"));
    // The target is empty, which a plain POSIX rename would silently replace, so the refusal needs
    // a check of its own.
    ASSERT_TRUE(CreateDirectories(Under("taken")));
    EXPECT_FALSE(MoveDirectory(Under("old"), Under("taken")));
    ASSERT_TRUE(MoveDirectory(Under("old"), Under("new/place")));
    EXPECT_EQ(ReadAllText(Under("new/place/inner/f.txt")), "f");
    EXPECT_FALSE(DirectoryExists(Under("old")));
}

// Each delete refuses the other kind of entry, but succeeds when nothing is there, so callers may
// repeat it.
TEST_F(FilesTest, DeletionChecksTheKindOfEntry) {
    ASSERT_TRUE(WriteAllText(Under("dir/f.txt"), "f"));
    EXPECT_FALSE(DeleteFile(Under("dir")));
    EXPECT_FALSE(DeleteDirectoryRecursive(Under("dir/f.txt")));
    EXPECT_TRUE(DeleteFile(Under("dir/f.txt")));
    EXPECT_TRUE(DeleteFile(Under("dir/f.txt")));  // already gone
    ASSERT_TRUE(WriteAllText(Under("dir/sub/g.txt"), "g"));
    EXPECT_TRUE(DeleteDirectoryRecursive(Under("dir")));
    EXPECT_FALSE(Exists(Under("dir")));
    EXPECT_TRUE(DeleteDirectoryRecursive(Under("dir")));
}

// One call of List and the names it must give, relative to the root and in this order.
struct ListCase {
    const char* pattern;
    bool recursive;
    ListKind kind;
    std::vector<std::string> expected;
};

TEST_F(FilesTest, ListFiltersAndSortsByName) {
    for (const char* file :
         {"b.json", "a.json", "save1.dat", "save10.dat", "notes.txt", "sub/c.json", "sub/save2.dat"}) {
        ASSERT_TRUE(WriteAllText(Under(file), "x"));
    }
    // "save?.dat" finds sub/save2.dat, so the pattern is held against the entry's own name and not
    // its relative path. It skips save10.dat because "?" takes exactly one character. An empty
    // pattern lists everything, and save1.dat sorts before save10.dat because "." comes before
    // "0".
    const ListCase cases[] = {
        {"*.json", false, ListKind::Files, {"a.json", "b.json"}},
        {"*.json", true, ListKind::Files, {"a.json", "b.json", "sub/c.json"}},
        {"save?.dat", true, ListKind::Files, {"save1.dat", "sub/save2.dat"}},
        {"*", false, ListKind::Directories, {"sub"}},
        {"", false, ListKind::All, {"a.json", "b.json", "notes.txt", "save1.dat", "save10.dat", "sub"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RelativeNames(List(root(), c.pattern, c.recursive, c.kind), root()), c.expected)
            << c.pattern;
    }
    std::string error;
    // An empty list alone could also mean that nothing matched; the error text tells the two
    // apart.
    EXPECT_TRUE(List(Under("missing"), "*", false, ListKind::Files, &error).empty());
    EXPECT_NE(error.find("missing"), std::string::npos);
}

// The whole name must match, except that an empty pattern accepts any name. "abcabd" against
// "*ab?" needs a retry: with "ab" taken at the start, "?" takes "c" and "abd" is left over, so the
// star has to grow to "abc".
TEST(Wildcard, MatchesStarsAndQuestionMarks) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"save1.dat", "save?.dat", true},
        {"save10.dat", "save?.dat", false},
        {"a.json", "*.json", true},
        {"a.json.bak", "*.json", false},
        {"abcabd", "*ab?", true},
        {"", "*", true},
        {"", "?", false},
        {"x", "", true},
        {"aXbXc", "a*b*c", true},
        {"aXbX", "a*b*c", false},
    };
    for (const auto& [name, pattern, expected] : cases) {
        EXPECT_EQ(MatchesWildcard(name, pattern), expected) << name << " ~ " << pattern;
    }
}

TEST_F(FilesTest, FreeSpaceOfTheVolume) {
    const auto space = FreeSpace(root());
    ASSERT_TRUE(space);
    EXPECT_GT(*space, 0u);
    // No answer is given for a path that does not exist, even though its parent lies on a known
    // volume.
    EXPECT_EQ(FreeSpace(Under("missing/deeper")), std::nullopt);
}

}  // namespace
}  // namespace engine::storage_test
