/*
 * Turns a JSON table into the body, skin colours, categories and items of a player model.
 * BuildCustomizationLooks reads the table and hands it to BuildFromTable, which makes the body
 * first and then works through the categories, creating a view, a data record and one inactive
 * object per item. Parts become small meshes bound to a single bone by AddSkinnedPrimitive. Links
 * between items and categories are resolved in a second pass by LinkItems, since an item may name
 * one that comes later in the table, and the item copies held by the objects are refreshed after
 * that.
 */
#include "content/player/CustomizationLooks.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/BuiltinMeshes.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/serial/Json.hpp"
#include "game/customization/CustomizationContainer.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/customization/HumanCategoryView.hpp"
#include "game/customization/tools/AuthorTools.hpp"

namespace content {
namespace {

using engine::Json;

// The table's "primitive" must match one of these names exactly, including upper and lower case.
constexpr std::pair<const char*, engine::PrimitiveMesh> kPrimitives[] = {
    {"Box", engine::PrimitiveMesh::Box},           {"Sphere", engine::PrimitiveMesh::Sphere},
    {"Cylinder", engine::PrimitiveMesh::Cylinder}, {"Capsule", engine::PrimitiveMesh::Capsule},
    {"Cone", engine::PrimitiveMesh::Cone},
};

// The fallback replaces the whole vector, never a single axis: [1, 2] or [1, "x", 3] gives the
// fallback, while [1, 2, 3, 4] gives 1, 2, 3 and drops the rest.
engine::Vector3 ReadVector(const Json& json, const char* name, const engine::Vector3& fallback) {
    const auto member = json.find(name);
    if (member == json.end() || !member->is_array() || member->size() < 3) return fallback;
    for (size_t axis = 0; axis < 3; ++axis)
        if (!(*member)[axis].is_number()) return fallback;
    return {(*member)[0].get<float>(), (*member)[1].get<float>(), (*member)[2].get<float>()};
}

// A missing or unusable colour becomes white, and alpha is fixed at 1.
engine::Color ReadColor(const Json& json) {
    const engine::Vector3 rgb = ReadVector(json, "color", engine::Vector3(1.0f));
    return {rgb.x, rgb.y, rgb.z, 1.0f};
}

std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>("Standard", name);
    material->SetColor(color);
    return material;
}

// One primitive whose every vertex rides `bone`, placed by offset, rotation and size in the bone's
// space at the moment of binding.
void AddSkinnedPrimitive(engine::SceneObject& owner, engine::PrimitiveMesh shape, engine::Transform& bone,
                         const engine::Vector3& offset, const engine::Vector3& rotation,
                         const engine::Vector3& size, std::shared_ptr<engine::Material> material) {
    engine::SceneObject& object = engine::SceneObject::Create(owner.name() + "Part", &owner.transform());
    // Read from right to left: the vertex is scaled, then rotated, then moved. Size therefore acts
    // along the primitive's own axes, and the offset is neither scaled nor turned. With no
    // rotation, x = 0.5, size 0.4 and offset 0.1 gives 0.5 * 0.4 + 0.1 = 0.3.
    const engine::Matrix4x4 partInBone = glm::translate(engine::Matrix4x4(1.0f), offset) *
                                         glm::mat4_cast(engine::Euler(rotation)) *
                                         glm::scale(engine::Matrix4x4(1.0f), size);
    // Goes from the bone's space to the world and from there into the new object's space, using
    // the pose of this moment. The bones must already stand in their bind pose when this runs.
    const engine::Matrix4x4 boneToObject =
        object.transform().worldToLocalMatrix() * bone.localToWorldMatrix();
    const std::shared_ptr<engine::Mesh> source = engine::BuiltinMesh(shape);
    auto mesh = std::make_shared<engine::Mesh>(owner.name());
    std::vector<engine::Vector3> vertices;
    vertices.reserve(source->vertices().size());
    // The fourth component is 1 so that the translations in the matrices take effect.
    for (const engine::Vector3& vertex : source->vertices())
        vertices.emplace_back(boneToObject * partInBone * engine::Vector4(vertex, 1.0f));
    mesh->SetVertices(std::move(vertices));
    // The source's texture coordinates and triangles fit unchanged because the vertices above were
    // copied one for one and in the same order.
    mesh->SetUv(source->uv());
    mesh->SetTriangles(source->triangles());
    // Index 0 is the sole entry in both the bind pose list and the bone list set below; the two
    // lists must stay the same length and in the same order.
    mesh->SetBoneWeights(
        std::vector<engine::BoneWeight>(mesh->vertices().size(), engine::BoneWeight::Single(0)));
    // The inverse of boneToObject: it takes a mesh vertex back into the bone's space. Skinning
    // then applies the bone's current matrix, so the part appears where it was placed as long as
    // the bone has not moved, and follows it rigidly afterwards.
    const engine::Matrix4x4 bindpose = bone.worldToLocalMatrix() * object.transform().localToWorldMatrix();
    mesh->SetBindposes({bindpose});
    auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
    // The mesh bounds are in the object's space, while the renderer's local bounds belong to the
    // root bone, so they pass through the bind pose too.
    renderer.SetLocalBounds(engine::TransformBounds(mesh->bounds(), bindpose));
    renderer.SetSharedMesh(mesh);
    renderer.SetBones({&bone});
    renderer.SetRootBone(&bone);
    renderer.SetSharedMaterial(std::move(material));
}

// Walks the model's transforms on each call and returns the first with this name, or null. Names
// below the model should be unique, as item and category objects created here are named from the
// table and join the same hierarchy.
engine::Transform* FindBone(CustomizationPlayer& model, const std::string& name) {
    for (engine::Transform* each : model.GetComponentsInChildren<engine::Transform>(true))
        if (each->gameObject().name() == name) return each;
    return nullptr;
}

std::optional<engine::PrimitiveMesh> PrimitiveOf(const std::string& name) {
    for (const auto& [known, shape] : kPrimitives)
        if (name == known) return shape;
    return std::nullopt;
}

// The parts of a look under `owner`; a part naming an unknown bone or primitive is skipped.
void AddParts(CustomizationPlayer& model, engine::SceneObject& owner, const Json& parts,
              const std::shared_ptr<engine::Material>& shared,
              std::map<std::string, std::shared_ptr<engine::Material>>& byColor) {
    // A look whose "parts" is not an array gets no meshes, and nothing is logged.
    if (!parts.is_array()) return;
    for (const Json& part : parts) {
        const std::string boneName = part.value("bone", "");
        const std::string primitive = part.value("primitive", "");
        engine::Transform* bone = FindBone(model, boneName);
        const auto shape = PrimitiveOf(primitive);
        if (!bone || !shape) {
            engine::LogError("Customization: " + owner.name() + " names the unknown bone or primitive " +
                             boneName + "/" + primitive + "; part skipped");
            continue;
        }
        // In a category that can be recoloured all parts use the shared material, so one tint
        // reaches every item, and the part's own "color" is not read here. Otherwise parts of
        // equal colour share one material across all categories, keyed by the colour's hex text;
        // it keeps the name of the look that first needed it.
        std::shared_ptr<engine::Material> material = shared;
        if (!material) {
            const engine::Color color = ReadColor(part);
            std::shared_ptr<engine::Material>& cached = byColor[engine::ToHex(color)];
            if (!cached) cached = MakeMaterial(owner.name(), color);
            material = cached;
        }
        AddSkinnedPrimitive(owner, *shape, *bone, ReadVector(part, "offset", engine::Vector3(0.0f)),
                            ReadVector(part, "rotation", engine::Vector3(0.0f)),
                            ReadVector(part, "size", engine::Vector3(1.0f)), std::move(material));
    }
}

// The item's picture, "CustomizationPreview/{id}": a tile in its main colour, made once per id.
std::shared_ptr<engine::Sprite> PreviewTile(const std::string& id, const engine::Color& color) {
    const std::string name = "CustomizationPreview/" + id;
    // The id alone is the key: a second request with another colour gets the tile made first.
    if (std::shared_ptr<engine::Sprite> made = engine::NamedImages::FindSprite(name)) return made;
    constexpr int kSide = 16;
    auto texture = std::make_shared<engine::Texture2D>(kSide, kSide, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(
        std::vector<engine::Color32>(static_cast<size_t>(kSide) * kSide, engine::ToColor32(color)));
    std::shared_ptr<engine::Sprite> tile =
        engine::Sprite::Create(texture, {0.0f, 0.0f, kSide, kSide}, {0.5f, 0.5f});
    tile->SetName(name);
    engine::NamedImages::RegisterSprite(name, tile);
    return tile;
}

// Reads the colours a player may pick. Entries that are not arrays of at least three values are
// left out, and a channel that is not a number throws, which BuildCustomizationLooks catches.
// Three good colours give four entries, because the custom choice is added at the end. An empty
// array gives the custom choice alone, and a value that is no array gives an empty palette.
std::shared_ptr<ColorSkinSet> ReadPalette(const Json& colors) {
    auto palette = std::make_shared<ColorSkinSet>();
    if (!colors.is_array()) return palette;
    for (const Json& rgb : colors) {
        if (!rgb.is_array() || rgb.size() < 3) continue;
        palette->data.push_back({SelectionState::None,
                                 ColorSelectionType::Define,
                                 {rgb[0].get<float>(), rgb[1].get<float>(), rgb[2].get<float>(), 1.0f}});
    }
    palette->data.push_back({SelectionState::None, ColorSelectionType::Custom, engine::color::white});
    return palette;
}

// A file that cannot be opened leaves the text empty, which fails to parse, so a missing table and
// a broken one take the same path: one log line and no value. Valid JSON that is not an object is
// refused as well, since the callers look up members by name.
std::optional<Json> ReadTable(const std::filesystem::path& table) {
    std::ifstream file(table);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    std::optional<Json> json = engine::ParseJson(text.str(), &error);
    if (!json || !json->is_object())
        engine::LogError("Customization: cannot read " + table.string() + " " + error);
    return json && json->is_object() ? json : std::nullopt;
}

// Absent members take the defaults given here, but a member of the wrong type, such as a text for
// "price", throws and ends the whole build. An unknown event access name falls back to None.
std::shared_ptr<CustomizationItem> ReadItem(const Json& json) {
    auto item = std::make_shared<CustomizationItem>();
    item->id = json.value("id", "");
    item->price = json.value("price", 0);
    item->priceShellPearl = json.value("priceShellPearl", 0);
    // Kept apart from the price itself so that a stated price of 0 differs from no price at all.
    item->hasComplectPrice = json.contains("priceInComplect");
    item->priceInComplect = json.value("priceInComplect", 0);
    item->isNone = json.value("isNone", false);
    item->canChangeHandView = json.value("canChangeHandView", false);
    item->isPvPCurrency = json.value("isPvPCurrency", false);
    item->hasAlternateView = json.value("hasAlternateView", false);
    item->createdTimestamp = json.value("createdTimestamp", 0);
    item->eventAccessType = engine::ParseEnum<EventAccessType>(json.value("eventAccessType", "None"))
                                .value_or(EventAccessType::None);
    return item;
}

// The links between items and categories, once every item exists.
void LinkItems(const Json& categories, const std::vector<std::shared_ptr<CategoryData>>& made,
               const std::vector<std::string>& names) {
    std::map<std::string, std::shared_ptr<CustomizationItem>> items;
    std::map<std::string, std::shared_ptr<CategoryData>> byName;
    for (size_t index = 0; index < made.size(); ++index) {
        byName[names[index]] = made[index];
        // If two items share an id, emplace keeps the first and links lead to that one; for
        // category names the later one wins.
        for (const auto& item : made[index]->items) items.emplace(item->id, item);
    }
    // Links are weak pointers, so two items that exclude each other do not keep each other alive;
    // the categories' item lists own them.
    const auto itemLinks = [&](const Json& ids, std::vector<std::weak_ptr<const CustomizationItem>>& links) {
        if (!ids.is_array()) return;
        for (const Json& id : ids) {
            const auto found = id.is_string() ? items.find(id.get<std::string>()) : items.end();
            if (found == items.end())
                engine::LogError("Customization: a link to an unknown item " + id.dump() + " skipped");
            else
                links.push_back(found->second);
        }
    };
    for (size_t index = 0; index < made.size(); ++index) {
        // The same index serves both lists because BuildFromTable adds one record for each table
        // category and skips none.
        const Json& category = categories[index];
        for (const Json& json : category.value("items", Json::array())) {
            const std::string id = json.value("id", "");
            // Items are looked up by id instead of by position, since those without an id were
            // skipped and would shift the count.
            const auto found = std::find_if(made[index]->items.begin(), made[index]->items.end(),
                                            [&](const auto& item) { return item->id == id; });
            if (found == made[index]->items.end()) continue;
            CustomizationItem& item = **found;
            itemLinks(json.value("excludeItems", Json::array()), item.excludeItems);
            itemLinks(json.value("alternateViewItems", Json::array()), item.alternateViewItems);
            // With "selfExclude" every item of the category excludes the category it belongs to.
            if (category.value("selfExclude", false)) item.excludeCategory.push_back(made[index]);
            for (const Json& name : json.value("excludeCategory", Json::array())) {
                const auto excluded = name.is_string() ? byName.find(name.get<std::string>()) : byName.end();
                if (excluded == byName.end())
                    engine::LogError("Customization: a link to an unknown category " + name.dump() +
                                     " skipped");
                else
                    item.excludeCategory.push_back(excluded->second);
            }
        }
    }
}

void BuildFromTable(CustomizationPlayer& model, const Json& table);

}  // namespace

void BuildCustomizationLooks(CustomizationPlayer& model, const std::filesystem::path& table) {
    const std::optional<Json> json = ReadTable(table);
    if (!json) return;
    // Wrong types deep in the table surface as JSON exceptions. They end the build here with a log
    // line, but objects already created stay on the model, and the links may not have been made.
    try {
        BuildFromTable(model, *json);
    } catch (const Json::exception& failure) {
        engine::LogError("Customization: " + table.string() + " is malformed: " + failure.what());
    }
}

namespace {

// Needs the bones to exist below the model already. The body and skin view come first, then the
// categories in table order, and the links last.
void BuildFromTable(CustomizationPlayer& model, const Json& table) {
    engine::SceneObject& root = model.gameObject();
    // One material serves every body part and is also handed to the skin view, so changing the
    // skin colour reaches the whole bare body at once.
    const auto skin = MakeMaterial("Skin", engine::color::white);
    struct BodyPart {
        const char* bone;
        engine::PrimitiveMesh shape;
        engine::Vector3 offset, size;
    };
    const BodyPart bodyParts[] = {
        {"Spine", engine::PrimitiveMesh::Box, {0.0f, 0.0f, 0.0f}, {0.42f, 0.58f, 0.24f}},
        {"Head", engine::PrimitiveMesh::Sphere, {0.0f, 0.0f, 0.0f}, {0.24f, 0.28f, 0.24f}},
        {"LegL", engine::PrimitiveMesh::Box, {0.0f, -0.05f, 0.0f}, {0.15f, 0.78f, 0.15f}},
        {"LegR", engine::PrimitiveMesh::Box, {0.0f, -0.05f, 0.0f}, {0.15f, 0.78f, 0.15f}},
    };
    engine::SceneObject& bodyObject = engine::SceneObject::Create("Body", &root.transform());
    // A model without one of these bones simply lacks that body part; unlike a table part, this is
    // not logged.
    for (const BodyPart& part : bodyParts)
        if (engine::Transform* bone = FindBone(model, part.bone))
            AddSkinnedPrimitive(bodyObject, part.shape, *bone, part.offset, engine::Vector3(0.0f), part.size,
                                skin);
    auto& skinView = engine::SceneObject::Create("SkinColor", &root.transform())
                         .AddComponent<HumanCategoryViewSkinColor>();
    skinView._customizationPlayer = model;
    skinView.palette = ReadPalette(table.value("skinPalette", Json::array()));
    skinView.changeMaterials = {skin};
    model.skinSubCategoryView = skinView;

    // Categories that name the same palette share one colour set, read when the first of them asks
    // for it.
    std::map<std::string, std::shared_ptr<ColorSkinSet>> palettes;
    const Json paletteTable = table.value("palettes", Json::object());
    const Json categories = table.value("categories", Json::array());
    std::vector<std::shared_ptr<CategoryData>> made;
    std::vector<std::string> names;
    engine::SceneObject& views = engine::SceneObject::Create("Categories", &root.transform());
    engine::SceneObject& itemsRoot = engine::SceneObject::Create("Items", &root.transform());
    std::map<std::string, std::shared_ptr<engine::Material>> byColor;
    for (const Json& category : categories) {
        auto data = std::make_shared<CategoryData>();
        const std::string name = category.value("name", "");
        data->localizedKeyName = "Customization_" + name;
        data->hasColorChange = category.value("hasColorChange", false);
        data->sexPlayerType = model.sexPlayerType;
        data->isSkinSet = category.value("isSkinSet", false);
        data->orderUI = category.value("orderUI", 0);
        std::shared_ptr<engine::Material> shared;
        if (data->hasColorChange) {
            // White to begin with, so a tint set later shows unaltered. The record and all parts
            // of the category hold this same material.
            shared = MakeMaterial(name, engine::color::white);
            data->materialsColorChanged = {shared};
        }
        auto& view = engine::SceneObject::Create(name, &views.transform()).AddComponent<HumanCategoryView>();
        view.Player = model;
        view.categoryData = data;
        view.categoryTypeUI = engine::ParseEnum<CategoryTypeUI>(category.value("categoryTypeUI", "None"))
                                  .value_or(CategoryTypeUI::None);
        const std::string paletteName = category.value("palette", "");
        if (!paletteName.empty()) {
            auto& palette = palettes[paletteName];
            // A palette name missing from the table reads as an empty array and so offers the
            // custom choice alone.
            if (!palette) palette = ReadPalette(paletteTable.value(paletteName, Json::array()));
            view.colors = palette;
        }
        // Runs parallel to data->items: an item without an id is skipped before either list grows,
        // so index n means the same item in both.
        std::vector<engine::Color> mainColors;
        for (const Json& itemJson : category.value("items", Json::array())) {
            std::shared_ptr<CustomizationItem> item = ReadItem(itemJson);
            if (item->id.empty()) {
                engine::LogError("Customization: an item without an id in " + name + " skipped");
                continue;
            }
            const Json parts = itemJson.value("parts", Json::array());
            // The first part stands for the whole item; an item without parts counts as white.
            mainColors.push_back(parts.empty() ? engine::color::white : ReadColor(parts[0]));
            item->preview = PreviewTile(item->id, mainColors.back());
            engine::SceneObject& object = engine::SceneObject::Create(item->id, &itemsRoot.transform());
            auto& container = object.AddComponent<CustomizationItemDataContainer>();
            // This is a copy, taken before the item has any links, which is why the copies are
            // renewed at the end.
            container.data = *item;
            const Json shortParts = itemJson.value("shortParts", Json::array());
            // With "shortParts" the item gets two child objects, one per shape, and its own object
            // carries no meshes. Without them the parts hang directly on the item and both
            // variants stay unset.
            if (shortParts.empty()) {
                AddParts(model, object, parts, shared, byColor);
            } else {
                container.normalVariant =
                    engine::SceneObject::Create(item->id + "Normal", &object.transform());
                container.shortVariant = engine::SceneObject::Create(item->id + "Short", &object.transform());
                AddParts(model, *container.normalVariant, parts, shared, byColor);
                AddParts(model, *container.shortVariant, shortParts, shared, byColor);
                container.SetAlternateView(false);
            }
            // Items start hidden, so a freshly built model shows just the bare body.
            object.SetActive(false);
            model.allItems.emplace_back(container);
            data->items.push_back(std::move(item));
        }
        // The template states, each item in its main colour so a tint shows as chosen.
        customization_tools::FillModels(view);
        // Relies on the skins standing in the same order as the items, with no more skins than
        // items, as mainColors is read by the skin's index.
        for (size_t index = 0; index < view.skins.size(); ++index) {
            view.skins[index]->canChangeColor = data->hasColorChange;
            view.skins[index]->selectedColor = mainColors[index];
        }
        model.categoryViews.emplace_back(view);
        // Both lists grow together, once per category, because LinkItems pairs them by index.
        made.push_back(data);
        names.push_back(name);
    }
    LinkItems(categories, made, names);
    // The objects hold copies of the items; copy them again now the links exist.
    for (const auto& entry : model.allItems)
        for (const auto& data : made)
            for (const auto& item : data->items)
                if (item->id == entry->data.id) entry->data = *item;
}

}  // namespace
}  // namespace content
