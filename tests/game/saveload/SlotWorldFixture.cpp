/*
 * Sets up the scene for the slot tests: a save manager with encryption on, the piece services, and
 * helpers that write a world's text and count pieces.
 */
#include "tests/game/saveload/SlotWorldFixture.hpp"

#include "game/building/BasePoolingBuilding.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "tests/support/PieceServices.hpp"

namespace saveload_test {
namespace {

// Runs in the initializer list, because save_ is a reference and must be bound there, with
// encryption already switched on.
SaveLoadManager& MakeSave() {
    SaveLoadManager& save = engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
    save.encryptData = true;
    return save;
}

}  // namespace

SlotWorldFixture::SlotWorldFixture()
    : save_(MakeSave()), entities_(testing_support::MakePieceServices(app())) {}

size_t SlotWorldFixture::LivePieces(Torvane::Building::Enums::BuildItemId type) {
    size_t count = 0;
    // Counts over the shared cache and passes over empty entries.
    for (const auto& piece : Torvane::Building::BasePoolingBuilding::Cache())
        if (piece && piece->buildItemId == type) ++count;
    return count;
}

void SlotWorldFixture::WriteWorld(int32_t slot, const std::string& text) {
    Torvane::z_SaveStore::Save(std::string_view(text),
                               SaveLoadManager::GetSavingWorldPath(slot) + "?encrypt=true");
}

}  // namespace saveload_test
