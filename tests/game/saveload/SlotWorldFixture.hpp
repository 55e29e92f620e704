#pragma once

#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {

// A world scene with the game's piece templates in their pools, the entities manager and the save
// manager; the save manager writes and reads with the encryption tag, as in the game.
class SlotWorldFixture : public testing_support::AppTest {
protected:
    SlotWorldFixture();

    // Runs a task that completes without frames.
    template <class T>
    static void Finish(T&& task) {
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    // Every active piece of the type.
    static size_t LivePieces(Torvane::Building::Enums::BuildItemId type);
    void WriteWorld(int32_t slot, const std::string& text);

    SaveLoadManager& save_;
    Torvane::EntitiesManager& entities_;
};

}  // namespace saveload_test
