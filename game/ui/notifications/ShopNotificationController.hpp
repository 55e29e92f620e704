#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::UI {

// The shop button's badge with the number of active offers: it starts from the offers' count and
// follows every offer that becomes active or ends, never below 0; hidden below 1.
class ShopNotificationController : public Kestrix::Utils::SimpleSingleton<ShopNotificationController> {
public:
    engine::Ref<engine::SceneObject> notificationContainer;
    engine::Ref<engine::ui::Text> notificationCounterText;
    int32_t countOffers = 0;

    void Register();
    void Unregister();
    void UpdateView();
    int32_t GetCount() const { return countOffers; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOfferActiveStatusChanged(bool active);
};

}  // namespace Torvane::UI
