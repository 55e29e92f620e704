#pragma once

#include <string_view>

// Names the built-in resource path of the template from which a z_Singleton is built. A class
// carries it as `static constexpr z_TemplateAttribute templateAttribute{"path"};`.
struct z_TemplateAttribute {
    std::string_view name;
};

template <class T>
concept HasTemplateAttribute = requires {
    { T::templateAttribute } -> std::convertible_to<const z_TemplateAttribute&>;
};
