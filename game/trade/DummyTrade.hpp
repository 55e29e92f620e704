#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/customization/CustomizationContainer.hpp"
#include "game/customization/SexPlayerType.hpp"

namespace engine {
class Transform;
}

// The trader's two mannequins, made from downloadable templates, one of which wears the cosmetic
// item on offer.
class DummyTrade : public engine::Behaviour {
public:
    std::string manRef;  // catalog addresses of the mannequin templates
    std::string womanRef;
    engine::Ref<engine::Transform> pointSpawnMan;
    engine::Ref<engine::Transform> pointSpawnWoman;
    engine::Ref<CustomizationContainer> man;  // none until made
    engine::Ref<CustomizationContainer> woman;
    engine::Ref<CustomizationItemDataContainer> currentItem;

    // Once both mannequins are there or have failed: the one of `sex` wears an item drawn with the
    // seed, and its use object takes the fixed id.
    void GenerateTradeCustomization(SexPlayerType sex, int32_t generateSeed, int32_t dummyIOnetId);
    // The same set-up, then the saved item by id on the host's mannequin, or nothing once bought.
    void LoadCustomizationItem(bool canBuy, const std::string& customizationItemId, bool isManHost);
    void HideAllDummies() const;
    CustomizationItemDataContainer* GetCurrentTradeItem() const { return currentItem.get(); }
    // The item was bought: it is taken off the mannequin.
    void TakeCurrentItem();

private:
    void SetUp(std::function<void()> completion);
    // Asks for the missing mannequins and waits for every answer.
    engine::Routine SetUpCor(std::function<void()> completion);
    void RequestMannequin(SexPlayerType sex, const std::shared_ptr<int32_t>& waiting);
    // Shows the mannequin of the sex, hides the other; none for None.
    CustomizationContainer* ShowOnly(SexPlayerType sex) const;
    void Wear(CustomizationContainer& shown, CustomizationItemDataContainer* item);
};
