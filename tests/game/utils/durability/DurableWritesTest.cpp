/*
 * Runs six ways of saving a file and checks which flushes each one makes, and in what order. Every
 * case writes its target under the test's data folder while a SyncRecorder is alive. The recorded
 * paths are then searched for the target's folder, and a flush of the file has to come before it.
 * The cases share the fixture's app and folder, so each one has its own target path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/storage/Preferences.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "game/utils/savable/z_SavableVar.hpp"
#include "tests/game/utils/durability/SyncRecorder.hpp"
#include "tests/support/StepUntil.hpp"
#include "tests/support/TestApp.hpp"
#include "tests/support/TextBytes.hpp"

namespace durability_test {
namespace {

namespace files = engine::files;

using testing_support::TextBytes;

z_FileSystem Device() {
    return z_FileSystemManager::Instance()->GetGameFileSystem();
}

// One way the game writes a file safely, and the file it writes (relative to the data folder).
struct SafeWriteCase {
    const char* name;
    const char* target;
    std::function<void(engine::App&)> write;
};

class DurableWritesTest : public testing_support::AppTest {
protected:
    // Recorded paths come from the kernel with symbolic links already resolved. The expected
    // folder has to be resolved the same way, or a data folder reached through a link would never
    // match.
    files::Path Real(const files::Path& path) const { return std::filesystem::weakly_canonical(path); }
};

// Each safe write flushes the new content before it moves it into place, then the target's folder,
// so a crash right after the write keeps either the old file or the whole new one.
TEST_F(DurableWritesTest, EverySafeWriteFlushesItsFileAndThenTheTargetFolder) {
    const SafeWriteCase cases[] = {
        {"file system, synchronous", "Game/a/save.json",
         [](engine::App&) { Device().WritesBytesSync("a/save.json", TextBytes("content")); }},
        {"file system, asynchronous", "Game/b/save.json",
         [](engine::App& app) {
             auto write = Device().WritesBytesAsync("b/save.json", TextBytes("content"));
             // The write has to finish inside this callback, because the recorded list is copied
             // as soon as the callback returns.
             testing_support::StepUntilDone(app, write);
             EXPECT_TRUE(write.IsCompletedSuccessfully());
         }},
        {"record save", "Game/c/record.json",
         [](engine::App&) {
             EXPECT_TRUE(Device().SaveSync("c/record.json", std::map<std::string, int32_t>{}));
         }},
        {"savable variables", "Game/savable_vars.json",
         [](engine::App&) {
             z_SavableVar<int32_t> value(z_FileSystemType::Device, 0, "value");
             value.SetValue(1);
             value.Save();
         }},
        {"save-file store", "Saves/slot.json",
         [](engine::App&) { Torvane::z_SaveStore::Save(std::string_view("content"), "Saves/slot.json"); }},
        {"preferences", "Game/Preferences.json",
         [](engine::App&) {
             engine::CurrentPreferences().SetInt("volume", 3);
             EXPECT_TRUE(engine::CurrentPreferences().Save());
         }},
    };
    for (const SafeWriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const files::Path target = data_.path() / c.target;
        std::vector<files::Path> synced;
        {
            const SyncRecorder recorder;
            c.write(app());
            // Copied while the recorder is alive, so the checks below work on a fixed list that
            // later flushes cannot change.
            synced = recorder.synced();
        }
        ASSERT_TRUE(files::FileExists(target));
        const auto folderSync = std::ranges::find(synced, Real(target.parent_path()));
        // A missing folder flush fails this case but lets the remaining ones run, whereas the
        // assertion above ends the whole test.
        if (folderSync == synced.end()) {
            ADD_FAILURE() << "the target's folder was not flushed";
            continue;
        }
        // Only flushes before the first one of the folder count. Another existing folder in that
        // range does not satisfy the test, since it exists but is not a file.
        const bool fileFlushedFirst = std::any_of(synced.begin(), folderSync, [&](const files::Path& path) {
            return files::FileExists(path) || !files::Exists(path);  // the staged file, moved since
        });
        EXPECT_TRUE(fileFlushedFirst) << "no file was flushed before its folder";
    }
}

}  // namespace
}  // namespace durability_test
