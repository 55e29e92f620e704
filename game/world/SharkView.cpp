/*
 * Picks the material a shark wears and whether its hat shows. Local choices pass through
 * SetSharkType, which checks the seasonal events, while a look read from the network skips that
 * check; both paths end in UpdateView. The stream carries sharkViewType alone, and each reader
 * rebuilds the visible parts from it.
 */
#include "game/world/SharkView.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Renderer.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/guided/z_HalloweenManager.hpp"

namespace Torvane::AI {

namespace {

bool ChristmasEvent() {
    ChristmasManager* christmas = ChristmasManager::Instance();
    return christmas && christmas->IsActiveEvent();
}

bool HalloweenEvent() {
    z_HalloweenManager* halloween = z_HalloweenManager::Instance();
    return halloween && halloween->IsActiveHalloweenEvent();
}

}  // namespace

void SharkView::InitLook() {
    SetSharkType(ChristmasEvent() ? SharkViewType::Christmas : SharkViewType::Normal, false);
}

// A Zombie draw must still pass SetSharkType's event check: a random value of 0.8 asks for Zombie,
// and outside Halloween that is refused and the present look stays.
void SharkView::OnResurect() {
    if (ChristmasEvent()) {
        SetSharkType(SharkViewType::Christmas, false);
        return;
    }
    SetSharkType(engine::SharedRandom().Value() > 0.5f ? SharkViewType::Zombie : SharkViewType::Normal,
                 false);
}

void SharkView::SetSharkType(SharkViewType value, bool force) {
    if (value == sharkViewType) return;
    if (!force) {
        const bool allowed = value == SharkViewType::Normal ||
                             (value == SharkViewType::Christmas && ChristmasEvent()) ||
                             (value == SharkViewType::Zombie && HalloweenEvent());
        if (!allowed) return;
    }
    sharkViewType = value;
    UpdateView();
}

void SharkView::UpdateView() {
    const bool christmas = sharkViewType == SharkViewType::Christmas;
    // None has no material of its own and falls through to the normal one.
    if (sharkRenderer)
        sharkRenderer->SetSharedMaterial(christmas    ? christmasSharkMaterial
                                         : IsZombie() ? zombieSharkMaterial
                                                      : normalSharkMaterial);
    if (christmasSharkHat) christmasSharkHat->SetActive(christmas);
}

void SharkView::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting()) {
        stream.SendNext(static_cast<int32_t>(sharkViewType));
        return;
    }
    // Reads the single int32_t that the writing branch sends; the two must stay matched in type
    // and order.
    const auto look = stream.ReceiveNext<int32_t>();
    if (!look || !engine::IsDefined(static_cast<SharkViewType>(*look))) {
        engine::App::Current().log().Warning("SharkView: a look update without a known look was dropped",
                                             this);
        return;
    }
    // Forced, since this peer's own event checks could refuse a look the sender already holds.
    if (static_cast<SharkViewType>(*look) != sharkViewType)
        SetSharkType(static_cast<SharkViewType>(*look), true);
}

}  // namespace Torvane::AI
