#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in equal cells, filled row by row (startAxis Horizontal) or column by column from
// startCorner; the number of columns or rows is fixed or follows from the rect's size.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;
  void SetLayout(int axis) override;

 private:
  float SizeFor(int axis, bool preferred) const;
};

}  // namespace engine
