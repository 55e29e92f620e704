#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

#define MESSAGE_ALIGN_TYPES(X) \
    X(None, 0)                 \
    X(Right, 1)                \
    X(Center, 2)               \
    X(Left, 3)
DRIFTWOOD_ENUM(MessageAlignType, int32_t, MESSAGE_ALIGN_TYPES)
#undef MESSAGE_ALIGN_TYPES

struct MessageUIAlign {
    MessageAlignType alignType = MessageAlignType::None;
    engine::Ref<engine::ui::RectTransform> container;
};

// The containers of the main-menu toasts by alignment.
class MessageUIContainer : public engine::Behaviour {
public:
    engine::Ref<engine::ui::RectTransform> defaultContainer;
    std::vector<MessageUIAlign> MessageUiAligns;

    // The container of the first record with the alignment, else the default one.
    engine::ui::RectTransform* GetParent(MessageAlignType alignType) const {
        for (const MessageUIAlign& align : MessageUiAligns)
            if (align.alignType == alignType) return align.container.get();
        return defaultContainer.get();
    }
};
