// The player's body models: loading, the model switch, applying looks and moving the held items
// between the arms and the body.

#include <exception>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/PlayerNickNameNameplate.hpp"
#include "game/network/SimpleNetAnimatorView.hpp"
#include "game/player/Player.hpp"
#include "game/player/body/BoneReparent.hpp"
#include "game/player/body/ThirdPersonBoneSpineRotator.hpp"
#include "game/player/body/ThirdPersonItems.hpp"
#include "game/player/models/PlayerHandsCustomization.hpp"

namespace {

constexpr ::SexPlayerType kBothSexes[] = {::SexPlayerType::Male, ::SexPlayerType::Female};

// Just these two values have a model; SetSexPlayerType and the reparent methods turn others away
// with this test.
bool IsBodySex(::SexPlayerType sex) {
    return sex == ::SexPlayerType::Male || sex == ::SexPlayerType::Female;
}

struct CustomizationEvents {
    engine::Event<> customizationLoaded;
};

// Stored states never seen take the model's seen time; the colour rule is always the model's. Only
// the positions both have are read.
void MergeModelData(BSIPlayerSexCustomization& entry, const BSIPlayerSexCustomization& present) {
    for (size_t category = 0; category < entry.skinModels.size() && category < present.skinModels.size();
         ++category) {
        auto& states = entry.skinModels[category];
        const auto& modelStates = present.skinModels[category];
        for (size_t index = 0; index < states.size() && index < modelStates.size(); ++index) {
            // Null states have nothing to merge, and where both lists share one state object the
            // values are already the same.
            if (!states[index] || !modelStates[index] || states[index] == modelStates[index]) continue;
            // A stored time of 0 counts as not seen: stored 0 with the model at 50 becomes 50,
            // while a stored 40 stays 40.
            if (states[index]->viewedTimestamp == 0 && modelStates[index]->viewedTimestamp > 0)
                states[index]->viewedTimestamp = modelStates[index]->viewedTimestamp;
            states[index]->canChangeColor = modelStates[index]->canChangeColor;
        }
    }
}

// The model's own look with an earlier build's states put on it by item id: owned ids unlocked,
// worn ids worn in place of their category's other worn items. Unknown ids are logged and skipped.
BSIPlayerSexCustomization FromEarlierForm(const BSIPlayerSexCustomization& earlier,
                                          CustomizationPlayer& model) {
    // Ids are searched through the whole model, so the earlier record's positions need not match
    // the present categories. The states are put on the model itself, which therefore changes
    // along with the returned look.
    for (const auto& category : earlier.earlierSkinModels)
        for (const EarlierSkinModel& state : category) {
            bool known = false;
            for (const auto& view : model.categoryViews) {
                if (!view) continue;
                // skins and the view's items are read by the same index, so it is held below both
                // lengths.
                for (size_t index = 0; index < view->skins.size() && index < view->ItemCount(); ++index) {
                    if (!view->skins[index] || view->ItemAt(index)->id != state.id) continue;
                    known = true;
                    // Ownership is just added here: an id saved as not bought leaves the model's
                    // own lock as it is.
                    if (state.isBought) view->skins[index]->isLock = false;
                    if (!state.isSelected) continue;
                    // The category is cleared before the new item is selected, so one stays worn.
                    // If the record names two worn items of one category, the later one wins.
                    for (const SkinModelRef& other : view->skins)
                        if (other && other->selectionState == SelectionState::Selected)
                            other->selectionState = SelectionState::None;
                    view->skins[index]->selectionState = SelectionState::Selected;
                }
            }
            if (!known)
                engine::LogWarning("Player: the saved look names the unknown item " + state.id + "; skipped");
        }
    // The snapshot is taken after the ids are applied so that it includes them. Name and skin
    // colour are not part of that matching and are copied from the earlier record.
    BSIPlayerSexCustomization look = model.GetSaveData();
    look.playerName = earlier.playerName;
    look.skinColor = earlier.skinColor;
    return look;
}

}  // namespace

engine::Event<>& Player::CustomizationLoaded() {
    return engine::AppStatic<CustomizationEvents>::Get().customizationLoaded;
}

// Null for a value without a body, and also while that body's model is still loading.
CustomizationPlayer* Player::CustomizationPlayerOf(::SexPlayerType sex) const {
    switch (sex) {
        case ::SexPlayerType::Male:
            return MaleCustomizationPlayer.get();
        case ::SexPlayerType::Female:
            return FemaleCustomizationPlayer.get();
        default:
            return nullptr;
    }
}

CustomizationPlayer* Player::CurrentCustomizationPlayer() const {
    return CustomizationPlayerOf(SexPlayerType);
}

// A player without a network view does not count as a replica and is treated like the own one.
bool Player::IsReplica() const {
    return view_ && !view_->IsMine();
}

