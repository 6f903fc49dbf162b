#pragma once
// The whole game on the shipped data, started from its title: every real layout, fake platform
// services, an in-memory save store and the game clock refused on the loopback, in one language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/StageManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemorySaveStore.h"
#include "layouts/Layouts.h"
#include "screens/bars/TopBar.h"
#include "screens/dialog/DialogController.h"
#include "support/FakeServices.h"
#include "support/ui/UiDriver.h"

template <class Base = ::testing::Test>
class WholeGameTest : public Base {
 protected:
  explicit WholeGameTest(const std::string& language = "en") : ui(eng) {
    engine::Debug::SetEcho(false);
    engine::Application::languageOverride = language;
    store = std::make_shared<engine::MemorySaveStore>();
    engine::SaveStore::SetCurrent(store);
    RefuseClockOnLoopback();
    FakeServices{}.Install();
    RegisterLayouts();
    engine::Debug::ClearCapture();
  }
  ~WholeGameTest() override {
    engine::Application::languageOverride.clear();
    engine::Application::ResetQuit();
    engine::Debug::SetEcho(true);
  }

  // From the title's first frame up to its prompt.
  void ToTitle() {
    ASSERT_EQ(engine::SceneManager::NameOfBuildIndex(0), "Title");
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(eng.RunUntil([] { return UiDriver::TryFind("Ui Canvas/TouchToStartText")->activeInHierarchy(); }, 20));
  }

  // Through the title's prompt to "Main" with its records loaded.
  void TapToMain() {
    ui.Click("Ui Canvas/BackPanelBtn");
    ASSERT_TRUE(eng.RunUntil([] { return MainLoaded(); }, 20));
  }

  void TapThroughTheTitle() {
    ToTitle();
    if (::testing::Test::HasFatalFailure()) return;
    TapToMain();
  }

  static bool MainLoaded() {
    return engine::SceneManager::GetActiveScene().name == "Main" && StageManager::Ins() &&
           StageManager::Ins()->PlayerData.IsLoaded() && engine::FindObjectOfType<TopBar>();
  }

  static std::vector<DialogController*> OpenDialogs() {
    std::vector<DialogController*> out;
    for (auto* d : engine::World::FindObjectsOfType<DialogController>())
      if (!d->IsClosed()) out.push_back(d);
    return out;
  }

  // Closes every open dialog as its own close would, then runs `frames` frames.
  void CloseDialogs(int frames = 1) {
    for (auto* d : OpenDialogs()) d->CloseDialog(d->StopsTime());
    for (int i = 0; i < frames; ++i) eng.Step();
  }

  engine::Engine eng;
  UiDriver ui;
  std::shared_ptr<engine::MemorySaveStore> store;
};
