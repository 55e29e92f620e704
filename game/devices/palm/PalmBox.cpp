/*
 * Tracks a palm box's dirt, seeds and wetness, and drives the palm's animation from them. Update
 * counts the wet timer down, lets the animation run only while water lasts, reads progress back
 * from the animator and starts the nuts once the palm is grown. Load copies a record and hands
 * over to Init, which restores timer, animation and nuts; UpdateView then matches the visuals to
 * the flags. At the Instantly speed the palm is shown fully grown and needs no water.
 */
#include "game/devices/palm/PalmBox.hpp"

#include "engine/core/App.hpp"
#include "game/devices/garden/FarmGround.hpp"
#include "game/devices/palm/Coconut.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

std::array<Coconut*, 3> PalmBox::Nuts() const {
    return {nut_1_script.get(), nut_2_script.get(), nut_3_script.get()};
}

bool PalmBox::BearsFruit() const {
    return SpeedGrowing == ::SpeedGrowing::Instantly || (wet && currAnimTime >= 1.0f);
}

void PalmBox::SetGrowSpeed(float speed) {
    if (palmAnim) palmAnim->SetFloat(kSpeedGrow, speed);
}

void PalmBox::PlayGrowFrom(float normalizedTime) {
    if (palmAnim) palmAnim->Play(kGrowState, 0, normalizedTime);
}

void PalmBox::Load(const SBIPalmBox& record) {
    gotDirt = record.dirt;
    gotSeeds = record.seed;
    wet = record.wet;
    currAnimTime = record.animTime;
    savingWetTimer = record.savingWetTimer;
    savingNut1Size = record.savingNut1Size;
    savingNut2Size = record.savingNut2Size;
    savingNut3Size = record.savingNut3Size;
    Init();
}

void PalmBox::Init() {
    // Must be set before the nuts are initialised, because Coconut::Init asks BearsFruit, which
    // reads this speed.
    SpeedGrowing = FarmGround::WorldSpeed(::SpeedGrowing::Instantly);
    const std::array<float, 3> sizes{savingNut1Size, savingNut2Size, savingNut3Size};
    const auto nuts = Nuts();
    for (size_t i = 0; i < nuts.size(); ++i)
        if (nuts[i]) nuts[i]->Init(sizes[i], SpeedGrowing);
    switch (SpeedGrowing) {
        case ::SpeedGrowing::Instantly:
            DeviceUse::SetShown(dirt, true);
            DeviceUse::SetShown(palm, true);
            SetGrowSpeed(0.0f);
            PlayGrowFrom(1.0f);
            return;
        // Fast is twice and Slow half of Normal, the same ratios Coconut::Init applies, so palm
        // and nuts scale together.
        case ::SpeedGrowing::Fast:
            animSpeed = 0.25f;
            break;
        case ::SpeedGrowing::Normal:
            animSpeed = 0.125f;
            break;
        case ::SpeedGrowing::Slow:
            animSpeed = 0.0625f;
            break;
        default:
            break;
    }
    // The remaining wet time comes from the last loaded record, or is 0 after Reset; a box with no
    // time left is dry even if the record said wet.
    wetTimer = savingWetTimer;
    if (wetTimer <= 0.0f) wet = false;
    DeviceUse::SetShown(palm, gotSeeds);  // an inactive animator would drop the play below
    SetGrowSpeed(animSpeed);
    PlayGrowFrom(currAnimTime);
    // Comes last because it stops the animation again for a dry box and rewinds it for one without
    // seeds.
    UpdateView();
}

void PalmBox::UpdateView() {
    if (SpeedGrowing == ::SpeedGrowing::Instantly) {
        DeviceUse::SetShown(dirt, true);
        DeviceUse::SetShown(palm, true);
        return;
    }
    DeviceUse::SetShown(dirt, gotDirt);
    DeviceUse::SetShown(palm, gotSeeds);
    if (!gotSeeds) {
        currAnimTime = 0.0f;
        SetGrowSpeed(0.0f);
        PlayGrowFrom(0.0f);
    }
    // A dry box stops its palm here, but a wet one is not started: Update sets the speed on its
    // next pass.
    if (!wet) {
        FarmGround::Tint(dirRenderer, false);
        SetGrowSpeed(0.0f);
    } else if (gotDirt) {
        FarmGround::Tint(dirRenderer, true);
    }
}

