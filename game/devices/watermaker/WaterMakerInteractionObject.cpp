#include "game/devices/watermaker/WaterMakerInteractionObject.hpp"

#include <functional>

#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/SlotModel.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

namespace {

void UpdateWatermakers() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateWatermakers();
}

}  // namespace

void WaterMakerInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!wmScript) return;
    const bool local = instigator.IsLocal();
    const bool eating = local && instigator.armsAnimator && instigator.armsAnimator->EatAnimNow;
    const auto holding = [&](ItemType item) {
        return instigator.Inventory && instigator.Inventory->HasItemInHand(item);
    };
    const auto* input = Torvane::InputSystem::InputController::Instance();
    const bool act = forceAction || (input && input->InteractionPressed());
    const auto offer = [&](const std::function<void()>& use) {
        DeviceUse::Show(instigator);
        if (act) use();
    };
    if (!eating && wmScript->ready) {
        offer([&] { TakeCupFull(instigator); });
    } else if (holding(ItemType::Planks) && !wmScript->HasWood()) {
        offer([&] { PlacePlanks(instigator, false); });
    } else if (!eating && holding(ItemType::Cup) && !wmScript->HasCup() && !wmScript->ready) {
        offer([&] { PlaceCup(instigator); });
    } else if (!holding(ItemType::BucketFull) || wmScript->HasWater()) {
        if (instigator.Interactions) instigator.Interactions->ButtonDisableIteract();
    } else {
        offer([&] {
            if (Interactions::BucketSequenceRuns()) return;
            DeviceUse::MarkActionFrame(instigator);
            Animation_Bucket_WaterMaker(instigator, true);
        });
    }
}

void WaterMakerInteractionObject::TakeCupFull(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<WaterMaker> model = wmScript;
    DeviceUse::Gesture(
        instigator, true,
        [user, model] {
            if (!user || !model || !user->Inventory) return;
            DeviceUse::MarkActionFrame(*user);
            const int32_t left = user->Inventory->AddItem(ItemType::CupFull, 1, model->cupCond, true);
            if (left > 0) {
                if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
                    toasts->ShowMessage_InventoryFull();
                return;
            }
            if (user->IsLocal())
                if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
                    ui->BottomPanelWindow->UpdateViewAllSlots();
            model->TakeFullCup();
            StatsManager::AddStat(StatisticsId::WatermakerDone, 1);
            UpdateWatermakers();
            DeviceUse::StoreLocalRecord();
        },
        [user] {
            DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_pick_item);
            if (!user) return;
            DeviceUse::ClearCanTake(*user);
            DeviceUse::HideButton(*user);
        });
}

void WaterMakerInteractionObject::PlaceCup(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<WaterMaker> model = wmScript;
    DeviceUse::Gesture(
        instigator, false,
        [user, model] {
            if (!user || !model || !user->Inventory || !user->Inventory->activeSlot) return;
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
            ActiveItem& hand = *user->Inventory->activeSlot;
            const auto cell = hand.slotModel ? hand.slotModel->GetSlotModelAt(0) : std::nullopt;
            model->AddCup(cell ? cell->propCond : 0);
            UpdateWatermakers();
            if (hand.slotModel) hand.slotModel->ResetSlotAt(0);
            hand.ApplySlot();
        },
        [user] {
            DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
            if (user) DeviceUse::ClearCanTake(*user);
            if (DeviceUse::OnIsland()) return;
            UpdateWatermakers();
            DeviceUse::StoreLocalRecord();
        });
}

void WaterMakerInteractionObject::PlacePlanks(Player& instigator, bool fromInventory) {
    engine::Ref<Player> user = instigator;
    engine::Ref<WaterMaker> model = wmScript;
    DeviceUse::Gesture(
        instigator, false,
        [user, model, fromInventory] {
            DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
            if (!user || !model || !user->Inventory) return;
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
            model->AddWood();
            UpdateWatermakers();
            if (fromInventory)
                user->Inventory->RemoveFromInventory(ItemType::Planks, 1);
            else if (user->Inventory->activeSlot)
                user->Inventory->activeSlot->DecreaseQuantity(1);
        },
        [user] {
            if (user) DeviceUse::ClearCanTake(*user);
            if (!DeviceUse::OnIsland()) DeviceUse::StoreLocalRecord();
        });
}

void WaterMakerInteractionObject::Animation_Bucket_WaterMaker(Player& instigator, bool lockInput) {
    if (!instigator.Interactions) return;
    engine::Ref<Bucket> bucket = instigator.bucket;
    engine::Ref<WaterMaker> model = wmScript;
    Interactions::BucketPour pour;
    pour.lookAt = bucketAnimTarget ? bucketAnimTarget->position() : transform().position();
    pour.lockInput = lockInput;
    pour.play = [bucket] {
        if (bucket) bucket->PourWater_WaterMaker();
        if (AudioManager* audio = AudioManager::Instance())
            audio->Play(z_SoundConst::Event::Character_Items_pl_pour_water);
    };
    pour.complete = [model] {
        if (model) model->AddWater();
        UpdateWatermakers();
    };
    instigator.Interactions->StartBucketSequence(std::move(pour));
}
