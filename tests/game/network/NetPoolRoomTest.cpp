// Copies made over a co-op room through the game's pool: each peer hears every life start and
// end, and a reused copy starts from its new instantiation data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoopRoom.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetInstantiateListener.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/NetTemplatePool.hpp"
#include "game/pvp/flags/PvPFlag.hpp"

namespace network_test {
namespace {

// Runs two lives of one pooled object over a host and guest room and checks that both peers reuse
// their copies instead of making new ones. SetUp gives each peer the same templates and its own
// pool; Make then starts a life on the host, and GuestCopy steps the room until the guest can find
// that life by view id. The buoy records the calls it hears, while the flag shows whether state
// from its first life is left over.
constexpr const char* kBuoy = "Buoy";
constexpr const char* kFlag = "Flag";

// Notes each life: its start with the instantiation data's first number, and its end.
class LifeNotes : public engine::Behaviour, public engine::NetInstantiateListener {
public:
    std::vector<std::string> notes;

    void OnNetInstantiate() override {
        const auto& data = GetComponent<engine::NetworkView>()->instantiationData();
        // A life without data, or whose first value is no int32, is noted as -1 instead of failing
        // inside the callback.
        const int32_t* first = data.empty() ? nullptr : data.front().As<int32_t>();
        notes.push_back("start " + std::to_string(first ? *first : -1) +
                        (gameObject().activeInHierarchy() ? " active" : " inactive"));
    }
    // The activity is part of the note, so a copy told of its end before it was switched off would
    // read "end active" and fail the comparison.
    void OnNetDestroy() override { notes.push_back(gameObject().activeInHierarchy() ? "end active" : "end"); }
};

class NetPoolRoomTest : public CoopRoomTest {
protected:
    void SetUp() override {
        CoopRoomTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so this one has to stop
        // itself before it uses the peers.
        if (HasFatalFailure()) return;
        for (CoopPeer* peer : {host_.get(), guest_.get()}) {
            peer->app().templates().Register(kBuoy, [](engine::SceneObject& root) {
                root.AddComponent<engine::NetworkView>();
                // The notes sit on a child with a view of its own, so the test also covers
                // listeners below the root of a pooled object.
                engine::SceneObject& child = engine::SceneObject::Create("Light", &root.transform());
                child.AddComponent<engine::NetworkView>();
                child.AddComponent<LifeNotes>();
            });
            peer->app().templates().Register(kFlag, [](engine::SceneObject& root) {
                root.AddComponent<engine::NetworkView>();
                root.AddComponent<PvPFlag>();
            });
            engine::SceneObject& holder = engine::SceneObject::Create("Network");
            // The pool is added to an inactive object so that its template list is filled before
            // it wakes.
            holder.SetActive(false);
            holder.AddComponent<NetTemplatePool>().templates = {kBuoy, kFlag};
            holder.SetActive(true);
        }
    }
    engine::SceneObject* Make(const char* name, int32_t number) {
        // The host's game has to be current, since RoomService::Get() answers for the current
        // game.
        host_->app();
        return engine::RoomService::Get().Instantiate(name, engine::Vector3(0.0f), engine::kIdentityRotation,
                                                      0, {engine::NetValue(number)});
    }
    // The guest's copy of a host object, once it arrived.
    template <class T>
    T* GuestCopy(int32_t viewId) {
        // Stays null if the steps run out before the copy arrives, so callers check the result.
        // The guest's game is left current, which is why the tests call host_->app() again before
        // they act on the host.
        T* found = nullptr;
        StepUntil([&] {
            guest_->app();
            engine::NetworkView* view = engine::RoomService::Get().FindView(viewId);
            found = view ? view->gameObject().GetComponentInChildren<T>() : nullptr;
            return found != nullptr;
        });
        return found;
    }
    static int32_t ViewIdOf(engine::SceneObject& object, bool child) {
        // The first child must exist when child is true; the buoy's "Light" is the one meant.
        engine::SceneObject& holder = child ? object.transform().children().front()->gameObject() : object;
        return holder.GetComponent<engine::NetworkView>()->viewId();
    }
};

TEST_F(NetPoolRoomTest, EveryPeerHearsEachLifeOfAReusedCopyStartActiveAndEndInactive) {
    engine::SceneObject* first = Make(kBuoy, 1);
    ASSERT_NE(first, nullptr);
    LifeNotes* guestNotes = GuestCopy<LifeNotes>(ViewIdOf(*first, true));
    ASSERT_NE(guestNotes, nullptr);
    host_->app();
    ASSERT_TRUE(engine::RoomService::Get().Destroy(*first));
    // Two notes mean the start and the end were both heard. The pointer can still be read after
    // the destroy because the guest's pool keeps the copy.
    ASSERT_TRUE(StepUntil([&] { return guestNotes->notes.size() == 2; }));

    engine::SceneObject* second = Make(kBuoy, 2);
    EXPECT_EQ(second, first) << "the host reuses its copy";
    LifeNotes* reused = GuestCopy<LifeNotes>(ViewIdOf(*second, true));
    EXPECT_EQ(reused, guestNotes) << "the guest reuses its copy";
    // The notes run on across both lives because it is the same component; a fresh copy would hold
    // only "start 2 active".
    const std::vector<std::string> expected{"start 1 active", "end", "start 2 active"};
    EXPECT_EQ(guestNotes->notes, expected);
    host_->app();
    EXPECT_EQ(first->transform().children().front()->gameObject().GetComponent<LifeNotes>()->notes, expected);
    guest_->app();
    // The one cached copy was taken out again for the second life.
    EXPECT_EQ(NetTemplatePool::Current()->CachedCount(kBuoy), 0u);
}

TEST_F(NetPoolRoomTest, AReusedFlagTakesItsNewTeamAndForgetsItsBase) {
    engine::SceneObject* first = Make(kFlag, 1);
    ASSERT_NE(first, nullptr);
    PvPFlag* guestFlag = GuestCopy<PvPFlag>(ViewIdOf(*first, false));
    ASSERT_NE(guestFlag, nullptr);
    EXPECT_EQ(guestFlag->TeamId, 1);
    host_->app();
    // Both copies are given a value that a new flag would not have, so the zero expected later can
    // only come from a reset on each peer.
    first->GetComponent<PvPFlag>()->autoReturnToBaseTimeElapsed = 7.0f;
    guestFlag->autoReturnToBaseTimeElapsed = 7.0f;
    ASSERT_TRUE(engine::RoomService::Get().Destroy(*first));
    // The second life must not begin before the guest has put its copy away, or there would be
    // nothing in its pool to reuse.
    ASSERT_TRUE(StepUntil([&] { return !guestFlag->gameObject().activeSelf(); }));

    engine::SceneObject* second = Make(kFlag, 2);
    ASSERT_EQ(second, first);
    PvPFlag* reused = GuestCopy<PvPFlag>(ViewIdOf(*second, false));
    ASSERT_EQ(reused, guestFlag);
    // The host's own copy goes through the same reuse as the guest's, so both are held to the same
    // result.
    for (PvPFlag* flag : {reused, second->GetComponent<PvPFlag>()}) {
        EXPECT_EQ(flag->TeamId, 2);
        EXPECT_EQ(flag->autoReturnToBaseTimeElapsed, 0.0f);
        EXPECT_TRUE(flag->IsAtBase);
    }
}

}  // namespace
}  // namespace network_test
