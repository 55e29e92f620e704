/*
 * Shows another player as a model that glides after the received positions. SyncTransform only
 * stores the latest record, and Update moves towards it. The first record also schedules a request
 * for the look; its answer goes through SetCustomization, which loads the model of the right sex
 * if needed and then applies colours and items. Model loads finish later and may overlap, so
 * loadingWoman_ names the load that still counts and pendingLook_ keeps the newest look for it.
 */
#include "game/network/z_NetworkPlayerPhantom.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/network/z_NetworkManager.hpp"
#include "game/utils/EngineClock.hpp"
#include "game/utils/extensions/z_StringExtension.hpp"

namespace {

// The protocol's colours carry no leading mark.
engine::Color ReadColor(const std::string& text) {
    // Both "ff8800" and "#ff8800" reach HexToColor as "#ff8800".
    return z_StringExtension::HexToColor(text.starts_with('#') ? text : "#" + text);
}

}  // namespace

void z_NetworkPlayerPhantom::SyncTransform(const z_PlayerPhantomData& record) {
    const bool first = !data_;
    data_ = record;
    if (first) {
        customizationRequested = true;
        loadCustomizationAt_ = engine_clock::Now() + delayBeforeLoadCustomization;
    }
}

void z_NetworkPlayerPhantom::Update() {
    if (loadCustomizationAt_ && engine_clock::Now() >= *loadCustomizationAt_) {
        // Reset first, so the look is requested once and not on each following frame.
        loadCustomizationAt_.reset();
        LoadCustomization();
    }
    if (!data_) return;
    engine::Transform& self = transform();
    // Each Update covers a fixed share of what remains: at sharpness 0.1, a distance of 10 becomes
    // 9, then 8.1. The clamp keeps the share between standing still and arriving at once, so the
    // phantom cannot overshoot.
    self.SetPosition(engine::Lerp(self.position(), data_->position.ToVector3(),
                                  std::clamp(lerpPositionSharpness, 0.0f, 1.0f)));
    self.SetRotation(engine::Lerp(self.rotation(), engine::Euler(0.0f, data_->rotationY, 0.0f),
                                  std::clamp(lerpRotationSharpness, 0.0f, 1.0f)));
}

void z_NetworkPlayerPhantom::LoadCustomization() {
    customizationRequested = true;
    z_NetworkManager* network = z_NetworkManager::Instance();
    if (!network || !data_) return;
    const engine::Ref<z_NetworkPlayerPhantom> self(*this);
    // The optional type lets a null answer through Read without a warning; SetCustomization then
    // leaves the phantom as it is.
    network->SendData<std::optional<z_PlayerCustomizationNetworkData>>(
        "getPlayerCustomization", engine::Json(data_->id),
        [self](const std::optional<z_PlayerCustomizationNetworkData>& look) {
            if (self) self->SetCustomization(look);
        });
}

void z_NetworkPlayerPhantom::SetCustomization(const std::optional<z_PlayerCustomizationNetworkData>& look) {
    if (!look) return;
    // The sexes use different models, so the old one cannot be reused and goes before the new one
    // is chosen.
    if (look->isWoman != isWoman_ && model_) {
        engine::Destroy(model_->gameObject());
        model_ = nullptr;
    }
    isWoman_ = look->isWoman;
    if (model_) {
        ApplyToCurrentCustomizationPlayer(*look);
        return;
    }
    // While a model of the same sex is loading, a newer look only replaces this one, and the
    // finished load applies the latest. With no load under way loadingWoman_ is empty, which
    // equals neither sex, so a load starts.
    pendingLook_ = look;
    if (loadingWoman_ != isWoman_) LoadModel();
}

void z_NetworkPlayerPhantom::LoadModel() {
    const bool woman = isWoman_;
    const std::string& reference = woman ? femaleModelReference : maleModelReference;
    // Noted before the request, so that even an answer given at once finds its load marked as
    // current.
    loadingWoman_ = woman;
    const engine::Ref<z_NetworkPlayerPhantom> self(*this);
    try {
        AssetsPreloader::GetGameTemplate(
            reference, [self, woman, reference](const AssetDownloadResponse<GameTemplate>& response) {
                if (!self) return;
                if (response.code != IslandLoadResultCode::NoError || !response.result) {
                    engine::LogError("The phantom's model " + reference +
                                         " did not load: " + std::to_string(static_cast<int>(response.code)),
                                     self.get());
                    // Only the current load clears the mark; a failed load of the other sex must
                    // not cancel the one that replaced it. Once cleared, the next look may try
                    // again.
                    if (self->loadingWoman_ == woman) self->loadingWoman_.reset();
                    return;
                }
                engine::SceneObject* made = engine::App::Current().templates().Instantiate(
                    response.result->templateName, self->modelRoot.get());
                self->OnModelLoaded(woman, made);
            });
    } catch (const std::exception& failure) {
        loadingWoman_.reset();
        engine::LogError("The phantom's model " + reference + " did not load: " + failure.what(), this);
    }
}

// Decides whether a finished model is still wanted. If a woman's look is followed by a man's
// before the first load ends, loadingWoman_ is false when the woman's model arrives with true, and
// that model is destroyed. A second model of the same sex is destroyed too, since model_ is
// already set.
void z_NetworkPlayerPhantom::OnModelLoaded(bool woman, engine::SceneObject* made) {
    if (!made) return;
    // A later look of the other sex is loading its own model.
    if (loadingWoman_ != woman || model_) {
        engine::Destroy(*made);
        return;
    }
    loadingWoman_.reset();
    made->transform().SetLocalPosition(engine::Vector3(0.0f));
    made->transform().SetLocalRotation(engine::kIdentityRotation);
    model_ = made->GetComponent<CustomizationPlayer>();
    if (!model_) {
        engine::LogError("The phantom's model " + made->name() + " has no CustomizationPlayer", this);
        engine::Destroy(*made);
        return;
    }
    if (pendingLook_) ApplyToCurrentCustomizationPlayer(*pendingLook_);
    pendingLook_.reset();
}

void z_NetworkPlayerPhantom::ApplyToCurrentCustomizationPlayer(const z_PlayerCustomizationNetworkData& look) {
    if (!model_) return;
    CustomizationPlayer& model = *model_;
    model.gameObject().SetActive(true);
    model.SetSkinColor(ReadColor(look.skinColorHex));
    // Clearing the selection first takes off whatever the new look no longer lists.
    model.UnSelectAllSkinModels();
    for (const z_PlayerCustomizationNetworkData::Item& item : look.items) {
        // Negative indices are caught before the cast, which would turn -1 into a huge size_t.
        const SkinModelRef state = item.i < 0 || item.j < 0 ? nullptr
                                                            : model.GetSkinModel(static_cast<size_t>(item.i),
                                                                                 static_cast<size_t>(item.j));
        if (!state) {
            engine::LogWarning("The phantom's model has no look item (" + std::to_string(item.i) + ", " +
                                   std::to_string(item.j) + ")",
                               this);
            // An unknown item is left out and the rest of the look still applies.
            continue;
        }
        state->selectionState = SelectionState::Selected;
        state->selectedColor = ReadColor(item.colorHex);
    }
    // Runs last, once all the selections and colours are set, so the view is updated from the
    // complete look.
    model.UpdatePlayerModelView();
}
