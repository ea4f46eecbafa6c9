#pragma once
// Templates (prefabs): builder functions registered by name that fill a fresh object tree.
//
// Instantiate creates the root under `parent` (inactive while the builder runs), names it after the
// template, runs the builder, then sets the requested active flag. Creation hooks (Awake, OnEnable)
// of everything active therefore run inside Instantiate, after the whole tree is built, so
// `X::instance` fields are set when it returns. The builder's local placement of the root is kept.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Component;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

class Templates {
public:
    static void Register(std::string name, std::function<void(GameObject& root)> build);
    static bool Has(std::string_view name);
    static const Template* Get(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();
};

// Null (with an error line) when no template has that name.
GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr, bool active = true);
GameObject& Instantiate(const Template& tmpl, GameObject* parent = nullptr, bool active = true);

}  // namespace engine
