/*
 * Drives the migration chain through a component that saves and loads settings at a path, and
 * checks the file on disk as well as the loaded result. Each test saves one version, loads it as
 * the same or another type, then compares the result text, the header version and the file's
 * content. A load can rewrite the file, so the order of saves and loads within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/storage/Files.hpp"
#include "game/utils/files/z_MigratableFileHeader.hpp"
#include "game/utils/files/z_SerializationTest.hpp"
#include "tests/support/TestApp.hpp"

namespace files_test {
namespace {

class MigrationChainTest : public testing_support::AppTest {
protected:
    MigrationChainTest()
        : test_(engine::SceneObject::Create("serialization").AddComponent<z_SerializationTest>()) {
        test_.filepath = (data_.path() / "settings.json").string();
    }
    // Dereferences the read result unchecked, as FileText does, so both may be called only while
    // the file exists.
    int32_t FileVersion() const {
        return z_MigratableFileHeader::GetVersion(*engine::files::ReadAllBytes(test_.filepath));
    }
    std::string FileText() const { return *engine::files::ReadAllText(test_.filepath); }

    z_SerializationTest& test_;
};

TEST_F(MigrationChainTest, VersionOneClimbsOnceAndTheFileIsRewritten) {
    test_.SaveMigratable1();
    EXPECT_EQ(FileVersion(), 1);
    test_.LoadMigratable2();
    EXPECT_EQ(test_.result, R"({"useVibration":false,"musicVolume":0.2,"sfxVolume":0.1,"masterVolume":0.2})");
    EXPECT_EQ(FileVersion(), 2);
    // Only the end is compared, because the eight header bytes stand before the JSON.
    EXPECT_TRUE(FileText().ends_with(test_.result));
}

TEST_F(MigrationChainTest, TheLegacyRecordClimbsTheWholeChain) {
    test_.SaveLegacy();
    EXPECT_TRUE(FileText().starts_with("\xEF\xBB\xBF{\"volume\":0.5"))
        << "plain JSON after a byte-order mark";
    test_.LoadMigratable2();
    EXPECT_EQ(test_.result, R"({"useVibration":false,"musicVolume":0.7,"sfxVolume":0.5,"masterVolume":0.7})");
    EXPECT_EQ(FileVersion(), 2);
    // The load above turned the file into version 2, which the legacy loader cannot read, so the
    // legacy record has to be saved afresh.
    test_.SaveLegacy();
    test_.LoadLegacy();
    EXPECT_EQ(test_.result, R"({"volume":0.5,"isMusicEnabled":true,"useVibration":false})")
        << "the byte-order mark is skipped";
}

TEST_F(MigrationChainTest, TheNewestVersionLoadsUntouched) {
    test_.SaveMigratable2();
    const std::string before = FileText();
    test_.LoadMigratable2();
    EXPECT_EQ(test_.result, R"({"useVibration":false,"musicVolume":0.3,"sfxVolume":0.4,"masterVolume":0.7})");
    EXPECT_EQ(FileText(), before);
}

TEST_F(MigrationChainTest, AskingForAnOlderTypeFailsAfterTheRewrite) {
    test_.SaveMigratable1();
    test_.LoadMigratable1();
    EXPECT_EQ(test_.result, "null");
    EXPECT_EQ(FileVersion(), 2) << "migrated and written before the conversion failed";
    EXPECT_TRUE(log().Contains("Unable to cast", engine::LogLevel::Error));

    // This time the file is already at version 2. The cast still fails, but with nothing to
    // migrate the file is not touched.
    test_.SaveMigratable2();
    const std::string before = FileText();
    test_.LoadMigratable1();
    EXPECT_EQ(test_.result, "null");
    EXPECT_EQ(FileText(), before);
}

TEST_F(MigrationChainTest, ALegacyReadOfAHeaderFailsAndDeleteRemovesTheFile) {
    test_.SaveMigratable2();
    test_.LoadLegacy();
    EXPECT_EQ(test_.result, "null");
    test_.Delete();
    EXPECT_FALSE(engine::files::Exists(test_.filepath));
    test_.LoadMigratable2();
    EXPECT_EQ(test_.result, "null") << "a missing file gives no record";
}

}  // namespace
}  // namespace files_test