void Player::InstantiateCustomization() {
    if (MaleCustomizationPlayer && FemaleCustomizationPlayer) return;
    // The observed lists are emptied before loading; OnCustomizationModelLoaded adds the animator
    // view once its model is there.
    for (engine::NetworkView* sync : {MaleAnimatorSync.get(), FemaleAnimatorSync.get()})
        if (sync) sync->SetObserved({});
    // Without the preloader (a bare test scene) the player has no body.
    if (!AssetsPreloader::Instance()) return;
    for (::SexPlayerType sex : kBothSexes) RequestCustomizationModel(sex);
}

// An empty reference requests nothing and a failed load is logged. In both cases the model stays
// null, and routines that wait for both bodies keep waiting.
void Player::RequestCustomizationModel(::SexPlayerType sex) {
    const std::string& reference =
        sex == ::SexPlayerType::Male ? MaleCustomizationPlayerRef : FemaleCustomizationPlayerRef;
    if (reference.empty()) return;
    try {
        // The response may come after the player is gone, so the lambda holds a Ref it can test
        // instead of a bare this, and its own copy of the reference for the error text.
        AssetsPreloader::GetGameTemplate(reference, [self = engine::Ref<Player>(*this), sex, reference](
                                                        const AssetDownloadResponse<GameTemplate>& response) {
            if (!self || !response.result) return;
            engine::Transform* parent =
                (sex == ::SexPlayerType::Male ? self->pointSpawnMale : self->pointSpawnFemale).get();
            engine::SceneObject* object =
                engine::App::Current().templates().Instantiate(response.result->templateName, parent);
            CustomizationPlayer* model = object ? object->GetComponent<CustomizationPlayer>() : nullptr;
            if (model)
                self->OnCustomizationModelLoaded(*model, sex);
            else
                engine::LogError("Player: the body model " + reference + " has no CustomizationPlayer");
        });
    } catch (const std::exception& failure) {
        engine::LogError("Player: cannot load the body model " + reference + ": " + failure.what());
    }
}

// Storing the model is what lets the waiting routines go on once both are present. Owner links are
// set in or out of a room; the rest is network setup.
void Player::OnCustomizationModelLoaded(CustomizationPlayer& model, ::SexPlayerType sex) {
    (sex == ::SexPlayerType::Male ? MaleCustomizationPlayer : FemaleCustomizationPlayer) = model;
    model.transform().SetLocalPosition(engine::Vector3(0.0f));
    model.transform().SetLocalRotation(engine::kIdentityRotation);
    model.SetPlayerOwner(*this);
    if (auto* spine = model.GetComponentInChildren<ThirdPersonBoneSpineRotator>(true))
        spine->SetPlayerOwner(*this);
    if (!LobbyController::InRoom()) return;
    if (view_ && view_->IsMine()) model.gameObject().SetActive(SexPlayerType == sex);
    engine::NetworkView* sync = (sex == ::SexPlayerType::Male ? MaleAnimatorSync : FemaleAnimatorSync).get();
    auto* animatorView = model.GetComponentInChildren<SimpleNetAnimatorView>(true);
    if (!sync || !animatorView) return;
    // SetObserved is given a whole list, so the present observers are collected first and the
    // animator view is added to them. Passing the new one alone would leave the others out.
    std::vector<engine::Component*> observed;
    for (engine::StreamObserver* observer : sync->observers())
        if (auto* component = dynamic_cast<engine::Component*>(observer)) observed.push_back(component);
    observed.push_back(animatorView);
    sync->SetObserved(std::move(observed));
    animatorView->SetNetView(*sync);
}

// A list is filled just while it is empty, so repeated switches add no duplicates. With the model
// missing nothing happens, and a later call can still fill it.
void Player::FillBodyLists(::SexPlayerType sex) {
    CustomizationPlayer* model = CustomizationPlayerOf(sex);
    if (!model) return;
    auto& bones = sex == ::SexPlayerType::Male ? MaleReparentBones : FemaleReparentBones;
    auto& items = sex == ::SexPlayerType::Male ? MaleThirdPersonItems : FemaleThirdPersonItems;
    if (bones.empty())
        for (BoneReparent* bone : model->GetComponentsInChildren<BoneReparent>(true)) {
            // The hand bones belong to the player, not to the loaded model, so the target is
            // assigned here, before a reparent call makes use of it.
            bone->Bone = bone->IsRightHand ? Parent_R_Bone : Parent_L_Bone;
            bones.emplace_back(*bone);
        }
    if (items.empty())
        for (ThirdPersonItems* anchors : model->GetComponentsInChildren<ThirdPersonItems>(true))
            items.emplace_back(*anchors);
}

