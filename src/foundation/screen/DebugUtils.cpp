#include "foundation/screen/DebugUtils.h"

void DebugUtils::ShowExplorer(const std::string& /*itemPath*/) {}
void DebugUtils::OpenInFileBrowser(const std::string& /*path*/) {}
void DebugUtils::OpenScriptFile(const std::string& /*path*/, int /*lineIndex*/, const std::string& /*key*/) {}
void DebugUtils::DrawGizmoString(const std::string& /*text*/, engine::Vector3 /*worldPos*/, IVector2 /*pixelOffset*/,
                                 std::optional<engine::Color> /*colour*/, int /*fontSize*/) {}
void DebugUtils::OpenInMacFileBrowser(const std::string& /*path*/) {}
void DebugUtils::OpenInWinFileBrowser(const std::string& /*path*/) {}
engine::Vector3 DebugUtils::TransformByPixel(engine::Vector3 /*position*/, float /*x*/, float /*y*/) { return {}; }
engine::Vector3 DebugUtils::TransformByPixel(engine::Vector3 /*position*/, engine::Vector3 /*translateBy*/) {
  return {};
}
