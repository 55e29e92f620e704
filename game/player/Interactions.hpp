#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/MessageInfo.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/assets/GameplayConst.hpp"

class BasePickable;
class Chest;
class InteractionObject;
class Player;
class SittingInteractionObject;
class WaveObjectMover;
namespace engine {
class Collider;
class LineRenderer;
class Transform;
class NetworkView;
enum class RpcTarget;
}  // namespace engine
namespace Torvane::Building {
class BaseBuildTriggerCollider;
class BuildTrigger;
class MovableBuildingTrigger;
class ZipLineBaseBuilding;
}  // namespace Torvane::Building

// The player's action dispatcher: once a frame the local player's copy turns input into pickups,
// device use, held-tool buttons, eating, building, moving and removing; every copy receives the
// messages that repeat those actions elsewhere.
class Interactions : public engine::Behaviour, public engine::RpcReceiver {
public:
    using BuildItemId = Torvane::Building::Enums::BuildItemId;

    static constexpr float kBuildSweepRadius = 8.0f;
    static constexpr float kBuildRayLength = 3.5f;
    static constexpr float kBuildRayTolerance = 0.2f;
    static constexpr float kToolRayLength = 3.0f;  // moving and removing
    static constexpr float kFloorSpacing = 1.0f;   // the master refuses a floor closer to its kind
    static constexpr int32_t kHubKeptPieceIds = 50000;
    static constexpr float kPickupDistance = 3.5f;
    static constexpr float kInteractionRayLength = 1000.0f;
    static constexpr float kBlockerTolerance = 0.1f;  // a use object this close to a blocker's hit counts

    BuildItemId buildItemId = BuildItemId::None;
    bool buildMode = false;
    bool moveMode = false;
    engine::Ref<Torvane::Building::MovableBuildingTrigger> MovableBuildingBuilding;
    bool canBuild = false;  // the preview is free where it stands
    bool destroyMode = false;
    bool doActionFrame = false;  // an action was taken this frame: the next frame dispatches nothing
    bool paintingMode = false;
    bool zipLineConnectedMode = false;
    std::array<engine::Collider*, 1000> hitColliders{};  // the sweep's buffer, valid in its frame
    int hitCollidersCount = 0;
    engine::RaycastHit buildRaycast;
    engine::Ref<WaveObjectMover> wave;  // the raft's sway, restored when the sweep ends
    // The scene object whose mover is the raft's sway, taken when the component wakes.
    static constexpr const char* kDovoSwayObject = "DovoSway";
    engine::Ref<Torvane::Building::BaseBuildTriggerCollider> lastBuildingCollider;
    engine::Ref<BasePickable> lastPickup;  // the pickable whose pickup is running
    std::array<engine::RaycastHit, 100> hitsInteract{};
    engine::Ref<engine::Transform> objectHit;
    engine::Ref<InteractionObject> lastInteractionObject;
    int32_t InteractionObjectId = -1;
    int32_t InteractionObjectChildIndex = -1;
    engine::Ref<SittingInteractionObject> currentlyUsedSitting;

    // The closest player at or above this object.
    Player* PlayerOwner();

    // Build mode on for the type (jumping off); the building service learns the type.
    void BuildOn(BuildItemId id);
    // Build mode, its indicators and the sweep off; the building plan shows with a hammer in hand.
    void BuildUIOff();
    void BuildUIOffNextFrame();
    // The carried piece goes back; the move button hides.
    void CancelMoveMode();
    void DeactivateBuildTriggers();
    // Setting build mode also refuses jumping while it is on.
    void SetBuildMode(bool on);

    void HandleMovingBuilding();
    void HandleBuilding();
    void HandleDestroying();

    // A placement or move: the master judges it and forwards it with its counter; every other peer
    // adopts that counter and builds the same piece under the same id.
    void RPC_HandleBuilding(int32_t buildingId, int32_t buildTriggerIndex, uint8_t buildItemId,
                            engine::Vector3 phantomLocalEulerAngles, engine::Vector3 raycastHitPoint,
                            int32_t floorLastId, bool moveMode, int32_t moveBuildingId,
                            const engine::MessageInfo& info);

    // The spear's strike, from the attack animation: what the camera ray meets within 2.5 takes
    // the hit (never the player itself, never in a PvP room).
    void Attack();

    // The nearest pickable or use object under the crosshair, or one that belongs to (or touches) the
    // nearest thing in the way; empty otherwise.
    engine::RaycastHit RaycastInteract();
    // The use object of the transform when it agrees to the distance and the player (its id and child
    // index returned), else none.
    InteractionObject* InteractWith(engine::Transform& hitObject, float distanceHit, bool forceAction,
                                    int32_t& id, int32_t& childIndex);
    void TakeThat(engine::Transform& target);
    // The local player's context buttons hide and removing is armed.
    void ButtonDisableIteract();
    void HandleInteract();
    void HandleUsing();

