#pragma once
#include "foundation/singleton/SceneSingleton.h"

// Ties the app's lifecycle to the game: the back key reaches the dialog stack in "Main", and
// a pause or the app's end in "Main" stamps the offline start time on the live player record.
// Placed in the title scene and kept for the whole run, so its flag lives as long as the app.
class GameManager : public SceneSingleton<GameManager> {
 public:
  // True once this run's offline-reward screen has been opened; false from the first frame.
  bool OpenedOfflineReward = false;

  // Loads the first scene of the build at once, without the loading cover.
  void RestartGame();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // The flag of the live game manager; false without one.
  static bool OfflineRewardOpened();

 private:
  static void StampOfflineTime();
  bool duplicate_ = false;
};
