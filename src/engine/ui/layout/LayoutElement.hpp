#pragma once
// Overrides the layout sizes of its object (priority 1, above graphics and groups). A value below 0
// leaves that size to the other elements. With `ignoreLayout` the object is left out of its parent's
// layout group altogether.

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/ui/layout/LayoutInterfaces.hpp"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }

    // A hash of the settings (the layout system notices changes through it).
    std::uint64_t version() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
