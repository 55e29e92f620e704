// The game's network object pool: registered templates only, copies handed back reused first.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/NetTemplatePool.hpp"
#include "game/player/Player.hpp"
#include "game/world/LostDovo.hpp"
#include "tests/support/TestApp.hpp"

namespace network_test {
namespace {

// Drives the pool directly, without a room, through registering names, making copies, handing them
// back and reusing them. Copies leave the pool inactive and the caller switches them on; HandBack
// does the reverse before returning one. The cache is kept by template name and is only cleared of
// dead copies when a new one is asked for, which several counts below rely on.
constexpr const char* kCrate = "Crate";
constexpr const char* kBarrel = "Barrel";

class Wakes : public engine::Behaviour {
public:
    int awakened = 0;

protected:
    void Awake() override { ++awakened; }
};

class NetTemplatePoolTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        // Both names become templates of the app, but only the crate is listed in the pool, so the
        // barrel serves as a name the pool does not know.
        for (const char* name : {kCrate, kBarrel})
            app().templates().Register(name, [](engine::SceneObject& root) { root.AddComponent<Wakes>(); });
        engine::SceneObject& holder = engine::SceneObject::Create("Network");
        // Inactive while it is set up, so that the pool wakes with its list already filled.
        holder.SetActive(false);
        pool_ = holder.AddComponent<NetTemplatePool>();
        pool_->templates = {kCrate};
        holder.SetActive(true);
    }
    NetTemplatePool& pool() { return *pool_; }
    engine::SceneObject* Make(const std::string& name, const engine::Vector3& at = engine::Vector3(0.0f)) {
        return pool().Instantiate(name, at, engine::kIdentityRotation);
    }
    // A copy as the service hands it back: deactivated first.
    void HandBack(engine::SceneObject& copy) {
        copy.SetActive(false);
        pool().Destroy(copy);
    }

    engine::Ref<NetTemplatePool> pool_;
};

TEST_F(NetTemplatePoolTest, RegistersItselfAndItsTemplatesAndLetsTheServiceGoWhenDestroyed) {
    EXPECT_EQ(NetTemplatePool::Current(), &pool());
    EXPECT_TRUE(pool().IsRegistered(kCrate));
    EXPECT_FALSE(pool().IsRegistered(kBarrel));
    // The static call has no pool argument and reaches the current one, which is the fixture's
    // pool.
    NetTemplatePool::Register(kBarrel);
    pool().AddTemplate("");
    EXPECT_TRUE(pool().IsRegistered(kBarrel));
    EXPECT_FALSE(pool().IsRegistered(""));
    engine::DestroyImmediate(pool().gameObject());
    EXPECT_EQ(NetTemplatePool::Current(), nullptr) << "the service is back on its own pool";
}

TEST_F(NetTemplatePoolTest, NamesNobodyRegisteredOrWhoseTemplateIsGoneMakeNothing) {
    EXPECT_EQ(Make(kBarrel), nullptr);
    EXPECT_TRUE(log().Contains("'Barrel' is not registered", engine::LogLevel::Error));
    // The pool accepts a name without a template behind it; the lack is found only when a copy is
    // asked for, and the name is dropped then.
    pool().AddTemplate("Vanished");
    EXPECT_EQ(Make("Vanished"), nullptr);
    EXPECT_TRUE(log().Contains("'Vanished' no longer exists", engine::LogLevel::Error));
    EXPECT_FALSE(pool().IsRegistered("Vanished")) << "a template that is gone is unregistered";
}

TEST_F(NetTemplatePoolTest, ANewCopyIsNamedForItsTemplateAndComesInactiveWithoutWaking) {
    engine::SceneObject* copy = Make(kCrate, {1.0f, 2.0f, 3.0f});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), kCrate);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    // Awake waits for the first activation, so the caller can still prepare the copy before its
    // components run.
    EXPECT_EQ(copy->GetComponent<Wakes>()->awakened, 0);
    // Making an inactive copy must not leave the shared template switched off for others who
    // instantiate it directly.
    engine::SceneObject* plain = app().templates().Instantiate(kCrate);
    EXPECT_TRUE(plain->activeSelf()) << "the template still makes active copies";
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Wakes>()->awakened, 1);
}

