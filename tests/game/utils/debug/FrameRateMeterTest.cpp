/*
 * Tests a frame rate meter, which averages frame times over a ring of slots, and the display that
 * writes its figures to a label. The tests either feed Measure directly or step the app with a
 * fixed frame time, and the last one joins a loopback room to see the ping line. The fixture
 * starts the meter before any display is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/ui/Text.hpp"
#include "game/utils/debug/FPSDisplay.hpp"
#include "game/utils/debug/FPSMeterContoller.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;

namespace {

class FrameRateMeterTest : public testing_support::AppTest {
protected:
    // The fixture makes no game manager, so the meter's start-up call is made by hand, once the
    // member exists.
    FrameRateMeterTest() { meter.OnGameManagerAwake(); }
    FPSDisplay& MakeDisplay() {
        SceneObject& hud = SceneObject::Create("Hud");
        auto& display = hud.AddComponent<FPSDisplay>();
        display.disPlayLabel =
            &SceneObject::Create("Label", &hud.transform()).AddComponent<engine::ui::Text>();
        // Comes after the label is assigned, because the toggle switches the label's object on and
        // off.
        display.ToggleActive(true);
        return display;
    }

    FPSMeterContoller& meter = SceneObject::Create("Meter").AddComponent<FPSMeterContoller>();
};

TEST_F(FrameRateMeterTest, TheReadoutHasTwoDigitsAndStopsAt99) {
    FPSDisplay& display = MakeDisplay();
    struct Case {
        float frameTime;
        const char* text;
    };
    // 1 / 0.14 is 7.14, shown as 07; 1 / 0.01 and 1 / 0.004 give about 100 and 250, both held at
    // 99.
    for (const Case& c : {Case{0.14f, "FPS: 07\n"}, Case{0.01f, "FPS: 99\n"}, Case{0.004f, "FPS: 99\n"}}) {
        meter.frameRange = 1;
        app().SetFrameDeltaTime(c.frameTime);
        // Two frames, so the display shows the new frame time whichever of meter and display
        // updates first.
        app().Step(2);
        EXPECT_EQ(display.disPlayLabel->text(), c.text) << c.frameTime;
    }
    display.ToggleActive(false);
    EXPECT_FALSE(display.disPlayLabel->gameObject().activeSelf());
}

TEST_F(FrameRateMeterTest, TheBufferStartsFromZerosAndRestartsWhenItsRangeChanges) {
    // Of four slots two are filled, with 10 and 20. The zeros make the lowest 0, and 30 / 4 = 7.5
    // is cut to 7.
    meter.frameRange = 4;
    meter.Measure(0.1f);
    meter.Measure(0.05f);
    EXPECT_EQ(meter.LowestFPS(), 0) << "unwritten slots count";
    EXPECT_EQ(meter.HighestFPS(), 20);
    EXPECT_EQ(meter.AverageFPS(), 7) << "(10 + 20) / 4";

    // A range of 0 is raised to 1 and the buffer rebuilt, so the old 10 and 20 are gone and 1 /
    // 0.25 = 4 stands alone.
    meter.frameRange = 0;
    meter.Measure(0.25f);
    EXPECT_EQ(meter.frameRange, 1);
    EXPECT_EQ(meter.AverageFPS(), 4) << "the last frame alone";
    meter.Measure(0.5f);
    EXPECT_EQ(meter.AverageFPS(), 2);
    EXPECT_EQ(meter.LowestFPS(), 2);
}

TEST_F(FrameRateMeterTest, AFrameWithoutTimeIsNotMeasured) {
    meter.frameRange = 2;
    meter.Measure(0.1f);
    // A frame time of 0 has no rate, so neither slot nor index changes: the average stays (10 + 0)
    // / 2 = 5.
    meter.Measure(0.0f);
    EXPECT_EQ(meter.fpsBufferIndex, 1);
    EXPECT_EQ(meter.AverageFPS(), 5);
    EXPECT_EQ(meter.fpsBuffer, (std::vector<int32_t>{10, 0}));
}

TEST_F(FrameRateMeterTest, InARoomASecondLineShowsThePing) {
    FPSDisplay& display = MakeDisplay();
    app().Step();
    EXPECT_EQ(display.disPlayLabel->text().find("Ping: "), std::string::npos);

    const auto network = testing_support::ConnectToLoopbackServer(app());
    engine::RoomService& rooms = engine::RoomService::Get();
    ASSERT_TRUE(rooms.JoinOrCreateRoom("raft", engine::RoomOptions{}));
    // Joining takes some frames; the limit of 20 makes a failed join end in the assertion below
    // and not in an endless loop.
    for (int frame = 0; frame < 20 && !rooms.InRoom(); ++frame) app().Step();
    ASSERT_TRUE(rooms.InRoom());
    // One more frame lets the label be written again now that the room is joined.
    app().Step();
    const std::string text = display.disPlayLabel->text();
    EXPECT_EQ(text.rfind("FPS: ", 0), 0u);
    EXPECT_NE(text.find("\nPing: " + std::to_string(rooms.GetPing())), std::string::npos) << text;
}

}  // namespace
