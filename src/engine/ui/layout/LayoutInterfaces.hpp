#pragma once
// Interfaces of the layout system.
//
// An ILayoutElement reports the sizes it wants (min, preferred, flexible; -1 = no opinion). A
// layout controller (layout group, content size fitter) sets sizes and positions from them. Layout
// runs in the UI phase, or at once through Canvas::ForceUpdateCanvases(): first every controller's
// horizontal input (deepest first), then the horizontal sizes (outermost first), then the same for
// the vertical axis, so a text's preferred height can depend on the width it was given.

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Among several elements on one object the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
