#pragma once

#include <string>

// Marks that tell the editor how to present a field or type; a running game reads none of them.

// Names the method used for automatic naming.
struct z_AutonameAttribute {
    std::string methodName = "Autoname";
};

// The marked text field is edited with a picker of the object tags.
struct z_TagSelectorAttribute {};

// The marked type or member is listed in the data manager window under `title`.
struct z_ShowInDataManagerEditorAttribute {
    z_ShowInDataManagerEditorAttribute() = default;
    explicit z_ShowInDataManagerEditorAttribute(std::string title) : title(std::move(title)) {}
    std::string title;
};
