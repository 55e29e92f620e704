#pragma once

#include <source_location>

// The key of a savable variable written as a literal where the variable is declared; the declaring
// source file is taken from that spot. It can only be made from a constant at the spot itself, so a
// key handed on through std::make_unique, optional::emplace or a container's emplace fails to
// compile instead of naming a file of the standard library: such variables name their declaring
// class with `declaredBy<Class>`.
struct z_SavableVarSourceKey {
    consteval z_SavableVarSourceKey(const char* key,
                                    std::source_location at = std::source_location::current())
        : key(key), file(at.file_name()) {}

    const char* key;
    const char* file;
};

// Names the class that declares a savable variable, whose key is then "<class name>.<key>".
template <class Declaring>
struct DeclaredBy {};

template <class Declaring>
inline constexpr DeclaredBy<Declaring> declaredBy{};
