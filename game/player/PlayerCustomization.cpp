// The player's body models: loading, the model switch, applying looks and moving the held items
// between the arms and the body.

#include <exception>
#include <optional>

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

bool IsBodySex(::SexPlayerType sex) {
    return sex == ::SexPlayerType::Male || sex == ::SexPlayerType::Female;
}

struct CustomizationEvents {
    engine::Event<> customizationLoaded;
};

// Record items not yet viewed take the device's view time; the colour rule is the model's. Only the
// positions both have are read.
void MergeModelData(BSIPlayerSexCustomization& entry, const BSIPlayerSexCustomization& present) {
    for (size_t category = 0; category < entry.skinModels.size() && category < present.skinModels.size();
         ++category) {
        auto& items = entry.skinModels[category];
        const auto& modelItems = present.skinModels[category];
        for (size_t index = 0; index < items.size() && index < modelItems.size(); ++index) {
            if (items[index].viewedTimestamp == 0 && modelItems[index].viewedTimestamp > 0)
                items[index].viewedTimestamp = modelItems[index].viewedTimestamp;
            items[index].canChangeColor = modelItems[index].canChangeColor;
        }
    }
}

}  // namespace

engine::Event<>& Player::CustomizationLoaded() {
    return engine::AppStatic<CustomizationEvents>::Get().customizationLoaded;
}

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

bool Player::IsReplica() const {
    return view_ && !view_->IsMine();
}

void Player::InstantiateCustomization() {
    if (MaleCustomizationPlayer && FemaleCustomizationPlayer) return;
    for (engine::NetworkView* sync : {MaleAnimatorSync.get(), FemaleAnimatorSync.get()})
        if (sync) sync->SetObserved({});
    // Without the preloader (a bare test scene) the player has no body.
    if (!AssetsPreloader::Instance()) return;
    for (::SexPlayerType sex : kBothSexes) RequestCustomizationModel(sex);
}

