/*
 * Loads and makes one resource in two separate steps. LoadTemplate registers the place as pending,
 * clears it and requests a randomly chosen template, whose answer is only stored. TrySpawn later
 * turns that answer into a copy on the ground and reports its first cell to the collector. It must
 * run after the answer has arrived, since a missing answer is handled like a failed one.
 */
#include "game/world/generation/IslandResourceItemSpawn.hpp"

#include <exception>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/items/SlotModel.hpp"
#include "game/world/generation/GroundBelow.hpp"

namespace Torvane::Island {

void IslandResourceItemSpawn::LoadTemplate(std::shared_ptr<IslandResourceCollector> collector) {
    _islandResourceCollector = std::move(collector);
    isStartedLoading_ = true;
    if (_islandResourceCollector) _islandResourceCollector->AddDownloadedAssetRef();
    if (_assetReferences.empty()) {
        engine::LogError("The island place " + gameObject().name() + " has no template to make", this);
        // An error is stored as the answer, so whoever waits for all places to respond is not held
        // up by this one.
        Answer({IslandLoadResultCode::UnknowError, nullptr});
        return;
    }
    const int count = static_cast<int>(_assetReferences.size());
    const std::string reference = _assetReferences[engine::App::Current().random().Range(0, count)];
    // The loop walks a copy of the child list, because destroying a child at once can change the
    // list itself.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().children()))
        engine::DestroyImmediate(child->gameObject());
    // The answer may come after the place is gone, and is then dropped.
    const engine::Ref<IslandResourceItemSpawn> self(*this);
    try {
        AssetsPreloader::GetGameTemplate(reference,
                                         [self](const AssetDownloadResponse<GameTemplate>& response) {
                                             if (self) self->Answer(response);
                                         });
    } catch (const std::exception& failure) {
        engine::LogError(std::string("The island place cannot load its template: ") + failure.what(), this);
        // A thrown request gives no callback, so the error answer is stored here to let the wait
        // finish.
        Answer({IslandLoadResultCode::UnknowError, nullptr});
    }
}

void IslandResourceItemSpawn::TrySpawn() {
    // No answer, an error code and an empty result are all treated as failure, so the template is
    // only read below when it is there.
    const bool failed = !_response || _response->code != IslandLoadResultCode::NoError || !_response->result;
    if (failed) {
        // Takes back the pending place added in LoadTemplate; otherwise a failed download would
        // keep the tally from being published.
        if (_islandResourceCollector) _islandResourceCollector->RemoveDownloadedAssetRef();
        return;
    }
    // The ground is found before the copy exists, so the ray cannot hit the copy itself.
    const engine::Vector3 ground = GroundBelow(transform().position(), kGroundRay);
    engine::SceneObject* copy = engine::App::Current().templates().Instantiate(
        _response->result->templateName, transform().position(), transform().rotation(), &transform());
    if (!copy) return;
    // The copy is made as a child at the place's own position and only then moved down to the
    // ground.
    copy->transform().SetPosition(ground);
    const auto* cells = copy->GetComponentInChildren<UI::Slots::SlotModel>(true);
    if (!cells || cells->length() == 0 || !_islandResourceCollector) return;
    // Dropping the pending count before adding the item is fine, since publishing waits for Tick:
    // the amount below is still included.
    _islandResourceCollector->RemoveDownloadedAssetRef();
    const std::optional<UI::Slots::SlotModel_t> first = cells->GetSlotModelAt(0);
    // Only cell 0 counts: a copy with 3 berries there adds 3, and further cells do not enter the
    // tally.
    _islandResourceCollector->AddCollectedItem(static_cast<ItemType>(first->propID), first->quantity);
}

}  // namespace Torvane::Island