TEST_F(NetTemplatePoolTest, ReuseTakesTheFirstLiveCachedCopyAtTheNewPoseOffItsOldParent) {
    engine::SceneObject& holder = engine::SceneObject::Create("Holder");
    engine::SceneObject* gone = Make(kCrate);
    engine::SceneObject* kept = Make(kCrate);
    engine::SceneObject* last = Make(kCrate);
    // Handed back in the order gone, kept, last, which is also the order in which they are looked
    // at for reuse.
    for (engine::SceneObject* copy : {gone, kept, last}) {
        copy->SetActive(true);
        HandBack(*copy);
    }
    // A cached copy may have been moved under another object meanwhile; reuse has to take it off
    // again.
    kept->transform().SetParent(&holder.transform());
    engine::DestroyImmediate(*gone);
    // The pool is not told of the destroyed copy, so it still counts: 3 entries, of which 2 are
    // alive.
    EXPECT_EQ(pool().CachedCount(kCrate), 3u);

    engine::SceneObject* reused = Make(kCrate, {4.0f, 0.0f, 0.0f});
    EXPECT_EQ(reused, kept);
    // The search drops the dead first entry and takes the second, so 3 entries become 1.
    EXPECT_EQ(pool().CachedCount(kCrate), 1u) << "the dead copy and the reused one left the cache";
    EXPECT_FALSE(reused->activeSelf());
    EXPECT_EQ(reused->transform().parent(), nullptr);
    EXPECT_EQ(reused->transform().position(), engine::Vector3(4.0f, 0.0f, 0.0f));
    // The one wake dates from the activation before it was handed back.
    EXPECT_EQ(reused->GetComponent<Wakes>()->awakened, 1) << "a reused copy does not wake again";
    EXPECT_EQ(Make(kCrate), last);
    // The call before took the last cached copy, so this one has nothing to reuse.
    EXPECT_NE(Make(kCrate), last) << "an empty cache makes a new copy";
}

struct HandBackCase {
    const char* label;
    // Turns a plain crate into the case's object before it is handed back.
    std::function<void(engine::SceneObject&)> dress;
    bool destroyed;
    // Whether the object is active after the hand-back; it goes in inactive, so true means the
    // pool switched it on.
    bool activeAgain;
    size_t cached;
};

TEST_F(NetTemplatePoolTest, HandedBackCopiesAreKeptOnceExceptPlayersLostRaftsAndUnknownNames) {
    const HandBackCase cases[] = {
        {"a copy of a registered template", [](engine::SceneObject&) {}, false, false, 1},
        {"a player", [](engine::SceneObject& o) { o.AddComponent<Player>(); }, true, false, 0},
        {"a lost raft", [](engine::SceneObject& o) { o.AddComponent<LostDovo>(); }, true, false, 0},
        {"a name nobody registered", [](engine::SceneObject& o) { o.SetName("Stray"); }, false, true, 0},
    };
    for (const HandBackCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Made without the pool, which shows that the pool goes by the object's name and not by a
        // record of the copies it made.
        engine::SceneObject& object = engine::SceneObject::Create(kCrate);
        object.SetActive(false);
        c.dress(object);
        pool().Destroy(object);
        // The second call meets a copy already cached, or an object already on its way to being
        // destroyed, and must change nothing.
        pool().Destroy(object);
        // Destruction may still be pending at this point, so either state counts as destroyed.
        EXPECT_EQ(object.pendingDestroy() || object.IsDestroyed(), c.destroyed);
        EXPECT_EQ(object.activeSelf(), c.activeAgain);
        EXPECT_EQ(pool().CachedCount(kCrate), c.cached) << "handed back twice, kept once";
        // Empties the cache for the next case: the destroyed copy still counts as 1 until the Make
        // below drops it.
        if (!c.destroyed) engine::DestroyImmediate(object);
        while (pool().CachedCount(kCrate) > 0) Make(kCrate);
    }
}

}  // namespace
}  // namespace network_test
