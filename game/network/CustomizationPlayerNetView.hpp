#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/tasks/Routine.hpp"

class Player;

// Streams a player's look: sex, name, skin colour, the selected item of each category (once the
// room carries item states) and the look's version, once the room carries colours. Other peers apply it to
// their copy once its body of that sex is loaded.
class CustomizationPlayerNetView : public engine::Behaviour, public engine::StreamObserver {
public:
    engine::Ref<Player> PlayerOwner;

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;

private:
    void Write(engine::ViewStream& stream);
    engine::Routine Apply(engine::ObjectArray values);
};
