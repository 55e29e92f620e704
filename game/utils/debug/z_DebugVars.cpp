#include "game/utils/debug/z_DebugVars.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "game/utils/legacy/NumberText.hpp"

namespace {

struct DebugVarsSlot {
    engine::Ref<z_DebugVars> instance;
};

float Now() {
    return engine::CurrentTime().time();
}

std::string VectorText(std::initializer_list<float> components) {
    std::string text = "(";
    for (float c : components) {
        if (text.size() > 1) text += ", ";
        text += number_text::Fixed(c, 3);
    }
    return text + ")";
}

}  // namespace

z_DebugVars::Variable::Variable(std::optional<std::string> value, bool persistant)
    : changedTime(Now()), createdTime(Now()), persistant(persistant), value(std::move(value)) {}

void z_DebugVars::Variable::SetValue(std::optional<std::string> newValue) {
    if (newValue == value) return;
    value = std::move(newValue);
    changedTime = Now();
}

z_DebugVars* z_DebugVars::Instance() {
    return engine::AppStatic<DebugVarsSlot>::Get().instance.get();
}

void z_DebugVars::Awake() {
    engine::AppStatic<DebugVarsSlot>::Get().instance = this;
}

void z_DebugVars::Add(std::string_view varName, std::optional<std::string> varValue, bool persistant) {
    const auto found =
        std::find_if(items_.begin(), items_.end(), [&](const auto& item) { return item.first == varName; });
    if (found != items_.end())
        found->second.SetValue(std::move(varValue));
    else
        items_.emplace_back(std::string(varName), Variable(std::move(varValue), persistant));
    dirty_ = true;
}

void z_DebugVars::Add(std::string_view varName, float varValue, bool persistant) {
    Add(varName, number_text::Fixed(varValue, 3), persistant);
}

void z_DebugVars::Add(std::string_view varName, const engine::Vector2& varValue, bool persistant) {
    Add(varName, VectorText({varValue.x, varValue.y}), persistant);
}

void z_DebugVars::Add(std::string_view varName, const engine::Vector3& varValue, bool persistant) {
    Add(varName, VectorText({varValue.x, varValue.y, varValue.z}), persistant);
}

void z_DebugVars::Update() {
    if (!dirty_) return;
    Draw();
    dirty_ = false;
}

const std::string& z_DebugVars::ColorOf(const Variable& variable, float now) const {
    if (now < variable.createdTime + createdTimeout) return colorCreated;
    if (now < variable.changedTime + changedTimeout) return colorChanged;
    if (!variable.persistant && now > variable.changedTime + noChangesTimeout) return colorNoChanges;
    return colorDefault;
}

void z_DebugVars::Draw() {
    const float now = Now();
    std::string text;
    for (const auto& [name, variable] : items_) {
        if (!variable.persistant && variable.changedTime + hideTimeout < now) continue;
        text += "<color=" + ColorOf(variable, now) + ">" + name + " = " + variable.value.value_or("") +
                "</color>\n";
    }
    label_ = std::move(text);
}