void PalmBox::AddDirt() {
    gotDirt = true;
    DeviceUse::SetShown(dirt, true);
}

void PalmBox::AddWater() {
    wet = true;
    // The timer is set along with the flag because Update derives wet from it and would otherwise
    // undo the flag. It restarts at the full wetnessTime and does not add to what is left.
    wetTimer = wetnessTime;
}

void PalmBox::PalmOnDestroyTree() {
    // Dirt and water stay, so the box can be planted again.
    gotSeeds = false;
    for (Coconut* nut : Nuts())
        if (nut) nut->OnDestroyPalm();
}

void PalmBox::Reset() {
    currAnimTime = 0.0f;
    wet = false;
    wetTimer = 0.0f;
    gotDirt = false;
    gotSeeds = false;
    // Init reads these saved values, so clearing them keeps a reused box from taking over the old
    // box's water and nut sizes.
    savingWetTimer = savingNut1Size = savingNut2Size = savingNut3Size = 0.0f;
    changedMaterialDirtOnRain = false;
    PalmOnDestroyTree();
}

void PalmBox::WriteRecord(SBIPalmBox& record) const {
    record.dirt = gotDirt;
    record.seed = gotSeeds;
    record.wet = wet;
    record.animTime = currAnimTime;
    // Stores the running timer, not the member savingWetTimer, which keeps the last loaded value.
    record.savingWetTimer = wetTimer;
    const auto nuts = Nuts();
    record.savingNut1Size = nuts[0] ? nuts[0]->GetSize() : 0.0f;
    record.savingNut2Size = nuts[1] ? nuts[1]->GetSize() : 0.0f;
    record.savingNut3Size = nuts[2] ? nuts[2]->GetSize() : 0.0f;
}

void PalmBox::Update() {
    if (SpeedGrowing == ::SpeedGrowing::Instantly) return;
    if (!DeviceUse::InFillingState()) {
        SetGrowSpeed(0.0f);
        return;
    }
    if (!gotDirt) return;
    if (DeviceUse::Raining()) {
        // Rain refills the timer on each pass, so the countdown really begins when the rain ends.
        // The flag limits the tint to once per shower.
        wetTimer = wetnessTime;
        if (!changedMaterialDirtOnRain) {
            changedMaterialDirtOnRain = true;
            FarmGround::Tint(dirRenderer, true);
        }
    } else {
        changedMaterialDirtOnRain = false;
    }
    if (wetTimer > 0.0f) {
        wetTimer -= engine::CurrentTime().deltaTime();
        if (gotSeeds && palmAnim) {
            // The animator is the source of progress, and the copy is what gets saved and what
            // BearsFruit checks; 1 means the grow state has played through.
            currAnimTime = palmAnim->GetCurrentAnimatorStateInfo(0).normalizedTime;
            if (currAnimTime < 1.0f) {
                SetGrowSpeed(animSpeed);
            } else {
                SetGrowSpeed(0.0f);
                // The flag check keeps a running nut from having its delay and size restarted on
                // each frame.
                for (Coconut* nut : Nuts())
                    if (nut && !nut->isGrowingNow) nut->StartGrowing();
            }
        }
        // Follows the growth step so that its stop overrides a speed set in the same frame. With
        // 0.01 s left and a 0.02 s frame, the timer falls to -0.01 and is put back to 0.
        if (wetTimer <= 0.0f) {
            wetTimer = 0.0f;
            FarmGround::Tint(dirRenderer, false);
            SetGrowSpeed(0.0f);
        }
    }
    // The nuts read this through BearsFruit, so they pause when the water runs out.
    wet = wetTimer > 0.0f;
}
