/*
 * Keeps rock hit points in step through one stream callback: the master writes what differs from
 * the values it last sent, and the reading side applies what arrives to its own registered rocks.
 * Both directions share one layout, a count byte followed by pairs of 16-bit id and hit points, so
 * a change to Write needs the same change to Read. Rocks are matched by the low 16 bits of their
 * internal id, and an id that is not registered locally is skipped.
 */
#include "game/network/MineralPickableParamsSync.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/MineralPickable.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

void MineralPickableParamsSync::AddMineralPickables(MineralPickable& mineral) {
    MineralPickableParamsSync* sync = Instance();
    if (!sync) return;
    if (std::find(sync->minerals.begin(), sync->minerals.end(), engine::Ref<MineralPickable>(mineral)) ==
        sync->minerals.end())
        sync->minerals.emplace_back(mineral);
    // Dead entries are purged only on a registration, so the list can hold empty references in
    // between; Write and Read test each one for that reason.
    std::erase_if(sync->minerals, [](const engine::Ref<MineralPickable>& m) { return !m; });
}

int16_t MineralPickableParamsSync::WireHp(float hp) {
    // The range test must precede the casts, since converting a float that does not fit the
    // integer type is undefined. Larger values wrap: 40000 travels as 40000 - 65536 = -25536, and
    // 70000 as 4464.
    if (!std::isfinite(hp) || std::fabs(hp) >= 2.0e9f) return 0;
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int64_t>(hp)));
}

// The pointer goes stale once lastSync grows, so Write looks it up anew for each rock.
MineralPickableParamsSync::MineralView* MineralPickableParamsSync::ViewOf(int16_t id) {
    const auto it =
        std::find_if(lastSync.begin(), lastSync.end(), [id](const MineralView& v) { return v.id == id; });
    return it == lastSync.end() ? nullptr : &*it;
}

void MineralPickableParamsSync::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting())
        Write(stream);
    else
        Read(stream);
}

void MineralPickableParamsSync::Write(engine::ViewStream& stream) {
    const engine::RoomService& rooms = engine::RoomService::Get();
    if (!rooms.InRoom() || !rooms.IsMasterClient()) return;
    std::vector<MineralView> update;
    for (const engine::Ref<MineralPickable>& mineral : minerals) {
        // Rocks beyond the limit are skipped before their last sent value is touched, so they
        // still count as changed next time: of 300 changed rocks, 255 go now and 45 with the next
        // call. The limit also keeps the count within its byte.
        if (!mineral || update.size() == kMaxEntries) continue;
        const auto id = static_cast<int16_t>(mineral->internalId);
        const int16_t hp = WireHp(mineral->HP);
        MineralView* last = ViewOf(id);
        if (!last) {
            lastSync.push_back(MineralView{id, hp});
            update.push_back(lastSync.back());
        } else if (static_cast<float>(last->hp) != static_cast<float>(hp)) {
            last->hp = hp;
            update.push_back(*last);
        }
    }
    if (update.empty()) return;
    stream.SendNext(static_cast<uint8_t>(update.size()));
    for (const MineralView& view : update) {
        stream.SendNext(view.id);
        stream.SendNext(view.hp);
    }
}

void MineralPickableParamsSync::Read(engine::ViewStream& stream) {
    const auto count = stream.ReceiveNext<uint8_t>();
    if (!count) return;
    for (uint8_t i = 0; i < *count; ++i) {
        const auto id = stream.ReceiveNext<int16_t>();
        const auto hp = stream.ReceiveNext<int16_t>();
        if (!id || !hp) {
            engine::LogWarning("A malformed rock update is dropped", this);
            return;
        }
        for (const engine::Ref<MineralPickable>& mineral : minerals) {
            if (!mineral || static_cast<int16_t>(mineral->internalId) != *id) continue;
            // An equal or higher value changes nothing and plays no sound: with 30 locally, an
            // incoming 40 is ignored, while 20 is taken over with one impact sound.
            if (mineral->HP > static_cast<float>(*hp)) {
                mineral->HP = static_cast<float>(*hp);
                if (AudioManager* audio = AudioManager::Instance())
                    audio->Play(mineral->gameObject(),
                                z_SoundConst::Event::Weapons_Impact_PickAxe_pickaxe_impact);
            }
            break;
        }
    }
}
