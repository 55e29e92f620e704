#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/serial/Record.hpp"
#include "game/saveload/SavingData.hpp"

// One shared raft: the world document, its title and description and up to a few pictures as
// Base64 JPEG texts, an empty text for a slot without a picture.
struct ShareDovoModel {
    ::SavingData SavingData;
    std::string title;
    std::string description;
    std::string author;
    std::vector<std::string> screenshotBase64;
    int32_t countLikes = 0;
    int32_t countViews = 0;

    ShareDovoModel() = default;
    ShareDovoModel(const ::SavingData& world, int32_t pictureSlots)
        : SavingData(world), screenshotBase64(static_cast<size_t>(pictureSlots)) {}
};
DRIFTWOOD_FIELDS(ShareDovoModel, SavingData, title, description, author, screenshotBase64, countLikes,
                 countViews)

#define BROWSER_TAB_TYPES(X) X(DayDovo, 0) X(BestDovo, 1) X(NewDovo, 2)
DRIFTWOOD_ENUM(BrowserTabType, int32_t, BROWSER_TAB_TYPES)
#undef BROWSER_TAB_TYPES

// The period a page lists: everything, the last 7 days, the last 30 days, everything.
#define DOVO_FILTERS(X) X(None, 0) X(Week, 1) X(Month, 2) X(AllTime, 3)
DRIFTWOOD_ENUM(DovoFilter, int32_t, DOVO_FILTERS)
#undef DOVO_FILTERS
