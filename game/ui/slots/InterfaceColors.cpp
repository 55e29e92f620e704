/*
 * Looks up the interface colour set among the built-in assets, asking whether it is registered
 * before loading, so callers must handle null.
 */
#include "game/ui/slots/InterfaceColors.hpp"

#include "game/player/stats/UIColors.hpp"
#include "game/utils/assets/z_AssetType.hpp"
#include "game/utils/assets/z_BuiltInAssets.hpp"

namespace Torvane::UI::Slots {

const UIColors* InterfaceColors() {
    z_BuiltInAssets& assets = z_BuiltInAssets::Current();
    return assets.Has("UIColors") ? AssetAs<UIColors>(assets.Load("UIColors")) : nullptr;
}

}  // namespace Torvane::UI::Slots
