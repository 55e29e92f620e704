#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/serial/Sha256.hpp"
#include "game/utils/files/d_GameSettings.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/game/utils/files/FileTestRecords.hpp"
#include "tests/support/StepUntil.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestApp.hpp"

namespace files_test {
namespace {

namespace files = engine::files;
using TempFolderOutside = testing_support::TempFolder;

// The platform's move fails, as an interrupted write would.
class FailingMoves : public z_PcNativeFileSystem {
public:
    void MoveFile(const std::string&, const std::string& destinationPath, bool) override {
        throw std::runtime_error("cannot move onto '" + destinationPath + "': interrupted");
    }
};

class FileSystemTest : public testing_support::AppTest {
protected:
    z_FileSystemManager& manager() { return *z_FileSystemManager::Instance(); }
    z_FileSystem device() { return manager().GetGameFileSystem(); }
    files::Path Game(const std::string& relative) const { return data_.path() / "Game" / relative; }
    std::string Text(const std::string& relative) const {
        return files::ReadAllText(Game(relative)).value_or("<none>");
    }
    std::vector<std::string> Listed(const files::Path& folder) const {
        std::vector<std::string> names;
        for (const auto& path : files::List(folder, "*", true, files::ListKind::All))
            names.push_back(path.lexically_relative(folder).generic_string());
        return names;
    }
    template <class T>
    T Await(engine::Task<T>& task) {
        return testing_support::AwaitResult(app(), task);
    }
};

TEST_F(FileSystemTest, SafeWritesCreateFoldersReplaceWholeAndLeaveEmptyStagingFolders) {
    device().WritesBytesSync("a/b/c.json", TextBytes("a much longer old text"));
    device().WritesBytesSync("a/b/c.json", TextBytes("new"));
    device().WritesBytesSync("other.json", TextBytes("x"));
    EXPECT_EQ(Text("a/b/c.json"), "new");
    EXPECT_EQ(Listed(Game("Temp")), (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(FileSystemTest, AnInterruptedWriteLeavesTheOldFileIntact) {
    device().WritesBytesSync("save.json", TextBytes("old"));
    manager().nativeFileSystem = std::make_shared<FailingMoves>();
    EXPECT_THROW(device().WritesBytesSync("save.json", TextBytes("new")), std::runtime_error);
    EXPECT_EQ(Text("save.json"), "old");
    EXPECT_FALSE(device().SaveSync("save.json", Plain{.count = 1, .tags = {}}));
    EXPECT_EQ(Text("save.json"), "old");
    EXPECT_TRUE(log().Contains("interrupted", engine::LogLevel::Error));
}

TEST_F(FileSystemTest, ANewManagerKeepsTheStagingFolderOfAWriteInFlight) {
    const z_FileSystem target = device();
    ASSERT_TRUE(files::WriteAllText(Game("Temp/stale/_temp_.1234567.tmp"), "left over"));
    auto write = target.WritesBytesAsync("async/save.json", TextBytes("in flight"));
    // Wait until the worker has staged the bytes, then let a new manager clear the temporary folder.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Listed(Game("Temp")).size() < 4 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(Listed(Game("Temp")).size(), 4u) << "the staged file did not appear";
    engine::DestroyImmediate(manager().gameObject());
    manager();
    EXPECT_FALSE(files::Exists(Game("Temp/stale"))) << "everything else is cleared";

    testing_support::StepUntilDone(app(), write);
    EXPECT_TRUE(write.IsCompletedSuccessfully());
    EXPECT_EQ(Text("async/save.json"), "in flight");
    manager().ClearTemp();
    EXPECT_FALSE(files::Exists(Game("Temp/0"))) << "a finished write's folder goes with the next clearing";
}

TEST_F(FileSystemTest, LinksInsideTheFolderCannotLeadOutOfIt) {
    const TempFolderOutside outside;
    ASSERT_TRUE(files::CreateDirectories(Game("inside")));
    std::filesystem::create_directory_symlink(outside.path(), Game("out"));
    std::filesystem::create_symlink(outside.path() / "target.json", Game("file.json"));
    std::filesystem::create_symlink(data_.path() / "nowhere", Game("broken.json"));
    std::filesystem::create_directory_symlink(Game("inside"), Game("alias"));

    for (const char* name : {"out/x.json", "file.json", "broken.json"}) {
        EXPECT_THROW(device().WritesBytesSync(name, TextBytes("escaped")), std::invalid_argument) << name;
        EXPECT_FALSE(device().SaveSync(name, Plain{.count = 1, .tags = {}})) << name;
    }
    EXPECT_TRUE(files::List(outside.path(), "*", true, files::ListKind::All).empty());
    EXPECT_FALSE(files::Exists(data_.path() / "nowhere"));
    device().WritesBytesSync("alias/y.json", TextBytes("inside"));
    EXPECT_EQ(Text("inside/y.json"), "inside") << "a link that stays inside is followed";
}

TEST_F(FileSystemTest, MissingFilesAndFoldersAreNoError) {
    EXPECT_EQ(device().ReadBytesSync("none.json"), std::nullopt);
    EXPECT_NO_THROW(device().DeleteFile("none.json"));
    EXPECT_NO_THROW(manager().GetSyncedPlayerFileSystem("never").DeleteAll());
    auto read = device().ReadBytesAsync("none.json");
    EXPECT_EQ(Await(read), std::nullopt);
    EXPECT_EQ(device().GetFullPath(""), device().workingDirectory());
}

TEST_F(FileSystemTest, NamesStayInsideTheFolder) {
    for (const char* name : {"../escape.json", "a/../../escape.json", "/etc/passwd"}) {
        EXPECT_THROW(device().GetFullPath(name), std::invalid_argument) << name;
        EXPECT_THROW(device().WritesBytesSync(name, TextBytes("x")), std::invalid_argument) << name;
        EXPECT_FALSE(device().SaveSync(name, Plain{})) << name;
    }
    EXPECT_FALSE(files::Exists(data_.path() / "escape.json"));
}

TEST_F(FileSystemTest, ListingsGiveRelativePathsSizesAndHashes) {
    manager().SetPlayerFolder("p1");
    const z_FileSystem synced = manager().GetSyncedPlayerFileSystem();
    synced.WritesBytesSyncUnsafe("x.json", TextBytes("{}"));
    synced.WritesBytesSyncUnsafe("sub/y.bin", {});
    const std::string emptyHash = "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855";
    EXPECT_EQ(synced.GetFilesInfo("", true, "*"),
              (std::vector<z_FileSystemFileInfo>{{"sub/y.bin", 0, emptyHash},
                                                 {"x.json", 2, engine::Sha256Hex("{}")}}));
    EXPECT_EQ(synced.GetFilesInfo("", false, "*").size(), 1u);
    EXPECT_EQ(synced.GetFilesInfo("", true, "*.json").front().path, "x.json");
    EXPECT_TRUE(synced.GetFilesInfo("missing", true, "*").empty());
    // The device folder ends with "/": its paths still begin with the name's first character.
    EXPECT_EQ(device().GetFilesInfo("p1/Synced", false, "*").front().path, "p1/Synced/x.json");
    EXPECT_GT(device().GetFreeSpace(), 0);
}

TEST_F(FileSystemTest, RecordsLoadAsTheySavedAndMissingFilesQuietlyGiveNone) {
    const Plain saved{.count = 3, .tags = {"a", "b"}};
    ASSERT_TRUE(device().SaveSync("plain.json", saved));
    EXPECT_EQ(Text("plain.json"), R"({"count":3,"tags":["a","b"]})");
    EXPECT_EQ(device().LoadSync<Plain>("plain.json"), saved);
    log().ClearCapture();
    EXPECT_EQ(device().LoadSync<Plain>("none.json"), std::nullopt);
    EXPECT_TRUE(log().captured().empty());
}

TEST_F(FileSystemTest, AnUnreadableRecordLogsTwoErrorsAndStaysUntouched) {
    device().WritesBytesSyncUnsafe("bad.json", TextBytes("not json"));
    log().ClearCapture();
    EXPECT_EQ(device().LoadSync<Plain>("bad.json"), std::nullopt);
    ASSERT_EQ(log().captured().size(), 2u);
    EXPECT_EQ(log().captured()[0].message, "Error while deserializing save, returning default value");
    EXPECT_EQ(Text("bad.json"), "not json");
}

TEST_F(FileSystemTest, AnOlderVersionIsMigratedAndWrittenBackWithItsHeader) {
    d_GameSettings_1 old;
    old.musicVolume = 0.2f;
    ASSERT_TRUE(device().SaveSync("settings.json", old));
    const auto loaded = device().LoadSync<d_GameSettings_2>("settings.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->musicVolume, 0.2f);
    EXPECT_EQ(z_MigratableFileHeader::GetVersion(*device().ReadBytesSync("settings.json")), 2);
}

TEST_F(FileSystemTest, AFileOfANewerVersionIsNeverOverwritten) {
    std::vector<uint8_t> newer;
    z_MigratableFileHeader::WriteHeader(newer, 9);
    newer.push_back('{');
    newer.push_back('}');
    device().WritesBytesSyncUnsafe("settings.json", newer);
    EXPECT_EQ(device().LoadSync<d_GameSettings_2>("settings.json"), std::nullopt);
    EXPECT_FALSE(device().SaveSync("settings.json", d_GameSettings_2{}));
    EXPECT_TRUE(log().Contains("newer than this program knows", engine::LogLevel::Error));
    EXPECT_EQ(*device().ReadBytesSync("settings.json"), newer);
}

TEST_F(FileSystemTest, AsynchronousSavesAndLoadsMatchTheSynchronousOnes) {
    d_GameSettings_1 old;
    old.sfxVolume = 0.9f;
    auto save = device().SaveAsync("async/settings.json", old);
    EXPECT_TRUE(Await(save));
    auto load = device().LoadAsync<d_GameSettings_2>("async/settings.json");
    const auto loaded = Await(load);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->sfxVolume, 0.9f);
    EXPECT_EQ(loaded->masterVolume, 0.9f);
    EXPECT_EQ(z_MigratableFileHeader::GetVersion(*device().ReadBytesSync("async/settings.json")), 2);

    device().WritesBytesSyncUnsafe("async/bad.json", TextBytes("{"));
    auto bad = device().LoadAsync<Plain>("async/bad.json");
    EXPECT_EQ(Await(bad), std::nullopt);
    EXPECT_TRUE(log().Contains("Error while deserializing save async/bad.json, returning default value",
                               engine::LogLevel::Error));
}

}  // namespace
}  // namespace files_test
