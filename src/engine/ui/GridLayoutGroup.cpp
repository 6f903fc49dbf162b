/*
 * Lays children out in equal cells, one axis per call. SizeFor reports the room the grid wants;
 * SetLayout works out columns and rows, gets the block's start from StartOffset and places each
 * child. A flexible grid's height follows from the rect's current width, so the width has to be
 * settled before the height is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/RectTransform.h"

namespace engine {
namespace {
// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

// Cells that fit along an axis of the given length.
int FitCount(float length, float pad, float cell, float space) {
  // Cells without extent would divide by zero; INT_MAX stands for no limit.
  if (cell + space <= 0) return INT_MAX;
  // One spacing is added because n cells have n - 1 gaps: length 320, cell 100, spacing 10 give
  // 330 / 110 = 3. The 0.001 keeps float rounding from losing an exact fit.
  return std::max(1, static_cast<int>(std::floor((length - pad + space + 0.001f) / (cell + space))));
}
}  // namespace

float GridLayoutGroup::SizeFor(int axis, bool preferred) const {
  const int n = static_cast<int>(LayoutChildren().size());
  const int count = std::max(1, constraintCount);
  int cells = 1;
  // Unconstrained, the minimum is one column and the preferred width is near square: 10 children
  // give 4 columns.
  if (axis == 0) {
    if (constraint == Constraint::FixedColumnCount)
      cells = count;
    else if (constraint == Constraint::FixedRowCount)
      cells = CeilDiv(n, count);
    else
      cells = preferred ? static_cast<int>(std::ceil(std::sqrt(float(n)))) : 1;
    return float(padding.horizontal()) + (cellSize.x + spacing.x) * float(cells) - spacing.x;
  }
  if (constraint == Constraint::FixedColumnCount) {
    cells = CeilDiv(n, count);
  } else if (constraint == Constraint::FixedRowCount) {
    cells = count;
  } else {
    const int columns = FitCount(rect()->rect().width, float(padding.horizontal()), cellSize.x, spacing.x);
    // INT_MAX is caught here because it would overflow the sum in CeilDiv.
    cells = columns == INT_MAX ? 1 : CeilDiv(n, columns);
  }
  return float(padding.vertical()) + (cellSize.y + spacing.y) * float(cells) - spacing.y;
}

float GridLayoutGroup::MinSize(int axis) const { return SizeFor(axis, false); }
float GridLayoutGroup::PreferredSize(int axis) const { return SizeFor(axis, true); }

void GridLayoutGroup::SetLayout(int axis) {
  const auto children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const Rect r = rect()->rect();
  int countX = 1, countY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    countX = std::max(1, constraintCount);
    countY = CeilDiv(n, countX);
  } else if (constraint == Constraint::FixedRowCount) {
    countY = std::max(1, constraintCount);
    countX = CeilDiv(n, countY);
  } else {
    countX = FitCount(r.width, float(padding.horizontal()), cellSize.x, spacing.x);
    countY = FitCount(r.height, float(padding.vertical()), cellSize.y, spacing.y);
  }
  // The corner's low bit means right and its high bit means lower: LowerRight, 3, gives 1 and 1.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    // Capped at n, so an unlimited count becomes a single line and the block is no wider than its
    // children need.
    perMain = std::min(countX, n);
    actualX = std::clamp(countX, 1, n);
    actualY = std::clamp(countY, 1, CeilDiv(n, perMain));
  } else {
    perMain = std::min(countY, n);
    actualY = std::clamp(countY, 1, n);
    actualX = std::clamp(countX, 1, CeilDiv(n, perMain));
  }
  const float requiredX = float(actualX) * cellSize.x + float(actualX - 1) * spacing.x;
  const float requiredY = float(actualY) * cellSize.y + float(actualY - 1) * spacing.y;
  const float start = axis == 0 ? StartOffset(0, requiredX) : StartOffset(1, requiredY);
  for (int i = 0; i < n; ++i) {
    // With 3 per row, child 4 lands at x = 1, y = 1.
    int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
    int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
    // Mirrors the index for a right-hand start: of 3 columns, 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    if (axis == 0)
      SetChildAlongAxis(children[size_t(i)], 0, start + (cellSize.x + spacing.x) * float(x), cellSize.x);
    else
      SetChildAlongAxis(children[size_t(i)], 1, start + (cellSize.y + spacing.y) * float(y), cellSize.y);
  }
}

}  // namespace engine
