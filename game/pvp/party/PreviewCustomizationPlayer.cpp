/*
 * Keeps one character model in step with the last look it was given. Init stores the look, then
 * either redresses the model it has or destroys it and starts a load whose callback stores and
 * dresses the new one. Dress reads the stored look, and a request number ties each callback to the
 * newest call.
 */
#include "game/pvp/party/PreviewCustomizationPlayer.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/pvp/previews/StageModels.hpp"

void PreviewCustomizationPlayer::Init(const PvPPreview& look) {
    look_ = look;
    shown_ = true;
    ++request_;
    if (customizationPlayer && lastSexPlayerType == look.sex) {
        Dress();
        return;
    }
    if (customizationPlayer) engine::Destroy(customizationPlayer->gameObject());
    customizationPlayer = {};
    const SexPlayerData* body = stage_models::EntryOf(SexPlayers, look.sex);
    if (!body || !body->container) {
        engine::LogWarning("PvP: a party slot has no body of the member's type");
        return;
    }
    // Set before the model arrives; the reuse test above also needs a live model, so a second Init
    // for the same body during a load starts another load.
    lastSexPlayerType = look.sex;
    const engine::Ref<PreviewCustomizationPlayer> self(*this);
    const int32_t request = request_;
    stage_models::LoadModel(*body, *body->container, [self, request](CustomizationPlayer& model) {
        // Clear raises the number too: Init makes it 1, Clear makes it 2, and the model that then
        // arrives for request 1 is destroyed here.
        if (!self || request != self->request_) {
            engine::Destroy(model.gameObject());
            return;
        }
        self->customizationPlayer = engine::Ref<CustomizationPlayer>(model);
        self->Dress();
    });
}

void PreviewCustomizationPlayer::Dress() {
    if (!customizationPlayer || !shown_) return;
    customizationPlayer->UpdatePlayerModel_new(look_.name, look_.skinColor, look_.items,
                                               customizationPlayer->GetSelectedIndexes().skinColorModels);
    customizationPlayer->gameObject().SetActive(true);
}

void PreviewCustomizationPlayer::Clear() {
    shown_ = false;
    ++request_;
    if (customizationPlayer) engine::Destroy(customizationPlayer->gameObject());
    customizationPlayer = {};
    lastSexPlayerType = ::SexPlayerType::None;
}
