#pragma once

// Markers of fields for an editor's inspector; they do nothing at run time.
struct ReadOnlyAttribute {};

struct MinMaxRangeAttribute {
  MinMaxRangeAttribute(float min, float max) : Min_(min), Max_(max) {}
  float Min() const { return Min_; }
  float Max() const { return Max_; }

 private:
  float Min_;
  float Max_;
};
