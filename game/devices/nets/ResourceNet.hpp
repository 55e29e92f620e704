#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

class WaterFloating;

namespace Torvane::Building {

// The resource net's catch: one piece of floating debris held at `pointAlign` until it is picked
// up, leaves the net or the net lets it go.
class ResourceNet : public engine::Behaviour {
public:
    bool gotProp = false;
    engine::Ref<WaterFloating> waterFloating;
    engine::Ref<engine::Transform> pointAlign;

    // An empty net takes the floating object and pulls it to its point.
    bool Catch(WaterFloating& floating);
    // The held debris loses its contents and the net forgets it.
    void Reset();

protected:
    // Debris taken, sent away or disabled no longer counts as held.
    void Update() override;
};

}  // namespace Torvane::Building
