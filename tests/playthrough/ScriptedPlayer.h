#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/ui/UiDriver.h"

namespace engine {
class GameObject;
}

// The whole game on the shipped tables and a save database in a data folder, played by a
// policy that only taps what is on screen (widgets by name, through the engine's injected
// touches) and reads the records for its checks. Kill() drops the engine without the quit
// path, losing whatever was not yet stored; Start() again resumes on the same folder.
class ScriptedPlayer {
 public:
  struct Options {
    std::string dataDir;
    uint64_t seed = 1;
    double tick = 0.25;  // seconds of unscaled time between two looks at the screen
    // A dialog still open after this many of the policy's own looks is stuck.
    int stuckTicks = 80;
  };
  // A balance mark: the game time (unscaled seconds of play, summed over restarts) it was reached.
  struct Marks {
    std::map<int, double> stageReached;  // stage 10, 30, 50, 100
    std::optional<double> firstAscension;
    std::optional<double> firstDungeonClear;
    std::vector<std::pair<double, int>> heroesOwned;  // (game time, heroes owned) each hour
    std::vector<std::pair<double, int>> stageTrace;   // (game time, stage) each minute
  };

  explicit ScriptedPlayer(Options options);
  ~ScriptedPlayer();

  // A new engine on the data folder: the title tapped through to "Main" with its records loaded.
  void Start();
  // Ends the run as a kill would: nothing is stored on the way down.
  void Kill();
  // Plays for seconds of unscaled time, looking at the screen every tick.
  void Play(double seconds);

  bool running() const { return engine_ != nullptr; }
  double gameTime() const;
  const Marks& marks() const { return marks_; }
  // Every failed check, in the order seen ("t=123.4: ...").
  const std::vector<std::string>& failures() const { return failures_; }
  // Log errors of a fault already reported and being mended elsewhere, kept apart from failures.
  // The "not part of the game" lines, one per screen the game refused to open.
  const std::set<std::string>& missingScreens() const { return missing_; }
  // Times each screen (dialog prefab) was seen open and each button tapped, by name.
  const std::map<std::string, int>& screensSeen() const { return screens_; }
  const std::map<std::string, int>& rewardKinds() const { return rewards_; }
  const std::map<std::string, int>& taps() const { return taps_; }
  // The table of screens, reward kinds and taps, for the end of a run.
  std::string Report() const;

 private:
  // What the policy did and the game showed since a look: the reasons a currency may change.
  enum class Reason { Spend, Claim, Kill, Ascension, AutoLvUp, DungeonWin };
  struct Seen {
    Reason reason;
    double at;  // unscaled seconds of this run
    std::string what;
  };

  void Tick();
  void TickDungeonScene();
  void CheckLog();
  void CheckCurrencies();
  void NoteReasons();
  void Note(Reason reason, const std::string& what);
  bool FollowTutorial();
  bool HandleQuestInfo(engine::GameObject* dialog);
  bool HandleDungeon(engine::GameObject* dialog);
  void TrackMarks();
  bool HandleDialog(engine::GameObject* dialog);
  void HandleMain();
  void OpenNextScreen();
  bool Tap(engine::GameObject* go, const std::string& label);
  bool TapFirst(engine::GameObject* root, const std::vector<std::string>& names);
  void Close(engine::GameObject* dialog);
  void Fail(const std::string& what);

  Options options_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<UiDriver> ui_;
  double elapsedBefore_ = 0;  // game time of the runs before this start
  double nextTick_ = 0;
  Marks marks_;
  std::vector<std::string> failures_;
  std::set<std::string> missing_;
  std::map<std::string, int> screens_;
  std::map<std::string, int> rewards_;
  std::map<std::string, int> taps_;
  // The dialog on top at the last look, and for how many looks it has been there.
  int topDialog_ = 0;
  int topLooks_ = 0;
  int tapsInTop_ = 0;
  std::map<int, std::pair<int, int>> dialogState_;  // (looks, taps) of dialogs under the top one
  size_t questCursor_ = 0;
  size_t nextScreen_ = 0;
  double nextScreenAt_ = 0;
  double lastAscensionOffer_ = 0;
  int lastAscensionCount_ = -1;
  // The currencies at the last look, and the reasons seen lately.
  std::optional<std::array<double, 3>> lastHeld_;
  std::vector<Seen> seen_;
  std::set<int> enemiesOnField_;
  int lastAscensions_ = -1;
  // Quest dispatch: the heroes chosen for the open quest by what its dialog shows.
  int questInfoDialog_ = 0;
  std::vector<int> questPicks_;
  // The dungeon: the floor to try next, the best floor won, the last tap of its button.
  int dungeonFloor_ = 1;
  int dungeonBest_ = 0;
  double nextDungeonAt_ = 0;
  bool inDungeon_ = false;
  bool dungeonWon_ = false;
  double goldAtEntry_ = 0;  // the gold the entry stored: what "Main" has again after the fight
  int dungeonFloors_ = 1;
  int dungeonWinDialog_ = 0;
  double dungeonSceneSince_ = -1;
  int lastDispatched_ = -1;
  bool deployPending_ = false;
  size_t heroCursor_ = 0;
  double nextPowerUpAt_ = 0;
  double nextHourMark_ = 0;
  double nextMinuteMark_ = 0;
};
