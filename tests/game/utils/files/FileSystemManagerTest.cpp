#include <gtest/gtest.h>

#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/support/TestApp.hpp"

namespace files_test {
namespace {

class FileSystemManagerTest : public testing_support::AppTest {
protected:
    z_FileSystemManager& manager() { return *z_FileSystemManager::Instance(); }
    std::string P() const { return data_.path().string(); }
};

TEST_F(FileSystemManagerTest, LaysOutTheFoldersUnderTheRoot) {
    EXPECT_EQ(manager().gameObject().name(), "z_FileSystemManager");
    EXPECT_EQ(manager().GetGameFileSystem().workingDirectory(), P() + "/Game/");
    EXPECT_EQ(manager().GetFileSystem(z_FileSystemType::PlayerSynced).workingDirectory(),
              P() + "/Game//Synced");
    EXPECT_EQ(manager().GetFileSystem(z_FileSystemType::PlayerNotSynced).workingDirectory(),
              P() + "/Game//NotSynced");
    manager().SetPlayerFolder("Xxdafw6840");
    EXPECT_TRUE(log().Contains("SetPlayerFolder: Xxdafw6840"));
    EXPECT_EQ(manager().GetSyncedPlayerFileSystem().workingDirectory(), P() + "/Game/Xxdafw6840/Synced");
    EXPECT_EQ(manager().GetSyncedPlayerFileSystem("photos").workingDirectory(),
              P() + "/Game/Xxdafw6840/Synced/photos");
    EXPECT_EQ(manager().GetNotSyncedPlayerFileSystem().workingDirectory(),
              P() + "/Game/Xxdafw6840/NotSynced");
    EXPECT_THROW(manager().GetSyncedPlayerFileSystem("../../elsewhere"), std::invalid_argument);
}

TEST_F(FileSystemManagerTest, TemporaryFoldersAreNumberedPerRunAcrossClearings) {
    EXPECT_EQ(manager().GetTempFileSystem().workingDirectory(), P() + "/Game/Temp/0");
    EXPECT_EQ(manager().GetFileSystem(z_FileSystemType::Temp).workingDirectory(), P() + "/Game/Temp/1");
    manager().ClearTemp();
    EXPECT_EQ(manager().GetTempFileSystem().workingDirectory(), P() + "/Game/Temp/2");
    for (int i = 0; i < 2000; ++i) {
        const std::string name = manager().GetTempFilename();
        ASSERT_TRUE(name.starts_with("_temp_.") && name.ends_with(".tmp")) << name;
        const std::string digits = name.substr(7, name.size() - 11);
        ASSERT_EQ(digits.size(), 7u) << name;
        ASSERT_LT(std::stoi(digits), 9999990) << name;
    }
}

TEST_F(FileSystemManagerTest, TheTemporaryFolderIsEmptiedAtStartAndEnd) {
    ASSERT_TRUE(engine::files::WriteAllText(data_.path() / "Game/Temp/7/_temp_.1234567.tmp", "left over"));
    manager();
    EXPECT_FALSE(engine::files::Exists(data_.path() / "Game/Temp"));
    manager().GetTempFileSystem().WritesBytesSyncUnsafe("x", std::vector<uint8_t>{1});
    engine::DestroyImmediate(manager().gameObject());
    EXPECT_FALSE(engine::files::Exists(data_.path() / "Game/Temp"));
}

TEST_F(FileSystemManagerTest, AnUnknownTypeIsOutOfRange) {
    try {
        manager().GetFileSystem(static_cast<z_FileSystemType>(4));
        ADD_FAILURE() << "4 is no file-system type";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("type"), std::string::npos);
    }
}

struct FolderNameCase {
    std::string name;
    bool valid;
};
void PrintTo(const FolderNameCase& c, std::ostream* out) {
    *out << "'" << c.name << "'";
}

class FolderNameTest : public FileSystemManagerTest, public testing::WithParamInterface<FolderNameCase> {};

TEST_P(FolderNameTest, IsOneSafeSegmentOrEmpty) {
    manager().SetPlayerFolder("before");
    manager().SetPlayerFolder(GetParam().name);
    manager().SetRootFolder(GetParam().name);
    EXPECT_EQ(manager().playerFolderName, GetParam().valid ? GetParam().name : "before");
    EXPECT_EQ(manager().rootFolder, GetParam().valid ? GetParam().name : "Game");
    EXPECT_EQ(log().Contains("refused the folder name", engine::LogLevel::Error), !GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FolderNameTest,
    testing::Values(FolderNameCase{"", true}, FolderNameCase{"Xxdafw6840", true},
                    FolderNameCase{"a_B-9", true}, FolderNameCase{std::string(128, 'a'), true},
                    FolderNameCase{std::string(129, 'a'), false}, FolderNameCase{"..", false},
                    FolderNameCase{"a/b", false}, FolderNameCase{"a\\b", false}, FolderNameCase{"a b", false},
                    FolderNameCase{"/root", false}, FolderNameCase{"caf\xC3\xA9", false}));

class RenamePlayerFolderTest : public FileSystemManagerTest {
protected:
    void Write(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(engine::files::WriteAllText(data_.path() / "Game" / relative, text));
    }
    bool Has(const std::string& relative) const {
        return engine::files::Exists(data_.path() / "Game" / relative);
    }
};

TEST_F(RenamePlayerFolderTest, ReplacesTheTargetWithTheMovedFolder) {
    Write("offline/Synced/a.json", "a");
    Write("account/Synced/old.json", "old");
    manager().RenamePlayerFolder("offline", "account");
    EXPECT_TRUE(Has("account/Synced/a.json"));
    EXPECT_FALSE(Has("account/Synced/old.json"));
    EXPECT_FALSE(Has("offline"));
    EXPECT_FALSE(Has("account.replaced"));
}

TEST_F(RenamePlayerFolderTest, AMissingSourceOrTheSameFolderChangesNothing) {
    Write("account/Synced/keep.json", "k");
    manager().RenamePlayerFolder("nobody", "account");
    manager().RenamePlayerFolder("account", "account");
    EXPECT_TRUE(Has("account/Synced/keep.json"));
    manager().RenamePlayerFolder("", "account");
    manager().RenamePlayerFolder("account", "../escape");
    EXPECT_TRUE(Has("account/Synced/keep.json"));
    EXPECT_TRUE(log().Contains("RenamePlayerFolder: refused", engine::LogLevel::Error));
}

}  // namespace
}  // namespace files_test
