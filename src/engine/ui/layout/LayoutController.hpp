#pragma once
// Base of the components that size and place rectangles from layout input (layout groups, content
// size fitters).
//
// Dirty tracking: a controller keeps a signature of its inputs (its own rectangle and settings, each
// direct child's presence, active flag, size and layout-element state). The UI phase compares it with
// the signature stored after the last layout run; only when some controller's inputs changed does the
// layout run again, so an unchanged canvas costs one signature walk per controller and nothing else.

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/ui/layout/LayoutInterfaces.hpp"

namespace engine {

class RectTransform;

class LayoutController : public Component, public ILayoutController {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Forces a layout run in the next UI pass.
    void SetDirty() { forced_ = true; }
    bool IsDirty() const { return forced_ || ComputeSignature() != signature_; }
    void StoreSignature() {
        forced_ = false;
        signature_ = ComputeSignature();
    }

    // Horizontal / vertical input: the sizes this controller wants (groups); deepest first.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // Fitters (which size their own rectangle) run before the groups on the same object.
    virtual bool isSelfController() const { return false; }

    RectTransform& rectTransform() const;

protected:
    // Hash of the inputs; subclasses add their settings.
    virtual std::uint64_t ComputeSignature() const;
    static std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
        return (h ^ v) * 1099511628211ULL + 0x9e3779b97f4a7c15ULL;
    }
    static std::uint64_t Bits(float f);

private:
    bool forced_ = true;
    bool registered_ = false;
    std::uint64_t signature_ = 0;
};

}  // namespace engine
