/*
 * Settles which folder the game reads its data from, only looking at the disk and changing nothing
 * there. A folder named by flag or environment decides the outcome alone, good or bad; otherwise
 * the first entry of Candidates that passes HoldsData wins. Failures come back as text in error
 * for the caller to print.
 */
#include "app/AssetsLocation.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
bool HoldsData(const std::string& dir) {
  // With the error code, a missing or unreadable path counts as no instead of throwing.
  std::error_code ec;
  return !dir.empty() && fs::is_directory(fs::path(dir) / "DataTables", ec);
}
}  // namespace

std::vector<std::string> AssetsLocation::Candidates(const std::string& executableDir) {
  std::vector<std::string> out;
  if (!executableDir.empty()) {
    out.push_back((fs::path(executableDir) / "assets").string());
    // The ".." is folded as text, without following links: /opt/game/bin gives
    // /opt/game/share/idle-castle.
    out.push_back((fs::path(executableDir) / ".." / "share" / "idle-castle").lexically_normal().string());
  }
#ifdef IC_INSTALL_DATADIR
  out.push_back(IC_INSTALL_DATADIR);
#endif
#ifdef IC_ASSETS_DIR
  out.push_back(IC_ASSETS_DIR);
#endif
  return out;
}

std::optional<std::string> AssetsLocation::Find(const std::string& flag, const char* environment,
                                                const std::string& executableDir, std::string& error) {
  if (!flag.empty()) {
    if (HoldsData(flag)) return flag;
    error = "--assets '" + flag + "' holds no DataTables folder";
    return std::nullopt;
  }
  // A variable that is set but empty counts as not given.
  if (environment && *environment) {
    if (HoldsData(environment)) return std::string(environment);
    error = std::string(kEnvironmentVariable) + " '" + environment + "' holds no DataTables folder";
    return std::nullopt;
  }
  const auto candidates = Candidates(executableDir);
  for (const auto& dir : candidates)
    if (HoldsData(dir)) return dir;
  error = "the game's data was not found; looked in";
  for (const auto& dir : candidates) error += " '" + dir + "'";
  error += "; name the folder with --assets DIR or " + std::string(kEnvironmentVariable);
  return std::nullopt;
}

std::string AssetsLocation::ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // On failure the empty result makes Candidates skip both folders relative to the executable.
  return ec ? std::string() : exe.parent_path().string();
}