// A value without a body starts nothing and gives an empty handle. Otherwise the switch may still
// be waiting for the models on return; await the handle to know that it is done.
engine::RoutineHandle Player::SetSexPlayerType(::SexPlayerType sex) {
    if (!IsBodySex(sex)) {
        engine::LogWarning("Player: body switch to sex " + engine::EnumName(sex) + " ignored");
        return {};
    }
    return StartRoutine(SexPlayerTypeSequence(sex));
}

engine::Routine Player::SexPlayerTypeSequence(::SexPlayerType sex) {
    co_await engine::WaitUntil([this] { return MaleCustomizationPlayer && FemaleCustomizationPlayer; });
    // Choosing the current body again ends here, so hands, visibility, lists and the RPC are left
    // untouched.
    if (SexPlayerType == sex) co_return;
    // Set before the steps below, because CurrentCustomizationPlayer and the replica's reparenting
    // read it.
    SexPlayerType = sex;
    if (playerHandsCustomization) playerHandsCustomization->OnChangeSexPlayer(sex);
    if (hook) hook->OnChangeSexPlayer(sex);
    MaleCustomizationPlayer->gameObject().SetActive(sex == ::SexPlayerType::Male);
    FemaleCustomizationPlayer->gameObject().SetActive(sex == ::SexPlayerType::Female);
    if (armsAnimator) armsAnimator->SetThirdPersonAnimator(CurrentCustomizationPlayer()->animator.get());
    // The lists have to be filled before the replica branch, which moves whatever they hold.
    for (::SexPlayerType each : kBothSexes) FillBodyLists(each);
    // A replica is seen from outside, so its items go to the body and its nameplate is shown. The
    // own player's items follow the camera view through OnPlayerCameraChanged.
    if (IsReplica()) {
        ReparentToThirdPerson(SexPlayerType);
        if (NickNameNameplate) NickNameNameplate->gameObject().SetActive(true);
    }
    if (AdditionalRPCs && LobbyController::InRoom()) AdditionalRPCs->RPC_SetSexPlayerType(sex);
}

// The record is held by reference and written after waits, so it has to outlive the routine.
engine::RoutineHandle Player::LoadCustomizationFromData(BSIPlayerCustomization& record) {
    return StartRoutine(LoadCustomizationSequence(record));
}

engine::Routine Player::LoadCustomizationSequence(BSIPlayerCustomization& record) {
    co_await engine::WaitUntil([this] { return MaleCustomizationPlayer && FemaleCustomizationPlayer; });
    bool converted = false;
    // An entry is handled in one of three ways: an earlier form is converted, a missing or empty
    // one is replaced by the model's own look, and a present one is merged with it.
    for (::SexPlayerType sex : kBothSexes) {
        CustomizationPlayer& model = *CustomizationPlayerOf(sex);
        BSIPlayerSexCustomization* entry = record.GetDataCurrentSex(sex);
        if (entry && entry->HasEarlierForm()) {
            record.SetData(sex, FromEarlierForm(*entry, model));
            converted = true;
        } else if (!entry || entry->skinModels.empty()) {
            record.SetData(sex, model.GetSaveData());
        } else {
            MergeModelData(*entry, model.GetSaveData());
        }
    }
    // None counts as no choice and becomes Male without a message; other values without a body are
    // logged first. SetSexPlayerType would refuse them.
    if (!IsBodySex(record.currentSexPlayerType)) {
        if (record.currentSexPlayerType != ::SexPlayerType::None)
            engine::LogWarning("Player: saved look with sex " +
                               engine::EnumName(record.currentSexPlayerType) + " is shown as Male");
        record.currentSexPlayerType = ::SexPlayerType::Male;
    }
    // The switch is awaited so that the looks are put on after the chosen body is shown. If that
    // body is already current, the switch has nothing to do.
    co_await SetSexPlayerType(record.currentSexPlayerType);
    for (::SexPlayerType sex : kBothSexes) {
        CustomizationPlayer* model = CustomizationPlayerOf(sex);
        if (!model) co_return;  // the model went while the switch ran
        // The entry is fetched again because SetData above may have replaced it.
        const BSIPlayerSexCustomization* entry = record.GetDataCurrentSex(sex);
        if (entry)
            model->UpdatePlayerModel_new(entry->playerName, entry->skinColor, entry->skinModels,
                                         entry->skinColorModels);
    }
    // A converted look is written back just when the record is the store's own model; for another
    // record, Save would not be writing what was converted here.
    if (converted)
        if (z_SaveLoadCustomizationManager* store = z_SaveLoadCustomizationManager::Instance();
            store && &store->model() == &record)
            store->Save();
    // The flag goes up before the event, so a listener that checks it sees the load as done.
    isLoadedCustomizationData = true;
    CustomizationLoaded().Raise();
}

