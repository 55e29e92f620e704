/*
 * Checks windows that hand a result back through an awaitable task: when the wait ends, with which
 * value, and what becomes of the window. Each waiting test creates a window through the manager,
 * starts ShowAndWaitResult, then ends the wait by a close, a set result or destruction. The task
 * is examined after the app has been stepped, since it completes while frames run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tasks/Task.hpp"
#include "tests/game/ui/windowkit/WindowKitWorld.hpp"

namespace windowkit_test {
namespace {

class NamingKitWindow : public ui_WindowWithResult<std::string> {};

class WindowWithResultTest : public WindowKitWorld {
protected:
    // Registers the window type before each test body, so that Create can ask the manager for it
    // by type alone.
    void SetUp() override { Registered<ConfirmKitWindow>("Confirm"); }

    ConfirmKitWindow& Create() { return *Manager().CreateWindow<ConfirmKitWindow>(); }
};

TEST_F(WindowWithResultTest, TheCloseButtonEndsTheWaitWithFalseAndTheWaitDestroysTheWindow) {
    ConfirmKitWindow& window = Create();
    // The Ref turns false once the window is destroyed; the plain reference must not be used after
    // that point.
    const engine::Ref<ConfirmKitWindow> ref(window);
    engine::Task<bool> answer = window.ShowAndWaitResult();
    EXPECT_TRUE(window.gameObject().activeSelf());
    app().Step();
    EXPECT_FALSE(answer.IsCompleted());

    // Closing only supplies the result. The step that follows lets the wait resume, and the wait
    // then destroys the window and completes with false.
    PressClose(window);
    EXPECT_TRUE(ref) << "closing alone does not destroy it";
    app().Step();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Manager().GetLastOpenedWindow<ConfirmKitWindow>());
}

TEST_F(WindowWithResultTest, ASetResultEndsTheWaitWithItsValue) {
    ConfirmKitWindow& window = Create();
    engine::Task<bool> answer = window.ShowAndWaitResult();
    window.SetResult(true);
    app().Step();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.Result());
}

TEST_F(WindowWithResultTest, CloseWithNobodyWaitingMarksTheDefaultResultAndLeavesItShown) {
    ConfirmKitWindow& window = Create();
    window.gameObject().SetActive(true);
    // True is stored first, so the false read below can only come from Close replacing it with the
    // default.
    window.SetResult(true);
    window.Close();
    app().Step();
    EXPECT_TRUE(window.hasResult);
    EXPECT_FALSE(window.result);
    EXPECT_TRUE(window.gameObject().activeInHierarchy());
    EXPECT_EQ(Manager().GetLastOpenedWindow<ConfirmKitWindow>().get(), &window);
}

TEST_F(WindowWithResultTest, AResultSetBeforeTheWaitStartsIsDropped) {
    ConfirmKitWindow& window = Create();
    window.SetResult(true);
    engine::Task<bool> answer = window.ShowAndWaitResult();
    // Starting the wait clears the earlier result. Three frames pass without completion, and the
    // later Close supplies false instead of the dropped true.
    EXPECT_FALSE(window.hasResult);
    app().Step(3);
    EXPECT_FALSE(answer.IsCompleted());
    window.Close();
    app().Step();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());
}

TEST_F(WindowWithResultTest, AWindowDestroyedByAnotherCallerEndsTheWaitWithTheDefault) {
    ConfirmKitWindow& window = Create();
    engine::Task<bool> answer = window.ShowAndWaitResult();
    // The window is not touched after this call; the task must still complete rather than stay
    // pending.
    Manager().HideAndDestroyWindow(&window);
    app().Step(2);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());
}

TEST_F(WindowWithResultTest, AnyResultTypeIsAwaited) {
    Registered<NamingKitWindow>("Naming");
    NamingKitWindow& window = *Manager().CreateWindow<NamingKitWindow>();
    engine::Task<std::string> name = window.ShowAndWaitResult();
    window.SetResult("Driftwood");
    app().Step();
    ASSERT_TRUE(name.IsCompleted());
    EXPECT_EQ(name.Result(), "Driftwood");

    // A window closed without a result yields the default of the result type, as false is for
    // bool.
    NamingKitWindow& closed = *Manager().CreateWindow<NamingKitWindow>();
    engine::Task<std::string> none = closed.ShowAndWaitResult();
    PressClose(closed);
    app().Step();
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), "");
}

}  // namespace
}  // namespace windowkit_test
