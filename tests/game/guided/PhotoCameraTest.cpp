/*
 * Checks the photo mode's flying mover and the placing of the preview handler over a saved world.
 * The first fixture calls Fly directly and compares positions before and after. The second fills a
 * SavingData with records that point at live scene objects, hands it to PlaceOver and reads the
 * handler's transform back. No frame is stepped here, so every result comes from the direct call.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/guided/photo/PhotoModeCameraController.hpp"
#include "game/guided/photo/ScreenshotHandler.hpp"
#include "game/player/camera/FreeLookCamera.hpp"
#include "game/saveload/SavingData.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Vector3;

// Compares axis by axis, so a failure shows which one is off. The tolerance absorbs float rounding
// from rotating and normalising.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The photo camera's mover on an object of its own, facing the world's forward axis.
class PhotoCameraFlightTest : public testing_support::AppTest {
protected:
    PhotoCameraFlightTest() {
        engine::SceneObject& object = engine::SceneObject::Create("PhotoModeCamera");
        controller = &object.AddComponent<PhotoModeCameraController>();
    }
    // The start is copied before the call, so repeated calls may begin wherever the last one
    // ended. With a last argument of 1 the distance compares directly with _maxSpeed.
    float DistanceFlown(float horizontal, float vertical) {
        const Vector3 start = controller->transform().position();
        controller->Fly(horizontal, vertical, 0.0f, 0.0f, 1.0f);
        return glm::length(controller->transform().position() - start);
    }
    PhotoModeCameraController* controller = nullptr;
};

TEST_F(PhotoCameraFlightTest, FlightSpeedFollowsTheInputCutToLengthOne) {
    struct Case {
        float horizontal, vertical, speedShare;
    };
    // Input (1, 1) has length about 1.41 and is cut to 1, so a diagonal is no faster than a
    // straight flight. Input (0.5, 0) is already shorter than 1 and keeps its half speed.
    for (const Case& c :
         {Case{1.0f, 1.0f, 1.0f}, Case{0.5f, 0.0f, 0.5f}, Case{0.0f, -1.0f, 1.0f}, Case{0.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "input (" << c.horizontal << ", " << c.vertical << ")");
        EXPECT_NEAR(DistanceFlown(c.horizontal, c.vertical), controller->_maxSpeed * c.speedShare, 1e-4f);
        EXPECT_LE(glm::length(controller->moveInput), 1.0f + 1e-5f);
    }
}

TEST_F(PhotoCameraFlightTest, ItFliesAlongItsOwnAxesAndTheLookTurnsIt) {
    FreeLookCamera& look = controller->gameObject().AddComponent<FreeLookCamera>();
    look.Init(&controller->transform());
    look.SetSensitivity(1.0f);
    controller->_freeLookCamera = look;
    controller->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    // Saved after the transform is turned by hand, so that the look goes on from yaw 90. The later
    // look input of 30 then ends at 120.
    look.SaveLocalRotationValues();
    controller->Fly(0.0f, 1.0f, 0.0f, 0.0f, 1.0f);
    // At yaw 90 the mover's own forward axis is the world's +x, so forward input must show up in x
    // alone.
    ExpectNear(controller->transform().position(), {controller->_maxSpeed, 0.0f, 0.0f});
    controller->Fly(0.0f, 0.0f, 30.0f, 0.0f, 1.0f);
    EXPECT_NEAR(controller->transform().eulerAngles().y, 120.0f, 1e-3f) << "the look axes turn the mover";
}

// The preview placement over a world document whose floors the test puts.
class PreviewPlacementTest : public testing_support::AppTest {
protected:
    PreviewPlacementTest() {
        handler = &engine::SceneObject::Create("ScreenshotHandler")
                       .AddComponent<Torvane::Utils::ScreenshotHandler>();
        // These lists are optional and must exist before Put can dereference them. The walls stay
        // unset until a test needs them.
        world.floors.emplace();
        world.ceils.emplace();
    }
    // Serves any record type with a Transform member. The record refers to the piece in the scene,
    // which is where its position is kept.
    template <class Record>
    void Put(std::vector<Record>& list, const Vector3& at) {
        Record record;
        engine::SceneObject& piece = engine::SceneObject::Create("Piece");
        piece.transform().SetPosition(at);
        record.Transform = piece;
        list.push_back(record);
    }
    Torvane::Utils::ScreenshotHandler* handler = nullptr;
    SavingData world;
};

TEST_F(PreviewPlacementTest, AnEmptyRaftLeavesTheHandlerFiveUnitsBehindTheOriginFacingForward) {
    // With no pieces the box shrinks to the origin, so the start and the point looked at coincide
    // and give no direction. The expected result is then plain forward.
    handler->PlaceOver(world);
    ExpectNear(handler->transform().position(), {0.0f, 0.0f, -5.0f});
    ExpectNear(handler->transform().forward(), {0.0f, 0.0f, 1.0f});
}

TEST_F(PreviewPlacementTest, TheBoxAlwaysHoldsTheOriginAndCountsOnlyFloorsLogFloorsAndCeilings) {
    Put(*world.floors, {40.0f, 1.0f, 40.0f});
    Put(world.floorLogs, {44.0f, 3.0f, 48.0f});
    Put(*world.ceils, {42.0f, 6.0f, 44.0f});
    world.walls.emplace();
    Put(*world.walls, {-100.0f, 50.0f, -100.0f});  // walls do not count
    SBIFloor gone;                                 // a record whose piece is gone is skipped
    world.floors->push_back(gone);
    handler->PlaceOver(world);
    // From (min x 0, max y 6, centre z 24), looking at (22, 0, 24), then 5 units back.
    const Vector3 start{0.0f, 6.0f, 24.0f};
    // The origin supplies the minima: x runs 0 to 44, y 0 to 6 and z 0 to 48, which gives the
    // centres 22 and 24. Had the wall counted, the smallest x would be -100.
    const Vector3 forward = glm::normalize(Vector3{22.0f, 0.0f, 24.0f} - start);
    ExpectNear(handler->transform().forward(), forward);
    ExpectNear(handler->transform().position(), start - forward * 5.0f);
}

}  // namespace
