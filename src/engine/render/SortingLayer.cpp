/*
 * Keeps the layer names in one static vector where a layer's index is its id. Renderers store that
 * index, so replacing or resetting the list can change which layer a stored id means, while Add
 * only appends and leaves existing ids valid.
 */
#include "engine/render/SortingLayer.hpp"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& L() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // {"Back", "Front"} becomes Default, Back, Front with ids 0, 1 and 2.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    L() = std::move(names);
}

int SortingLayer::Add(std::string name) {
    auto& l = L();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    l.push_back(std::move(name));
    return static_cast<int>(l.size()) - 1;
}

// Takes the first match, so a name listed twice resolves to its lower id.
int SortingLayer::NameToID(std::string_view name) {
    auto& l = L();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return 0;
}

bool SortingLayer::Exists(std::string_view name) {
    auto& l = L();
    return std::find(l.begin(), l.end(), name) != l.end();
}

std::string SortingLayer::IDToName(int id) {
    auto& l = L();
    return (id >= 0 && id < static_cast<int>(l.size())) ? l[static_cast<std::size_t>(id)] : std::string();
}

// An id left over from a longer list sorts as 0.
int SortingLayer::GetLayerValueFromID(int id) {
    return (id >= 0 && id < static_cast<int>(L().size())) ? id : 0;
}

std::vector<std::string> SortingLayer::layers() {
    return L();
}
void SortingLayer::Reset() {
    L() = {"Default"};
}

}  // namespace engine
