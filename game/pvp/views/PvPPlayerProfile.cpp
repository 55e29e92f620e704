/*
 * Opens a player's profile and switches scene objects on and off for as long as it is up. OnOpen
 * records only the objects whose state it changes, so OnClose leaves alone those that were already
 * shown or hidden.
 */
#include "game/pvp/views/PvPPlayerProfile.hpp"

#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/pvp/views/PvPProfileUI.hpp"

void PvPPlayerProfile::Init(const engine::RoomPlayer& player) {
    if (PvPProfileUI) PvPProfileUI->Init(player);
    OpenWindow();
}

void PvPPlayerProfile::OnOpen() {
    WindowPopup::OnOpen();
    for (const engine::Ref<engine::SceneObject>& object : ObjectsToShow) {
        if (!object) continue;
        // The state is read before SetActive; afterwards every object would look already shown and
        // none would be restored.
        if (!object->activeSelf()) showedObjects_.push_back(object);
        object->SetActive(true);
    }
    for (const engine::Ref<engine::SceneObject>& object : ObjectsToHide) {
        if (!object) continue;
        if (object->activeSelf()) hiddenObjects_.push_back(object);
        object->SetActive(false);
    }
}

void PvPPlayerProfile::OnClose() {
    for (const engine::Ref<engine::SceneObject>& object : showedObjects_)
        if (object) object->SetActive(false);
    for (const engine::Ref<engine::SceneObject>& object : hiddenObjects_)
        if (object) object->SetActive(true);
    // Without emptying the lists, the next closing would also restore objects recorded in this
    // one.
    showedObjects_.clear();
    hiddenObjects_.clear();
    WindowPopup::OnClose();
}

void PvPPromoPopup::OnOpen() {
    WindowPopup::OnOpen();
    ZudiDuveziviz::ReportPvPFirstEnter();
}