void Player::RequestCustomizationModel(::SexPlayerType sex) {
    const std::string& reference =
        sex == ::SexPlayerType::Male ? MaleCustomizationPlayerRef : FemaleCustomizationPlayerRef;
    if (reference.empty()) return;
    try {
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
    std::vector<engine::Component*> observed;
    for (engine::StreamObserver* observer : sync->observers())
        if (auto* component = dynamic_cast<engine::Component*>(observer)) observed.push_back(component);
    observed.push_back(animatorView);
    sync->SetObserved(std::move(observed));
    animatorView->SetNetView(*sync);
}

void Player::FillBodyLists(::SexPlayerType sex) {
    CustomizationPlayer* model = CustomizationPlayerOf(sex);
    if (!model) return;
    auto& bones = sex == ::SexPlayerType::Male ? MaleReparentBones : FemaleReparentBones;
    auto& items = sex == ::SexPlayerType::Male ? MaleThirdPersonItems : FemaleThirdPersonItems;
    if (bones.empty())
        for (BoneReparent* bone : model->GetComponentsInChildren<BoneReparent>(true)) {
            bone->Bone = bone->IsRightHand ? Parent_R_Bone : Parent_L_Bone;
            bones.emplace_back(*bone);
        }
    if (items.empty())
        for (ThirdPersonItems* anchors : model->GetComponentsInChildren<ThirdPersonItems>(true))
            items.emplace_back(*anchors);
}

engine::RoutineHandle Player::SetSexPlayerType(::SexPlayerType sex) {
    if (!IsBodySex(sex)) {
        engine::LogWarning("Player: body switch to sex " + engine::EnumName(sex) + " ignored");
        return {};
    }
    return StartRoutine(SexPlayerTypeSequence(sex));
}

engine::Routine Player::SexPlayerTypeSequence(::SexPlayerType sex) {
    co_await engine::WaitUntil([this] { return MaleCustomizationPlayer && FemaleCustomizationPlayer; });
    if (SexPlayerType == sex) co_return;
    SexPlayerType = sex;
    if (playerHandsCustomization) playerHandsCustomization->OnChangeSexPlayer(sex);
    if (hook) hook->OnChangeSexPlayer(sex);
    MaleCustomizationPlayer->gameObject().SetActive(sex == ::SexPlayerType::Male);
    FemaleCustomizationPlayer->gameObject().SetActive(sex == ::SexPlayerType::Female);
    if (armsAnimator) armsAnimator->SetThirdPersonAnimator(CurrentCustomizationPlayer()->animator.get());
    for (::SexPlayerType each : kBothSexes) FillBodyLists(each);
    if (IsReplica()) {
        ReparentToThirdPerson(SexPlayerType);
        if (NickNameNameplate) NickNameNameplate->gameObject().SetActive(true);
    }
    if (AdditionalRPCs && LobbyController::InRoom()) AdditionalRPCs->RPC_SetSexPlayerType(sex);
}

engine::RoutineHandle Player::LoadCustomizationFromData(BSIPlayerCustomization& record) {
    return StartRoutine(LoadCustomizationSequence(record));
}

engine::Routine Player::LoadCustomizationSequence(BSIPlayerCustomization& record) {
    co_await engine::WaitUntil([this] { return MaleCustomizationPlayer && FemaleCustomizationPlayer; });
    // An entry the record lacks keeps the model's own look; one replaced by the model's data is
    // applied as it was before; any other is applied merged.
    bool missing[2] = {false, false};
    std::optional<BSIPlayerSexCustomization> replaced[2];
    for (size_t slot = 0; slot < 2; ++slot) {
        const ::SexPlayerType sex = kBothSexes[slot];
        const BSIPlayerSexCustomization present = CustomizationPlayerOf(sex)->GetSaveData();
        BSIPlayerSexCustomization* entry = record.GetDataCurrentSex(sex);
        missing[slot] = entry == nullptr;
        if (entry && entry->skinModels.empty()) replaced[slot] = *entry;
        if (!entry || entry->skinModels.empty()) {
            record.SetData(sex, present);
            entry = record.GetDataCurrentSex(sex);
        }
        MergeModelData(*entry, present);
    }
    if (!IsBodySex(record.currentSexPlayerType)) {
        if (record.currentSexPlayerType != ::SexPlayerType::None)
            engine::LogWarning("Player: saved look with sex " +
                               engine::EnumName(record.currentSexPlayerType) + " is shown as Male");
        record.currentSexPlayerType = ::SexPlayerType::Male;
    }
    co_await SetSexPlayerType(record.currentSexPlayerType);
    for (size_t slot = 0; slot < 2; ++slot) {
        CustomizationPlayer* model = CustomizationPlayerOf(kBothSexes[slot]);
        if (!model) co_return;  // the model went while the switch ran
        const BSIPlayerSexCustomization* entry = record.GetDataCurrentSex(kBothSexes[slot]);
        const BSIPlayerSexCustomization look = missing[slot] || !entry ? model->GetSaveData()
                                               : replaced[slot]        ? *replaced[slot]
                                                                       : *entry;
        model->UpdatePlayerModel_new(look.playerName, look.skinColor, look.skinModels, look.skinColorModels);
    }
    isLoadedCustomizationData = true;
    CustomizationLoaded().Raise();
}

void Player::OnBackCustomization(::SexPlayerType sex, const std::string& playerName,
                                 const engine::Color& skinColor,
                                 const std::vector<std::vector<SkinModel>>& skinModels,
                                 const std::vector<std::vector<engine::Color>>& skinColorModels) {
    if (playerHandsCustomization) playerHandsCustomization->OnChangeSexPlayer(sex);
    if (hook) hook->OnChangeSexPlayer(sex);
    if (CustomizationPlayer* model = CustomizationPlayerOf(sex))
        model->UpdatePlayerModel_new(playerName, skinColor, skinModels, skinColorModels);
    SetSexPlayerType(sex);
    onCustomizationChanged.Raise();
}

bool Player::IsBoughtCustomization(const std::string& itemId) const {
    for (::SexPlayerType sex : kBothSexes)
        if (const CustomizationPlayer* model = CustomizationPlayerOf(sex))
            if (model->IsBoughtCustomization(itemId)) return true;
    return false;
}

void Player::OnBuyCustomization(const std::string& itemId) {
    for (::SexPlayerType sex : kBothSexes)
        if (CustomizationPlayer* model = CustomizationPlayerOf(sex)) model->OnBuyCustomization(itemId);
    z_SaveLoadCustomizationManager* store = z_SaveLoadCustomizationManager::Instance();
    if (!store) return;
    for (::SexPlayerType sex : kBothSexes) store->UpdateCustomizationData(sex, CustomizationPlayerOf(sex));
    store->Save();
}

BSIPlayerCustomization Player::GetSaveCustomizationData() const {
    BSIPlayerCustomization data;
    data.currentSexPlayerType = SexPlayerType;
    data.saveCustomizations = BSIPlayerCustomization::GetSexDefaultData();
    for (::SexPlayerType sex : kBothSexes)
        if (const CustomizationPlayer* model = CustomizationPlayerOf(sex))
            data.SetData(sex, model->GetSaveData());
    return data;
}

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

void Player::OnPlayerCameraChanged(CameraViewType view) {
    if (IsReplica()) return;
    if (view == CameraViewType::TPS) ReparentToThirdPerson(SexPlayerType);
    if (view == CameraViewType::FPS) ReparentToFirstPerson(SexPlayerType);
    engine::Camera* camera = engine::Camera::main();
    for (PlayerNickNameNameplate* label : engine::FindObjectsOfType<PlayerNickNameNameplate>(true))
        label->SetLocalCamera(camera ? &camera->transform() : nullptr);
}

void Player::OnSexPlayerChanged(SexPlayerData data) {
    if (!IsLocal()) return;
    ReparentToFirstPerson(SexPlayerType);
    if (!cameraControll || !cameraControll->IsFPSCamera()) ReparentToThirdPerson(data.sexPlayerType);
}
