/*
 * Checks how the window manager turns registered templates into windows and keeps track of them.
 * Creating a window searches the templates in order for the first that is of the requested type,
 * copies it inactive under the canvas and lists the copy under its actual type. Lookups by type
 * then return the newest listed copy that still exists. The fixture builds templates under an
 * inactive object, so they stay out of play until they are registered.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/ui/windowkit/ui_MessageWindow.hpp"
#include "game/ui/windowkit/ui_WindowManagerTemplateRegister.hpp"
#include "game/utils/singletons/TypeName.hpp"
#include "tests/game/ui/windowkit/WindowKitWorld.hpp"

namespace windowkit_test {
namespace {

using WindowManagerTest = WindowKitWorld;

TEST_F(WindowManagerTest, TheFirstRegisteredTemplateOfTheTypeIsCopiedInactiveUnderTheCanvas) {
    Registered<FirstKitWindow>("First");
    Registered<SecondKitWindow>("Second");

    // Both templates are kinds of the requested base, so the order of registration decides and the
    // first one is copied.
    BaseKitWindow* window = Manager().CreateWindow<BaseKitWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(dynamic_cast<FirstKitWindow*>(window), nullptr) << "the first template that is the type";
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_EQ(window->transform().parent(), &Manager().canvas->transform());
    EXPECT_TRUE(log().Contains("Create window " + type_name::Full<BaseKitWindow>()));

    // Listed under its own type only.
    EXPECT_EQ(Manager().GetLastOpenedWindow<FirstKitWindow>().get(), window);
    // The copy is a FirstKitWindow, and a lookup compares the actual type, so asking for the base
    // finds nothing although the base was requested.
    EXPECT_FALSE(Manager().GetLastOpenedWindow<BaseKitWindow>());

    SecondKitWindow* second = Manager().CreateWindow<SecondKitWindow>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Manager().GetLastOpenedWindow<SecondKitWindow>().get(), second);
}

TEST_F(WindowManagerTest, ATemplateRegisteredTwiceIsListedTwiceAndUnregisteredOnceAtATime) {
    FirstKitWindow& first = Registered<FirstKitWindow>("First");
    SecondKitWindow& second = Registered<SecondKitWindow>("Second");
    first.gameObject().SetActive(true);
    // The list is now first, second, first: registering does not look for duplicates.
    Manager().RegisterWindowTemplate(first);
    EXPECT_FALSE(first.gameObject().activeSelf()) << "registering deactivates the template";
    ASSERT_EQ(Manager().windowTemplates.size(), 3u);

    // Removes the earliest entry and leaves second, first. A request for the base type now reaches
    // the second template, which shows that the order changed.
    Manager().UnregisterWindowTemplate(first);
    ASSERT_EQ(Manager().windowTemplates.size(), 2u);
    EXPECT_EQ(Manager().windowTemplates[0], &second);
    EXPECT_EQ(Manager().windowTemplates[1], &first);
    EXPECT_NE(dynamic_cast<SecondKitWindow*>(Manager().CreateWindow<BaseKitWindow>()), nullptr);

    Manager().UnregisterWindowTemplate(first);
    Manager().UnregisterWindowTemplate(first);  // no longer listed: nothing
    EXPECT_EQ(Manager().windowTemplates.size(), 1u);
    // The second template remains, but it is not a FirstKitWindow, so there is nothing to copy.
    EXPECT_EQ(Manager().CreateWindow<FirstKitWindow>(), nullptr);
}

TEST_F(WindowManagerTest, ADerivedTemplateServesItsBaseButIsFoundOnlyUnderItsOwnType) {
    Registered<DerivedKitWindow>("Derived");
    FirstKitWindow* window = Manager().CreateWindow<FirstKitWindow>();
    ASSERT_NE(dynamic_cast<DerivedKitWindow*>(window), nullptr);
    // The template is a DerivedKitWindow and so is its copy. A caller that creates by base type
    // must look it up by the derived type or keep the returned pointer.
    EXPECT_FALSE(Manager().GetLastOpenedWindow<FirstKitWindow>());
    EXPECT_EQ(Manager().GetLastOpenedWindow<DerivedKitWindow>().get(), window);
}

TEST_F(WindowManagerTest, ATypeWithoutTemplateLogsOnceAndGivesNoneAndAnAwaitingCallerFails) {
    Registered<FirstKitWindow>("First");
    const std::string notFound = "Window of type " + type_name::Full<SecondKitWindow>() + " not found";

    EXPECT_EQ(Manager().CreateWindow<SecondKitWindow>(), nullptr);
    EXPECT_EQ(CountLogged(notFound, engine::LogLevel::Error), 1);
    // The failed creation leaves no entry behind that a later lookup could return.
    EXPECT_FALSE(Manager().GetLastOpenedWindow<SecondKitWindow>());

    // The message window has no template here. CreateWindow reports that with null and a logged
    // error, while the popup's task is faulted, so a caller that awaits it gets a runtime_error.
    engine::Task<> popup = Manager().ShowPopupMessage("Title", "Message", "Ok");
    ASSERT_TRUE(popup.IsCompleted());
    EXPECT_TRUE(popup.IsFaulted());
    EXPECT_THROW(popup.Result(), std::runtime_error);
    EXPECT_EQ(CountLogged("Window of type " + type_name::Full<ui_MessageWindow>() + " not found",
                          engine::LogLevel::Error),
              1);
}

TEST_F(WindowManagerTest, TheNewestLiveInstanceIsFoundUntilItIsDestroyedThroughTheManager) {
    Registered<FirstKitWindow>("First");
    FirstKitWindow* older = Manager().CreateWindow<FirstKitWindow>();
    FirstKitWindow* newer = Manager().CreateWindow<FirstKitWindow>();
    EXPECT_EQ(Manager().GetLastOpenedWindow<FirstKitWindow>().get(), newer) << "even while inactive";

    // The entry is removed at once, so the lookup falls back to the older window without a frame
    // in between. A null window is ignored.
    Manager().HideAndDestroyWindow(newer);
    Manager().HideAndDestroyWindow(nullptr);
    EXPECT_EQ(Manager().GetLastOpenedWindow<FirstKitWindow>().get(), older);

    // Destroyed behind the manager's back: still listed, but it reads as absent.
    engine::Destroy(older->gameObject());
    app().Step();
    // The entry survives because the manager was not told. The lookup has to pass over such dead
    // entries, and an empty result here means that it does.
    EXPECT_EQ(Manager().windows.at(typeid(FirstKitWindow)).size(), 1u);
    EXPECT_FALSE(Manager().GetLastOpenedWindow<FirstKitWindow>());
}

TEST_F(WindowManagerTest, APlainWindowsCloseButtonDestroysItAndACopyOfItselfCanBeShown) {
    Registered<FirstKitWindow>("First");
    FirstKitWindow* window = Manager().CreateWindow<FirstKitWindow>();
    window->gameObject().SetActive(true);

    // The copy is active at once, whereas CreateWindow leaves its result inactive.
    window->CreateSameWindowAndShow();
    const engine::Ref<FirstKitWindow> copy = Manager().GetLastOpenedWindow<FirstKitWindow>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), window);
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
    EXPECT_EQ(copy->transform().parent(), &Manager().canvas->transform());

    // A reference, unlike the raw pointer, can be tested later to see whether the original is
    // still alive.
    const engine::Ref<FirstKitWindow> first(*window);
    PressClose(*copy);
    // The copy has left the list as soon as the button is pressed, but its destruction is checked
    // after the next frame.
    EXPECT_EQ(Manager().GetLastOpenedWindow<FirstKitWindow>(), first);
    app().Step();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(first);
}

TEST_F(WindowManagerTest, AHolderRegistersItsWindowsWhileEnabled) {
    engine::SceneObject& holder = engine::SceneObject::Create("Holder");
    // The holder stays inactive while it is filled, so that enabling it finds both windows already
    // below it.
    holder.SetActive(false);
    holder.AddComponent<ui_WindowManagerTemplateRegister>();
    Define<FirstKitWindow>("First");
    Define<SecondKitWindow>("Second");
    engine::SceneObject* first = ui_WindowTemplates::BuildUnder(holder, "First", "First");
    engine::SceneObject* second = ui_WindowTemplates::BuildUnder(holder, "Second", "Second");

    // Enabling registers the windows in the order in which they were built, and disabling takes
    // both out again.
    holder.SetActive(true);
    ASSERT_EQ(Manager().windowTemplates.size(), 2u);
    EXPECT_EQ(Manager().windowTemplates[0], first->GetComponent<ui_Window>());
    EXPECT_EQ(Manager().windowTemplates[1], second->GetComponent<ui_Window>());

    holder.SetActive(false);
    EXPECT_TRUE(Manager().windowTemplates.empty());
}

}  // namespace
}  // namespace windowkit_test
