#pragma once
// Sorting layers: named bands that renderers draw in, bottom to top. A layer's id is its place in
// the order (0 = the bottom band); "Default" is always present. The game defines its layers once
// at start-up; renderers keep the id.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Replaces the layers with `namesBottomToTop`; "Default" is put first when it is missing.
    static void SetLayers(std::vector<std::string> namesBottomToTop);
    // Appends a layer above the others and returns its id (the existing id when the name is known).
    static int Add(std::string name);
    // The id of `name`; 0 ("Default") for an unknown name.
    static int NameToID(std::string_view name);
    static bool Exists(std::string_view name);
    // The name of `id` ("" when out of range).
    static std::string IDToName(int id);
    // The place of the layer in the draw order (ids are places, so this is the id itself for known
    // ids, and 0 for unknown ones).
    static int GetLayerValueFromID(int id);
    static std::vector<std::string> layers();
    // Back to the single "Default" layer.
    static void Reset();
};

}  // namespace engine
