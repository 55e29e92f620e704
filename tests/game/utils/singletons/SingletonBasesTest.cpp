/*
 * Compares the singleton bases by what they do with a second object, whether Instance merely looks
 * for an object or also builds one, and when building stops. Objects are added directly, or
 * through a registered template where a field has to be set before the object's creation step
 * runs. Duplicates are marked at creation but disappear during a later step, so tests keep an
 * engine::Ref and step the app before they ask whether an object is gone. The later tests follow
 * the bases through quitting, engine teardown and a second app.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "game/utils/callbacks/z_ApplicationCallbacks.hpp"
#include "game/utils/files/z_FileManager.hpp"
#include "tests/game/utils/singletons/SingletonTestTypes.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using namespace singleton_test;

namespace {

// The creation step has already run when this returns, so a field set on the result comes too late
// to influence it. Tests that need one set earlier use a template.
template <class T>
T& MakeOn(const char* name) {
    return SceneObject::Create(name).AddComponent<T>();
}

class SingletonBasesTest : public testing_support::AppTest {};

TEST_F(SingletonBasesTest, SingletonDestroysASecondObjectAndKeepsTheFirst) {
    AppObjectB& first = MakeOn<AppObjectB>("First");
    // Held as a Ref because the step destroys this object, and a plain reference could not tell.
    const engine::Ref<AppObjectB> second = &MakeOn<AppObjectB>("Second");
    app().Step();

    EXPECT_EQ(AppObjectB::Instance(), &first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(log().Contains("Found duplicate in First - destroy me Second"));
}

TEST_F(SingletonBasesTest, SimpleSingletonLeavesASecondObjectAlone) {
    SceneManagerA& first = MakeOn<SceneManagerA>("First");
    SceneManagerA& second = MakeOn<SceneManagerA>("Second");
    app().Step();

    EXPECT_EQ(SceneManagerA::Instance(), &first);
    EXPECT_EQ(SceneManagerA::InstanceFastAccess(), &first);
    EXPECT_EQ(first.initializeCount, 1);
    // The instance is stored before initialisation runs, so code in there may already read
    // Instance and get this same object.
    EXPECT_EQ(first.instanceSeenByInitialize, &first);
    // The second object stays alive but is not initialised, as it did not become the instance.
    EXPECT_EQ(second.initializeCount, 0);
    EXPECT_FALSE(second.IsDestroyed());
}

TEST_F(SingletonBasesTest, ZSingletonDestroysDuplicatesUnlessTold) {
    // removeDuplicates is read in the creation step, so it is switched off inside the template
    // builder, which runs earlier.
    app().templates().Register(
        "Tolerant", [](SceneObject& root) { root.AddComponent<z_ServiceD>().removeDuplicates = false; });
    z_ServiceD& first = MakeOn<z_ServiceD>("First");
    z_ServiceD& kept = *app().templates().Instantiate("Tolerant")->GetComponent<z_ServiceD>();
    z_ServiceD& removed = MakeOn<z_ServiceD>("Removed");
    // The duplicate is flagged at once but destroyed later, so the reference can still be read
    // until the step below.
    EXPECT_TRUE(removed.thisInstanceIsDestroying());
    const engine::Ref<z_ServiceD> removedRef = &removed;
    app().Step();

    EXPECT_EQ(z_ServiceD::Instance(), &first);
    EXPECT_FALSE(kept.IsDestroyed());
    EXPECT_FALSE(kept.thisInstanceIsDestroying());
    EXPECT_FALSE(removedRef);
    EXPECT_TRUE(log().Contains("#start# Found duplicate in First - destroying self Removed",
                               engine::LogLevel::Warning));
}

TEST_F(SingletonBasesTest, ZSimpleSingletonDestroysDuplicatesWithAWarning) {
    z_TestVarManager& first = MakeOn<z_TestVarManager>("First");
    z_TestVarManager& second = MakeOn<z_TestVarManager>("Second");
    // The duplicate is not initialised even in the time before it disappears.
    EXPECT_EQ(second.initializeCount, 0);
    const engine::Ref<z_TestVarManager> secondRef = &second;
    app().Step();

    EXPECT_EQ(z_TestVarManager::Instance(), &first);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(log().Contains("#start# Found duplicate in First - destroying self Second",
                               engine::LogLevel::Warning));
}

TEST_F(SingletonBasesTest, ZSimpleSingletonCreatesAnObjectNamedAfterTheClassAndInitialisesIt) {
    // The scene holds no such object, so this read builds one, stores it and initialises it once;
    // the later read returns the same object.
    z_TestVarManager* made = z_TestVarManager::Instance();

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "z_TestVarManager");
    EXPECT_EQ(made->initializeCount, 1);
    EXPECT_EQ(made->instanceSeenByInitialize, made);
    EXPECT_EQ(z_TestVarManager::Instance(), made);
    EXPECT_TRUE(z_TestVarManager::hasInstanceCached());
}

TEST_F(SingletonBasesTest, LookupOnlyBasesAnswerNothingWithoutAnObject) {
    EXPECT_EQ(SceneManagerA::Instance(), nullptr);
    EXPECT_FALSE(SceneManagerA::hasInstanceCached());
    EXPECT_EQ(AppObjectB::Instance(), nullptr);
    EXPECT_EQ(PlayerC::Instance(), nullptr);
    // Shows that the reads above created nothing on the side.
    EXPECT_EQ(engine::FindObjectOfType<SceneManagerA>(), nullptr);
}

// An object an Instance read stored before its own creation step ran (inside a template build).
TEST_F(SingletonBasesTest, AnObjectStoredBeforeItsCreationStepSkipsItsOwnStart) {
    // Each flag starts out as the opposite of what is expected, so a builder that never ran would
    // fail the test.
    struct Seen {
        bool singletonHas = false, simpleHas = true, zHas = true, zSimpleHas = true, localHas = true;
    } seen;
    app().templates().Register("Early", [&seen](SceneObject& root) {
        root.AddComponent<SceneManagerA>();
        root.AddComponent<AppObjectB>().doNotDestroyOnLoad = true;
        root.AddComponent<z_ServiceD>().doNotDestroyOnLoad = true;
        root.AddComponent<z_TestVarManager>();
        root.AddComponent<PlayerC>();
        // HasInstance is asked before the Instance calls below, as those would store the objects
        // and change the answers.
        seen = {AppObjectB::HasInstance(), SceneManagerA::HasInstance(), z_ServiceD::HasInstance(),
                z_TestVarManager::HasInstance(), PlayerC::HasInstance()};
        // These reads find and store the objects while the template is still being built. When the
        // creation steps follow, each object finds itself already stored and leaves out its own
        // start.
        SceneManagerA::Instance();
        z_ServiceD::Instance();
        z_TestVarManager::Instance();
    });
    SceneObject& built = *app().templates().Instantiate("Early");

    // Only Singleton.HasInstance looks up.
    EXPECT_TRUE(seen.singletonHas);
    EXPECT_FALSE(seen.simpleHas);
    EXPECT_FALSE(seen.zHas);
    EXPECT_FALSE(seen.zSimpleHas);
    EXPECT_FALSE(seen.localHas);
    // The skipped start includes initialisation, so the counts stay at 0 although both objects are
    // the stored instances.
    EXPECT_EQ(built.GetComponent<SceneManagerA>()->initializeCount, 0);
    EXPECT_EQ(built.GetComponent<z_TestVarManager>()->initializeCount, 0);
    // Two components asked to survive loads, yet the object stays in its ordinary scene, because
    // the move belongs to the skipped step as well.
    EXPECT_NE(built.scene().name(), engine::kPersistentSceneName);
}

TEST_F(SingletonBasesTest, DoNotDestroyOnLoadDetachesAndSurvivesASingleLoad) {
    app().scenes().RegisterBuilder("Next", [](engine::Scene&) {});
    app().templates().Register(
        "Kept", [](SceneObject& root) { root.AddComponent<AppObjectB>().doNotDestroyOnLoad = true; });
    // The parent belongs to the old scene and goes with it. The kept object survives because its
    // creation step has detached it; a child would go down with its parent.
    SceneObject& parent = SceneObject::Create("Parent");
    const engine::Ref<SceneObject> parentRef = &parent;
    SceneObject& kept = *app().templates().Instantiate("Kept", &parent.transform());
    EXPECT_EQ(kept.transform().parent(), nullptr);

    app().scenes().LoadScene("Next");
    app().Step();

    EXPECT_FALSE(parentRef);
    EXPECT_EQ(AppObjectB::Instance(), kept.GetComponent<AppObjectB>());
}

TEST_F(SingletonBasesTest, ZSingletonIsBuiltAgainAfterItsSceneUnloads) {
    app().scenes().RegisterBuilder("Next", [](engine::Scene&) {});
    ASSERT_NE(z_ServiceD::Instance(), nullptr);
    // The id is remembered and not the pointer, since a new object may get the address of a
    // destroyed one.
    const int32_t firstId = z_ServiceD::Instance()->GetInstanceID();
    EXPECT_TRUE(log().Contains("#start# Creating singleton from scratch - to z_ServiceD"));

    app().scenes().LoadScene("Next");
    app().Step();
    // The first build logged the same message, so the capture is emptied to make the checks below
    // speak for the second build.
    log().ClearCapture();

    z_ServiceD* second = z_ServiceD::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_TRUE(log().Contains("#start# Let's load from resource singleton_test::z_ServiceD"));
    EXPECT_TRUE(log().Contains("#start# Creating singleton from scratch - to z_ServiceD"));
}

TEST_F(SingletonBasesTest, ZSingletonFoundInTheSceneIsReportedAndNotRebuilt) {
    z_ServiceD& placed = MakeOn<z_ServiceD>("Placed");
    // Runs the search itself, so the message checked below does not depend on whether Instance
    // would answer from a stored object.
    z_ServiceD::FindOrCreateInstance();

    EXPECT_EQ(z_ServiceD::Instance(), &placed);
    EXPECT_TRUE(log().Contains("#start# Scene lookup found an instance of singleton_test::z_ServiceD"));
    EXPECT_FALSE(log().Contains("Let's load from resource singleton_test::z_ServiceD"));
}

TEST_F(SingletonBasesTest, ZSingletonIsBuiltFromItsDefaultTemplateAndRenamed) {
    app().templates().Register(
        "ServiceTemplate",
        [](SceneObject& root) {
            // The service sits on a child to show which object is renamed: the root takes the
            // class name, while Child keeps its own.
            SceneObject& child = SceneObject::Create("Child", &root.transform());
            child.AddComponent<z_ServiceD>();
        },
        "Singletons/z_ServiceD");

    z_ServiceD* made = z_ServiceD::Instance();

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Child");
    EXPECT_EQ(made->transform().root().gameObject().name(), "z_ServiceD");
    EXPECT_TRUE(log().Contains("#start# Resource loaded"));
    EXPECT_TRUE(log().Contains("#start# Singleton was loaded from resources z_ServiceD"));
    EXPECT_FALSE(log().Contains("from scratch - to z_ServiceD"));
}

TEST_F(SingletonBasesTest, ZSingletonWithAMissingNamedTemplateFailsAndCreatesNothing) {
    // A service that names its template throws when the template is missing, where z_ServiceD
    // would be built from scratch. The failed attempt must leave no object behind, and a later
    // call succeeds once the template is registered.
    EXPECT_THROW(z_TemplatedServiceE::Instance(), std::runtime_error);
    EXPECT_EQ(engine::FindObjectOfType<z_TemplatedServiceE>(), nullptr);

    app().templates().Register(
        "Templated", [](SceneObject& root) { root.AddComponent<z_TemplatedServiceE>().value = 7; },
        "Services/Templated");
    EXPECT_EQ(z_TemplatedServiceE::GetTemplate(), "Templated");
    ASSERT_NE(z_TemplatedServiceE::Instance(), nullptr);
    // The 7 is set in the template builder, which proves that the object came from there.
    EXPECT_EQ(z_TemplatedServiceE::Instance()->value, 7);
    EXPECT_EQ(z_ServiceD::GetTemplate(), "");
}

TEST_F(SingletonBasesTest, ZSingletonAnswersNothingOnceQuittingButTheHubStillAnswers) {
    ASSERT_NE(z_ServiceD::Instance(), nullptr);
    // The starting values are the opposite of the expected ones, so a callback that is not called
    // cannot pass.
    struct {
        bool service = true, hub = false, hubQuitting = false;
    } answered;
    // The answers are taken inside the quitting event, because after Quit has returned the hub is
    // gone too and the difference could no longer be seen.
    z_ApplicationCallbacks::Instance()->onQuitting().Subscribe([&answered] {
        answered = {z_ServiceD::Instance() != nullptr, z_ApplicationCallbacks::Instance() != nullptr,
                    z_ApplicationCallbacks::Instance()->isQuiting()};
    });

    app().Quit();

    EXPECT_FALSE(answered.service);
    EXPECT_TRUE(answered.hub);
    EXPECT_TRUE(answered.hubQuitting);
    // The scenes are gone: nothing is made any more, not even the hub.
    EXPECT_EQ(z_ServiceD::Instance(), nullptr);
    EXPECT_EQ(z_ApplicationCallbacks::Instance(), nullptr);
    EXPECT_EQ(z_TestVarManager::Instance(), nullptr);
}

TEST_F(SingletonBasesTest, ServicesThatMayBeMadeAtQuitAreStillMadeWhileQuitting) {
    struct {
        bool simpleMade = false;
        int initializeCount = 0;
        bool fileManagerMade = false;
    } seen;
    // Both services are asked for here for the first time in this test, so an answer means they
    // can still be built while the app is quitting.
    z_ApplicationCallbacks::Instance()->onQuitting().Subscribe([&seen] {
        const z_TestVarManager* manager = z_TestVarManager::Instance();
        // The null check lets a missing manager show up as a failed expectation below instead of a
        // crash in the callback.
        seen = {manager != nullptr, manager ? manager->initializeCount : 0,
                z_FileManager::Instance() != nullptr};
    });

    app().Quit();

    EXPECT_TRUE(seen.simpleMade) << "a quit-time save finds its service";
    EXPECT_EQ(seen.initializeCount, 1);
    EXPECT_TRUE(seen.fileManagerMade) << "the file manager answers while quitting";
}

// Asks for a service from its disable moment, which the engine's teardown runs.
class AsksWhenDisabled : public engine::Behaviour {
public:
    struct Answer {
        bool asked = false;
        bool made = false;
    };
    // Points into the test's own stack, since the component no longer exists when the result is
    // read. It has to be set before the teardown and stay valid until that is over.
    Answer* answer = nullptr;

protected:
    void OnDisable() override {
        // Being disabled at another time says nothing about teardown and is ignored. Both endings
        // of the test below need this flag set, also the one that destroys the app without calling
        // Quit.
        if (!engine::App::Current().application().isQuitting) return;
        *answer = {true, z_TestVarManager::Instance() != nullptr};
    }
};

TEST_F(SingletonBasesTest, NothingIsMadeOnceTheEngineTearsItsScenesDown) {
    struct Ending {
        const char* name;
        void (*end)(std::unique_ptr<engine::App>&);
    };
    const Ending endings[] = {
        {"quit", [](std::unique_ptr<engine::App>& app) { app->Quit(); }},
        {"app destroyed without quitting", [](std::unique_ptr<engine::App>& app) { app.reset(); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // The first round uses the fixture's app. That one is gone at the end of the round, so the
        // second round builds a new one over the same data folder.
        if (!app_) app_ = std::make_unique<engine::App>(testing_support::TestAppOptions(data_.path()));
        app_->MakeCurrent();
        AsksWhenDisabled::Answer answer;
        MakeOn<AsksWhenDisabled>("Asker").answer = &answer;

        ending.end(app_);

        EXPECT_TRUE(answer.asked);
        EXPECT_FALSE(answer.made) << "the scene for new objects may already be gone";
        // After Quit the app object still exists and is released here; in the other ending the
        // pointer is already null and this does nothing.
        app_.reset();
    }
}

TEST_F(SingletonBasesTest, LocalSingletonNeverLooksUpInsideARoom) {
    PlayerC& remote = MakeOn<PlayerC>("RemotePlayer");
    // Clears whatever is stored, so the next read would have to search. Inside a room it must not,
    // as it could take another player's object for the local one.
    PlayerC::SetInstance(nullptr);
    NetworkRoomPresence::Get().inRoom = [] { return true; };
    EXPECT_EQ(PlayerC::Instance(), nullptr);

    PlayerC& local = MakeOn<PlayerC>("LocalPlayer");
    PlayerC::SetInstance(&local);
    EXPECT_EQ(PlayerC::Instance(), &local);

    // Without the room check the search is allowed again and finds RemotePlayer, although
    // LocalPlayer exists too.
    NetworkRoomPresence::Get().inRoom = nullptr;
    PlayerC::SetInstance(nullptr);
    EXPECT_EQ(PlayerC::Instance(), &remote);
}

TEST_F(SingletonBasesTest, SimpleSingletonLooksUpAgainWhenItsInstanceIsGone) {
    SceneManagerA& first = MakeOn<SceneManagerA>("First");
    SceneManagerA& second = MakeOn<SceneManagerA>("Second");
    // Destroys at once, without a step, so the stored instance is already invalid for the checks
    // below.
    engine::DestroyImmediate(first.gameObject());

    EXPECT_FALSE(SceneManagerA::HasInstance());
    EXPECT_EQ(SceneManagerA::Instance(), &second);
    // An object found by a search is stored but not initialised; that belongs to the creation
    // step, which passed while the first object was the instance.
    EXPECT_EQ(second.initializeCount, 0);
}

TEST_F(SingletonBasesTest, EachAppHasItsOwnInstances) {
    z_TestVarManager* mine = z_TestVarManager::Instance();
    {
        // Constructing an app makes it the current one, so the reads in this block go to its own
        // set of instances.
        engine::App other(testing_support::TestAppOptions(data_.path()));
        other.log().SetStderr(false);
        z_TestVarManager* theirs = z_TestVarManager::Instance();
        EXPECT_NE(theirs, mine);
        EXPECT_EQ(z_TestVarManager::Instance(), theirs);
    }
    // The inner app is destroyed at the closing brace, so the fixture's app has to be made current
    // again before its instance can be read.
    app().MakeCurrent();
    EXPECT_EQ(z_TestVarManager::Instance(), mine);
}

}  // namespace
