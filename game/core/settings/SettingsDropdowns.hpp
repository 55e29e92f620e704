#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Event.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/core/settings/SettingsDropdownUI.hpp"
#include "game/core/settings/SettingsTypes.hpp"
#include "game/core/settings/z_GameSettingsData.hpp"

// The settings dropdowns and their apply operations, which the settings store's start-up shares.

// A dropdown whose option index is the number of an enumeration field of the record. Opening and
// resetting show the stored value; a stored value outside the enumeration leaves the shown one.
template <class E>
class SettingsEnumDropdown : public SettingsDropdownUI {
public:
    void FillingTranslationList() override { translation = Localized(Keys()); }
    void SetValue(int index) override {
        Click();
        const E value = static_cast<E>(index);
        z_GameSettingsData* record = Record();
        if (!record || index < 0 || !engine::IsDefined(value)) return;
        Field(*record) = value;
        Chosen(value);
    }
    void OnSettingsWindowOpened() override {
        SettingsDropdownUI::OnSettingsWindowOpened();
        ShowStored();
    }
    void OnResetOption() override {
        ShowStored();
        if (z_GameSettingsData* record = Record()) Reset(Field(*record));
    }

protected:
    virtual std::vector<std::string> Keys() const = 0;
    virtual E& Field(z_GameSettingsData& record) const = 0;
    // What a choice does after storing it.
    virtual void Chosen(E value) = 0;
    // What a reset does after showing the stored value; the choice's effect unless told otherwise.
    virtual void Reset(E value) { Chosen(value); }

private:
    void ShowStored() {
        z_GameSettingsData* record = Record();
        if (record && engine::IsDefined(Field(*record))) Show(engine::ToUnderlying(Field(*record)));
    }
};

// A dropdown whose options stand for steps of an integer field; the lowest step is light, the
// others open the attention popup. A stored value shows as its step, an unknown one as the first.
template <size_t N>
class SettingsStepDropdown : public SettingsDropdownUI {
public:
    void SetValue(int index) override {
        Click();
        z_GameSettingsData* record = Record();
        if (!record || index < 0 || index >= static_cast<int>(N)) return;
        const int32_t value = Steps()[static_cast<size_t>(index)];
        Apply(value);
        Field(*record) = value;
        if (value > Steps()[0]) OpenAttention();
    }
    void OnSettingsWindowOpened() override {
        SettingsDropdownUI::OnSettingsWindowOpened();
        ShowStored();
    }
    void OnResetOption() override {
        ShowStored();
        if (z_GameSettingsData* record = Record()) Apply(Field(*record));
    }

protected:
    virtual const std::array<int32_t, N>& Steps() const = 0;
    virtual int32_t& Field(z_GameSettingsData& record) const = 0;
    virtual void Apply(int32_t value) = 0;

    void ShowStored() {
        z_GameSettingsData* record = Record();
        if (!record || !dropdown) return;
        int index = 0;
        for (size_t i = 0; i < N; ++i)
            if (Steps()[i] == Field(*record)) index = static_cast<int>(i);
        dropdown->SetValueWithoutNotify(index);
    }
};

class SettingsParticlesDropdown : public SettingsEnumDropdown<ParticlesType> {
public:
    static engine::Event<>& ParticlesSettingsChanged();

protected:
    std::vector<std::string> Keys() const override;
    ParticlesType& Field(z_GameSettingsData& record) const override { return record.particles; }
    void Chosen(ParticlesType) override { ParticlesSettingsChanged().Raise(); }
};

class SettingsRenderDistanceDropdown : public SettingsEnumDropdown<RenderDistanceType> {
public:
    static engine::Event<>& RenderDistanceChanged();
    // 500, 200, 100 or 50 for Far to Nearest; 3000 for Maximum and any other value.
    static float GetCameraFarClipPlane(RenderDistanceType distance);

protected:
    std::vector<std::string> Keys() const override;
    RenderDistanceType& Field(z_GameSettingsData& record) const override { return record.renderDistance; }
    void Chosen(RenderDistanceType) override { RenderDistanceChanged().Raise(); }
};

class SettingsAnimationUISpeedDropdown : public SettingsEnumDropdown<AnimationSpeedUIType> {
public:
    // Raised with the new multiplier when the player changes the interface animation speed.
    static engine::Event<float>& AnimationUISpeedChanged();
    // 2 for Fast, 1000 for Off; 1 for Normal and any other value.
    static int32_t GetSpedAnimationMultiplayer(AnimationSpeedUIType speed);

protected:
    std::vector<std::string> Keys() const override;
    AnimationSpeedUIType& Field(z_GameSettingsData& record) const override { return record.animationUISpeed; }
    void Chosen(AnimationSpeedUIType speed) override;
};

