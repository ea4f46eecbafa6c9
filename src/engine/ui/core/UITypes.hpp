#pragma once
// Small value types shared by the UI toolkit.

namespace engine {

// Where content sits in a box: rows Upper, Middle, Lower; columns Left, Center, Right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Horizontal fraction of an anchor: 0 left, 0.5 centre, 1 right.
inline float AnchorX(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
// Vertical fraction measured from the top: 0 upper, 0.5 middle, 1 lower.
inline float AnchorFromTop(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

// Insets of a box, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
