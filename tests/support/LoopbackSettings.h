#pragma once
// The shipped settings with the game clock's time source on the loopback, where it is refused at
// once: no test waits on the network for the time.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace loopback_settings {

inline constexpr const char* kTimeSource = "http://127.0.0.1:9/";

inline nlohmann::json Shipped() {
  std::ifstream in(std::string(IC_ASSETS_DIR) + "/settings.json");
  nlohmann::json settings = nlohmann::json::parse(in);
  settings["clock"]["timeSources"] = {kTimeSource};
  return settings;
}

}  // namespace loopback_settings
