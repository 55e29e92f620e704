/*
 * Checks an object pool from outside, through the notices its copies write down and the places
 * where they end up in the scene. The fixture registers templates, declares two pools and
 * initializes them, so a test starts with idle copies already waiting. Spawning activates a copy,
 * notifies its hierarchy and places it; despawning notifies first, then deactivates the copy and
 * puts it back under its pool's container. Witnesses on the crate write to one shared list, which
 * tests clear before the step they want to look at. Later tests cover notices that call back into
 * the pool, bad requests, destroyed copies and scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/pool/Poolable.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::ObjectPool;
using engine::SceneObject;
using engine::SpawnPlacement;
using engine::Vector3;

// Writes its moments and pool notifications, prefixed by its object's name, into a shared list.
class Witness : public engine::Behaviour, public engine::Poolable {
public:
    explicit Witness(std::vector<std::string>* calls) : calls_(calls) {}

    void OnSpawned() override { Note("spawned"); }
    void OnDespawned() override { Note("despawned"); }

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }

private:
    // The name is looked up at the time of the call, so a copy renamed after its witness was added
    // is noted under the new name.
    void Note(const std::string& what) { calls_->push_back(gameObject().name() + " " + what); }
    // Not owned: this points at the fixture's list. Sharing one list is what lets a test compare
    // the order of calls across different objects, not just within one.
    std::vector<std::string>* calls_;
};

// Googletest builds a new fixture for each test, so each starts with two idle crates, one idle
// barrel and an empty list of calls.
class ObjectPoolTest : public testing_support::AppTest {
protected:
    ObjectPoolTest() {
        // A crate with a lid child and an inactive label child, each witnessing.
        app().templates().Register("Crate", [this](SceneObject& root) {
            // The name becomes the prefix of the root's notes. Both crate copies get the same one,
            // so the list tells crate from lid but not one crate copy from the other.
            root.SetName("crate");
            root.AddComponent<Witness>(&calls);
            SceneObject& lid = SceneObject::Create("lid", &root.transform());
            lid.AddComponent<Witness>(&calls);
            SceneObject& label = SceneObject::Create("label", &root.transform());
            label.AddComponent<Witness>(&calls);
            // An inactive child shows the difference between moments and pool notices: the label
            // gets no awake, enable or disable, yet it still hears spawned and despawned.
            label.SetActive(false);
        });
        app().templates().Register("Barrel", [](SceneObject& root) { root.SetName("barrel"); });
        pool = &SceneObject::Create("PoolObject").AddComponent<ObjectPool>();
        // Each item gives the pool's name, its template's name and the number of copies to make up
        // front. The pool's name is also the name of the container its idle copies wait under.
        pool->SetItems({{"Crates", "Crate", 2}, {"Barrels", "Barrel", 1}});
        pool->Initialize();
    }

    // The result of Find is dereferenced unchecked, so the name must belong to a container that
    // exists by now, either from a declared pool or from one made by SpawnTemplate.
    engine::Transform& Container(const std::string& poolName) { return *pool->transform().Find(poolName); }

    std::vector<std::string> calls;
    ObjectPool* pool = nullptr;
};

// Two crates with three witnesses each have been built by now, but inactive, so none of them has
// woken and the list is still empty.
TEST_F(ObjectPoolTest, InitialCopiesWaitInactiveWithoutMoments) {
    EXPECT_TRUE(pool->isReady());
    EXPECT_EQ(ObjectPool::Instance(), pool);
    EXPECT_EQ(Container("Crates").childCount(), 2u);
    EXPECT_EQ(Container("Barrels").childCount(), 1u);
    EXPECT_FALSE(Container("Crates").GetChild(0).gameObject().activeSelf());
    EXPECT_TRUE(calls.empty());
}

TEST_F(ObjectPoolTest, SpawnActivatesThenNotifiesTheWholeHierarchyBeforeReturning) {
    SceneObject* crate = pool->Spawn("Crates");
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(crate->activeInHierarchy());
    // Awake and enable come in pairs, parent before child, and the notices follow only when the
    // whole hierarchy is active. OnSpawned can therefore rely on the active children being awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"crate awake", "crate enable", "lid awake", "lid enable",
                                               "crate spawned", "lid spawned", "label spawned"}));

    calls.clear();
    pool->Despawn(*crate);
    // The reverse order of spawning: notices go out while the copy is still active, and only then
    // is it disabled.
    EXPECT_EQ(calls, (std::vector<std::string>{"crate despawned", "lid despawned", "label despawned",
                                               "crate disable", "lid disable"}));
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_EQ(crate->transform().parent(), &Container("Crates"));
}

TEST_F(ObjectPoolTest, DespawnedCopiesAreReusedAndAnEmptyPoolGrows) {
    SceneObject* first = pool->Spawn("Barrels");
    // Barrels starts with one copy and the first call took it, so this call has to make a second
    // one.
    SceneObject* second = pool->Spawn("Barrels");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    pool->Despawn(*second);
    // The first barrel is still out, so the returned one is the only idle copy and must be handed
    // out again.
    EXPECT_EQ(pool->Spawn("Barrels"), second);
}

// One combination of placement options and the name of the parent expected from it. A given parent
// decides the place whatever underPool says.
struct PlacementCase {
    const char* name;
    bool withParent;
    bool underPool;
    const char* expectedParent;  // "" for a scene root
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class SpawnPlacementTest : public ObjectPoolTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(SpawnPlacementTest, PlacesTheInstanceWhereAsked) {
    const PlacementCase& c = GetParam();
    SceneObject& holder = SceneObject::Create("holder");
    // The offset tells world from local coordinates: if the position were applied locally under
    // the holder, x would come out as 11 instead of 1.
    holder.transform().SetPosition({10.0f, 0.0f, 0.0f});
    SpawnPlacement placement;
    placement.position = Vector3(1.0f, 2.0f, 3.0f);
    placement.parent = c.withParent ? &holder.transform() : nullptr;
    placement.underPool = c.underPool;

    SceneObject* barrel = pool->Spawn("Barrels", placement);
    ASSERT_NE(barrel, nullptr);
    const engine::Transform* parent = barrel->transform().parent();
    EXPECT_EQ(parent ? parent->gameObject().name() : std::string(), c.expectedParent);
    EXPECT_EQ(barrel->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(&barrel->scene(), &app().scenes().GetActiveScene());

    pool->Despawn(*barrel);
    // Wherever the copy was placed, even under a foreign parent, despawning brings it back under
    // its own container.
    EXPECT_EQ(barrel->transform().parent(), &Container("Barrels"));
}

INSTANTIATE_TEST_SUITE_P(Placements, SpawnPlacementTest,
                         testing::Values(PlacementCase{"UnderThePool", false, true, "Barrels"},
                                         PlacementCase{"OutsideThePool", false, false, ""},
                                         PlacementCase{"UnderAParent", true, true, "holder"},
                                         PlacementCase{"ParentWinsOverOutside", true, false, "holder"}),
                         [](const testing::TestParamInfo<PlacementCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made only of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(ObjectPoolTest, DespawnAllTakesBackEveryPool) {
    // One instance is placed outside the pool and the next under it, so the sweep cannot succeed
    // just by walking the pool's children.
    SceneObject* crate = pool->Spawn("Crates", {.underPool = false});
    SceneObject* barrel = pool->Spawn("Barrels");
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(barrel, nullptr);
    calls.clear();

    pool->DespawnAll();
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_FALSE(barrel->activeSelf());
    EXPECT_EQ(crate->transform().parent(), &Container("Crates"));
    EXPECT_EQ(calls.front(), "crate despawned");

    calls.clear();
    // Everything is idle already, so a second sweep must send no notices.
    pool->DespawnAll();
    EXPECT_TRUE(calls.empty());
}

// Runs an action when its instance is taken back.
class OnDespawn : public engine::Behaviour, public engine::Poolable {
public:
    std::function<void()> action;
    void OnDespawned() override {
        // The action is emptied before it runs, so it happens at most once, even if it leads to
        // another despawn notice for the same instance.
        if (action) std::exchange(action, nullptr)();
    }
};

TEST_F(ObjectPoolTest, DespawnAllLeavesWhatItsNoticesSpawnHandedOut) {
    app().templates().Register("Buoy", [](SceneObject& root) { root.AddComponent<OnDespawn>(); });
    SceneObject* buoy = pool->SpawnTemplate("Buoy");
    ASSERT_NE(buoy, nullptr);
    SceneObject* barrel = nullptr;
    // This runs inside DespawnAll, so an instance is handed out while the sweep is under way. It
    // must not be swept up with the rest.
    buoy->GetComponent<OnDespawn>()->action = [&] { barrel = pool->Spawn("Barrels"); };

    pool->DespawnAll();
    ASSERT_NE(barrel, nullptr);
    EXPECT_TRUE(barrel->activeSelf());
    log().StartCapture();
    pool->Despawn(*barrel);
    EXPECT_FALSE(barrel->activeSelf());
    // No warning means the pool still counts the barrel as its own after the sweep, so it was not
    // dropped from the records while staying active.
    EXPECT_FALSE(log().Contains("was not spawned by a pool", engine::LogLevel::Warning));
}

TEST_F(ObjectPoolTest, DespawnAllTakesBackAnInstanceDespawnedByANoticeOnlyOnce) {
    app().templates().Register("Buoy", [](SceneObject& root) { root.AddComponent<OnDespawn>(); });
    SceneObject* buoy = pool->SpawnTemplate("Buoy");
    SceneObject* crate = pool->Spawn("Crates");
    ASSERT_NE(buoy, nullptr);
    ASSERT_NE(crate, nullptr);
    // The crate's pool comes first, so the buoy's notice despawns the other crate copy first.
    SceneObject* other = pool->Spawn("Crates");
    ASSERT_NE(other, nullptr);
    // The crate's notice returns the other copy in the middle of the sweep, so the sweep meets an
    // instance whose state has changed since it began.
    crate->AddComponent<OnDespawn>().action = [&] { pool->Despawn(*other); };
    calls.clear();

    pool->DespawnAll();
    // Both copies share the name, so two notes mean one each. Taking the other copy back twice
    // would make three.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "crate despawned"), 2);  // once per copy
    EXPECT_EQ(Container("Crates").childCount(), 2u);
    SceneObject* first = pool->Spawn("Crates");
    SceneObject* second = pool->Spawn("Crates");
    // A copy entered twice among the idle ones would be handed out by both calls, and two users
    // would then share one object.
    EXPECT_NE(first, second);  // each copy is idle once
}

TEST_F(ObjectPoolTest, SpawningAnUnlistedTemplateMakesAPoolForIt) {
    app().templates().Register("Kayak", [](SceneObject& root) { root.SetName("kayak"); });
    SceneObject* kayak = pool->SpawnTemplate("Kayak");
    ASSERT_NE(kayak, nullptr);
    pool->Despawn(*kayak);
    // A pool made on demand takes its template's name, which is why the container is found under
    // Kayak.
    EXPECT_EQ(kayak->transform().parent(), &Container("Kayak"));
    EXPECT_EQ(pool->SpawnTemplate("Kayak"), kayak);
    // A listed template comes from its declared pool.
    EXPECT_EQ(pool->SpawnTemplate("Barrel")->transform().parent(), &Container("Barrels"));
}

TEST_F(ObjectPoolTest, BadRequestsAreLoggedAndChangeNothing) {
    log().StartCapture();
    EXPECT_EQ(pool->Spawn("Nothing"), nullptr);
    EXPECT_EQ(pool->SpawnTemplate("NoSuchTemplate"), nullptr);
    SceneObject& stranger = SceneObject::Create("stranger");
    // An object the pool never handed out is left as it is, still active, and only a warning is
    // logged.
    pool->Despawn(stranger);
    EXPECT_TRUE(stranger.activeSelf());
    SceneObject* barrel = pool->Spawn("Barrels");
    pool->Despawn(*barrel);
    pool->Despawn(*barrel);
    EXPECT_TRUE(log().Contains("no pool named 'Nothing'", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("'stranger' was not spawned by a pool", engine::LogLevel::Warning));
}

TEST_F(ObjectPoolTest, DestroyedInstancesAreForgotten) {
    SceneObject* barrel = pool->Spawn("Barrels", {.underPool = false});
    engine::DestroyImmediate(*barrel);
    // The pool had handed out the destroyed barrel, so the sweep must skip it rather than reach
    // into a dead object.
    pool->DespawnAll();
    // The only barrel copy is gone, so this call has to build a new one.
    SceneObject* next = pool->Spawn("Barrels");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(ObjectPoolTest, KeptAcrossALoadAndHandedOverToTheNewScene) {
    app().scenes().RegisterBuilder("Next", [](engine::Scene&) {});
    SceneObject* crate = pool->Spawn("Crates");
    pool->KeepAcrossSceneLoads();
    app().scenes().LoadScene("Next");
    // The Ref tests whether the component is still alive. The assertion stops the test here if the
    // load destroyed the pool, since the lines below use the raw pointer.
    ASSERT_TRUE(engine::Ref<ObjectPool>(pool));
    EXPECT_EQ(crate->scene().name(), engine::kPersistentSceneName);

    pool->HandOver();
    EXPECT_EQ(&pool->gameObject().scene(), &app().scenes().GetActiveScene());
    EXPECT_EQ(app().scenes().GetActiveScene().name(), "Next");
    // The spawned crate sits under the pool, so it moves between scenes together with it.
    EXPECT_EQ(&crate->scene(), &app().scenes().GetActiveScene());
}

}  // namespace
