#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/utils/extensions/z_RectTransformExtension.hpp"
#include "game/utils/extensions/z_UiExtension.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::ui::CreateUiObject;
using engine::ui::RectOf;

class UiExtensionTest : public testing_support::AppTest {};

TEST_F(UiExtensionTest, SizeOnScreenRoundsHalvesToEven) {
    auto& rect = RectOf(CreateUiObject("panel"));
    rect.SetSizeDelta({100.5f, 50.0f});
    EXPECT_EQ(z_RectTransformExtension::GetSizeOnScreenInPixels(rect), engine::Vector2Int(100, 50));
    rect.transform().SetLocalScale({2.0f, 0.5f, 1.0f});
    EXPECT_EQ(z_RectTransformExtension::GetSizeOnScreenInPixels(rect), engine::Vector2Int(201, 25));
}

TEST_F(UiExtensionTest, FocusGoesToTheFirstActiveSelectableBelowTheObject) {
    auto& events = engine::SceneObject::Create("events").AddComponent<engine::ui::EventSystem>();
    engine::SceneObject& window = CreateUiObject("window");
    engine::SceneObject& hidden = CreateUiObject("hidden", &RectOf(window));
    hidden.AddComponent<engine::ui::Button>();
    hidden.SetActive(false);
    engine::SceneObject& ok = CreateUiObject("ok", &RectOf(window));
    ok.AddComponent<engine::ui::Button>();

    z_UiExtension::SetUiFocus(window);
    EXPECT_EQ(events.currentSelectedGameObject(), &ok);

    engine::SceneObject& empty = CreateUiObject("empty");
    z_UiExtension::SetUiFocus(empty);
    EXPECT_EQ(events.currentSelectedGameObject(), &ok) << "nothing to focus: the selection stays";
}

}  // namespace
