/*
 * Shares the options of a creative world with the other players as JSON. The receiver lays the
 * readable members over a copy of its own options, then stores and applies the result, so one bad
 * member does not cost the rest.
 */
#include <string>
#include <type_traits>

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/serial/Record.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/menu/CreativeSettingsWindow.hpp"

namespace {

// The members of the received options that read and lie in their enumeration; the others keep
// the receiver's value, each with a warning.
void TakeReadableOptions(const engine::Json& received, GameConfig& options) {
    // FieldsOf gives a tuple of field descriptions. The fold below calls take once for each of
    // them, so a field added to that tuple is handled here without further code.
    std::apply(
        [&](const auto&... field) {
            const auto take = [&](const auto& f) {
                const std::string name(f.name);
                // These two are never taken from the sender; the receiver's own values stay, with
                // no warning.
                if (name == "IsCreativeMode" || name == "FriendlyFire") return;
                const auto member = received.find(name);
                // A member that is absent also keeps the receiver's value silently.
                if (member == received.end()) return;
                using Member = std::remove_reference_t<decltype(options.*f.member)>;
                engine::JsonProblems problems;
                const Member value = engine::FromJson<Member>(*member, &problems);
                bool fits = problems.empty();
                // A number can convert to an enumeration without naming one of its values, so
                // enumeration members need this second test.
                if constexpr (std::is_enum_v<Member>) fits = fits && engine::IsDefined(value);
                if (!fits) {
                    engine::LogWarning("The creative option " + name + " received is not valid; dropped");
                    return;
                }
                options.*f.member = value;
            };
            (take(field), ...);
        },
        engine::FieldsOf<GameConfig>());
}

}  // namespace

void AdditionalRPCs::SendCreativeGameConfig(const GameConfig& config) {
    auto* view = GetComponent<engine::NetworkView>();
    // Just the peer that owns this player object sends; its copies on other peers do nothing.
    if (!view || !view->IsMine()) return;
    view->RPC("RPC_ReceiveCreativeGameConfig", engine::RpcTarget::Others, engine::SerializeRecord(config));
}

void AdditionalRPCs::RPC_ReceiveCreativeGameConfig(std::string json) {
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save || !save->GameConfig.IsCreativeMode) {
        engine::LogWarning("Creative options arrived outside a creative world; dropped");
        return;
    }
    std::string error;
    const std::optional<engine::Json> received = engine::ParseJson(json, &error);
    // Text that parses but is no object, such as [1, 2], is dropped as well, because members are
    // looked up by name.
    if (!received || !received->is_object()) {
        engine::LogWarning("The creative options received do not parse; dropped: " + error);
        return;
    }
    // The changes go into a copy, and the stored options are replaced in one step through
    // SetWorldOptions before ApplyGameConfig runs.
    GameConfig options = save->GameConfig.ShallowCopy();
    TakeReadableOptions(*received, options);
    CreativeSettingsWindow::SetWorldOptions(*save, options);
    CreativeSettingsWindow::ApplyGameConfig();
}
