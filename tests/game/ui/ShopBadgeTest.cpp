/*
 * Checks that the shop badge starts from the offers already active, then counts up and down with
 * the offer events, hides its dot at zero and stops listening while inactive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/ui/notifications/ShopNotificationController.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::Shop::SmartOffers::SmartOfferType;
using Torvane::UI::ShopNotificationController;

class ShopBadgeTest : public UiTestWorld {};

TEST_F(ShopBadgeTest, TheBadgeFollowsTheActiveOffersAndNeverGoesBelowZero) {
    auto& offers = engine::SceneObject::Create("Offers").AddComponent<SmartOfferItemsController>();
    offers.smartOffersSettings = {{.type = SmartOfferType::HookDurable, .durationInSeconds = 60}};
    // The offer is made active before the badge exists, so the first count of 1 has to come from
    // the controller's state and not from an event.
    offers.GenerateAllOffers();
    ASSERT_TRUE(offers.TryActiveOffer(SmartOfferType::HookDurable));
    engine::SceneObject& badgeObject = engine::ui::CreateUiObject("ShopBadge", &canvas());
    auto& badge = badgeObject.AddComponent<ShopNotificationController>();
    badge.notificationContainer = engine::ui::CreateUiObject("Dot", &engine::ui::RectOf(badgeObject));
    badge.notificationCounterText =
        engine::ui::CreateUiObject("Count", &engine::ui::RectOf(*badge.notificationContainer))
            .AddComponent<engine::ui::Text>();
    app().Step();
    EXPECT_EQ(badge.GetCount(), 1);
    EXPECT_EQ(badge.notificationCounterText->text(), "1");

    struct Step {
        bool active;
        int32_t count;
    };
    // From 1 the steps run to 0, 0, 1 and 2. The second false is held at zero; without that floor
    // the next true would give 0 instead of 1. The raised events do not touch the offer itself.
    for (const Step& step : {Step{false, 0}, Step{false, 0}, Step{true, 1}, Step{true, 2}}) {
        SmartOfferItemsController::OfferActiveStatusChanged().Raise(step.active);
        EXPECT_EQ(badge.GetCount(), step.count);
        EXPECT_EQ(badge.notificationContainer->activeSelf(), step.count >= 1);
    }
    EXPECT_EQ(badge.notificationCounterText->text(), "2");

    badgeObject.SetActive(false);
    // This event would make the count 3 if the badge still heard it.
    SmartOfferItemsController::OfferActiveStatusChanged().Raise(true);
    EXPECT_EQ(badge.GetCount(), 2) << "an inactive badge does not listen";
}

}  // namespace
}  // namespace ui_test
