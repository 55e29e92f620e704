/*
 * Checks how a player's male and female body models are loaded, switched, dressed from a saved
 * record and given the held items in third person. Tests act through the player or through static
 * camera events and then read the models; most changes are given a frame or two to finish. Items
 * move to anchors on the body in TPS and must return to exactly the recorded places in FPS. A
 * customization record both supplies looks to the models and is completed from them, so the load
 * cases check both sides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/SoundProjectContent.hpp"
#include "content/player/PlayerBodies.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/player/body/BoneReparent.hpp"
#include "game/player/body/ThirdPersonBoneSpineRotator.hpp"
#include "game/player/body/ThirdPersonItems.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "tests/game/player/BodyModelsWorld.hpp"

namespace player_test {
namespace {

// The state of an item of a model's category, by position.
SkinModel& State(const CustomizationPlayer& model, size_t category, size_t item) {
    // Neither position is checked here; both have to exist in the model.
    return *model.GetSkinModel(category, item);
}

bool Worn(const SkinModel& state) {
    return state.selectionState == SelectionState::Selected;
}

class BodyModelsTest : public BodyModelsWorld {
protected:
    // Inactive children are searched too, so the hand is found on a model that is not shown.
    // Failure throws rather than returning null, which ends the test at the cause.
    ThirdPersonItems& RightHandItems(CustomizationPlayer& model) {
        for (ThirdPersonItems* items : model.GetComponentsInChildren<ThirdPersonItems>(true))
            if (items->IsRightHand) return *items;
        throw std::logic_error("no right hand");
    }

    // The step gives the switch a frame to complete before the caller looks at the models.
    void SwitchTo(SexPlayerType sex) {
        player_.SetSexPlayerType(sex);
        app().Step(1);
    }

    // Every held tool and hand item, with its place, by name.
    std::map<std::string, TransformLocalView> ItemPlaces() {
        // Names are the keys, so two items with the same name would share one entry, the later one
        // winning.
        std::map<std::string, TransformLocalView> places;
        for (Torvane::Weapons::PlayerBaseWeapon* tool :
             player_.GetComponentsInChildren<Torvane::Weapons::PlayerBaseWeapon>(true))
            places[tool->gameObject().name()] = TransformLocalView::From(tool->transform());
        for (HandFoodItem* food : player_.GetComponentsInChildren<HandFoodItem>(true))
            places[food->gameObject().name()] = TransformLocalView::From(food->transform());
        // The left knuckle is reached through its own field and entered under a fixed key, which
        // PlaceOf checks before it searches by object name.
        if (player_.knukle->leftHandKnukle)
            places["LeftKnukle"] = TransformLocalView::From(player_.knukle->leftHandKnukle->transform());
        return places;
    }

    engine::Transform& PlaceOf(const std::string& name) {
        if (name == "LeftKnukle") return player_.knukle->leftHandKnukle->transform();
        for (Torvane::Weapons::PlayerBaseWeapon* tool :
             player_.GetComponentsInChildren<Torvane::Weapons::PlayerBaseWeapon>(true))
            if (tool->gameObject().name() == name) return tool->transform();
        for (HandFoodItem* food : player_.GetComponentsInChildren<HandFoodItem>(true))
            if (food->gameObject().name() == name) return food->transform();
        // An item that can no longer be found stops the test instead of being left out of the
        // comparison.
        throw std::logic_error("no item " + name);
    }

    void ExpectPlaces(const std::map<std::string, TransformLocalView>& expected) {
        for (const auto& [name, view] : expected) {
            SCOPED_TRACE(name);
            const TransformLocalView now = TransformLocalView::From(PlaceOf(name));
            // Parents are compared by identity and the values exactly, without a tolerance: a
            // return to first person has to write back what was recorded, not compute it anew.
            EXPECT_EQ(now.Parent.get(), view.Parent.get());
            EXPECT_EQ(now.Position, view.Position);
            EXPECT_EQ(now.Rotation, view.Rotation);
            EXPECT_EQ(now.Scale, view.Scale);
        }
    }

    void ChangeCamera(CameraViewType view) { PlayerCameraControl::PlayerCameraChanged().Raise(view); }
};

TEST_F(BodyModelsTest, BothModelsLoadUnderTheirPlacesOwnedByThePlayer) {
    ASSERT_TRUE(player_.MaleCustomizationPlayer);
    ASSERT_TRUE(player_.FemaleCustomizationPlayer);
    EXPECT_EQ(male().transform().parent(), player_.pointSpawnMale.get());
    EXPECT_EQ(female().transform().parent(), player_.pointSpawnFemale.get());
    for (CustomizationPlayer* model : {&male(), &female()}) {
        EXPECT_EQ(model->PlayerOwner(), &player_);
        EXPECT_EQ(model->transform().localPosition(), engine::Vector3(0.0f));
        EXPECT_EQ(model->GetComponentInChildren<ThirdPersonBoneSpineRotator>(true)->playerOwner.get(),
                  &player_);
    }
    CustomizationPlayer* first = &male();
    // A second request, followed by enough frames for a load to finish, must leave the same male
    // model in place.
    player_.InstantiateCustomization();
    app().Step(3);
    EXPECT_EQ(player_.MaleCustomizationPlayer.get(), first) << "loaded once";
}

TEST_F(BodyModelsTest, TheSwitchShowsOneModelDrivesTheArmsWithItAndFillsTheLists) {
    SwitchTo(SexPlayerType::Female);
    EXPECT_EQ(player_.SexPlayerType, SexPlayerType::Female);
    EXPECT_FALSE(male().gameObject().activeSelf());
    EXPECT_TRUE(female().gameObject().activeSelf());
    EXPECT_EQ(player_.armsAnimator->ThirdPersonAnimator(), female().animator.get());
    // Both sexes' bone lists hold entries after one switch, although only the female model is
    // shown. Each entry is tied to the player's bone of its own side.
    for (const auto* bones : {&player_.MaleReparentBones, &player_.FemaleReparentBones}) {
        ASSERT_EQ(bones->size(), 2u);
        for (const auto& bone : *bones)
            EXPECT_EQ(bone->Bone.get(),
                      bone->IsRightHand ? player_.Parent_R_Bone.get() : player_.Parent_L_Bone.get());
    }
    EXPECT_EQ(player_.FemaleThirdPersonItems.size(), 2u);

    SwitchTo(SexPlayerType::Male);
    EXPECT_TRUE(male().gameObject().activeSelf());
    EXPECT_EQ(player_.MaleThirdPersonItems.size(), 2u) << "the lists are filled once";
    // Shown by hand as a marker: a repeated switch to Male that did its work again would hide the
    // female model.
    female().gameObject().SetActive(true);
    SwitchTo(SexPlayerType::Male);
    EXPECT_TRUE(female().gameObject().activeSelf()) << "the same sex again does nothing";
}

TEST_F(BodyModelsTest, AnInvalidSexIsIgnored) {
    SwitchTo(SexPlayerType::Male);
    // None is a real enumerator and 7 lies outside the valid sexes; neither may replace the
    // current one.
    for (const auto sex : {SexPlayerType::None, static_cast<SexPlayerType>(7)}) {
        player_.SetSexPlayerType(sex);
        app().Step(1);
        EXPECT_EQ(player_.SexPlayerType, SexPlayerType::Male);
    }
}

TEST_F(BodyModelsTest, ThirdPersonAndBackRestoresEveryItemToItsFirstPlaceEvenAfterSeveralSwitches) {
    SwitchTo(SexPlayerType::Male);
    ThirdPersonItems& hand = RightHandItems(male());
    // Recorded before the first third-person switch; every later return to first person is
    // compared with this snapshot.
    const auto firstPerson = ItemPlaces();
    // The hook keeps its own pointers to a hand and a rope position besides its transform. The
    // switch redirects them, and the place snapshot does not contain them, so they are checked
    // separately.
    engine::Transform* hookHand = player_.hook->hand.get();

    ChangeCamera(CameraViewType::TPS);
    EXPECT_EQ(player_.axe->transform().parent(), hand.axe.get());
    EXPECT_EQ(player_.Bandage->transform().parent(), hand.bandage.get());
    EXPECT_FALSE(hand.bandage->gameObject().activeSelf()) << "the bandage never shows on the body";
    EXPECT_EQ(player_.hook->transform().parent(), hand.hook.get());
    EXPECT_EQ(player_.hook->hand.get(), hand.hook.get());
    EXPECT_EQ(player_.hook->ropePosZ.get(), hand.hookRopePosZ.get());
    EXPECT_EQ(player_.hook->RopePosZRopeCatch, hand.hookRopePosZ->localPosition());
    EXPECT_EQ(player_.axe->gameObject().layer(), hand.DefaultLayer);
    EXPECT_EQ(player_.knukle->leftHandKnukle->transform().parent(),
              male().transform().Find("Spine/HandL/KnukleAnchor"));

    // The body's animation moves the items; a second third-person switch must not record that.
    player_.axe->transform().SetLocalPosition({3.0f, 2.0f, 1.0f});
    ChangeCamera(CameraViewType::TPS);
    ChangeCamera(CameraViewType::FPS);
    ExpectPlaces(firstPerson);
    EXPECT_EQ(player_.hook->hand.get(), hookHand);
    // The layer follows the view as well: DefaultLayer while the tool hangs on the body,
    // HandWeaponLayer back in the hands.
    EXPECT_EQ(player_.axe->gameObject().layer(), hand.HandWeaponLayer);

    ChangeCamera(CameraViewType::TPS);
    // Puts another view between TPS and FPS, so the recorded places must survive a view that moves
    // nothing.
    ChangeCamera(CameraViewType::Dialog);
    EXPECT_EQ(player_.axe->transform().parent(), hand.axe.get()) << "other views move nothing";
    ChangeCamera(CameraViewType::FPS);
    ExpectPlaces(firstPerson);
}

TEST_F(BodyModelsTest, ObjectsOnTheTriggerLayerKeepItOnEverySwitch) {
    SwitchTo(SexPlayerType::Male);
    ThirdPersonItems& hand = RightHandItems(male());
    // Placed on the trigger layer before any switch. A layer change applied to all items alike
    // would overwrite it on the way out or on the way back.
    player_.katana->gameObject().SetLayer(hand.PvPWeaponTriggerLayer);
    ChangeCamera(CameraViewType::TPS);
    EXPECT_EQ(player_.katana->gameObject().layer(), hand.PvPWeaponTriggerLayer);
    ChangeCamera(CameraViewType::FPS);
    EXPECT_EQ(player_.katana->gameObject().layer(), hand.PvPWeaponTriggerLayer);
}

TEST_F(BodyModelsTest, AFloatOnTheWaterIsScaledBackForEitherRod) {
    SwitchTo(SexPlayerType::Female);
    for (FishingRod* rod : {static_cast<FishingRod*>(player_.fishingRod.get()),
                            static_cast<FishingRod*>(player_.metalMetalFishingRod.get())}) {
        SCOPED_TRACE(rod->gameObject().name());
        // Created at the scene root and not under the rod, as a float that has left it.
        engine::Transform& cork = engine::SceneObject::Create("Cork").transform();
        rod->cork = cork;
        ChangeCamera(CameraViewType::TPS);
        // Reset while in third person, so the scale found after the return can only have been
        // written by the switch to FPS.
        cork.SetLocalScale(engine::Vector3(1.0f));
        ChangeCamera(CameraViewType::FPS);
        EXPECT_EQ(cork.localScale(), engine::Vector3(ThirdPersonItems::kFloatOnWaterScale));
        // Detaches the float, so the second rod's case concerns only its own.
        rod->cork = {};
    }
}

// A record built from the models' data with a change per case.
struct LoadCase {
    const char* name;
    // Runs before the load and may edit the record, using the male model as a source. The check
    // runs after it and gets the same record, because loading also writes into it. Both are plain
    // function pointers, so the lambdas cannot capture.
    void (*change)(BSIPlayerCustomization& record, CustomizationPlayer& male);
    void (*check)(const BSIPlayerCustomization& record, CustomizationPlayer& male,
                  CustomizationPlayer& female);
};

class LoadCustomizationTest : public BodyModelsTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadCustomizationTest, AppliesTheRecord) {
    // The two view times and the name below are the models' own values before the load. The cases
    // rely on them to tell data that came from a model from data that came from the record.
    State(male(), 0, 1).viewedTimestamp = 50;
    State(male(), 1, 1).viewedTimestamp = 60;
    female().playerName = "Own";
    BSIPlayerCustomization record;
    record.currentSexPlayerType = SexPlayerType::Female;
    GetParam().change(record, male());
    int raised = 0;
    Player::CustomizationLoaded().Subscribe([&] { ++raised; }, this);
    player_.LoadCustomizationFromData(record);
    app().Step(2);
    // The event is static and the handler refers to a local counter, so it has to be removed
    // before the test body ends.
    Player::CustomizationLoaded().UnsubscribeOwner(this);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(player_.isLoadedCustomizationData);
    GetParam().check(record, male(), female());
}

// A stored look of fresh states (as read from a file) wearing the item at `choice` of every category.
BSIPlayerSexCustomization Worn(const CustomizationPlayer& model, int choice) {
    // Unlike the one-argument Worn, which asks whether a state is selected, this builds a look
    // with one item selected in each category. A choice beyond the end of a category leaves
    // nothing selected there.
    BSIPlayerSexCustomization look = model.GetSaveData();
    look.playerName = "Saved";
    look.skinColor = engine::color::red;
    for (auto& category : look.skinModels)
        for (size_t index = 0; index < category.size(); ++index) {
            // The saved look holds pointers to the model's own states. Each is copied before it is
            // changed, or editing the look would already dress the model.
            category[index] = std::make_shared<SkinModel>(*category[index]);
            category[index]->selectionState =
                static_cast<int>(index) == choice ? SelectionState::Selected : SelectionState::None;
        }
    return look;
}

// Each case's name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Records, LoadCustomizationTest,
    testing::Values(
        LoadCase{
            "DefaultRecord", [](BSIPlayerCustomization&, CustomizationPlayer&) {},
            [](const BSIPlayerCustomization& record, CustomizationPlayer& male, CustomizationPlayer& female) {
                const auto& saved = record.saveCustomizations.at("Male");
                EXPECT_EQ(saved.skinModels.size(), male.categoryViews.size()) << "the model's data";
                EXPECT_EQ(saved.skinModels[0][1]->viewedTimestamp, 50);
                // Compared as pointers: the record and the model share one state, so a later
                // change to either is seen in both.
                EXPECT_EQ(saved.skinModels[0][1], male.GetSkinModel(0, 1)) << "the same state objects";
                EXPECT_EQ(record.saveCustomizations.at("Female").playerName, "Own") << "the model's";
                EXPECT_EQ(male.playerName, BSIPlayerCustomization::kDefaultPlayerName);
                EXPECT_EQ(female.playerName, "Own");
                for (CustomizationPlayer* model : {&male, &female}) {
                    EXPECT_EQ(model->skinSubCategoryView->selectedSkinColor, engine::color::white);
                    EXPECT_TRUE(Worn(State(*model, 0, 0))) << "the template's";
                }
                EXPECT_TRUE(female.gameObject().activeSelf());
            }},
        LoadCase{"NoneIsMale",
                 [](BSIPlayerCustomization& record, CustomizationPlayer&) {
                     record.currentSexPlayerType = SexPlayerType::None;
                 },
                 [](const BSIPlayerCustomization& record, CustomizationPlayer& male, CustomizationPlayer&) {
                     // The choice is written back to the record too, so a later save no longer
                     // holds None.
                     EXPECT_EQ(record.currentSexPlayerType, SexPlayerType::Male);
                     EXPECT_TRUE(male.gameObject().activeSelf());
                     EXPECT_EQ(male.PlayerOwner()->SexPlayerType, SexPlayerType::Male);
                 }},
        LoadCase{"ViewTimesAreCopiedButNeverOverwritten",
                 [](BSIPlayerCustomization& record, CustomizationPlayer& male) {
                     BSIPlayerSexCustomization look = Worn(male, 2);
                     // The male model's times are 50 and 60. A record time of 0 is filled with the
                     // model's 50, while 7 is kept although the model's 60 is larger.
                     look.skinModels[0][1]->viewedTimestamp = 0;
                     look.skinModels[1][1]->viewedTimestamp = 7;
                     // Inverted on purpose: this property belongs to the model, so loading must
                     // put the model's value back into the record.
                     look.skinModels[0][1]->canChangeColor = !State(male, 0, 1).canChangeColor;
                     record.SetData(SexPlayerType::Male, look);
                 },
                 [](const BSIPlayerCustomization& record, CustomizationPlayer& male, CustomizationPlayer&) {
                     const auto& saved = record.saveCustomizations.at("Male");
                     EXPECT_EQ(saved.skinModels[0][1]->viewedTimestamp, 50);
                     EXPECT_EQ(saved.skinModels[1][1]->viewedTimestamp, 7);
                     EXPECT_EQ(saved.skinModels[0][1]->canChangeColor, State(male, 0, 1).canChangeColor);
                     EXPECT_EQ(male.playerName, "Saved");
                     EXPECT_EQ(male.skinSubCategoryView->selectedSkinColor, engine::color::red);
                     EXPECT_TRUE(Worn(State(male, 0, 2)));
                     EXPECT_FALSE(Worn(State(male, 0, 0)));
                     EXPECT_EQ(State(male, 0, 1).viewedTimestamp, 50) << "applied merged";
                     EXPECT_EQ(State(male, 1, 1).viewedTimestamp, 7);
                     // Here the sharing runs the other way: the model takes over the record's
                     // state object instead of copying its values.
                     EXPECT_EQ(male.GetSkinModel(0, 2), saved.skinModels[0][2])
                         << "the record's state objects";
                 }},
        LoadCase{"AMissingSexKeepsItsModelsOwnLook",
                 [](BSIPlayerCustomization& record, CustomizationPlayer&) {
                     // The load has to cope with the absent key and also add it again from the
                     // model, which the last check reads with at().
                     record.saveCustomizations.erase("Female");
                 },
                 [](const BSIPlayerCustomization& record, CustomizationPlayer&, CustomizationPlayer& female) {
                     EXPECT_EQ(female.playerName, "Own");
                     EXPECT_TRUE(Worn(State(female, 0, 0)));
                     EXPECT_EQ(record.saveCustomizations.at("Female").playerName, "Own");
                 }},
        LoadCase{"ExtraCategoriesAndItemsAreIgnored",
                 [](BSIPlayerCustomization& record, CustomizationPlayer& male) {
                     BSIPlayerSexCustomization look = Worn(male, 1);
                     // The four added entries of each category are null pointers, so the load must
                     // stop at the model's own item count before reading them.
                     for (auto& category : look.skinModels) category.resize(category.size() + 4);
                     // Three whole categories are added as well, whose nine items all point to one
                     // shared state, and the colour lists below are made longer still.
                     look.skinModels.resize(look.skinModels.size() + 3,
                                            std::vector<SkinModelRef>(9, std::make_shared<SkinModel>()));
                     look.skinColorModels.resize(look.skinModels.size() + 2, std::vector<ColorSkinModel>(12));
                     record.SetData(SexPlayerType::Male, look);
                 },
                 [](const BSIPlayerCustomization&, CustomizationPlayer& male, CustomizationPlayer&) {
                     EXPECT_EQ(male.GetSaveData().skinModels.size(), male.categoryViews.size())
                         << "the model's categories";
                     EXPECT_EQ(male.categoryViews[0]->skins.size(), male.categoryViews[0]->ItemCount());
                     // The part of the oversized record that does match is still applied: item 1
                     // is worn in a regular category.
                     EXPECT_TRUE(Worn(State(male, 2, 1)));
                 }}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(BodyModelsTest, ABoughtItemIsKnownToEitherModel) {
    // Taken from the female model's second category without switching to that model first, so the
    // player has to look through both models for the id.
    const std::string item = female().categoryViews[1]->ItemAt(2)->id;
    EXPECT_FALSE(player_.IsBoughtCustomization(item));
    player_.OnBuyCustomization(item);
    EXPECT_TRUE(player_.IsBoughtCustomization(item));
    EXPECT_FALSE(State(female(), 1, 2).isLock);
    // An unknown id is answered with false rather than an error.
    EXPECT_FALSE(player_.IsBoughtCustomization("NoSuchItem"));
}

// The name is set on the live model only, so finding it in the data shows that saving reads the
// models themselves, including the male one that is not shown.
TEST_F(BodyModelsTest, TheSaveDataHoldsTheCurrentSexAndEachModelsLook) {
    SwitchTo(SexPlayerType::Female);
    female().playerName = "Nia";
    const BSIPlayerCustomization data = player_.GetSaveCustomizationData();
    EXPECT_EQ(data.currentSexPlayerType, SexPlayerType::Female);
    EXPECT_EQ(data.saveCustomizations.at("Female").playerName, "Nia");
    EXPECT_EQ(data.saveCustomizations.at("Male").skinModels.size(), male().categoryViews.size());
}

TEST_F(BodyModelsTest, ADamageDisabledPlayerBlinksUntilTheFlagClears) {
    SwitchTo(SexPlayerType::Male);
    engine::SceneObject& spine = male().transform().Find("Spine")->gameObject();
    // Feeds the player's stats what a network update would carry: a number and then the flag, in
    // the order in which they are read.
    const auto stream = [this](bool damageDisabled) {
        engine::ViewStream update = engine::ViewStream::ForReading({1.0f, damageDisabled});
        player_.Stats->OnSerializeView(update, {});
    };
    app().SetFrameDeltaTime(0.25f);
    stream(true);
    std::vector<bool> shown;
    // The checks fall at 0.25, 0.5, 0.75 and 1.0 s. A flip every 0.4 s is first seen at 0.5 s and
    // the next one at 1.0 s, hence shown, hidden, hidden, shown.
    for (int frame = 0; frame < 4; ++frame) {
        app().Step(1);
        shown.push_back(spine.activeSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true})) << "flips every 0.4 s";
    stream(true);
    app().Step(2);
    EXPECT_FALSE(spine.activeSelf()) << "a flag that stays set does not restart the blinking";
    stream(false);
    app().Step(2);
    EXPECT_TRUE(spine.activeSelf()) << "shown again once the flag clears";
    // One more second is longer than two blink intervals, so blinking that had not stopped would
    // have had time to hide the body again.
    app().Step(4);
    EXPECT_TRUE(spine.activeSelf());
}

// The sound is chosen by the current sex at the time of the hit. The recording backend keeps the
// name of each started voice, so no audio has to be played.
TEST_F(BodyModelsTest, TheHurtSoundFollowsTheBodysSex) {
    content::RegisterSoundProject(app());
    auto backend = std::make_shared<engine::RecordingSoundBackend>();
    engine::SoundSystem::Get().SetBackend(backend);
    engine::SceneObject::Create("Sound").AddComponent<AudioManager>();
    const struct {
        SexPlayerType sex;
        const char* sound;
    } cases[] = {{SexPlayerType::Male, "event:/Character/Player/pl_take_damage"},
                 {SexPlayerType::Female, "event:/Character/Player/pl_take_damage_female"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        SwitchTo(c.sex);
        // Cleared after the switch and before the hit, so a sound from the previous case or from
        // the switch itself cannot satisfy the check.
        backend->started.clear();
        player_.GetComponent<PlayerDamagable>()->TakeFlatDamage(1.0f, AbstractDamagable::DamageType::Trap);
        const bool played =
            std::any_of(backend->started.begin(), backend->started.end(),
                        [&](const engine::SoundVoice& voice) { return voice.name == c.sound; });
        EXPECT_TRUE(played);
    }
}

}  // namespace
}  // namespace player_test
