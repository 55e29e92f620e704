/*
 * Pins down how savable variables form their JSON keys, when they read their file and what makes
 * them write it back. A variable registers with the manager and takes its stored value at its
 * first use, not when it is constructed, so the tests put the file in place before they touch a
 * value. They then change values, cause a save and compare the whole text of the file, which makes
 * the order of entries matter as much as their content. The tests on damaged files add a second
 * file, the copy kept aside, whose existence decides whether a later save may overwrite the
 * original.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "game/utils/savable/ui_SaveSavableVarWhen.hpp"
#include "game/utils/savable/z_SavableVar.hpp"
#include "tests/support/TestApp.hpp"

namespace savable_test {
namespace {

namespace files = engine::files;

class SavableVarTest : public testing_support::AppTest {
protected:
    files::Path DeviceFile() const { return data_.path() / "Game/savable_vars.json"; }
    // A file that cannot be read becomes a placeholder text, so a failed comparison shows that the
    // file is absent instead of the test dereferencing an empty optional.
    std::string DeviceText() const { return files::ReadAllText(DeviceFile()).value_or("<none>"); }
    // ASSERT_TRUE needs a function returning void and leaves only this helper; after a failed
    // write the calling test is marked as failed but runs on.
    void WriteDevice(const std::string& text) { ASSERT_TRUE(files::WriteAllText(DeviceFile(), text)); }
    z_SavableVarManager& manager() { return *z_SavableVarManager::Instance(); }
};

// A plain TEST without the app fixture, because a key is formed without reading a value.
TEST(SavableVarKeyTest, IsTheSourceFileNameAndTheKey) {
    // Everything up to the last slash goes, and so does the extension; a name that has neither
    // comes through whole.
    EXPECT_EQ(z_SavableVar<bool>::SerializeKeyFor("/src/game/guided/z_CheatMode.cpp", "active"),
              "z_CheatMode.active");
    EXPECT_EQ(z_SavableVar<bool>::SerializeKeyFor("z_CheatMode", "active"), "z_CheatMode.active");
    EXPECT_EQ(z_SavableVar<bool>::SerializeKeyFor("C:\\src\\z_CheatMode.cs", "active"),
              "C:\\src\\z_CheatMode.active")
        << "backslashes are no separators";
    // No source is passed, so the file that constructs the variable supplies the prefix.
    const z_SavableVar<int32_t> declaredHere(z_FileSystemType::Device, 0, "count");
    EXPECT_EQ(declaredHere.GetSerializeKey(), "SavableVarTest.count");
}

// Declaring classes of variables made away from their declaration.
class z_CheatMode {};
class z_AdUnlockManager {};

// make_unique and emplace call the constructor from inside library headers, so a source file
// picked up there would not be this one. The declaredBy tag carries the class name along instead
// and gives the prefix.
TEST_F(SavableVarTest, TheKeyComesFromTheDeclaringClassHoweverTheVariableIsMade) {
    WriteDevice(R"({"z_CheatMode.active":true,"z_AdUnlockManager.active":false})");
    using Flag = z_SavableVar<bool>;
    const auto made =
        std::make_unique<Flag>(z_FileSystemType::Device, false, declaredBy<z_CheatMode>, "active");
    std::optional<Flag> emplaced;
    emplaced.emplace(z_FileSystemType::Device, true, declaredBy<z_AdUnlockManager>, "active");
    std::vector<std::unique_ptr<Flag>> listed;
    listed.push_back(
        std::make_unique<Flag>(z_FileSystemType::Device, false, declaredBy<z_CheatMode>, "listed"));
    // The key object is built here, in the argument list, and so records this file before
    // make_unique forwards it.
    const auto literal =
        std::make_unique<Flag>(z_FileSystemType::Device, false, z_SavableVarSourceKey("direct"));

    EXPECT_EQ(made->GetSerializeKey(), "z_CheatMode.active");
    EXPECT_EQ(emplaced->GetSerializeKey(), "z_AdUnlockManager.active");
    EXPECT_EQ(listed.front()->GetSerializeKey(), "z_CheatMode.listed");
    EXPECT_EQ(literal->GetSerializeKey(), "SavableVarTest.direct") << "a key written here names this file";
    // Each default is the opposite of the stored value, so true here and false below can come only
    // from the file.
    EXPECT_TRUE(made->Value()) << "the stored value is found";
    EXPECT_FALSE(emplaced->Value()) << "managers with the same variable name do not collide";
}

// Nothing in this test asks for a save: quitting alone has to write the 7.
TEST_F(SavableVarTest, QuittingWithoutAFileSystemManagerStillSavesTheVariables) {
    z_SavableVar<int32_t> count(z_FileSystemType::Device, 0, "count");
    count.SetValue(7);
    // The manager went with its scene; no boot scene keeps one.
    engine::DestroyImmediate(z_FileSystemManager::Instance()->gameObject());
    app().Step();
    // Guards the premise: had the step brought the manager back, the quit below would prove
    // nothing.
    ASSERT_FALSE(z_FileSystemManager::HasInstance());
    app().Quit();
    EXPECT_EQ(DeviceText(), R"({"SavableVarTest.count":7})");
}

TEST_F(SavableVarTest, RegistersOnFirstUseAndTakesTheStoredValue) {
    WriteDevice(R"({"SavableVarTest.active":true,"Other.kept":[1,2]})");
    z_SavableVar<bool> active(z_FileSystemType::Device, false, "active");
    z_SavableVar<std::string> name(z_FileSystemType::Device, "", "name");
    EXPECT_FALSE(active.registered());
    // Reading the value is what registers the variable and replaces the default false with the
    // stored true.
    EXPECT_TRUE(active.Value());
    EXPECT_EQ(manager().gameObject().name(), "z_SavableVarManager");
    name.SetValue("Ada");
    manager().Save();
    // Entries of registered variables come first, in the order of their first use, and an entry
    // that no variable claims follows unchanged. Dropping such entries would lose the data of
    // variables not used in this run.
    EXPECT_EQ(DeviceText(),
              R"({"SavableVarTest.active":true,"SavableVarTest.name":"Ada","Other.kept":[1,2]})");
}

TEST_F(SavableVarTest, WritesNotifyOnlyOnChangeInOrder) {
    WriteDevice(R"({"SavableVarTest.level":3})");
    z_SavableVar<int32_t> level(z_FileSystemType::Device, 0, "level");
    std::vector<std::string> calls;
    level.onChanged.Subscribe([&] { calls.push_back("changed"); });
    level.onChanged1.Subscribe([&](const int32_t& value) { calls.push_back("to " + std::to_string(value)); });
    level.onChanged2.Subscribe([&](const int32_t& before, const int32_t& after) {
        calls.push_back(std::to_string(before) + "->" + std::to_string(after));
    });
    // The default is 0 and the file holds 3. The write loads the stored value before it compares,
    // so 3 against 3 is no change; compared with the default it would have notified.
    level.SetValue(3);
    EXPECT_TRUE(calls.empty()) << "the first write compares with the stored value";
    level.SetValue(4);
    // One write calls the plain event, then the one with the new value, then the one with both
    // values.
    EXPECT_EQ(calls, (std::vector<std::string>{"changed", "to 4", "3->4"}));
    EXPECT_EQ(DeviceText(), R"({"SavableVarTest.level":3})") << "a write does not save";
}

TEST_F(SavableVarTest, ASecondVariableOfTheSameKeyTakesTheFirstsValue) {
    z_SavableVar<int32_t> first(z_FileSystemType::Device, 0, "shared");
    first.SetValue(7);
    // The 7 has not been saved yet, so the second variable gets it from the manager's memory and
    // not from the file or its own default of 0.
    z_SavableVar<int32_t> second(z_FileSystemType::Device, 0, "shared");
    EXPECT_EQ(second.Value(), 7);
    second.SetValue(8);
    manager().Save();
    EXPECT_EQ(DeviceText(), R"({"SavableVarTest.shared":8})");
}

// No variable has been used, so both forms of Save leave the file as it is and the refusal is
// logged.
TEST_F(SavableVarTest, SavesWaitForARegisteredVariable) {
    WriteDevice(R"({"x":1})");
    manager().Save();
    manager().Save(z_FileSystemType::Device);
    EXPECT_EQ(DeviceText(), R"({"x":1})");
    EXPECT_TRUE(log().Contains("z_SavableVarManager.Save"));
}

TEST_F(SavableVarTest, PauseRequestsAndTheComponentWriteTheFiles) {
    z_SavableVar<int32_t> counter(z_FileSystemType::Device, 0, "counter");
    counter.SetValue(1);
    app().Step();  // pauses reach started components
    app().SetPaused(false);
    EXPECT_FALSE(files::Exists(DeviceFile())) << "resuming writes nothing";
    app().SetPaused(true);
    EXPECT_EQ(DeviceText(), R"({"SavableVarTest.counter":1})");
    counter.SetValue(2);
    // The request is used up by one step, which writes the file and clears the flag.
    manager().requestSaveInNextUpdate = true;
    app().Step();
    EXPECT_FALSE(manager().requestSaveInNextUpdate);
    EXPECT_EQ(DeviceText(), R"({"SavableVarTest.counter":2})");
    counter.SetValue(3);
    auto& when = engine::SceneObject::Create("when").AddComponent<ui_SaveSavableVarWhen>();
    // The condition has to be set before the component is disabled, since the save happens during
    // that call and no step follows.
    when.whenDisabled = true;
    when.SetEnabled(false);
    EXPECT_EQ(DeviceText(), R"({"SavableVarTest.counter":3})");
}

TEST_F(SavableVarTest, AVariableThatGoesStillHasItsValueWritten) {
    z_SavableVar<int32_t> kept(z_FileSystemType::Device, 0, "kept");
    kept.SetValue(1);
    {
        // This variable is destroyed at the closing brace, before the save. Its 5 still reaches
        // the file, so what gets written cannot depend on the variable being alive.
        z_SavableVar<int32_t> gone(z_FileSystemType::Device, 0, "gone");
        gone.SetValue(5);
    }
    manager().Save();
    EXPECT_EQ(DeviceText(), R"({"SavableVarTest.kept":1,"SavableVarTest.gone":5})");
}

TEST_F(SavableVarTest, PlayerAndTemporaryTypesUseTheirOwnFolders) {
    // The player folder becomes part of the synced path, so it is set before the first value is
    // used.
    z_FileSystemManager::Instance()->SetPlayerFolder("p1");
    z_SavableVar<int32_t> synced(z_FileSystemType::PlayerSynced, 0, "synced");
    z_SavableVar<int32_t> temporary(z_FileSystemType::Temp, 0, "temporary");
    synced.SetValue(2);
    temporary.SetValue(3);
    manager().Save();
    EXPECT_EQ(files::ReadAllText(data_.path() / "Game/p1/Synced/savable_vars.json"),
              R"({"SavableVarTest.synced":2})");
    z_SavableVar<int32_t> again(z_FileSystemType::Temp, 0, "temporary2");
    EXPECT_EQ(again.Value(), 0) << "each access is a fresh temporary folder";
}

class DamagedSavableVarsTest : public SavableVarTest {};

// The default is 9 and not 0, which tells a real fallback from a zeroed value. Once the copy holds
// the broken text, a save may replace the original.
TEST_F(DamagedSavableVarsTest, AnUnreadableFileGivesDefaultsAndIsKeptAside) {
    WriteDevice("{broken");
    z_SavableVar<int32_t> value(z_FileSystemType::Device, 9, "value");
    EXPECT_EQ(value.Value(), 9);
    EXPECT_TRUE(log().Contains("Cannot read", engine::LogLevel::Error));
    EXPECT_EQ(files::ReadAllText(data_.path() / "Game/savable_vars-Device.json.damaged"), "{broken");
    manager().Save();
    EXPECT_EQ(DeviceText(), R"({"SavableVarTest.value":9})");
}

// A string does not fit a bool, so this one entry falls back to false while 4 is still read. The
// whole file is copied aside first, because the save then replaces the text "yes" with false.
TEST_F(DamagedSavableVarsTest, AnEntryOfTheWrongTypeKeepsTheDefaultAndTheOtherEntries) {
    WriteDevice(R"({"SavableVarTest.flag":"yes","SavableVarTest.other":4,"Foreign.x":1})");
    z_SavableVar<bool> flag(z_FileSystemType::Device, false, "flag");
    z_SavableVar<int32_t> other(z_FileSystemType::Device, 0, "other");
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(other.Value(), 4);
    EXPECT_TRUE(log().Contains("does not fit its variable", engine::LogLevel::Error));
    EXPECT_TRUE(files::FileExists(data_.path() / "Game/savable_vars-Device.json.damaged"));
    manager().Save();
    EXPECT_EQ(DeviceText(), R"({"SavableVarTest.flag":false,"SavableVarTest.other":4,"Foreign.x":1})");
}

// Without a copy the damaged file is the last record of the player's data, so the save is refused
// and logged even though the value has changed to 10.
TEST_F(DamagedSavableVarsTest, ADamagedFileThatCannotBeCopiedIsNeverRewritten) {
    WriteDevice("{broken");
    // The copy's name leads into a folder that does not exist, so no copy can be made.
    std::filesystem::create_symlink(data_.path() / "missing/folder/copy",
                                    data_.path() / "Game/savable_vars-Device.json.damaged");
    z_SavableVar<int32_t> value(z_FileSystemType::Device, 9, "value");
    EXPECT_EQ(value.Value(), 9);
    value.SetValue(10);
    manager().Save();
    EXPECT_EQ(DeviceText(), "{broken");
    EXPECT_TRUE(log().Contains("Not saving savable_vars.json of Device", engine::LogLevel::Error));
}

TEST_F(SavableVarTest, CollectionsAreStoredAsJson) {
    // The value type is a map, which is written as a nested JSON object and not as a string.
    z_SavableVar<std::map<std::string, int32_t>> counters(z_FileSystemType::Device, {}, "counters");
    counters.SetValue({{"ads", 2}});
    manager().Save();
    EXPECT_EQ(DeviceText(), R"({"SavableVarTest.counters":{"ads":2}})");
}

}  // namespace
}  // namespace savable_test
