#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/storage/MemorySaveStore.h"

// One engine with an in-memory save store; expected error lines stay out of the test output.
// Restart() ends the engine and starts a new one on the same save store: the game quitting (or
// crashing, for whatever was still queued) and starting again.
class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() { Start(); }
  ~ServicesFixture() override { engine::Debug::SetEcho(true); }

  engine::Engine& eng() { return *engine_; }
  void Restart() {
    engine_.reset();
    Start();
  }

  // Steps headless frames until pred holds; false after maxFrames.
  template <typename Pred>
  bool StepUntil(Pred pred, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      engine_->Step();
    }
    return pred();
  }

  std::shared_ptr<engine::MemorySaveStore> store_ = std::make_shared<engine::MemorySaveStore>();

 private:
  void Start() {
    engine_ = std::make_unique<engine::Engine>();
    engine::SaveStore::SetCurrent(store_);
    engine::Debug::SetEcho(false);
    engine::Debug::ClearCapture();
  }
  std::unique_ptr<engine::Engine> engine_;
};
