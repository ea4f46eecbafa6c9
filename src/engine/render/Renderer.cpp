/*
 * Translates between a layer's name and the stored id; setting an unknown name stores 0.
 */
#include "engine/render/Renderer.hpp"

#include "engine/render/SortingLayer.hpp"

namespace engine {

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID);
}
void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerID = SortingLayer::NameToID(name);
}

}  // namespace engine
