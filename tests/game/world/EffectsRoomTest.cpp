/*
 * Spawns lightning in a two-peer room and counts the bolts on each side. EffectsScene sets up the
 * particle manager, its settings and its network view, and room.master() or room.guest() picks the
 * peer that the lookups through Instance() and Bolts() refer to. The tests cover the particle
 * setting of both peers, the direction in which a bolt travels and the sender check on the call.
 */
#include <gtest/gtest.h>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/world/effects/ParticleManager.hpp"
#include "tests/game/world/WorldRoom.hpp"

namespace world_test {
namespace {

// Bolts are counted by a marker component on the template's objects.
class BoltMark : public engine::Behaviour {};

// Counts the bolts of the peer selected last, so the peer has to be chosen before each call.
int Bolts() {
    return static_cast<int>(engine::FindObjectsOfType<BoltMark>().size());
}

void EffectsScene() {
    engine::App::Current().templates().Register(
        "Lightning", [](engine::SceneObject& root) { root.AddComponent<BoltMark>(); });
    engine::SceneObject& object = engine::SceneObject::Create("ParticleManager");
    object.SetActive(false);  // the view takes its id when it comes on
    object.AddComponent<engine::NetworkView>().SetViewId(41);
    object.AddComponent<SettingsGameManager>();
    object.AddComponent<ParticleManager>().lightningTemplate = "Lightning";
    object.SetActive(true);
}

void SetParticles(ParticlesType setting) {
    SettingsGameManager::Instance()->model().particles = setting;
}

TEST(EffectsRoomTest, TheMastersBoltReachesTheGuestUnlessItsParticlesAreOff) {
    struct Case {
        ParticlesType master, guest;
        int masterBolts, guestBolts;
    };
    // The guest's own setting decides whether it shows a bolt it is sent, as the second case
    // shows. In the third the master's is off, and no bolt appears even on a guest that shows all
    // particles.
    for (const Case c : {Case{ParticlesType::All, ParticlesType::Small, 1, 1},
                         Case{ParticlesType::Small, ParticlesType::Off, 1, 0},
                         Case{ParticlesType::Off, ParticlesType::All, 0, 0}}) {
        WorldRoom room(EffectsScene);
        room.guest();
        SetParticles(c.guest);
        room.master();
        SetParticles(c.master);
        ParticleManager::Instance()->SpawnLightning(engine::Vector3{1.0f, 0.0f, 2.0f});
        room.StepBoth(5);
        room.master();
        EXPECT_EQ(Bolts(), c.masterBolts) << engine::EnumName(c.master);
        room.guest();
        EXPECT_EQ(Bolts(), c.guestBolts) << engine::EnumName(c.master) << " " << engine::EnumName(c.guest);
    }
}

TEST(EffectsRoomTest, AGuestsBoltStaysOnTheGuest) {
    WorldRoom room(EffectsScene);
    room.guest();
    ParticleManager::Instance()->SpawnLightning(engine::Vector3{0.0f});
    // These steps give a message time to arrive, so the master's count of 0 means that none was
    // sent or accepted.
    room.StepBoth(5);
    EXPECT_EQ(Bolts(), 1);
    room.master();
    EXPECT_EQ(Bolts(), 0);
}

TEST(EffectsRoomTest, TheBoltCallIsTakenOnlyFromTheOwnerOfTheView) {
    WorldRoom room(EffectsScene);
    room.guest();
    ParticleManager& effects = *ParticleManager::Instance();
    constexpr int32_t kOwner = 1;
    const engine::ObjectArray point{engine::Vector3{0.0f}};
    engine::MessageInfo info;
    info.sender.actorNumber = 2;
    // The call goes straight to the table, without the network. Both calls pass the same arguments
    // apart from the sender in `info`, so the change from 2 to 1 alone turns the refusal into a
    // bolt.
    EXPECT_EQ(effects.rpcTable().Invoke(effects, "SpawnLightning", point, info, kOwner, kOwner, 2),
              engine::RpcOutcome::NotAllowed);
    EXPECT_EQ(Bolts(), 0);
    info.sender.actorNumber = kOwner;
    EXPECT_EQ(effects.rpcTable().Invoke(effects, "SpawnLightning", point, info, kOwner, kOwner, 2),
              engine::RpcOutcome::Called);
    EXPECT_EQ(Bolts(), 1);
}

}  // namespace
}  // namespace world_test
