#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class MineralPickable;

// The island's rocks' hit points, streamed by the room's master for the rocks that changed since
// its last update (a rock not sent yet goes once). On other peers hit points only fall.
class MineralPickableParamsSync : public Kestrix::Utils::SimpleSingleton<MineralPickableParamsSync>,
                                  public engine::StreamObserver {
public:
    struct MineralView {
        int16_t id = 0;
        int16_t hp = 0;
    };
    // The most rocks one update carries; the rest go with the next.
    static constexpr size_t kMaxEntries = 255;

    std::vector<engine::Ref<MineralPickable>> minerals;
    std::vector<MineralView> lastSync;  // the hit points last sent, per rock id

    // Registers a rock once, with the scene's sync when there is one; drops destroyed entries.
    static void AddMineralPickables(MineralPickable& mineral);
    // Hit points as they travel: truncated toward zero, low 16 bits; 0 for values not finite.
    static int16_t WireHp(float hp);

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;

private:
    MineralView* ViewOf(int16_t id);
    void Write(engine::ViewStream& stream);
    void Read(engine::ViewStream& stream);
};