    // Leaves the seat; the other peers are told.
    void StandUp();
    // Leaves the bed at once; the other peers are told.
    void WakeUpImmediately();
    // On every peer: the seat is free and the resting poses end.
    void RPC_StandUp();
    // Another peer's use, with its held cell as it was before the use.
    void RPC_InteractWithObject(int32_t interactionObjectId, int32_t interactionObjectChildIndex,
                                int32_t propID, int32_t propCond, int32_t maxStack, int32_t quantity,
                                std::string data);

    // ---- Device steps (InteractionsDevices.cpp) ----
    static constexpr const char* kBucketInteract = "BucketInteract";
    static constexpr float kBucketWaterLength = 3.5f;
    static constexpr float kBucketWaterRadius = 0.2f;
    static constexpr float kRemoteBucketSeconds = 2.0f;  // a copy's bucket sequence ends then
    // What one bucket sequence does besides locking the user and turning the view.
    struct BucketPour {
        engine::Vector3 lookAt;          // the world point the view turns to
        float turnSeconds = 0.7f;        // 0.45 s when drawing
        bool lockInput = true;           // movement and camera input off while it runs
        std::function<void()> play;      // after the turn: the sound and the bucket's animation
        std::function<void()> complete;  // in the completion, before the bucket cell changes
    };
    engine::Vector3 camPos;  // the camera's world pose to return to when getting up
    engine::Quaternion camRot;

    // A bucket sequence "BucketInteract" on this player: it waits for the arms' use window on the
    // local player and 2 s on a copy, and its completion always runs (also when what it poured
    // into went away): input back, the bucket hidden, the bucket cell worn or filled.
    void StartBucketSequence(BucketPour pour);
    static bool BucketSequenceRuns();
    // Standing with a bucket aimed at the sea: the draw or the pour; whether the bucket case applied.
    bool HandleSeaWater(Player& player);
    // On every copy of the sender, from the view's owner: the sea-water sequence.
    void RPC_Animation_Bucket_Water();
    // The cancel input while lying or seated: the waking or the standing-up sequence.
    void GetUpFromBed();
    void GetUpFromSeat();
    // The start of waking: eyes open, control back, and a second later the stand-up unless the
    // player lay down again.
    void WakeUp();

    // Held tools, chests and zip lines.
    static constexpr float kSpearRayLength = 2.5f;
    static constexpr float kFireRayLength = 10.0f;
    engine::Ref<Chest> OpenedChest;
    engine::Ref<Torvane::Building::ZipLineBaseBuilding> fromZipLineBuilding;
    engine::Ref<engine::LineRenderer> connectingLine;
    // A water-carrying cell held up to the fire under the crosshair puts it out on the press.
    void TryFireExtinguish();
    // The chest's user is cleared, the local arms close it and the room hears its contents.
    void OnCloseChest();
    // A post clicked first starts a cable, the next one ends it there.
    void ToggleConnectionMode(Torvane::Building::ZipLineBaseBuilding& building);
    void EnterConnectedMode(Torvane::Building::ZipLineBaseBuilding& building);
    // A cable to another post is recorded in the world document with its rope; then connecting ends.
    void ExitConnectedMode(Torvane::Building::ZipLineBaseBuilding& toBuilding);
    void CancelConnecting();
    void ConnectingLineOff();
    // The connecting line follows the camera while connecting.
    void HandleConnecting();

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    // The building message to the master (a guest) or to the others (the master).
    void SendHandleBuilding(engine::RpcTarget target, int32_t buildingId, int32_t buildTriggerIndex,
                            BuildItemId type, const engine::Vector3& angles, const engine::Vector3& point,
                            int32_t floorLastId, bool move, int32_t moveBuildingId);
    // The master's checks of a placement at the collider; false when refused.
    bool MasterAccepts(Torvane::Building::BaseBuildTriggerCollider& collider, BuildItemId type,
                       engine::RaycastHit& hit) const;
    void SweepBuildTriggers(BuildItemId type);
    bool HoldsHammer();
    // An open game window or a state other than play stops the frame's dispatch.
    bool DispatchPaused() const;
    // Seated or lying: the cancel gets the player up.
    void HandleResting(Player& player);
    void HandleEatButtons();
    engine::Routine BuildUIOffAfterAFrame();
    engine::Routine BucketSequence(BucketPour pour);
    engine::Routine StandUpAfterWaking();
    // The spear's block and strike input.
    void HandleSpear(Player& player);
    // The bow's, flare pistol's and flashlight's buttons and presses.
    void HandleRangedButtons(Player& player, Torvane::ItemType held);
    // The shared tuning values; the built-in defaults when the asset registry has none.
    const GameplayConst& Gameplay();

    std::vector<engine::Ref<Torvane::Building::BuildTrigger>> sweptTriggers_;  // activated by the sweep
    engine::Ref<Player> playerOwner_;
    engine::Ref<engine::NetworkView> view_;
    std::optional<GameplayConst> gameplayDefaults_;
};
