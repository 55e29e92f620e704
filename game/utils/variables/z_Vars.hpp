/*
 * Binds the shared variable template to four value types, bool, float, int32_t and std::string,
 * giving each its own final class. The classes add only a menu path; constructors are inherited,
 * and reading a value is the base's work.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/utils/variables/z_BaseVar.hpp"

// The concrete variable kinds, made from the editor's asset menu.
class z_BoolVar final : public z_BaseVar<bool> {
public:
    static constexpr const char* kAssetMenuPath = "Torvane/Scriptable/Var/Bool";
    using z_BaseVar::z_BaseVar;
};

class z_FloatVar final : public z_BaseVar<float> {
public:
    static constexpr const char* kAssetMenuPath = "Torvane/Scriptable/Var/Float";
    using z_BaseVar::z_BaseVar;
};

class z_IntVar final : public z_BaseVar<int32_t> {
public:
    static constexpr const char* kAssetMenuPath = "Torvane/Scriptable/Var/Int";
    using z_BaseVar::z_BaseVar;
};

class z_StringVar final : public z_BaseVar<std::string> {
public:
    static constexpr const char* kAssetMenuPath = "Torvane/Scriptable/Var/String";
    using z_BaseVar::z_BaseVar;
};
