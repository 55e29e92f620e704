#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/items/PickableTemplates.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/devices/nets/ResourceNetBaseBuilding.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/items/WaterPickableType.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::ResourceNet;
using Torvane::Building::ResourceNetBaseBuilding;

constexpr float kDeckTop = 1.1f;  // a net stands on a deck at the water line
constexpr float kFrame = 0.1f;

// A resource net on the host's deck and plank debris adrift upstream of it, moved by its own
// drift step each frame while the physics world steps with the app.
class ResourceNetDriftTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        engine::App& app = host_->app();
        if (!app.templates().Has(content::DebrisTemplateName(WaterPickableType::Planks)))
            content::RegisterPickables(app);
        net_ = static_cast<ResourceNetBaseBuilding&>(
                   host_->Built(BuildItemId::ResourceNet, engine::Vector3{0.0f, kDeckTop, 0.0f}))
                   .resourceNet;
    }
    // Debris at the surface, `upstream` metres up the current from the net's point, in line with it.
    WaterFloating& Adrift(float upstream) {
        engine::App& app = host_->app();
        engine::SceneObject& object =
            *app.templates().Instantiate(content::DebrisTemplateName(WaterPickableType::Planks));
        auto& floating = *object.GetComponent<WaterFloating>();
        const engine::Vector3 at = net_->pointAlign->position();
        object.transform().SetPosition(engine::Vector3{at.x + upstream, 1.0f, at.z});
        floating.Init();
        return floating;
    }
    // The floating object's drift step and the app's frame, until `reached` or at most `frames`.
    bool DriftUntil(WaterFloating& floating, const std::function<bool()>& reached, int frames) {
        for (int i = 0; i < frames && !reached(); ++i) {
            host_->app();
            floating.Step(kFrame, false, false, 0.0f, 0.0f, 0.0f);
            StepBoth(1);
        }
        return reached();
    }
    static float Across(const WaterFloating& floating, const engine::Transform& point) {
        const engine::Vector3 d = floating.transform().position() - point.position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }

    engine::Ref<ResourceNet> net_;
};

TEST_F(ResourceNetDriftTest, DebrisDriftingIntoTheNetIsHeldAtItsPointAndTheNextDriftsOn) {
    WaterFloating& first = Adrift(3.0f);
    ASSERT_TRUE(DriftUntil(
        first, [&] { return net_->gotProp; }, 100))
        << "the net's trigger catches the debris";
    EXPECT_EQ(net_->waterFloating.get(), &first);
    EXPECT_TRUE(first.atNet);
    EXPECT_LT(Across(first, *net_->pointAlign), 0.01f) << "held at the net's point";
    DriftUntil(
        first, [] { return false; }, 10);
    EXPECT_LT(Across(first, *net_->pointAlign), 0.01f) << "the current no longer moves it";

    WaterFloating& second = Adrift(3.0f);
    const float past = net_->pointAlign->position().x - 2.0f;
    EXPECT_TRUE(DriftUntil(
        second, [&] { return second.transform().position().x < past; }, 200))
        << "the next drifts past";
    EXPECT_FALSE(second.atNet) << "a net holds one piece";
    EXPECT_EQ(net_->waterFloating.get(), &first);
}

}  // namespace
}  // namespace devices_test
