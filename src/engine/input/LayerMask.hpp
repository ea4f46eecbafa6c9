#pragma once
// Names of the 32 object layers (GameObject::layer). Layer masks are ints with bit n for layer n.
// Layer 0 is "Default", 2 "Ignore Raycast" and 5 "UI"; the game names its own layers at start-up.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // The layer index of `name`, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of layer `layer` ("" when unnamed or out of range).
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (0..31). Naming a layer the name another layer holds moves the name.
    static void SetLayerName(int layer, std::string name);
    // Names the first unnamed layer from 8 up and returns it (the existing layer when the name is
    // taken; -1 when every layer is named).
    static int AddLayer(std::string name);
    // Back to the built-in names.
    static void ResetNames();
};

}  // namespace engine
