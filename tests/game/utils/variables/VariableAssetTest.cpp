/*
 * Checks the variable assets: when a write notifies and in what order, how play mode selects
 * between the start value and the current one, and how savable variables meet the device file. It
 * also covers what is built on them, namely references, the changed event and the example
 * component. The fixture journals changes as pairs of previous and next value, and file writes
 * appear only after the app has stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/storage/Files.hpp"
#include "game/utils/editor/z_PlayModeStateChangeNotifier.hpp"
#include "game/utils/variables/z_VarChangedEvent.hpp"
#include "game/utils/variables/z_VarExample1.hpp"
#include "game/utils/variables/z_VarReference.hpp"
#include "game/utils/variables/z_Vars.hpp"
#include "tests/support/TestApp.hpp"

using testing::ElementsAre;

namespace {

namespace files = engine::files;

class VariableAssetTest : public testing_support::AppTest {
protected:
    files::Path DeviceFile() const { return data_.path() / "Game/savable_vars.json"; }
    std::string DeviceText() const { return files::ReadAllText(DeviceFile()).value_or("<none>"); }

    template <class T>
    void Record(z_BaseVar<T>& variable) {
        // The callback holds this, so the variable must not notify once the fixture is gone. The
        // tests pass local variables, which end first.
        variable.onChanged2.Subscribe(
            [this](const T& prev, const T& next) { changes.emplace_back(prev, next); });
    }
    std::vector<std::pair<float, float>> changes;
};

TEST_F(VariableAssetTest, TheFirstWriteAlwaysNotifiesAndLaterOnesOnlyOnChange) {
    z_FloatVar speed("Speed", 5.0f);
    Record(speed);
    speed.SetValue(5.0f);
    EXPECT_FALSE(speed.valueWasChanged) << "an equal first write changes nothing";
    speed.SetValue(5.0f);
    speed.SetValue(6.0f);
    // The first write is reported as 5 to 5, the repeat is dropped, and only the write of 6 marks
    // the variable as changed.
    EXPECT_THAT(changes, ElementsAre(std::pair(5.0f, 5.0f), std::pair(5.0f, 6.0f)));
    EXPECT_TRUE(speed.valueWasChanged);
    EXPECT_FALSE(speed.IsDefaultValue());
}

TEST_F(VariableAssetTest, NotANumberWrittenTwiceNotifiesOnce) {
    z_FloatVar speed("Speed", 1.0f);
    // Uses up the first write, which would notify in any case, before recording starts.
    speed.SetValue(0.0f);
    Record(speed);
    speed.SetValue(NAN);
    // NaN is unequal to itself, so a plain == would see a change here and notify a second time.
    speed.SetValue(NAN);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(std::isnan(changes[0].second));
}

TEST_F(VariableAssetTest, NotificationRunsInOrderAndAFailingSubscriberStopsTheRestButKeepsTheValue) {
    z_IntVar count("Count", 0);
    std::vector<std::string> journal;
    count.onChanged.Subscribe([&] { journal.push_back("changed"); });
    count.onChanged1.Subscribe([&](const int32_t& v) { journal.push_back("1:" + std::to_string(v)); });
    count.onChanged2.Subscribe([&](const int32_t& p, const int32_t& v) {
        journal.push_back("2:" + std::to_string(p) + ">" + std::to_string(v));
    });
    count.SetValue(3);
    // Notify() runs the same three events without a write, so previous and current are both 3.
    count.Notify();
    EXPECT_THAT(journal, ElementsAre("changed", "1:3", "2:0>3", "changed", "1:3", "2:3>3"));

    // Joins the same event behind the "changed" callback. That one still runs, then the exception
    // stops onChanged1 and onChanged2, while the 4 is already stored.
    count.onChanged.Subscribe([] { throw std::runtime_error("broken"); });
    journal.clear();
    EXPECT_THROW(count.SetValue(4), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("changed"));
    EXPECT_EQ(count.Value(), 4);
}

TEST_F(VariableAssetTest, OutsidePlayReadsGiveTheStartValueAndEachRunStartsFromIt) {
    z_StringVar title("Title", "raft");
    title.SetValue("boat");
    EXPECT_EQ(title.Value(), "boat");

    // Outside play the written "boat" is hidden and reads give the start value.
    app().application().isPlaying = false;
    EXPECT_EQ(title.Value(), "raft");
    // Raised by hand to stand for the editor leaving edit mode, so the next run must not see the
    // value written in the last one.
    z_PlayModeStateChangeNotifier::onExitingEditMode().Raise();
    app().application().isPlaying = true;
    EXPECT_EQ(title.Value(), "raft") << "entering play starts from the start value";
    // Writing during play leaves the start value itself untouched.
    EXPECT_EQ(title.startValue, "raft");
}

TEST_F(VariableAssetTest, ASavableVariableTakesItsStoredValueWithoutNotifying) {
    ASSERT_TRUE(files::WriteAllText(DeviceFile(), R"({"Depth":12})"));
    z_IntVar depth("Depth", 1);
    // Set before the first read, which is what brings in the stored 12 in place of the start value
    // 1. Loading is not a change, so the subscriber hears nothing.
    depth.savable = true;
    int notified = 0;
    depth.onChanged.Subscribe([&] { ++notified; });
    EXPECT_EQ(depth.Value(), 12);
    EXPECT_EQ(notified, 0);
    EXPECT_FALSE(depth.IsDefaultValue());
}

TEST_F(VariableAssetTest, ChangesInOneFrameGiveOneWriteInTheNext) {
    z_IntVar depth("Depth", 1);
    depth.savable = true;
    depth.saveToDiskAfterEveryChange = true;
    depth.SetValue(2);
    depth.SetValue(3);
    depth.SetValue(4);
    // The three writes only leave a request; the next frame meets it once with the latest value,
    // 4.
    EXPECT_FALSE(files::Exists(DeviceFile()));
    app().Step();
    EXPECT_EQ(DeviceText(), R"({"Depth":4})");
    // With the file gone, a request left over from the first frame would create it again.
    ASSERT_TRUE(files::DeleteFile(DeviceFile()));
    app().Step();
    EXPECT_FALSE(files::Exists(DeviceFile())) << "the request was used up";
}

TEST_F(VariableAssetTest, ReferencesReadTheConstantOrTheVariable) {
    z_VarReference<int32_t> reference;
    reference.constantValue = 7;
    EXPECT_EQ(reference.Value(), 7) << "no variable needed";

    reference.useConstant = false;
    // Without a variable the read falls back to 0 and logs an error instead of failing.
    EXPECT_EQ(reference.Value(), 0);
    EXPECT_TRUE(log().Contains("none is assigned", engine::LogLevel::Error));

    z_IntVar count("Count", 9);
    reference.variable = &count;
    // Nothing was written to the variable, so the 9 is its start value.
    EXPECT_EQ(reference.Value(), 9);
}

TEST_F(VariableAssetTest, TheChangedEventFiresItsResponseFromStartUntilDestroyed) {
    z_FloatVar speed("Speed");
    engine::SceneObject& object = engine::SceneObject::Create("Gauge");
    // Inactive until the variable and the response are set, so the component does not start
    // without them.
    object.SetActive(false);
    auto& changed = object.AddComponent<z_VarChangedEvent>();
    changed.floatVar = &speed;
    int responses = 0;
    changed.response.AddCall([&] { ++responses; });
    object.SetActive(true);
    // Lets the component start before the first write, since it listens from its start on.
    app().Step();
    speed.SetValue(1.0f);
    engine::DestroyImmediate(object);
    // The component is gone, so this write must not reach the response; the count stays at 1.
    speed.SetValue(2.0f);
    EXPECT_EQ(responses, 1);
}

TEST_F(VariableAssetTest, TheExampleWritesItsFiveValuesOnePerLine) {
    z_FloatVar speed("Speed", 1.5f);
    auto& example = engine::SceneObject::Create("Example").AddComponent<z_VarExample1>();
    example.floatVar = &speed;
    // The four references keep their default of using the constant, so only floatVar needs an
    // asset.
    example.floatVarReference.constantValue = 2.5f;
    example.intVarReference.constantValue = 3;
    example.boolVarReference.constantValue = true;
    example.stringVarReference.constantValue = "raft";
    example.Test();
    // The bool is written as "True" with a capital, the whole number has no decimals, and no line
    // break follows the last value.
    EXPECT_EQ(example.test, "1.5\n2.5\n3\nTrue\nraft");
}

}  // namespace
