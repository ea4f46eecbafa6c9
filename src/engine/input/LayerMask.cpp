/*
 * Keeps one process-wide table of 32 layer names and answers lookups and masks from it. An empty
 * string marks an unnamed layer, which is why name lookups reject it. The table starts from the
 * built-in names on first use and has no locking.
 */
#include "engine/input/LayerMask.hpp"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount> BuiltIn() {
    std::array<std::string, LayerMask::kLayerCount> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = BuiltIn();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return (layer >= 0 && layer < kLayerCount) ? Names()[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // "Default" and "UI" give bits 0 and 5, so 1 | 32 = 33. The shift is unsigned so that layer 31
    // fits.
    for (auto n : names)
        if (const int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return;
    // Clears the old holder first, so that a name does not stand for two layers.
    if (const int old = NameToLayer(name); old >= 0 && old != layer) Names()[old].clear();
    Names()[layer] = std::move(name);
}

int LayerMask::AddLayer(std::string name) {
    if (const int existing = NameToLayer(name); existing >= 0) return existing;
    // Layers 0 to 7 are never handed out, not even the unnamed ones 3, 6 and 7.
    for (int i = 8; i < kLayerCount; ++i) {
        if (Names()[i].empty()) {
            Names()[i] = std::move(name);
            return i;
        }
    }
    return -1;
}

void LayerMask::ResetNames() {
    Names() = BuiltIn();
}

}  // namespace engine