// Hands and hook are updated directly because the switch skips them when the body has not changed.
// The switch is not awaited, so onCustomizationChanged listeners cannot count on it being
// complete.
void Player::OnBackCustomization(::SexPlayerType sex, const std::string& playerName,
                                 const engine::Color& skinColor,
                                 const std::vector<std::vector<SkinModelRef>>& skinModels,
                                 const std::vector<std::vector<ColorSkinModel>>& skinColorModels) {
    if (playerHandsCustomization) playerHandsCustomization->OnChangeSexPlayer(sex);
    if (hook) hook->OnChangeSexPlayer(sex);
    if (CustomizationPlayer* model = CustomizationPlayerOf(sex))
        model->UpdatePlayerModel_new(playerName, skinColor, skinModels, skinColorModels);
    SetSexPlayerType(sex);
    onCustomizationChanged.Raise();
}

// Owning the item on either body is enough. Models not yet loaded are passed over, so before
// loading the answer is false.
bool Player::IsBoughtCustomization(const std::string& itemId) const {
    for (::SexPlayerType sex : kBothSexes)
        if (const CustomizationPlayer* model = CustomizationPlayerOf(sex))
            if (model->IsBoughtCustomization(itemId)) return true;
    return false;
}

// The purchase goes to both bodies, and both are handed to the store before the single Save.
// Without a store it stays on the models and is not saved here.
void Player::OnBuyCustomization(const std::string& itemId) {
    for (::SexPlayerType sex : kBothSexes)
        if (CustomizationPlayer* model = CustomizationPlayerOf(sex)) model->OnBuyCustomization(itemId);
    z_SaveLoadCustomizationManager* store = z_SaveLoadCustomizationManager::Instance();
    if (!store) return;
    for (::SexPlayerType sex : kBothSexes) store->UpdateCustomizationData(sex, CustomizationPlayerOf(sex));
    store->Save();
}

// Defaults go in first, and the loaded models then overwrite their entries, so a body without a
// model keeps its default.
BSIPlayerCustomization Player::GetSaveCustomizationData() const {
    BSIPlayerCustomization data;
    data.currentSexPlayerType = SexPlayerType;
    data.saveCustomizations = BSIPlayerCustomization::GetSexDefaultData();
    for (::SexPlayerType sex : kBothSexes)
        if (const CustomizationPlayer* model = CustomizationPlayerOf(sex))
            data.SetData(sex, model->GetSaveData());
    return data;
}

// Works on the lists that FillBodyLists fills; while they are empty it moves nothing.
void Player::ReparentToThirdPerson(::SexPlayerType sex) {
    if (!IsBodySex(sex)) return;
    const bool male = sex == ::SexPlayerType::Male;
    for (auto& items : male ? MaleThirdPersonItems : FemaleThirdPersonItems)
        if (items) items->ReparentToThirdPerson(*this);
    for (auto& bone : male ? MaleReparentBones : FemaleReparentBones)
        if (bone) bone->ReparentToThirdPerson();
}

void Player::ReparentToFirstPerson(::SexPlayerType sex) {
    if (!IsBodySex(sex)) return;
    const bool male = sex == ::SexPlayerType::Male;
    for (auto& items : male ? MaleThirdPersonItems : FemaleThirdPersonItems)
        if (items) items->ReparentToFirstPerson(*this);
    for (auto& bone : male ? MaleReparentBones : FemaleReparentBones)
        if (bone) bone->ReparentToFirstPerson();
}

// The event is shared and not tied to one player, so replicas ignore it and stay in third person.
// Dialog and FreeLook leave the items where they are.
void Player::OnPlayerCameraChanged(CameraViewType view) {
    if (IsReplica()) return;
    if (view == CameraViewType::TPS) ReparentToThirdPerson(SexPlayerType);
    if (view == CameraViewType::FPS) ReparentToFirstPerson(SexPlayerType);
    // Nameplates are pointed at the main camera again on each change, or at nothing when there is
    // none.
    engine::Camera* camera = engine::Camera::main();
    for (PlayerNickNameNameplate* label : engine::FindObjectsOfType<PlayerNickNameNameplate>(true))
        label->SetLocalCamera(camera ? &camera->transform() : nullptr);
}

void Player::OnSexPlayerChanged(SexPlayerData data) {
    if (!IsLocal()) return;
    // The current body's items go back to the arms before the new body's are placed, so they do
    // not stay on the model being left. In first person they remain on the arms. SexPlayerType
    // itself is not changed here.
    ReparentToFirstPerson(SexPlayerType);
    if (!cameraControll || !cameraControll->IsFPSCamera()) ReparentToThirdPerson(data.sexPlayerType);
}
