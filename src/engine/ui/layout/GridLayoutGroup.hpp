#pragma once
// Lays out the active children in a grid of `cellSize` cells with `spacing` between them, filling
// rows first (startAxis Horizontal) or columns first, from the `startCorner`. The number of columns
// follows from the width (Flexible) or is fixed by `constraintCount` (FixedColumnCount /
// FixedRowCount). Children are sized to the cell.

#include "engine/core/Math.hpp"
#include "engine/ui/layout/LayoutGroup.hpp"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
    std::uint64_t ComputeSignature() const override;

private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace engine
