/*
 * Makes the two mannequins from templates on demand and dresses one of them in the item for sale.
 * Both public set-ups pass their work as a completion to SetUp, whose routine requests whichever
 * mannequins are missing, waits until the requests have answered or failed, and then runs it. The
 * interaction object reads `currentItem` as the offer, and taking it ends the sale.
 */
#include "game/trade/DummyTrade.hpp"

#include <exception>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Random.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/trade/DummyInteractionObject.hpp"

void DummyTrade::GenerateTradeCustomization(SexPlayerType sex, int32_t generateSeed, int32_t dummyIOnetId) {
    SetUp([this, sex, generateSeed, dummyIOnetId] {
        // Seeded after the wait and just before the draw, because the generator is shared and
        // others, such as the captain's idle timer, could draw from it meanwhile.
        engine::SharedRandom().Seed(static_cast<uint32_t>(generateSeed));
        CustomizationContainer* shown = ShowOnly(sex);
        if (!shown) return;
        Wear(*shown, shown->GetRandomItem());
        if (auto* use = shown->GetComponentInChildren<DummyInteractionObject>(true)) {
            use->internalId = dummyIOnetId;
            use->isStaticId = true;
        }
    });
}

void DummyTrade::LoadCustomizationItem(bool canBuy, const std::string& customizationItemId, bool isManHost) {
    SetUp([this, canBuy, customizationItemId, isManHost] {
        if (!canBuy) {
            HideAllDummies();
            currentItem = nullptr;
            return;
        }
        CustomizationContainer* shown = ShowOnly(isManHost ? SexPlayerType::Male : SexPlayerType::Female);
        if (shown) Wear(*shown, shown->GetItem(customizationItemId));
    });
}

void DummyTrade::SetUp(std::function<void()> completion) {
    // Only the latest set-up counts: an earlier one still waiting is stopped and its completion
    // does not run.
    StopAllRoutines();
    StartRoutine(SetUpCor(std::move(completion)));
}

engine::Routine DummyTrade::SetUpCor(std::function<void()> completion) {
    // Shared with the callbacks, which may answer after this routine has been stopped. With two
    // requests open it stands at 2 and falls to 0 as the answers arrive; with no mannequin missing
    // the wait is already satisfied.
    const auto waiting = std::make_shared<int32_t>(0);
    if (!man) RequestMannequin(SexPlayerType::Male, waiting);
    if (!woman) RequestMannequin(SexPlayerType::Female, waiting);
    engine::Wait answered = engine::WaitUntil([waiting] { return *waiting < 1; });
    co_await answered;
    completion();
}

void DummyTrade::RequestMannequin(SexPlayerType sex, const std::shared_ptr<int32_t>& waiting) {
    const bool male = sex == SexPlayerType::Male;
    const std::string& reference = male ? manRef : womanRef;
    if (reference.empty()) return;
    ++*waiting;
    try {
        AssetsPreloader::GetGameTemplate(reference, [self = engine::Ref<DummyTrade>(*this), male, waiting,
                                                     reference](
                                                        const AssetDownloadResponse<GameTemplate>& response) {
            // Counted down before any check, so that a failed download also ends the wait.
            --*waiting;
            // The owner may have been destroyed while the template was loading.
            if (!self || !response.result) return;
            engine::Transform* point = (male ? self->pointSpawnMan : self->pointSpawnWoman).get();
            engine::SceneObject* made =
                engine::App::Current().templates().Instantiate(response.result->templateName, point);
            auto* mannequin = made ? made->GetComponent<CustomizationContainer>() : nullptr;
            if (!mannequin) {
                engine::LogError("DummyTrade: the mannequin " + reference + " has no CustomizationContainer");
                return;
            }
            made->transform().SetLocalPosition(engine::Vector3(0.0f));
            made->transform().SetLocalRotation(engine::kIdentityRotation);
            (male ? self->man : self->woman) = *mannequin;
            // Without this link Interact finds no item and hides the trade button.
            if (auto* use = made->GetComponentInChildren<DummyInteractionObject>(true))
                use->DummyTrade = *self;
        });
    } catch (const std::exception& failure) {
        // The request failed at once, so its count is given back here; otherwise the wait would
        // not end.
        --*waiting;
        engine::LogError("DummyTrade: cannot load the mannequin " + reference + ": " + failure.what());
    }
}

CustomizationContainer* DummyTrade::ShowOnly(SexPlayerType sex) const {
    if (sex == SexPlayerType::None) return nullptr;
    CustomizationContainer* shown = (sex == SexPlayerType::Male ? man : woman).get();
    CustomizationContainer* hidden = (sex == SexPlayerType::Male ? woman : man).get();
    // The other mannequin is hidden even if the wanted one could not be made.
    if (hidden) hidden->gameObject().SetActive(false);
    if (shown) shown->gameObject().SetActive(true);
    return shown;
}

void DummyTrade::Wear(CustomizationContainer& shown, CustomizationItemDataContainer* item) {
    currentItem = item;
    shown.ShowItem(item);
}

void DummyTrade::HideAllDummies() const {
    for (const auto& mannequin : {man, woman})
        if (mannequin) mannequin->gameObject().SetActive(false);
}

// A second call changes nothing, as the item is already cleared.
void DummyTrade::TakeCurrentItem() {
    if (currentItem) currentItem->gameObject().SetActive(false);
    currentItem = nullptr;
}
