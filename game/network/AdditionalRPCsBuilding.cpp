/*
 * Sends changes to building pieces to the other players and applies the ones that arrive. Repaints
 * and a piece's own data share one RPC name and one form, an id with an object array. The receiver
 * tells them apart by the shape of the array and by whether the piece has a repaint component. The
 * two senders leave the local piece as it is, so the caller has to change that itself.
 */
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/weapons/repaint/BrushPainter.hpp"
#include "game/weapons/repaint/RepaintTrigger.hpp"

namespace {

constexpr const char* kUpdateBuilding = "RPC_UpdateBuilding";

// The four channels when the data are exactly four floats.
std::optional<std::array<float, 4>> FourFloats(const engine::ObjectArray& data) {
    // Both count and type must match: five floats, or three floats and an int, count as piece data
    // and not as a colour.
    if (data.size() != 4) return std::nullopt;
    std::array<float, 4> channels{};
    for (size_t i = 0; i < channels.size(); ++i) {
        const float* value = data[i].As<float>();
        if (!value) return std::nullopt;
        channels[i] = *value;
    }
    return channels;
}

}  // namespace

void AdditionalRPCs::RepaintBuilding(const Torvane::Building::BasePoolingBuilding& piece,
                                     const engine::Color& color) {
    // Without a repaint component the receiver would hand the four floats to RPC_Update as piece
    // data, so nothing is sent.
    if (!piece.repaintComponent) return;
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC(kUpdateBuilding, engine::RpcTarget::Others, piece.id,
                  engine::ObjectArray{color.r, color.g, color.b, color.a});
}

void AdditionalRPCs::UpdateBuilding(const Torvane::Building::BasePoolingBuilding& piece,
                                    engine::ObjectArray data) {
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC(kUpdateBuilding, engine::RpcTarget::Others, piece.id, std::move(data));
}

void AdditionalRPCs::RPC_UpdateBuilding(int32_t id, engine::ObjectArray data,
                                        const engine::MessageInfo& info) {
    Torvane::Building::BasePoolingBuilding* piece = Torvane::Building::BasePoolingBuilding::GetById(id);
    if (!piece) return;
    const auto channels = FourFloats(data);
    // Four floats for a piece that has no repaint component are still treated as the piece's own
    // data.
    if (!piece->repaintComponent || !channels) {
        piece->RPC_Update(data, info);
        return;
    }
    // One NaN or infinite channel drops the whole repaint, so the piece keeps its present colour.
    for (const float channel : *channels)
        if (!std::isfinite(channel)) {
            engine::LogWarning("A repaint of piece " + std::to_string(id) +
                               " with a colour that is not finite; dropped");
            return;
        }
    const auto [r, g, b, a] = *channels;
    BrushPainter::DoRepaint(*piece->repaintComponent, engine::Color{r, g, b, a}, nullptr);
}
