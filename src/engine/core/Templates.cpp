/*
 * Keeps a table of named builders and turns an entry into a live object tree. Register fills the
 * table; Instantiate by name looks the entry up, copies it and passes it to the overload that
 * creates the root, builds it and sets its active flag. The destroy functions hand their object or
 * component to Engine, queued or at once, and ignore null.
 */
#include "engine/core/Templates.hpp"

#include <map>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

std::map<std::string, Template, std::less<>>& Table() {
    static std::map<std::string, Template, std::less<>> table;
    return table;
}

}  // namespace

void Templates::Register(std::string name, std::function<void(GameObject&)> build) {
    // The name is copied here because the next line moves it into the key. Registering a name
    // again replaces its entry, so a pointer got earlier from Get then sees the new builder.
    Template t{name, std::move(build)};
    Table()[std::move(name)] = std::move(t);
}
bool Templates::Has(std::string_view name) {
    return Table().find(name) != Table().end();
}
const Template* Templates::Get(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}
std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (auto& [name, t] : Table())
        names.push_back(name);
    return names;
}
void Templates::Clear() {
    Table().clear();
}

GameObject& Instantiate(const Template& tmpl, GameObject* parent, bool active) {
    GameObject& root = GameObject::Create(tmpl.name, parent, false);
    if (tmpl.build) tmpl.build(root);
    // Set again after the builder, so a name it gave the root does not last.
    root.SetName(tmpl.name);
    root.SetActive(active);
    return root;
}

GameObject* Instantiate(std::string_view templateName, GameObject* parent, bool active) {
    const Template* t = Templates::Get(templateName);
    if (t == nullptr) {
        Debug::LogError("Instantiate: no template named '" + std::string(templateName) + "'");
        return nullptr;
    }
    // Copy: the builder may register templates and rehash nothing, but keep it independent of the table.
    const Template copy = *t;
    return &Instantiate(copy, parent, active);
}

void Destroy(GameObject* object) {
    if (object) Engine::QueueDestroy(*object);
}
void Destroy(Component* component) {
    if (component) Engine::QueueDestroy(*component);
}
void DestroyImmediate(GameObject* object) {
    if (object) Engine::FreeNow(*object);
}
void DestroyImmediate(Component* component) {
    if (component) Engine::FreeNow(*component);
}

}  // namespace engine
