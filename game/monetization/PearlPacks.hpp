#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "engine/serial/RecordFields.hpp"

#define PERLS_PACK_SHOP_TYPES(X) \
    X(None, 0)                   \
    X(WatchAd, 1)                \
    X(Pearls_1, 2)               \
    X(Pearls_2, 3)               \
    X(Pearls_3, 4)               \
    X(Pearls_4, 5)               \
    X(Pearls_5, 6)
// The shop's pearl packs; the watch-ad pack is the reward of an ad watched for pearls.
DRIFTWOOD_ENUM(PerlsPackShopType, int32_t, PERLS_PACK_SHOP_TYPES)
#undef PERLS_PACK_SHOP_TYPES

#define SHELL_PEARLS_PACK_SHOP_TYPES(X) \
    X(None, 0)                          \
    X(Exchange_ShellPearl_1, 1)         \
    X(Exchange_ShellPearl_2, 2)         \
    X(Exchange_ShellPearl_3, 3)         \
    X(Exchange_ShellPearl_4, 4)         \
    X(Exchange_ShellPearl_5, 5)         \
    X(Exchange_ShellPearl_WatchAds, 6)
// The shop's exchanges of pearls for shell pearls; the watch-ads one is an ad's reward.
DRIFTWOOD_ENUM(ShellPearlsPackShopType, int32_t, SHELL_PEARLS_PACK_SHOP_TYPES)
#undef SHELL_PEARLS_PACK_SHOP_TYPES

// The remote form of a pearl pack.
struct PearlsPackSaveData {
    PerlsPackShopType perlsPackShopType = PerlsPackShopType::None;
    bool isTopSale = false;
    bool visible = false;
    int32_t countPearls = 0;
    int32_t bonus = 0;
};
DRIFTWOOD_FIELDS(PearlsPackSaveData, perlsPackShopType, isTopSale, visible, countPearls, bonus)

// A pack of pearls, with a bonus on top.
struct PerlsPack {
    PerlsPackShopType perlsPackShopType = PerlsPackShopType::None;
    bool isTopSale = false;
    bool visible = false;
    int32_t countPearls = 0;
    int32_t bonus = 0;

    int32_t GetTotalPearls() const { return countPearls + bonus; }
    int32_t GetBonus() const { return bonus; }
    PearlsPackSaveData GetSaveData() const {
        return {perlsPackShopType, isTopSale, visible, countPearls, bonus};
    }
};

// The remote form of an exchange pack.
struct ShellPearlsPackSaveData {
    ShellPearlsPackShopType packType = ShellPearlsPackShopType::None;
    bool isTopSale = false;
    bool visible = false;
    int32_t countPearls = 0;
    int32_t bonus = 0;
    int32_t price = 0;
};
DRIFTWOOD_FIELDS(ShellPearlsPackSaveData, packType, isTopSale, visible, countPearls, bonus, price)

// Shell pearls for pearls: `countPearls` shell pearls and a bonus, for `price` pearls.
struct ShellPearlsPack {
    ShellPearlsPackShopType packType = ShellPearlsPackShopType::None;
    bool isTopSale = false;
    bool visible = false;
    int32_t countPearls = 0;
    int32_t bonus = 0;
    int32_t price = 0;

    int32_t GetTotalShellPearls() const { return countPearls + bonus; }
    ShellPearlsPackSaveData GetSaveData() const {
        return {packType, isTopSale, visible, countPearls, bonus, price};
    }
};
