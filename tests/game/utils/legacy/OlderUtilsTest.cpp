#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/utils/legacy/MyUtils.hpp"
#include "game/utils/legacy/UIExtensions.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestApp.hpp"

namespace older_test {

struct SignInParameters {
    std::string platform;
    std::string version;
    std::optional<std::string> token;
};
DRIFTWOOD_FIELDS(SignInParameters, platform, version, token)

namespace {

using namespace Kestrix::Utils;

struct TextCase {
    std::string (*format)(float);
    float value;
    std::string expected;
};
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.value << " -> " << c.expected;
}
class TimeTexts : public testing::TestWithParam<TextCase> {};
TEST_P(TimeTexts, FormatsWithTwoDigitsAndTheSign) {
    EXPECT_EQ(GetParam().format(GetParam().value), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Values, TimeTexts,
                         testing::Values(TextCase{MyUtils::ConvertToShortTime, 13.5f, "13:30"},
                                         TextCase{MyUtils::ConvertToShortTime, 7.25f, "07:15"},
                                         TextCase{MyUtils::ConvertToShortTime, -1.5f, "-02:30"},
                                         TextCase{MyUtils::ConvertToShortSaveTime, 3725.0f, "01:02:05"},
                                         TextCase{MyUtils::ConvertToShortSaveTime, 90000.0f, "01:00:00"},
                                         TextCase{MyUtils::ConvertToShortSaveTime, 59.9996f, "00:01:00"},
                                         TextCase{MyUtils::FormatSeconds, 75.0f, "01:15"},
                                         TextCase{MyUtils::FormatSeconds, 3600.0f, "60:00"},
                                         TextCase{MyUtils::FormatSeconds, 59.5f, "00:59"}));

TEST(MyUtilsTest, NamesTheIntervalOfAStage) {
    EXPECT_EQ(MyUtils::GetTimeIntervalString(95.0f, 30.0f), "01:30 - 02:00");
    EXPECT_EQ(MyUtils::GetTimeIntervalString(30.0f, 30.0f), "00:30 - 01:00");
}

TEST(MyUtilsTest, QueryStringsEncodeEveryNameAndValue) {
    EXPECT_EQ(MyUtils::ObjectToUrlQuery(SignInParameters{"Android", "1.2", std::nullopt}),
              "platform=Android&version=1.2&token=&");
    EXPECT_EQ(MyUtils::ObjectToUrlQuery(SignInParameters{"a&b=c", "1 2", "x+y/z~"}),
              "platform=a%26b%3Dc&version=1%202&token=x%2By%2Fz~&");
    EXPECT_EQ(MyUtils::EncodeQueryComponent("\xC3\xA9"), "%C3%A9");
}

class DirectoryCopyTest : public testing_support::TempFolderTest {
protected:
    void Write(const std::string& relative) {
        engine::files::CreateDirectories(Under(relative).parent_path());
        std::ofstream(Under(relative)) << relative;
    }
};

TEST_F(DirectoryCopyTest, CopiesMatchingFilesAndWholeSubfoldersWhenAsked) {
    Write("src/a.json");
    Write("src/b.txt");
    Write("src/sub/c.txt");
    engine::files::CreateDirectories(Under("src/empty"));

    MyUtils::DirectoryCopy(Under("src"), Under("flat"), false, false, "*.json");
    EXPECT_TRUE(engine::files::FileExists(Under("flat/a.json")));
    EXPECT_FALSE(engine::files::Exists(Under("flat/b.txt")));
    EXPECT_FALSE(engine::files::Exists(Under("flat/empty")));

    MyUtils::DirectoryCopy(Under("src"), Under("deep"), true, false, "*.json");
    EXPECT_TRUE(engine::files::FileExists(Under("deep/sub/c.txt")));
    EXPECT_TRUE(engine::files::DirectoryExists(Under("deep/empty")));

    EXPECT_THROW(MyUtils::DirectoryCopy(Under("src"), Under("flat"), false, false, "*.json"),
                 std::runtime_error);
    MyUtils::DirectoryCopy(Under("src"), Under("flat"), false, true, "*.json");
    EXPECT_THROW(MyUtils::DirectoryCopy(Under("nowhere"), Under("x"), false, false), DirectoryNotFoundError);
}

class UIExtensionsTest : public testing_support::AppTest {};

TEST_F(UIExtensionsTest, SwitchesTheControlsOfActiveObjectsAndFindsTheLastToggleOn) {
    engine::SceneObject& panel = engine::SceneObject::Create("Panel");
    auto& shown = engine::SceneObject::Create("Shown", &panel.transform()).AddComponent<engine::ui::Toggle>();
    engine::SceneObject& hidden = engine::SceneObject::Create("Hidden", &panel.transform());
    auto& hiddenToggle = hidden.AddComponent<engine::ui::Toggle>();
    hidden.SetActive(false);
    Torvane::Utils::Extension::UIExtensions::ToggleInnerSelectable(panel, false);
    EXPECT_FALSE(shown.enabled());
    EXPECT_TRUE(hiddenToggle.enabled());

    auto& group = panel.AddComponent<engine::ui::ToggleGroup>();
    EXPECT_EQ(Torvane::Utils::Extension::UIExtensions::LastToggleInGroup(group), nullptr);
}

TEST_F(UIExtensionsTest, NormalisingRejectsAnUnknownAxisAndNeverDividesByZero) {
    engine::SceneObject& view = engine::SceneObject::Create("View");
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    EXPECT_THROW(Torvane::Utils::Extension::UIExtensions::NormalizeScrollDistance(scroll, 3, 1.0f),
                 std::out_of_range);
    EXPECT_FLOAT_EQ(Torvane::Utils::Extension::UIExtensions::NormalizeScrollDistance(scroll, 2, 1.0f), 0.0f);
    auto& target = engine::ui::RectOf(engine::SceneObject::Create("Row", &view.transform()));
    Torvane::Utils::Extension::UIExtensions::ScrollToCeneter(scroll, target);
    EXPECT_GE(scroll.verticalNormalizedPosition(), 0.0f);
    EXPECT_LE(scroll.verticalNormalizedPosition(), 1.0f);
}

TEST_F(UIExtensionsTest, ClearsEveryChildIncludingInactiveOnes) {
    engine::SceneObject& list = engine::SceneObject::Create("List");
    engine::SceneObject::Create("Row", &list.transform()).SetActive(false);
    engine::SceneObject::Create("Row", &list.transform());
    MyUtils::ClearChildTransforms(list.transform(), true);
    EXPECT_EQ(list.transform().childCount(), 0u);
}

}  // namespace
}  // namespace older_test