class SettingsShadowsDropdown : public SettingsEnumDropdown<ShadowsType> {
public:
    // A value that is no shadows type changes nothing.
    static void SetQualitySettings(ShadowsType shadows);

protected:
    std::vector<std::string> Keys() const override;
    ShadowsType& Field(z_GameSettingsData& record) const override { return record.Shadows; }
    void Chosen(ShadowsType shadows) override;
    void Reset(ShadowsType shadows) override { SetQualitySettings(shadows); }
};

class SettingsModelQualityDropdown : public SettingsEnumDropdown<ModelQualityType> {
public:
    // Highest level of detail 0, 1 or 2; a value that is no quality type changes nothing.
    static void SetQualitySetting(ModelQualityType quality);

protected:
    std::vector<std::string> Keys() const override;
    ModelQualityType& Field(z_GameSettingsData& record) const override { return record.modelQuality; }
    void Chosen(ModelQualityType quality) override { SetQualitySetting(quality); }
};

class SettingsLodBiasDropdown : public SettingsEnumDropdown<LodBiasType> {
public:
    // Bias 2, 1 or 0.5; a value that is no bias type changes nothing.
    static void SetQualitySetting(LodBiasType bias);

protected:
    std::vector<std::string> Keys() const override;
    LodBiasType& Field(z_GameSettingsData& record) const override { return record.lodBias; }
    void Chosen(LodBiasType bias) override { SetQualitySetting(bias); }
};

class SettingsTextureQualityDropdown : public SettingsEnumDropdown<TextureQualityType> {
public:
    // Global mip limit 0, 1 or 2, written only when it differs; other values change nothing.
    static void SetQualitySettings(TextureQualityType quality);

protected:
    std::vector<std::string> Keys() const override;
    TextureQualityType& Field(z_GameSettingsData& record) const override { return record.textureQuality; }
    void Chosen(TextureQualityType quality) override { SetQualitySettings(quality); }
};

class SettingsAntiAliasingDropdown : public SettingsStepDropdown<4> {
public:
    // The multisample count, brought to an allowed one (settings_limits::ClampAntiAliasing).
    static void SetQualitySetting(int32_t antiAliasing);
    void FillingTranslationList() override;

protected:
    const std::array<int32_t, 4>& Steps() const override;
    int32_t& Field(z_GameSettingsData& record) const override { return record.AntiAliasing; }
    void Apply(int32_t value) override { SetQualitySetting(value); }
};

// Offers "30" and "60"; a stored 90 or 120 shows as "60". Its row shows by IsShowOption.
class SettingsFpsLockDropdown : public SettingsStepDropdown<4> {
public:
    void FillingTranslationList() override { translation = {"30", "60"}; }
    // Does not initialize: the dropdown relies on its creation.
    void OnSettingsWindowOpened() override;
    void OnResetOption() override;

protected:
    const std::array<int32_t, 4>& Steps() const override;
    int32_t& Field(z_GameSettingsData& record) const override { return record.fpsLock; }
    void Apply(int32_t value) override;
};

// One option per connected display; a choice moves the game there now and at the next start.
class SettingsMonitorDropdown : public SettingsDropdownUI {
public:
    int32_t ResolutionOption = 0;

    void FillingTranslationList() override;
    void SetValue(int index) override;

private:
    engine::Routine ChangeMonitor(int index);
};

// The offered languages by native name, then "Didn't found your language?", which asks for help.
class SettingsLocalizationDropdown : public SettingsDropdownUI {
public:
    // The index of "en"; 0 without it.
    int32_t defaultLanguage = 0;

    void FillingTranslationList() override;
    void SetValue(int index) override;
    void OnAfterInitialize() override { ShowStored(); }
    void OnResetOption() override;

    // "Português (Brasil)" at 87.5 % in the culture "pt-BR": "Português (87.5%)".
    static std::string OptionText(const std::string& nativeName, float progress, const std::string& culture);

private:
    void ShowStored();
    // The translation-help popup; `onAccept` and `onCancel` run before the page comes back.
    void OpenHelpPopup(std::function<void()> onAccept, std::function<void()> onCancel);
    void ChooseLanguage(int index, bool askForHelp);
};
