#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/network/z_NetworkManagerRecords.hpp"

class CustomizationPlayer;

// Another hub player: a character model in that player's look gliding towards the last position
// the server sent.
class z_NetworkPlayerPhantom : public engine::Behaviour {
public:
    float lerpPositionSharpness = 0.1f;  // fractions of the way, per frame
    float lerpRotationSharpness = 0.3f;
    float delayBeforeLoadCustomization = 3.0f;
    bool customizationRequested = false;
    engine::Ref<engine::Transform> modelRoot;
    std::string maleModelReference;
    std::string femaleModelReference;

    const std::optional<z_PlayerPhantomData>& data() const { return data_; }
    bool isWoman() const { return isWoman_; }
    CustomizationPlayer* currentModel() const { return model_.get(); }

    // The record becomes the target; the first one asks for the look a little later.
    void SyncTransform(const z_PlayerPhantomData& record);
    void LoadCustomization();
    // Nothing for a missing look; a look of the other sex replaces the model.
    void SetCustomization(const std::optional<z_PlayerCustomizationNetworkData>& look);
    void ApplyToCurrentCustomizationPlayer(const z_PlayerCustomizationNetworkData& look);

protected:
    void Update() override;

private:
    void LoadModel();
    void OnModelLoaded(bool woman, engine::SceneObject* made);

    std::optional<z_PlayerPhantomData> data_;
    std::optional<float> loadCustomizationAt_;
    bool isWoman_ = false;
    engine::Ref<CustomizationPlayer> model_;
    std::optional<bool> loadingWoman_;  // the sex of the model being loaded
    std::optional<z_PlayerCustomizationNetworkData> pendingLook_;
};
