// The hosted game's network object pool: every name the game makes over the network is
// registered, and a copy handed back starts its next life as a fresh copy would.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/building/PieceTemplates.hpp"
#include "content/items/PickableTemplates.hpp"
#include "content/pvp/PvPContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/SharkPickable.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/items/WaterPickable.hpp"
#include "game/network/NetTemplatePool.hpp"
#include "game/network/SmoothPositionView.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/weapons/Bait.hpp"
#include "game/weapons/Bow.hpp"
#include "game/weapons/Crossbow.hpp"
#include "game/weapons/ThrowingAxe.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/LostDovo.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/Shark.hpp"
#include "game/world/SharkView.hpp"
#include "game/world/effects/ParticleManager.hpp"
#include "game/world/lostrafts/LostDovoSchedule.hpp"
#include "game/world/transport/AirplaneDropSpawner.hpp"
#include "game/world/transport/Trauler.hpp"
#include "tests/apps/driftwood/BootedCoopSteps.hpp"
#include "tests/support/BootedRoomRig.hpp"

namespace {

using testing_support::BootedRoomRig;

// Every template name the live game's components make over the network.
std::vector<std::string> NamesTheGameUses() {
    // Fixed names come first, then those held by live components. The singletons below are
    // dereferenced unchecked, so this may be called only once the game is in play with a local
    // player.
    std::vector<std::string> names{PvPGameMode::kTemplate, ChatManager::kTemplate, content::kPvPFlagTemplate,
                                   content::kPvPItemPickableTemplate};
    const PlayerSpawner& spawner = *PlayerSpawner::Instance();
    names.push_back(spawner.PlayerNetTemplate);
    names.insert(names.end(), spawner.NetTransportTemplates.begin(), spawner.NetTransportTemplates.end());
    // Additional objects that are not network templates are left out, as the pool is not asked for
    // them.
    for (const AdditionalObject& extra : spawner.AdditionalObjects)
        if (extra.IsNetworkTemplate) names.push_back(extra.Template);
    names.push_back(Torvane::EntitiesManager::Instance()->droppedItemTemplate);
    names.push_back(EnemyManager::Instance()->sharkNetTemplate);
    for (const Shark* shark : engine::FindObjectsOfType<Shark>(true))
        names.push_back(shark->sharkPickableTemplate);
    for (const auto& [kind, name] : PropsController::Instance()->debrisTemplates) names.push_back(name);
    names.push_back(ParticleManager::Instance()->fireDovoTemplate);
    for (const LostDovoSchedule* schedule : engine::FindObjectsOfType<LostDovoSchedule>(true))
        names.insert(names.end(), schedule->_lostDovoTemplates.begin(), schedule->_lostDovoTemplates.end());
    for (const AirplaneDropSpawner* drops : engine::FindObjectsOfType<AirplaneDropSpawner>(true))
        names.push_back(drops->AirplaneDropTemplate);
    for (const Trauler* trawler : engine::FindObjectsOfType<Trauler>(true))
        names.push_back(trawler->traulerDropTemplate);
    const Player& player = *Player::Instance();
    names.insert(names.end(), {player.bow->arrowTemplate_Level1, player.bow->arrowTemplate_Poison,
                               player.crossbow->arrowTemplate, player.crossbow->arrowPoisonTemplate,
                               player.throwingAxe->throwTemplate, player.bait->baitWaterTemplate,
                               player.baitPoison->baitWaterTemplate});
    // Names can repeat, for instance when two sharks carry the same pickable template. Callers
    // have to cope with that.
    return names;
}

// What can be seen of a copy once it lives: its parts' active and enabled flags, their local
// poses (the root's own pose is the caller's), contents, floating and body state, and whether the
// game's registries list it.
// Parts sway with the waves: poses are compared to a tenth, without the sign of zero.
float Tenths(float value) {
    // For example, 0.26 becomes 2.6, rounds to 3 and returns 0.3. A value of -0.04 rounds to
    // negative zero, which would print as -0.0, and adding 0.0f turns it into plain zero.
    return std::round(value * 10.0f) / 10.0f + 0.0f;
}

// Builds one text for the whole tree, root first and then children in order, so two lives can be
// compared with a single string equality and a mismatch shows the differing lines. State that is
// not written here is not covered by the reuse test, so new fields that play can change belong in
// this function.
std::string Describe(const engine::SceneObject& root) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1);
    // The parent goes on the first line, so a reused copy that ends up under a different object
    // than a fresh one is noticed.
    const engine::Transform* parent = root.transform().parent();
    out << "under " << (parent ? parent->gameObject().name() : std::string("nothing")) << "\n";
    // A lambda cannot name itself, so it is passed to itself as self for the recursion. The return
    // type is spelled out because the recursive call comes before one could be deduced.
    const auto visit = [&](const engine::SceneObject& object, const auto& self) -> void {
        out << object.name() << (object.activeSelf() ? " on" : " off");
        if (&object != &root) {
            const engine::Vector3 at = object.transform().localPosition();
            out << " at " << Tenths(at.x) << "," << Tenths(at.y) << "," << Tenths(at.z);
        }
        out << "\n";
        for (size_t i = 0; i < object.componentCount(); ++i) {
            engine::Component& component = object.componentAt(i);
            // Applied to a reference, typeid gives the component's actual class. The spelling
            // depends on the compiler, which is harmless as both texts come from the same run. The
            // casts below are separate tests and not a chain, so one component can add several
            // parts to its line.
            out << "  " << typeid(component).name();
            if (auto* behaviour = dynamic_cast<engine::Behaviour*>(&component))
                out << (behaviour->enabled() ? " enabled" : " disabled");
            // Debris rolls its contents from its view id, which every life changes.
            if (auto* cells = dynamic_cast<Torvane::UI::Slots::SlotModel*>(&component)) {
                // The number of cells is compared for debris as well; only the contents of the
                // cells are left out there.
                out << " cells " << cells->length();
                if (!object.GetComponent<WaterPickable>())
                    for (int32_t c = 0; c < cells->length(); ++c)
                        out << " [" << cells->propID[c] << "x" << cells->quantity[c] << "]";
            }
            if (auto* body = dynamic_cast<engine::Rigidbody*>(&component))
                out << " kinematic " << body->isKinematic() << " gravity " << body->useGravity();
            if (auto* pickable = dynamic_cast<BasePickable*>(&component)) {
                // Being listed is printed as a flag, with no index or address, because those may
                // rightly differ between two lives.
                const auto cache = BasePickable::Cache();
                out << " id " << pickable->internalId << " listed "
                    << (std::find(cache.begin(), cache.end(), pickable) != cache.end());
            }
            // The instigator and the view are reduced to set or unset, so a leftover reference
            // shows up while the identity of the object does not enter the comparison.
            if (auto* floating = dynamic_cast<WaterFloating*>(&component))
                out << " floating " << floating->isFloating << floating->isHooked << floating->forcePulling
                    << floating->goDown << floating->reachedDovo << floating->isAnchorDown << floating->atNet
                    << floating->NeedRespawnAfterPickup << " speed " << floating->speed << " instigator "
                    << static_cast<bool>(floating->instigator) << " view "
                    << static_cast<bool>(floating->netView);
            if (auto* look = dynamic_cast<Torvane::AI::SharkView*>(&component))
                out << " look " << static_cast<int>(look->sharkViewType);
            if (auto* smooth = dynamic_cast<SmoothPositionView*>(&component))
                out << " sync " << smooth->SyncDisabled() << smooth->Syncing();
            // The same reduction applies to the target. Health, death and attack flags are the
            // values that Wound may disturb.
            if (auto* shark = dynamic_cast<Shark*>(&component))
                out << " shark hp " << shark->currentHP << " dead " << shark->isDead << " attacking "
                    << shark->attacking << shark->dovoAttackNow << " target "
                    << static_cast<bool>(shark->playerTarget) << " speed " << shark->speed;
            out << "\n";
        }
        for (const engine::Transform* child : object.transform().children()) self(child->gameObject(), self);
    };
    visit(root, visit);
    return out.str();
}

