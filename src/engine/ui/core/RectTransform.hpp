#pragma once
// The placement of a UI element: a rectangle anchored in its parent's rectangle.
//
// - Anchors (min, max) are fractions of the parent rectangle. Where min == max on an axis the size on
//   that axis is `sizeDelta`; where they differ the element stretches and `sizeDelta` is added to the
//   anchored span.
// - `pivot` (fractions of the element's own rectangle) is the point that sits at the local origin and
//   about which scale and rotation apply.
// - `anchoredPosition` is the pivot's offset from the anchor reference point (the anchor rectangle
//   interpolated by the pivot).
//
// Geometry is kept up to date eagerly: every setter recomputes this element's rectangle and local
// position and those of the descendants whose rectangles depend on it, so positions read right after a
// change are already right. Layout groups and size fitters (which depend on content) run in the UI
// phase of the frame, or at once through Canvas::ForceUpdateCanvases().
//
// Setting the base Transform's local position (or world position) directly moves `anchoredPosition`
// by the same amount, as expected of a UI element.
//
// A parent without a RectTransform counts as a zero-sized rectangle at its origin.

#include <cstdint>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class Canvas;
class Graphic;
class CanvasGroup;
class RectMask;
class LayoutElement;
class GameObject;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    explicit RectTransform(GameObject& owner);

    // The object's RectTransform, or null when it has a plain Transform.
    static RectTransform* Of(const GameObject& object);
    // The object's RectTransform, replacing a plain Transform when needed.
    static RectTransform& Ensure(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    void SetSizeDelta(Vector2 v);
    // Anchors, pivot, position and size in one update.
    void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
             Vector2 sizeDelta);

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Stretches over the whole parent with the given insets (left, bottom) and (right, top).
    void StretchToParent(Vector2 insetMin = {}, Vector2 insetMax = {});

    // The rectangle in local coordinates (the pivot at the origin).
    Rect rect() const { return rect_; }
    Vector2 size() const { return {rect_.width, rect_.height}; }
    // Makes the rectangle `size` wide (or high) keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, `size` along the axis across that edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    void GetLocalCorners(Vector3 corners[4]) const;

    // Bumped whenever the rectangle or the world placement changes (graphics cache against it).
    std::uint64_t version() const { return version_; }
    // Bumped when the rectangle's size or pivot changes.
    std::uint64_t rectVersion() const { return rectVersion_; }

    void OnTransformChanged() override;

    // Cached component links, kept by the components themselves.
    Graphic* graphic = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectMask* rectMask = nullptr;
    Canvas* canvas = nullptr;
    LayoutElement* layoutElement = nullptr;

    // Recomputes the rectangle and local position from the parent's rectangle (and the descendants
    // that depend on it). Called by the setters; public for the canvas and layout passes.
    void Recompute();

private:
    Rect ParentRect() const;
    void ApplyGeometry(bool force);
    void RecomputeChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
    Vector3 writtenLocal_{};
    const GameObject* lastParent_ = nullptr;
    bool writing_ = false;
    std::uint64_t version_ = 1;
    std::uint64_t rectVersion_ = 1;
};

// Creates an object with a RectTransform under `parent` (a root of the active scene when null).
GameObject& CreateUIObject(std::string name, GameObject* parent = nullptr, bool active = true);

}  // namespace engine
