/*
 * Gives anchor boxes as fractions of the parent, written min x, min y, max x, max y, with (0, 0)
 * at the bottom left and (1, 1) at the top right. Equal minimum and maximum on an axis pin the
 * rectangle there; 0 to 1 makes it follow the parent's size.
 */
#pragma once
#include "foundation/math/MinMax.h"

// Named anchor boxes (min = anchor minimum, max = anchor maximum) for placing rectangles from
// code.
struct Anchors {
  static inline const MinMax TopLeft{0, 1, 0, 1};
  static inline const MinMax TopCenter{0.5f, 1, 0.5f, 1};
  static inline const MinMax TopRight{1, 1, 1, 1};
  // Stretch as the second word means the x axis spans 0 to 1.
  static inline const MinMax TopStretch{0, 1, 1, 1};
  static inline const MinMax MiddleLeft{0, 0.5f, 0, 0.5f};
  static inline const MinMax TrueCenter{0.5f, 0.5f, 0.5f, 0.5f};
  static inline const MinMax MiddleCenter{0.5f, 0.5f, 0.5f, 0.5f};
  static inline const MinMax MiddleRight{1, 0.5f, 1, 0.5f};
  static inline const MinMax MiddleStretch{0, 0.5f, 1, 0.5f};
  static inline const MinMax BottomLeft{0, 0, 0, 0};
  static inline const MinMax BottomCenter{0.5f, 0, 0.5f, 0};
  static inline const MinMax BottomRight{1, 0, 1, 0};
  static inline const MinMax BottomStretch{0, 0, 1, 0};
  // Stretch as the first word means the y axis spans 0 to 1.
  static inline const MinMax StretchLeft{0, 0, 0, 1};
  static inline const MinMax StretchCenter{0.5f, 0, 0.5f, 1};
  static inline const MinMax StretchRight{1, 0, 1, 1};
  static inline const MinMax TrueStretch{0, 0, 1, 1};
  static inline const MinMax StretchStretch{0, 0, 1, 1};
};