// Pairs a template with what happens to its copy between the first description and the handing
// back.
struct ReuseCase {
    std::string templateName;
    // Changes a live copy as play would.
    std::function<void(engine::SceneObject&)> use;
};

// Changes nothing itself: the copy only lives through the frames the test steps. It is the default
// for templates without a special case.
void Drift(engine::SceneObject&) {}

// Every part is optional, so the same function serves dropped items, carcasses and all debris
// kinds. It leaves values that Describe prints, such as the id 77 and the hooked and anchored
// flags, so one that survives into the next life makes the texts differ.
void FillAndHook(engine::SceneObject& copy) {
    if (auto* cells = copy.GetComponent<Torvane::UI::Slots::SlotModel>()) {
        // Init comes before the write, so that slot 0 exists whatever size the copy had.
        cells->Init(2);
        cells->SetSlotModelAt(0, 5, 100, 10, 3, "");
    }
    if (auto* pickable = copy.GetComponent<BasePickable>()) pickable->SetInternalId(77);
    if (auto* floating = copy.GetComponent<WaterFloating>()) {
        floating->SetHookedState(true);
        floating->AnchorDown();
        floating->SetKinematic(true);
        floating->NeedRespawnAfterPickup = true;
        floating->instigator = Player::Instance();
    }
    // Both the carcass and the view it refers to have to be present before the look is changed.
    if (auto* carcass = copy.GetComponent<SharkPickable>(); carcass && carcass->SharkView)
        carcass->SharkView->SetZombieForce();
}

// Leaves a shark with changed health and a target. The target is set last, so nothing TakeDamage
// does can clear it before the copy is handed back.
void Wound(engine::SceneObject& copy) {
    if (Shark* shark = copy.GetComponent<Shark>()) {
        shark->currentHP = 6;
        shark->TakeDamage();
        shark->playerTarget = Player::Instance();
    }
}

