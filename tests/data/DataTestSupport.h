#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

// An assets folder of its own for one test, removed afterwards. Tables are written into it as
// inline text, or copied from the fixture set.
class TempAssets {
 public:
  TempAssets() {
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("ic-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_ / "DataTables");
  }
  ~TempAssets() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  std::string root() const { return root_.string(); }

  // Writes assets/DataTables/<name>.csv.
  void WriteTable(const std::string& name, const std::string& text) const {
    std::ofstream out(root_ / "DataTables" / (name + ".csv"), std::ios::binary);
    out << text;
  }
  void RemoveTable(const std::string& name) const { std::filesystem::remove(root_ / "DataTables" / (name + ".csv")); }

  // Copies the complete fixture set of the twenty tables.
  void CopyFixtureTables() const {
    const auto from = std::filesystem::path(IC_FIXTURES_DIR) / "data" / "DataTables";
    for (const auto& e : std::filesystem::directory_iterator(from))
      std::filesystem::copy_file(e.path(), root_ / "DataTables" / e.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  }

 private:
  std::filesystem::path root_;
};

// One engine per test, reading its assets from a temporary folder; the log capture starts empty.
class DataTest : public ::testing::Test {
 protected:
  DataTest() : engine_(std::make_unique<engine::Engine>(Config(assets_))) {
    engine::Debug::ClearCapture();
    engine::Debug::SetEcho(false);
  }
  ~DataTest() override { engine::Debug::SetEcho(true); }

  static engine::EngineConfig Config(const TempAssets& assets) {
    engine::EngineConfig config;
    config.assetsDir = assets.root();
    config.seed = 1;
    return config;
  }

  int Warnings() const { return engine::Debug::CountCaptured(engine::LogLevel::Warning); }
  int Errors() const { return engine::Debug::CountCaptured(engine::LogLevel::Error); }
  static bool Logged(const std::string& text) { return engine::Debug::CapturedContains(text); }
  // Every captured line, one per line, for failure messages.
  static std::string CapturedText() {
    std::string all;
    for (const auto& e : engine::Debug::Captured()) all += e.message + "\n";
    return all;
  }

  TempAssets assets_;
  std::unique_ptr<engine::Engine> engine_;
};
