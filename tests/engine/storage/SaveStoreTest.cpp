/*
 * Checks the save store against real files in a temporary folder. Tests write through the store
 * with paths that may end in ?tag= or ?encrypt= options, then compare what the store reads back
 * with what the files helpers find on disk. The fixture's store is given no key, only the place of
 * a key file, so the first encrypted save creates that key and later calls depend on it. Refusals
 * matter as much as successes: a failed save must leave existing bytes alone and name its reason
 * in the error text.
 */
#include "engine/storage/SaveStore.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/storage/EncryptionKeyFile.hpp"
#include "tests/support/TempFolder.hpp"

namespace engine::storage_test {
namespace {

using testing_support::TempFolderTest;

// An absent or unreadable file becomes a marker text, so a failed comparison prints something
// readable instead of dereferencing an empty optional.
std::string FileText(const files::Path& path) {
    return files::ReadAllText(path).value_or("<missing>");
}

class SaveStoreTest : public TempFolderTest {
protected:
    // The key file sits under the same root as the saves, which lets tests inspect it, damage it
    // or hand it to a second store.
    SaveStore store_{
        SaveStoreSettings{.folder = root(), .key = std::nullopt, .keyFile = Under("Game/save.key")}};
};

TEST_F(SaveStoreTest, EachPathWithoutTagsIsExactlyOneFile) {
    ASSERT_TRUE(store_.SaveText("Saves/0/SaveData.json", "{\"a\":1}"));
    EXPECT_EQ(FileText(Under("Saves/0/SaveData.json")), "{\"a\":1}") << "no extension, no wrapping";
    EXPECT_EQ(store_.LoadText("Saves/0/SaveData.json"), "{\"a\":1}");
    EXPECT_TRUE(store_.Exists("Saves/0/SaveData.json"));
    // Options after the question mark take no part in the file name, so an encrypted and a plain
    // path with the same front part address one file.
    EXPECT_EQ(store_.FileOf("Saves/0/SaveData.json?encrypt=true"), Under("Saves/0/SaveData.json"));
    ASSERT_TRUE(store_.Delete("Saves/0/SaveData.json"));
    EXPECT_FALSE(files::Exists(Under("Saves/0/SaveData.json")));
    EXPECT_TRUE(store_.Delete("Saves/0/SaveData.json")) << "deleting what is gone is fine";
}

TEST_F(SaveStoreTest, TaggedEntriesShareOneFileAndKeepEachOther) {
    ASSERT_TRUE(store_.SaveText("Saves/prefs.save?tag=a", "1"));
    ASSERT_TRUE(store_.SaveText("Saves/prefs.save?tag=b", "two"));
    // Saving tag a again replaces only that entry: 1 becomes 3 while b keeps its text. The file is
    // one JSON object whose values are strings, which is why the 3 appears in quotes.
    ASSERT_TRUE(store_.SaveText("Saves/prefs.save?tag=a", "3"));
    EXPECT_EQ(FileText(Under("Saves/prefs.save")), "{\"a\":\"3\",\"b\":\"two\"}");
    EXPECT_TRUE(store_.Exists("Saves/prefs.save?tag=b"));
    // With a tag, Exists asks for the entry inside the file; without one, it asks only for the
    // file.
    EXPECT_FALSE(store_.Exists("Saves/prefs.save?tag=c"));
    EXPECT_TRUE(store_.Exists("Saves/prefs.save")) << "the file itself";
    // Deleting by tag removes one entry and must leave the file and its other entries readable.
    ASSERT_TRUE(store_.Delete("Saves/prefs.save?tag=a"));
    EXPECT_FALSE(store_.Exists("Saves/prefs.save?tag=a"));
    EXPECT_EQ(store_.LoadText("Saves/prefs.save?tag=b"), "two");
    std::string error;
    EXPECT_EQ(store_.LoadText("Saves/prefs.save?tag=a", &error), std::nullopt);
    EXPECT_NE(error.find("no entry 'a'"), std::string::npos) << error;
}

TEST_F(SaveStoreTest, EncryptedFilesNeedTheTagAndReadBackEverywhere) {
    ASSERT_TRUE(store_.SaveText("Saves/friendList?encrypt=true", "secret text"));
    const std::string onDisk = FileText(Under("Saves/friendList"));
    EXPECT_EQ(onDisk.find("secret"), std::string::npos) << "nothing in the clear";
    EXPECT_EQ(store_.LoadText("Saves/friendList?encrypt=true"), "secret text");

    // Encryption is never guessed from the content. Reading encrypted data without the option, or
    // plain data with it, yields no text and an error that tells the two mistakes apart.
    std::string error;
    EXPECT_EQ(store_.LoadText("Saves/friendList", &error), std::nullopt);
    EXPECT_NE(error.find("is encrypted"), std::string::npos) << error;
    ASSERT_TRUE(store_.SaveText("Saves/plain", "x"));
    EXPECT_EQ(store_.LoadText("Saves/plain?encrypt=true", &error), std::nullopt);
    EXPECT_NE(error.find("not encrypted"), std::string::npos) << error;

    // A backup copied to another folder still opens: nothing binds the data to its path.
    ASSERT_TRUE(files::CopyFile(Under("Saves/friendList"), Under("Backups/1/friendList")));
    EXPECT_EQ(store_.LoadText("Backups/1/friendList?encrypt=true"), "secret text");
}

TEST_F(SaveStoreTest, EncryptedTaggedEntriesCombineBothTags) {
    ASSERT_TRUE(store_.SaveText("Saves/statistics?tag=stats&encrypt=true", "{\"kills\":3}"));
    // The options may come in either order: this entry is saved as tag then encrypt, and found
    // again as encrypt then tag.
    EXPECT_TRUE(store_.Exists("Saves/statistics?encrypt=true&tag=stats"));
    EXPECT_EQ(store_.LoadText("Saves/statistics?encrypt=true&tag=stats"), "{\"kills\":3}");
}

TEST_F(SaveStoreTest, AlteredOrForeignCiphertextReadsAsAnError) {
    ASSERT_TRUE(store_.SaveText("Saves/money.save?encrypt=true", "100"));
    std::vector<uint8_t> bytes = *files::ReadAllBytes(Under("Saves/money.save"));
    // Flipping a single bit of the last byte is enough to fail authentication. The altered bytes
    // go to a separate file because the second half of the test needs the original intact.
    bytes.back() ^= 1;
    ASSERT_TRUE(files::WriteAllBytes(Under("Saves/copy"), bytes));
    std::string error;
    EXPECT_EQ(store_.LoadText("Saves/copy?encrypt=true", &error), std::nullopt);
    EXPECT_NE(error.find("authentication"), std::string::npos) << error;

    // This time the file is untouched and only the key differs, so the authentication error must
    // come from the key. The key is passed in directly, hence the empty key file path.
    const auto otherKey = EncryptionKey::Generate();
    SaveStore other(SaveStoreSettings{.folder = root(), .key = otherKey, .keyFile = {}});
    EXPECT_EQ(other.LoadText("Saves/money.save?encrypt=true", &error), std::nullopt);
    EXPECT_NE(error.find("authentication"), std::string::npos) << error;
}

TEST_F(SaveStoreTest, TheKeyIsMadeOnceAndKeptPrivate) {
    // No key file exists before this line; the first encrypted save has to create it.
    ASSERT_TRUE(store_.SaveText("a?encrypt=true", "x"));
    const files::Path keyFile = Under("Game/save.key");
    ASSERT_TRUE(files::FileExists(keyFile));
    // The file holds the bare key bytes with no header or text encoding around them, so its size
    // equals the key size exactly.
    EXPECT_EQ(files::FileSize(keyFile), EncryptionKey::kSize);
    // Masking with perms::all drops the set-uid, set-gid and sticky bits, leaving the ordinary
    // permission bits to compare. Only the owner may read or write the key.
    EXPECT_EQ(std::filesystem::status(keyFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A second store of the same installation reads with the same key.
    SaveStore fresh(SaveStoreSettings{.folder = root(), .key = std::nullopt, .keyFile = keyFile});
    EXPECT_EQ(fresh.LoadText("a?encrypt=true"), "x");
}

TEST_F(SaveStoreTest, ADamagedKeyFileIsNeverReplaced) {
    // Five bytes are no usable key. The store must report that rather than generate a new one,
    // since saves encrypted with the earlier key could not be read with another.
    ASSERT_TRUE(files::WriteAllText(Under("Game/save.key"), "short"));
    std::string error;
    EXPECT_FALSE(store_.SaveText("a?encrypt=true", "x", &error));
    EXPECT_NE(error.find("key"), std::string::npos) << error;
    EXPECT_EQ(FileText(Under("Game/save.key")), "short");
    // The key is needed before anything is written, so the failed save leaves no file behind.
    EXPECT_FALSE(files::Exists(Under("a")));
}

TEST_F(SaveStoreTest, TypedValuesTravelAsJsonText) {
    ASSERT_TRUE(store_.SaveValue("b", true));
    ASSERT_TRUE(store_.SaveValue("i", int32_t{-7}));
    ASSERT_TRUE(store_.SaveValue("f", 0.1f));
    ASSERT_TRUE(store_.SaveValue("m", std::map<std::string, int32_t>{{"x", 1}}));
    ASSERT_TRUE(store_.SaveValue("s", std::string("plain")));
    // The float is written in short form, not as the longer digits of its nearest binary value,
    // and still reads back as exactly 0.1f below.
    EXPECT_EQ(FileText(Under("f")), "0.1");
    // Strings are the exception to JSON text: they are stored as they are, without quotes or
    // escapes, just as SaveText would store them.
    EXPECT_EQ(FileText(Under("s")), "plain");
    EXPECT_EQ(store_.LoadValue<bool>("b"), true);
    EXPECT_EQ(store_.LoadValue<int32_t>("i"), -7);
    EXPECT_EQ(store_.LoadValue<float>("f"), 0.1f);
    EXPECT_EQ((store_.LoadValue<std::map<std::string, int32_t>>("m")),
              (std::map<std::string, int32_t>{{"x", 1}}));
    EXPECT_EQ(store_.LoadValue<std::string>("s"), "plain");
    EXPECT_EQ(store_.LoadValue<bool>("i"), std::nullopt) << "not a boolean";
    // A missing file and a value of the wrong type both give an empty optional.
    EXPECT_EQ(store_.LoadValue<int32_t>("missing"), std::nullopt);
}

TEST_F(SaveStoreTest, RenameMovesTheFileAndIgnoresTags) {
    ASSERT_TRUE(store_.SaveText("Saves/dataTemp?encrypt=true", "new"));
    ASSERT_TRUE(store_.SaveText("Saves/data?encrypt=true", "old"));
    // The target already exists and is replaced. The bytes move as they are, so the data stays
    // encrypted under its new name although the target path has no encrypt option, and reading it
    // still needs that option.
    ASSERT_TRUE(store_.Rename("Saves/dataTemp?encrypt=true", "Saves/data"));
    EXPECT_FALSE(files::Exists(Under("Saves/dataTemp")));
    EXPECT_EQ(store_.LoadText("Saves/data?encrypt=true"), "new");
    std::string error;
    // A rename whose source is missing must fail before it touches the target, which keeps its
    // content.
    EXPECT_FALSE(store_.Rename("Saves/none", "Saves/data", &error));
    EXPECT_EQ(store_.LoadText("Saves/data?encrypt=true"), "new");
}

TEST_F(SaveStoreTest, ADamagedTaggedFileIsRefusedNotOverwritten) {
    // This text cannot be read as a set of tagged entries. Adding an entry would mean dropping
    // what is there, so the save is refused and the file keeps its bytes.
    ASSERT_TRUE(files::WriteAllText(Under("Saves/prefs.save"), "not entries"));
    std::string error;
    EXPECT_FALSE(store_.SaveText("Saves/prefs.save?tag=a", "1", &error));
    EXPECT_NE(error.find("named entries"), std::string::npos) << error;
    EXPECT_EQ(FileText(Under("Saves/prefs.save")), "not entries");
}

// The expected text is a fragment searched for in the error, not the whole message.
struct BadPathCase {
    std::string path;
    std::string expected;
};
// GoogleTest finds this function by argument-dependent lookup and uses it to show a failing case
// by its path instead of as raw bytes.
void PrintTo(const BadPathCase& c, std::ostream* out) {
    *out << c.path;
}

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test, so
// each case also gets the store and folder.
class SaveStoreBadPathTest : public SaveStoreTest, public testing::WithParamInterface<BadPathCase> {};

TEST_P(SaveStoreBadPathTest, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(store_.SaveText(GetParam().path, "x", &error));
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    // The same path has to be refused by reading calls too, which answer false or empty even when
    // no error string is passed.
    EXPECT_FALSE(store_.Exists(GetParam().path));
    EXPECT_EQ(store_.LoadText(GetParam().path), std::nullopt);
}

// The options are split off before the name is checked, so "?tag=a" counts as an empty name. A
// known option with a bad value, such as encrypt=yes or an empty tag, gets the same error as an
// unknown option. Parent steps are refused both at the start of a path and further in.
INSTANTIATE_TEST_SUITE_P(Paths, SaveStoreBadPathTest,
                         testing::Values(BadPathCase{"", "names no file"},
                                         BadPathCase{"?tag=a", "names no file"},
                                         BadPathCase{"a?tag=", "unknown save-store tag"},
                                         BadPathCase{"a?encrypt=yes", "unknown save-store tag"},
                                         BadPathCase{"a?colour=red", "unknown save-store tag"},
                                         BadPathCase{"../outside", "\"..\""},
                                         BadPathCase{"Saves/../../outside", "\"..\""},
                                         BadPathCase{"/etc/passwd", "absolute"}));

}  // namespace
}  // namespace engine::storage_test
