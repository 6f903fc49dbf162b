#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "foundation/vectors/IVector2.h"

// Editor tools (file browser, script opening, gizmo labels). The game has no editor, so in the
// game build they do nothing.
struct DebugUtils {
  static void ShowExplorer(const std::string& itemPath);
  static void OpenInFileBrowser(const std::string& path);
  static void OpenScriptFile(const std::string& path, int lineIndex, const std::string& key);
  static void DrawGizmoString(const std::string& text, engine::Vector3 worldPos, IVector2 pixelOffset,
                              std::optional<engine::Color> colour = std::nullopt, int fontSize = 12);

 private:
  static void OpenInMacFileBrowser(const std::string& path);
  static void OpenInWinFileBrowser(const std::string& path);
  static engine::Vector3 TransformByPixel(engine::Vector3 position, float x, float y);
  static engine::Vector3 TransformByPixel(engine::Vector3 position, engine::Vector3 translateBy);
};