// One hosted game is booted for the whole suite, not one per test, so the tests share its room,
// its pool and any copies left waiting there. A test must not leave the room or count on an empty
// pool.
class BootedNetPoolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Stored before any check can return early, so TearDownTestSuite deletes the rig even when
        // the setup fails halfway.
        rig_ = new BootedRoomRig();
        rig_->AddGame();
        if (testing::Test::HasFailure()) return;
        // Without this wrapper a fatal failure in the helper would end only the helper, and the
        // continue button below would be pressed with no saved world behind it.
        ASSERT_NO_FATAL_FAILURE(booted_coop::SaveAWorldAndShareItsInvite(*rig_));
        booted_coop::Ui().SelectSlotWindow->continueButton->onClick().Raise();
        // Both conditions are needed: being in a room does not yet mean that play has begun, and
        // the pool and the player are used as soon as a test starts.
        ASSERT_TRUE(rig_->StepUntil(
            [] { return engine::RoomService::Get().InRoom() && booted_coop::InGame(); }, 3000))
            << rig_->LogOf(0);
    }
    static void TearDownTestSuite() {
        delete rig_;
        rig_ = nullptr;
    }
    void SetUp() override {
        // Checked before every test, because the room belongs to the suite and an earlier test
        // could have lost it.
        ASSERT_TRUE(engine::RoomService::Get().InRoom());
        ASSERT_NE(NetTemplatePool::Current(), nullptr);
    }

    static BootedRoomRig* rig_;
};

BootedRoomRig* BootedNetPoolTest::rig_ = nullptr;

TEST_F(BootedNetPoolTest, EveryNameTheGameMakesOverTheNetworkIsARegisteredTemplate) {
    const NetTemplatePool& pool = *NetTemplatePool::Current();
    for (const std::string& name : NamesTheGameUses()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        // The pool and the app's template list are asked separately, so a name known to only one
        // of them still fails.
        EXPECT_TRUE(pool.IsRegistered(name));
        EXPECT_TRUE(engine::App::Current().templates().Has(name));
    }
}

TEST_F(BootedNetPoolTest, AReusedCopyStartsItsLifeAsAFreshCopyDid) {
    // The templates with a use of their own go in first, so that the loop further down finds them
    // already covered.
    std::vector<ReuseCase> cases{{content::kDroppedItemTemplate, FillAndHook},
                                 {content::kSharkCarcassTemplate, FillAndHook},
                                 {EnemyManager::Instance()->sharkNetTemplate, Wound}};
    for (WaterPickableType kind : content::DebrisKinds())
        cases.push_back({content::DebrisTemplateName(kind), FillAndHook});
    // The search runs over the growing list, so a name that has a case keeps it, and a name that
    // occurs twice is added with Drift only once.
    for (const std::string& name : NamesTheGameUses())
        if (std::none_of(cases.begin(), cases.end(),
                         [&](const ReuseCase& c) { return c.templateName == name; }))
            cases.push_back({name, Drift});
    // These are skipped entirely, so the test makes no second player, game mode or chat object in
    // the running game.
    const std::set<std::string> neverKept{PlayerSpawner::kPlayerNetTemplate, PvPGameMode::kTemplate,
                                          ChatManager::kTemplate};
    engine::RoomService& rooms = engine::RoomService::Get();
    const NetTemplatePool& pool = *NetTemplatePool::Current();
    // Both lives start at this same point and are described at the same age, so neither place nor
    // time should account for a difference.
    const engine::Vector3 at{0.0f, 0.5f, 30.0f};
    constexpr int kAge = 10;  // frames of each life before it is described
    for (const ReuseCase& c : cases) {
        if (neverKept.count(c.templateName)) continue;
        SCOPED_TRACE(c.templateName);
        engine::SceneObject* copy = rooms.Instantiate(c.templateName, at, engine::kIdentityRotation);
        ASSERT_NE(copy, nullptr);
        rig_->StepFrames(kAge);
        // Kept as text because the object itself is about to be changed and destroyed, and may be
        // the very one that comes back as the reused copy.
        const std::string fresh = Describe(*copy);
        c.use(*copy);
        rig_->StepFrames(30);
        // Has to be read while the copy still lives. A lost raft is not expected to wait in the
        // pool, so its case ends once the destroy has succeeded.
        const bool kept = !copy->GetComponent<LostDovo>();
        ASSERT_TRUE(rooms.Destroy(*copy));
        if (!kept) continue;
        // Earlier play may have handed back copies too, so the count is compared before and after
        // and not with a fixed number: if 3 are waiting, making one must leave 2. An unchanged
        // count would mean a new copy was built.
        const size_t waiting = pool.CachedCount(c.templateName);
        ASSERT_GE(waiting, 1u);
        engine::SceneObject* reused = rooms.Instantiate(c.templateName, at, engine::kIdentityRotation);
        ASSERT_NE(reused, nullptr);
        EXPECT_EQ(pool.CachedCount(c.templateName), waiting - 1) << "a handed back copy is reused";
        rig_->StepFrames(kAge);
        EXPECT_EQ(Describe(*reused), fresh);
        rooms.Destroy(*reused);
    }
}

}  // namespace
