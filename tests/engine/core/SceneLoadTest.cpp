/*
 * Covers loading and unloading scenes, at once or over several frames, and finding objects in
 * them. The asynchronous tests hold the returned operation and step the app until it reports done.
 * Scene contents come from builders registered by name, so a load creates objects without any
 * file.
 */
#include <gtest/gtest.h>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;

namespace {

class SceneLoadTest : public testing_support::AppTest {
protected:
    SceneLoadTest() {
        // Creates exactly one root object, which the completion test counts.
        app().scenes().RegisterBuilder("Level", [](engine::Scene&) { SceneObject::Create("level object"); });
    }
};

TEST_F(SceneLoadTest, HeldLoadStopsAtExactlyNinetyPercentUntilReleased) {
    auto op = app().scenes().LoadSceneAsync("Level");
    ASSERT_TRUE(op);
    // Holds the finished load back, so the scene does not appear however many frames pass.
    op->SetAllowSceneActivation(false);
    app().Step(10);
    // Compared exactly on purpose: code that waits for `progress >= 0.9f` would wait forever on a
    // value just below it.
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_TRUE(op->progress() >= 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(app().scenes().GetSceneByName("Level"), nullptr);

    op->SetAllowSceneActivation(true);
    app().Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(app().scenes().GetActiveScene().name(), "Level");
}

TEST_F(SceneLoadTest, CompletionActionRunsBeforeAnyoneSeesTheLoadDone) {
    auto op = app().scenes().LoadSceneAsync("Level");
    bool doneSeenByAction = false;
    bool objectExistedForAction = false;
    int actions = 0;
    op->OnCompleted([&](engine::AsyncOperation& o) {
        ++actions;
        doneSeenByAction = o.isDone();
        objectExistedForAction = app().scenes().GetActiveScene().rootCount() == 1;
    });
    // Checks before each step that no action has run while the operation still reads as not done.
    while (!op->isDone()) {
        EXPECT_EQ(actions, 0);
        app().Step();
    }
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(doneSeenByAction);
    EXPECT_TRUE(objectExistedForAction);
    int late = 0;
    // No step follows, so the action has to run inside this call.
    op->OnCompleted([&](engine::AsyncOperation&) { ++late; });
    EXPECT_EQ(late, 1) << "an action added after completion runs at once";
}

TEST_F(SceneLoadTest, AdditiveLoadAndAsyncUnload) {
    app().scenes().RegisterBuilder("Base", [](engine::Scene&) { SceneObject::Create("base object"); });
    app().scenes().LoadScene("Base");
    // An additive load keeps Base loaded and active, giving two scenes.
    engine::Scene* level = app().scenes().LoadScene("Level", engine::LoadSceneMode::Additive);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(app().scenes().sceneCount(), 2u);
    EXPECT_EQ(app().scenes().GetActiveScene().name(), "Base");
    // Outlives the object, so it shows that unloading the scene destroys what was in it.
    engine::Ref<SceneObject> levelObject(level->GetRootGameObjects().at(0));

    auto op = app().scenes().UnloadSceneAsync("Level");
    ASSERT_TRUE(op);
    app().Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(levelObject);
    EXPECT_EQ(app().scenes().sceneCount(), 1u);
}

TEST_F(SceneLoadTest, UnknownScenesAndLastSceneUnloadAreRefusedWithAnError) {
    EXPECT_EQ(app().scenes().LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(app().scenes().LoadSceneAsync("Nowhere"), nullptr);
    // Only one scene is loaded, so unloading it is refused and no operation comes back.
    EXPECT_EQ(app().scenes().UnloadSceneAsync(app().scenes().GetActiveScene()), nullptr);
    EXPECT_TRUE(log().Contains("Nowhere", engine::LogLevel::Error));
}

TEST_F(SceneLoadTest, LookupsFindLiveActiveObjectsInCreationOrder) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    SceneObject& c = SceneObject::Create("c");
    b.SetTag("Player");
    c.SetActive(false);
    // Moves `a` to another scene. It is still listed first, so the order follows creation and not
    // the scene.
    engine::DontDestroyOnLoad(a);
    EXPECT_EQ(engine::FindObjectWithTag("Player"), &b);
    EXPECT_EQ(engine::FindObjectWithTag("Nobody"), nullptr);
    std::vector<std::string> names;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
        names.push_back(t->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    names.clear();
    // With true the inactive `c` is included as well; the plain call above skips it.
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
        names.push_back(t->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
