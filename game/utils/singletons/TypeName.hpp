#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

// Readable names of C++ types, for logs and for objects named after their class.
namespace type_name {

// The demangled name, with namespaces ("Kestrix::Utils::GameManager").
std::string Demangle(const char* mangledName);
// The name without its namespaces ("GameManager"); template arguments are kept whole.
std::string WithoutNamespace(std::string_view fullName);

template <class T>
std::string Full() {
    return Demangle(typeid(T).name());
}

template <class T>
std::string Short() {
    return WithoutNamespace(Full<T>());
}

}  // namespace type_name
