#pragma once

// The base of every view model: the data a view shows. Views hold their model shared.
class UiModelBase {
 public:
  virtual ~UiModelBase() = default;
};
