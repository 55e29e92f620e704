/*
 * Tests the confirm window and the dark blocker that a component can put behind any window. A
 * confirm window is filled by SetUi, shown by ShowAndWaitResult, and answers through a task once a
 * button is clicked. The blocker lives between the enabling and the disabling of the component
 * that asked for it. Its settings therefore have to be in place before the window's object is
 * enabled.
 */
#include <gtest/gtest.h>

#include "content/online/AccountWindowsContent.hpp"
#include "engine/core/Transform.hpp"
#include "game/modules/pelorin/windows/ui_ConfirmWindow.hpp"
#include "game/modules/pelorin/windows/ui_ShowBlackScreenWindow.hpp"
#include "game/ui/windowkit/ui_BlackScreenWindow.hpp"
#include "tests/game/modules/pelorin/PelorinFixture.hpp"
#include "tests/support/StepUntil.hpp"

namespace pelorin_test {
namespace {

// The account windows' templates registered with the kit's manager, as the client's object does.
class PopupPiecesTest : public PelorinTest {
protected:
    PopupPiecesTest() { content::AddAccountWindowTemplates(engine::SceneObject::Create("Holder")); }
    static ui_WindowManager& Manager() { return *ui_WindowManager::Instance(); }
    static ui_ConfirmWindow& Confirm() { return *Manager().CreateWindow<ui_ConfirmWindow>(); }
};

TEST_F(PopupPiecesTest, AConfirmWindowTakesClicksOnlyAfterItsDelayAndAnswersByItsButton) {
    ui_ConfirmWindow& window = Confirm();
    window.SetUi(true, "Delete account?", "Saves not synced are lost.", "Keep", "Delete");
    EXPECT_EQ(window.titleText->text(), "Delete account?");
    EXPECT_EQ(window.yesButton.label->text(), "Delete");
    EXPECT_EQ(window.yesButton.image->spriteName(), window.positiveButtonSprite);
    EXPECT_EQ(window.noButton.image->spriteName(), window.negativeButtonSprite);
    // The flag picks which button gets the positive look: true gives it to yes, false to no. The
    // texts keep their places, the no label before the yes label.
    window.SetUi(false, "t", "m", "no", "yes");
    EXPECT_EQ(window.yesButton.image->spriteName(), window.negativeButtonSprite) << "swapped";

    const engine::Task<bool> answer = window.ShowAndWaitResult();
    app().Step();
    EXPECT_FALSE(window.yesButton.button->interactable());
    EXPECT_FALSE(window.noButton.button->interactable());
    app().Step(30);  // past half a second of game time
    ASSERT_TRUE(window.yesButton.button->interactable());
    window.yesButton.button->onClick().Raise();
    EXPECT_TRUE(testing_support::AwaitResult(app(), answer));

    // The no button ends the task as well, with false, so a refusal is a normal answer and leaves
    // no error.
    ui_ConfirmWindow& second = Confirm();
    const engine::Task<bool> refused = second.ShowAndWaitResult();
    app().Step(30);
    second.noButton.button->onClick().Raise();
    EXPECT_FALSE(testing_support::AwaitResult(app(), refused));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupPiecesTest, ABlockerOnAWindowSitsRightBehindItAndGoesWithIt) {
    ui_ConfirmWindow& window = Confirm();
    window.gameObject().SetActive(false);
    auto& blocking = window.gameObject().AddComponent<ui_ShowBlackScreenWindow>();
    window.gameObject().SetActive(true);
    ASSERT_TRUE(blocking.blockerWindow);
    // Siblings next to each other: a blocker at index 2 means the window is at 3, with nothing
    // between them.
    EXPECT_EQ(blocking.blockerWindow->transform().GetSiblingIndex() + 1,
              window.transform().GetSiblingIndex());
    // No transparency was chosen, so this is the default.
    EXPECT_EQ(blocking.blockerWindow->background->color().a, 0.85f);
    window.gameObject().SetActive(false);
    EXPECT_FALSE(blocking.blockerWindow);
    // The reference is empty as soon as the window is disabled, but the manager's list is read
    // only after a frame has passed.
    app().Step();
    EXPECT_FALSE(Manager().GetLastOpenedWindow<ui_BlackScreenWindow>());
}

TEST_F(PopupPiecesTest, AClickOnTheBlockerClosesTheTargetOnlyWhenAsked) {
    for (const bool closeOnClick : {false, true}) {
        ui_ConfirmWindow& window = Confirm();
        // Disabled while the fields are set, because the blocker is made from them on enabling.
        window.gameObject().SetActive(false);
        auto& blocking = window.gameObject().AddComponent<ui_ShowBlackScreenWindow>();
        blocking.closeOnClick = closeOnClick;
        blocking.targetWindow = engine::Ref<ui_Window>(window);
        blocking.transparency = ui_BlackScreenWindow::Transparency::Semi;
        blocking.style = ui_BlackScreenWindow::Style::Danger;
        window.gameObject().SetActive(true);
        ASSERT_TRUE(blocking.blockerWindow);
        EXPECT_EQ(blocking.blockerWindow->background->color().a, 0.5f);
        blocking.blockerWindow->onCancelClick.Raise();
        // The click reaches the blocker in both passes; only with closeOnClick does it go on to
        // the target, which then has a result.
        EXPECT_EQ(window.hasResult, closeOnClick) << closeOnClick;
        // Takes this pass's blocker away before the next pass makes its own.
        window.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace pelorin_test
