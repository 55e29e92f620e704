#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/tasks/Task.hpp"
#include "game/core/rateus/RateUsData.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

namespace Torvane::UI::Database {
struct BaseItem;
}

// Asks a player who has played long enough and reached a level to rate the game, right after a
// craft, a few times a run at most and with a long pause between prompts. A good rating opens the
// game's page in the store. Sits in the boot scene and starts itself.
class RateUsManager : public Torvane::z_SavableSingleton<RateUsManager, RateUsData> {
public:
    RateUsManager() { doNotDestroyOnLoad = true; }

    float timeoutBetweenPopups = 1200.0f;
    int32_t stopAskingToRateAfterTimesOpened = 20;
    int32_t minStarsToOpenStore = 4;
    int32_t minPlayerLevelToShowPopup = 6;
    // Counts down during a run; not saved.
    int32_t showMaxTimesInOneSession = 2;

    void OnPlayerLevelChanged(int32_t level);
    // The only trigger of the prompt: every craft.
    void OnItemCrafted(const Torvane::UI::Database::BaseItem& item, int32_t count);
    void ShowRateUsDialog();
    // A fresh record with the initial values.
    void ResetSaveData();
    // The store page of this game: the store's address followed by the game's identifier; empty
    // without a store address.
    static std::string StorePageURL();

    z_FileSystemType fileSystemType() const override { return z_FileSystemType::Device; }
    std::optional<std::string> filenameOld() const override { return "Saves/rateUs"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnRate(int32_t stars);
    void OnCancel();
    void Report(int32_t stars);

    engine::Task<> init_;
};
