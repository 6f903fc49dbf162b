#include "playthrough/ScriptedPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "battle/StageManager.h"
#include "battle/supplies/SuppliesBase.h"
#include "data/constants/ConstantData.h"
#include "data/records/DungeonSaveData.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "layouts/Layouts.h"
#include "screens/equipment/EquipmentIcon.h"
#include "screens/heroes/DialogHeroInfo.h"
#include "screens/heroes/HeroIcon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "battle/EnemyBase.h"
#include "shell/title/StartManager.h"

using engine::GameObject;

namespace {

constexpr const char* kNotInGame = "not part of the game";

// Dialogs that close themselves after a moment; the policy looks past them.
bool SelfClosing(const std::string& name) { return name == "DialogCautionBar" || name == "DialogBossWarning"; }

std::vector<GameObject*> OpenDialogs() {
  std::vector<GameObject*> out;
  auto* canvas = GameObject::Find("Ui Canvas");
  engine::Transform* parent = canvas ? canvas->transform()->Find("Dialog") : nullptr;
  if (!parent) return out;
  for (auto* child : parent->gameObject()->children())
    if (child->IsAlive() && child->activeInHierarchy()) out.push_back(child);
  return out;
}

// What a finger could press now: shown, switched on, and the first thing under its centre.
bool Tappable(GameObject* go) {
  if (!go || !go->IsAlive() || !go->activeInHierarchy()) return false;
  if (engine::CanvasGroup::GroupAlpha(go) <= 0) return false;
  auto* s = go->GetComponent<engine::Selectable>();
  if (s && !s->IsInteractable()) return false;
  const auto hits = engine::EventSystem::RaycastAll(UiDriver::ScreenCenter(go));
  return !hits.empty() && hits.front()->transform()->IsChildOf(go->transform());
}

template <typename T>
std::vector<GameObject*> Below(GameObject* root) {
  std::vector<GameObject*> out;
  if (!root) return out;
  for (auto* c : root->GetComponentsInChildren<T>(false)) out.push_back(c->gameObject());
  return out;
}

// The first object named name under root, depth first.
GameObject* Named(GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (auto* child : root->children()) {
    if (child->name() == name) return child;
    if (auto* found = Named(child, name)) return found;
  }
  return nullptr;
}

std::string TextOf(GameObject* go) {
  auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : std::string();
}

std::string SpriteOf(GameObject* go) {
  auto* img = go ? go->GetComponent<engine::Image>() : nullptr;
  return img && img->sprite ? img->sprite->name : std::string();
}

// A priced button the game shows in grey is one the player cannot pay for.
bool ShownPayable(GameObject* go) {
  auto* g = go ? go->GetComponent<engine::Graphic>() : nullptr;
  return g && g->material() && g->material()->GetFloat("_GreyscaleBlend") < 0.5f;
}

PlayerData* Player() {
  auto* stage = StageManager::Ins();
  return stage && stage->PlayerData.IsLoaded() ? &stage->PlayerData : nullptr;
}

std::string Time(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "t=%.1f", t);
  return buf;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(Options options) : options_(std::move(options)) {}

ScriptedPlayer::~ScriptedPlayer() {
  if (engine_) Kill();
}

double ScriptedPlayer::gameTime() const { return elapsedBefore_ + (engine_ ? engine::Time::unscaledTime : 0); }

void ScriptedPlayer::Fail(const std::string& what) { failures_.push_back(Time(gameTime()) + ": " + what); }

void ScriptedPlayer::Start() {
  engine::EngineConfig config;
  config.headless = true;
  config.assetsDir = IC_ASSETS_DIR;
  config.dataDir = options_.dataDir;
  // Each start has its own seed, fixed by the run's seed and the number of starts before it.
  config.seed = options_.seed + static_cast<uint64_t>(elapsedBefore_);
  engine::Application::languageOverride = "en";
  engine_ = std::make_unique<engine::Engine>(config);
  ui_ = std::make_unique<UiDriver>(*engine_);
  engine::Debug::SetEcho(std::getenv("IC_PLAYTHROUGH_ECHO") != nullptr);
  engine::Debug::ClearCapture();
  std::string error;
  if (!engine::Settings::Load(&error)) Fail("settings: " + error);
  // The game clock's time source is refused on the loopback: the engine's clock is the clock.
  engine::GameSettings settings = engine::Settings::Current();
  settings.timeSources = {"http://127.0.0.1:9/"};
  engine::Settings::Set(settings);
  if (!engine::SaveStore::OpenPersistent(error)) Fail("save database: " + error);
  RegisterLayouts();
  StartManager::scriptedRun = false;
  engine::SceneManager::LoadScene(0);
  // The prompt shows once the title has started the services and loaded the tables.
  if (!engine_->RunUntil([] {
        auto* prompt = UiDriver::TryFind("Ui Canvas/TouchToStartText");
        return prompt && prompt->activeInHierarchy() && Tappable(UiDriver::TryFind("Ui Canvas/BackPanelBtn"));
      }, 30)) {
    Fail("the title never offered its prompt");
    return;
  }
  ui_->Click("Ui Canvas/BackPanelBtn");
  taps_["Title/BackPanelBtn"]++;
  if (!engine_->RunUntil([] { return Player() && engine::SceneManager::GetActiveScene().name == "Main"; }, 30))
    Fail("\"Main\" never loaded from the title");
  nextTick_ = engine::Time::unscaledTime;
  nextScreenAt_ = gameTime() + 20;
  topDialog_ = 0;
  topLooks_ = tapsInTop_ = 0;
  dialogState_.clear();
  // A new process: the currencies are read afresh and the reasons of the last one are gone.
  lastHeld_.reset();
  seen_.clear();
  enemiesOnField_.clear();
  lastAscensions_ = -1;
  inDungeon_ = false;
  dungeonSceneSince_ = -1;
}

void ScriptedPlayer::Kill() {
  CheckLog();
  elapsedBefore_ += engine::Time::unscaledTime;
  // Whatever the teardown would store is lost, as under a kill.
  engine::SaveStore::SetCurrent(std::make_shared<engine::MemorySaveStore>());
  ui_.reset();
  engine_.reset();
  engine::Application::languageOverride.clear();
  engine::Application::ResetQuit();
  engine::Debug::SetEcho(true);
}

void ScriptedPlayer::Play(double seconds) {
  if (!engine_) return;
  const double end = gameTime() + seconds;
  while (gameTime() < end) {
    engine_->Step();
    if (engine::Time::unscaledTime >= nextTick_) {
      Tick();
      nextTick_ = engine::Time::unscaledTime + options_.tick;
    }
    if (engine::Application::quitRequested()) {
      Fail("the game asked to quit");
      return;
    }
  }
}

void ScriptedPlayer::Tick() {
  CheckLog();
  if (engine::SceneManager::GetActiveScene().name == "Dungeon") {
    TickDungeonScene();
    return;
  }
  if (inDungeon_ && dungeonSceneSince_ >= 0 && Player()) {
    // Back from the fight: a lost floor is not tried again before a win below it.
    inDungeon_ = false;
    dungeonSceneSince_ = -1;
    if (!dungeonWon_) {
      rewards_["dungeon lost"]++;
      dungeonFloor_ = std::max(1, dungeonBest_);
    }
    // The entry stored the gold; kill gold paid while the scene changed is lost with it, as the
    // save rules say. Anything else is a fault.
    if (Player()->Gold != goldAtEntry_)
      Fail("gold after the dungeon is " + std::to_string(Player()->Gold) + ", the entry stored " +
           std::to_string(goldAtEntry_));
    if (lastHeld_) (*lastHeld_)[0] = Player()->Gold;
  }
  NoteReasons();
  CheckCurrencies();
  TrackMarks();
  if (!Player()) return;
  GameObject* top = nullptr;
  for (auto* d : OpenDialogs())
    if (!SelfClosing(d->name())) top = d;
  const int topId = top ? top->GetInstanceID() : 0;
  if (topId != topDialog_) {
    // A dialog keeps its count of looks and taps while one opened over it is on top.
    std::map<int, std::pair<int, int>> kept;
    for (auto* d : OpenDialogs()) {
      const int id = d->GetInstanceID();
      if (id == topDialog_) kept[id] = {topLooks_, tapsInTop_};
      else if (auto it = dialogState_.find(id); it != dialogState_.end()) kept[id] = it->second;
    }
    dialogState_ = std::move(kept);
    auto it = dialogState_.find(topId);
    const bool seen = it != dialogState_.end();
    topLooks_ = seen ? it->second.first : 0;
    tapsInTop_ = seen ? it->second.second : 0;
    topDialog_ = topId;
    if (top && !seen) screens_[top->name()]++;
  }
  if (!top) {
    if (FollowTutorial()) return;
    HandleMain();
    return;
  }
  if (++topLooks_ == options_.stuckTicks) {
    Fail(top->name() + " stayed open through " + std::to_string(topLooks_) + " looks");
    ui_->Back();
    taps_["back key"]++;
    return;
  }
  HandleDialog(top);
}

void ScriptedPlayer::CheckLog() {
  for (const auto& e : engine::Debug::Captured()) {
    const auto at = e.message.find(kNotInGame);
    if (at != std::string::npos) {
      // "DialogManager: DialogHero is not part of the game yet; nothing opens"
      const auto colon = e.message.find(": ");
      const size_t from = colon == std::string::npos || colon > at ? 0 : colon + 2;
      missing_.insert(e.message.substr(from, at > from + 4 ? at - from - 4 : 0));
    } else if (e.level == engine::LogLevel::Error) {
      Fail("log error: " + e.message);
    }
  }
  engine::Debug::ClearCapture();
}

void ScriptedPlayer::Note(Reason reason, const std::string& what) {
  const double at = reason == Reason::Kill ? engine::Time::time : engine::Time::unscaledTime;
  seen_.push_back({reason, at, what});
}

void ScriptedPlayer::NoteReasons() {
  const double now = engine::Time::unscaledTime;
  // Reasons older than any window below are dropped (kills by the game clock).
  seen_.erase(std::remove_if(seen_.begin(), seen_.end(),
                             [&](const Seen& s) {
                               return (s.reason == Reason::Kill ? engine::Time::time : now) - s.at > 30;
                             }),
              seen_.end());
  // A kill: a dying enemy stays on the field, out of the list of the living, until its gold and
  // soul stones are paid, 1.5 s of game time after it fell.
  std::set<int> living, dying;
  for (const auto& e : EnemyBase::Enemies)
    if (e) living.insert(e->GetInstanceID());
  for (auto* e : engine::FindObjectsOfType<EnemyBase>())
    if (e->gameObject()->activeInHierarchy() && !living.count(e->GetInstanceID())) {
      dying.insert(e->GetInstanceID());
      if (!enemiesOnField_.count(e->GetInstanceID())) Note(Reason::Kill, "kill");
    }
  enemiesOnField_ = std::move(dying);
  auto* stage = StageManager::Ins();
  const PlayerData* p = Player();
  if (!stage || !p) return;
  if (stage->isAscensioning || (lastAscensions_ >= 0 && p->AscensionCount != lastAscensions_))
    Note(Reason::Ascension, "ascension");
  lastAscensions_ = p->AscensionCount;
  if (stage->cAutoLvUpSeq.IsRunning()) Note(Reason::AutoLvUp, "automatic level-up");
}

void ScriptedPlayer::CheckCurrencies() {
  const PlayerData* p = Player();
  if (!p) return;
  const std::array<double, 3> held{p->Gold, p->SoulStone, p->Magicite};
  static const char* const kNames[] = {"gold", "soul stones", "magicite"};
  for (size_t i = 0; i < held.size(); ++i)
    if (held[i] < 0) Fail(std::string(kNames[i]) + " went negative: " + std::to_string(held[i]));
  if (lastHeld_) {
    for (size_t i = 0; i < held.size(); ++i) {
      const double change = held[i] - (*lastHeld_)[i];
      if (change == 0 || !std::isfinite(change)) continue;
      const bool rose = change > 0;
      // The reasons that can move each currency each way, and how long after they are seen.
      auto explains = [&](const Seen& s) {
        const double age = (s.reason == Reason::Kill ? engine::Time::time : engine::Time::unscaledTime) - s.at;
        switch (s.reason) {
          case Reason::Spend: return !rose && age <= 2;
          case Reason::Claim: return rose && i != 2 && age <= 10;
          case Reason::Kill: return rose && i != 2 && age <= 6;
          case Reason::Ascension: return (i != 1) && age <= 10;
          case Reason::AutoLvUp: return !rose && i == 0 && age <= 1;
          case Reason::DungeonWin: return rose && i == 1 && age <= 30;
        }
        return false;
      };
      if (std::none_of(seen_.begin(), seen_.end(), explains)) {
        std::string recent;
        for (size_t k = seen_.size() > 8 ? seen_.size() - 8 : 0; k < seen_.size(); ++k)
        {
          const Seen& e = seen_[k];
          const double age = (e.reason == Reason::Kill ? engine::Time::time : engine::Time::unscaledTime) - e.at;
          char ago[32];
          std::snprintf(ago, sizeof ago, " %.1f s ago", age);
          recent += (recent.empty() ? "" : ", ") + e.what + ago;
        }
        Fail(std::string(kNames[i]) + (rose ? " rose by " : " fell by ") + std::to_string(std::fabs(change)) +
             " with no reason seen (seen lately: " + (recent.empty() ? "nothing" : recent) + ")");
      }
    }
  }
  lastHeld_ = held;
}

void ScriptedPlayer::TrackMarks() {
  const PlayerData* p = Player();
  if (!p) return;
  const double t = gameTime();
  for (int stage : {10, 30, 50, 100})
    if (p->TopStage >= stage && !marks_.stageReached.count(stage)) marks_.stageReached[stage] = t;
  if (lastAscensionCount_ >= 0 && p->AscensionCount > lastAscensionCount_ && !marks_.firstAscension)
    marks_.firstAscension = t;
  lastAscensionCount_ = p->AscensionCount;
  const int dispatched = static_cast<int>(std::count_if(p->Quests.begin(), p->Quests.end(), [](const auto& q) { return q->IsDiapatch; }));
  if (lastDispatched_ >= 0 && dispatched > lastDispatched_) rewards_["dispatch"] += dispatched - lastDispatched_;
  lastDispatched_ = dispatched;
  if (t >= nextMinuteMark_) {
    marks_.stageTrace.emplace_back(t, p->Stage);
    nextMinuteMark_ = t + 60;
  }
  if (t >= nextHourMark_) {
    const int owned = static_cast<int>(std::count_if(p->Heroes.begin(), p->Heroes.end(), [](const auto& h) { return h->IsOwn; }));
    marks_.heroesOwned.emplace_back(t, owned);
    nextHourMark_ = t + 3600;
  }
}

bool ScriptedPlayer::Tap(GameObject* go, const std::string& label) {
  if (!Tappable(go)) return false;
  // What the tap may pay or cost, by the button's name.
  const std::string button = go->name();
  if (button == "AscensionBtn" || button == "AdAscensionBtn")
    Note(label.rfind("DialogAscension/", 0) == 0 ? Reason::Ascension : Reason::Spend, label);
  else if (button == "ClaimBtn" || button == "GetBtn" || button == "AdGetBtn" || button == "AdBtn" ||
           button == "AchieveBtn" || button == "ReturnBtn")
    Note(Reason::Claim, label);
  else
    Note(Reason::Spend, label);
  ui_->Click(go);
  taps_[label]++;
  ++tapsInTop_;
  return true;
}

bool ScriptedPlayer::TapFirst(GameObject* root, const std::vector<std::string>& names) {
  const auto buttons = Below<engine::Button>(root);
  const std::string owner = root->name();
  for (const auto& name : names)
    for (auto* b : buttons)
      if (b->name() == name && Tap(b, owner + "/" + name)) return true;
  return false;
}

void ScriptedPlayer::Close(GameObject* dialog) {
  // The tap may close and destroy the dialog.
  const std::string name = dialog->name();
  if (TapFirst(dialog, {"CloseBtn"})) return;
  ui_->Back();
  taps_[name + "/back key"]++;
}

bool ScriptedPlayer::HandleDialog(GameObject* dialog) {
  const std::string name = dialog->name();
  // A visit that keeps tapping without closing is cut short; the next visit goes on.
  if (tapsInTop_ >= 12) {
    Close(dialog);
    return true;
  }
  // A claim waits a few looks for what lies over its button (a caution bar) to go.
  auto claim = [&](const std::vector<std::string>& buttons, const std::string& kind) {
    if (TapFirst(dialog, buttons)) {
      rewards_[kind]++;
      return true;
    }
    if (topLooks_ >= 8) return false;
    for (auto* b : Below<engine::Button>(dialog))
      if (std::find(buttons.begin(), buttons.end(), b->name()) != buttons.end() &&
          b->GetComponent<engine::Selectable>()->IsInteractable())
        return true;
    return false;
  };
  if (name == "DialogAttendance") {
    if (claim({"ClaimBtn"}, "attendance")) return true;
  } else if (name == "DialogOfflineReward") {
    if (claim({"AdGetBtn", "GetBtn"}, "offline reward")) return true;
  } else if (name == "DialogAdReward") {
    if (claim({"AdBtn", "GetBtn"}, "reward pop-up (crate or quest)")) return true;
  } else if (name == "DialogAscension") {
    const PlayerData* p = Player();
    const double offer = p ? ConstantData::GetAscensionMagicite(p->Stage) : 0;
    if (offer > 0 && offer >= lastAscensionOffer_ && claim({"AdAscensionBtn", "AscensionBtn"}, "ascension")) {
      lastAscensionOffer_ = offer;
      return true;
    }
  } else if (name == "DialogRelic" || name == "DialogCastle") {
    if (TapFirst(dialog, {"LvUpBtn"})) return true;
  } else if (name == "DialogShop") {
    // A draw only at the price its button shows; a refused draw is a caution over the shop.
    const PlayerData* p = Player();
    for (auto* b : Below<engine::Button>(dialog)) {
      auto* cost = b->transform()->Find("CostChip/Cost");
      if (!p || !cost || (b->name() != "Gacha15Btn" && b->name() != "Gacha35Btn")) continue;
      auto* label = cost->gameObject()->GetComponent<engine::Text>();
      const double price = label ? std::atof(label->text.c_str()) : 0;
      if (price > 0 && price <= p->SoulStone && Tap(b, "DialogShop/" + b->name())) return true;
    }
  } else if (name == "DialogSlotPowerUp") {
    if (claim({"PurchaseBtn"}, "slot power-up")) return true;
  } else if (name == "DialogHero") {
    if (deployPending_) {
      // Deploy mode: the new hero goes into the slot of the weakest deployed hero.
      deployPending_ = false;
      if (const PlayerData* p = Player()) {
        int slot = 0, weakest = 1 << 30;
        for (const auto& h : p->Heroes)
          if (h->IsOwn && h->SlotNo > 0 && h->Grade < weakest) {
            weakest = h->Grade;
            slot = h->SlotNo;
          }
        engine::Transform* cell = dialog->transform()->Find("DeployStrip/DeploySlot" + std::to_string(slot));
        if (cell && TapFirst(cell->gameObject(), {"Btn"})) {
          rewards_["hero deployed"]++;
          return true;
        }
      }
    }
    // Each portrait in turn opens its detail, where the hero is summoned, upgraded and enchanted.
    const auto icons = Below<HeroIcon>(dialog);
    if (!icons.empty() && tapsInTop_ < 4 && Tap(icons[heroCursor_++ % icons.size()], "DialogHero/HeroIcon")) return true;
  } else if (name == "DialogHeroInfo") {
    // Summon and upgrade when the buttons show them payable, then enchant while they do (the
    // button repeats as a finger would hold it).
    for (const char* button : {"PurchaseBtn", "UpgradeBtn", "EnchantBtn"}) {
      GameObject* b = Named(dialog, button);
      if (tapsInTop_ < 10 && ShownPayable(b) && Tap(b, std::string("DialogHeroInfo/") + button)) return true;
    }
    // An undeployed hero stronger than the weakest one on the wall is deployed.
    auto* info = dialog->GetComponent<DialogHeroInfo>();
    const PlayerData* p = Player();
    if (info && info->data && p && info->data->IsOwn && info->data->SlotNo < 0) {
      int weakest = 1 << 30;
      for (const auto& h : p->Heroes)
        if (h->IsOwn && h->SlotNo > 0) weakest = std::min(weakest, h->Grade);
      if (info->data->Grade > weakest && TapFirst(dialog, {"DeployBtn"})) {
        deployPending_ = true;
        return true;
      }
    }
  } else if (name == "DialogEquipment") {
    // Each owned piece in turn: its info dialog equips, fuses and enchants.
    std::vector<GameObject*> owned;
    for (auto* icon : Below<EquipmentIcon>(dialog)) {
      auto* lock = icon->transform()->Find("Picture/LockObj");
      if (!lock || !lock->gameObject()->activeSelf()) owned.push_back(icon);
    }
    if (tapsInTop_ < static_cast<int>(owned.size()) && Tap(owned[static_cast<size_t>(tapsInTop_)], "DialogEquipment/EquipmentIcon"))
      return true;
  } else if (name == "DialogEquipmentInfo") {
    if (tapsInTop_ < 3 && TapFirst(dialog, {"EquipBtn", "FusionBtn", "EnchantBtn"})) return true;
  } else if (name == "DialogQuest") {
    if (claim({"AchieveBtn"}, "quest reward")) return true;
    // The waiting quests in turn, so one whose conditions the heroes cannot meet does not hold
    // up the others.
    std::vector<GameObject*> waiting;
    for (auto* b : Below<engine::Button>(dialog))
      if (b->name() == "DisPatchBtn" && Tappable(b)) waiting.push_back(b);
    if (tapsInTop_ < 4 && !waiting.empty() && Tap(waiting[questCursor_ % waiting.size()], "DialogQuest/DisPatchBtn"))
      return true;
  } else if (name == "DialogQuestInfo") {
    if (HandleQuestInfo(dialog)) return true;
  } else if (name == "DialogDungeon" || name == "DialogDungeonInfo") {
    if (HandleDungeon(dialog)) return true;
  } else if (name == "DialogConfirmAndCancel") {
    if (TapFirst(dialog, {"ConfirmBtn"})) return true;
  }
  Close(dialog);
  return true;
}

bool ScriptedPlayer::FollowTutorial() {
  for (int no = 1; no <= 6; ++no) {
    auto* box = UiDriver::TryFind("Ui Canvas/Tutorial/TutorialStep" + std::to_string(no) + "/Box");
    if (!box || !box->activeInHierarchy()) continue;
    // Step 4 levels a slot up, step 6 opens the ascension.
    Note(Reason::Spend, "tutorial step " + std::to_string(no));
    ui_->Click(box);
    taps_["Tutorial/Step" + std::to_string(no)]++;
    return true;
  }
  return false;
}

bool ScriptedPlayer::HandleQuestInfo(GameObject* dialog) {
  // The quest's conditions as the dialog shows them: an attribute per hero place, and a lowest
  // grade with how many placed heroes must reach it.
  if (dialog->GetInstanceID() != questInfoDialog_) {
    questInfoDialog_ = dialog->GetInstanceID();
    questPicks_.clear();
    std::vector<std::string> attrs;
    if (auto* needs = Named(dialog, "Needs"))
      for (auto* child : needs->children())
        if (child->activeSelf() && child->name().rfind("AttrIcon", 0) == 0) attrs.push_back(SpriteOf(Named(child, "AttrImg")));
    int needGrade = 0, needCount = 0;
    if (auto* grade = Named(dialog, "GradeIcon"); grade && grade->activeSelf()) {
      needGrade = std::atoi(TextOf(Named(grade, "GradeText")).c_str());
      const std::string count = TextOf(Named(grade, "CountText"));
      const auto slash = count.find('/');
      needCount = slash == std::string::npos ? 0 : std::atoi(count.c_str() + slash + 1);
    }
    // The free heroes as their portraits show them: the frame's attribute and the stars lit.
    struct Free {
      int id;
      std::string attr;
      int grade;
    };
    std::vector<Free> free;
    for (auto* icon : Below<HeroIcon>(Named(dialog, "HeroListTrf"))) {
      std::string frame = SpriteOf(Named(icon, "IconFrame"));
      const std::string prefix = "Frame_Circle_";
      if (frame.rfind(prefix, 0) == 0) frame = frame.substr(prefix.size());
      int stars = 0;
      if (auto* row = Named(icon, "Stars"))
        for (auto* star : row->children()) stars += star->activeSelf() ? 1 : 0;
      free.push_back({icon->GetInstanceID(), frame, stars});
    }
    // One hero per attribute; while the grade count is short the strongest of the attribute,
    // otherwise the weakest, to keep the strong ones for other quests.
    std::set<int> used;
    int reached = 0;
    bool met = !attrs.empty();
    for (const auto& attr : attrs) {
      const Free* best = nullptr;
      for (const auto& f : free) {
        if (f.attr != attr || used.count(f.id)) continue;
        const bool wantStrong = reached < needCount;
        if (!best || (wantStrong ? f.grade > best->grade : f.grade < best->grade)) best = &f;
      }
      if (!best) {
        met = false;
        break;
      }
      used.insert(best->id);
      questPicks_.push_back(best->id);
      if (best->grade >= needGrade) ++reached;
    }
    if (!met || reached < needCount) {
      // Not now: the next visit tries the next quest.
      questPicks_.clear();
      ++questCursor_;
      rewards_["quest skipped (heroes do not meet it)"]++;
      return false;
    }
  }
  if (questPicks_.empty()) return false;
  const auto icons = Below<HeroIcon>(Named(dialog, "HeroListTrf"));
  for (auto* icon : icons) {
    auto* hero = icon->GetComponent<HeroIcon>();
    const int id = icon->GetInstanceID();
    if (std::find(questPicks_.begin(), questPicks_.end(), id) == questPicks_.end() || !hero || hero->Dispatched) continue;
    if (Tap(icon, "DialogQuestInfo/HeroIcon")) return true;
  }
  // Every pick placed: the dispatch, after which the dialog closes itself.
  if (tapsInTop_ < 8 && TapFirst(dialog, {"DispatchBtn"})) {
    tapsInTop_ = 8;
    ++questCursor_;
    return true;
  }
  return false;
}

bool ScriptedPlayer::HandleDungeon(GameObject* dialog) {
  // Entered: the scene changes by itself.
  if (inDungeon_) return true;
  if (dialog->name() == "DialogDungeonInfo") {
    if (TapFirst(dialog, {"EnterBtn"})) {
      rewards_["dungeon entered"]++;
      if (const PlayerData* p = Player()) goldAtEntry_ = p->Gold;
      inDungeon_ = true;
      dungeonWon_ = false;
      return true;
    }
    return false;
  }
  // The tickets as the list shows them: "N / 5", then the time to the next one.
  const int tickets = std::atoi(TextOf(Named(dialog, "DungeonTicketText")).c_str());
  if (tickets <= 0 || tapsInTop_ > 0) return false;
  std::vector<GameObject*> floors;
  for (auto* b : Below<engine::Button>(dialog))
    if (b->name() == "DispatchBtn") floors.push_back(b);
  dungeonFloors_ = std::max(1, static_cast<int>(floors.size()));
  // The floor to try, or the highest one below it that the list shows.
  for (int f = std::min(dungeonFloor_, static_cast<int>(floors.size())); f >= 1; --f)
    if (Tap(floors[static_cast<size_t>(f - 1)], "DialogDungeon/DispatchBtn")) {
      dungeonFloor_ = f;
      return true;
    }
  return false;
}

void ScriptedPlayer::TickDungeonScene() {
  const double now = engine::Time::unscaledTime;
  if (dungeonSceneSince_ < 0) {
    dungeonSceneSince_ = now;
    screens_["Dungeon (scene)"]++;
    inDungeon_ = true;
  }
  // The fight lasts 30 s and the victory returns by itself after 5: longer is stuck.
  if (now - dungeonSceneSince_ > 60 && now - dungeonSceneSince_ - options_.tick <= 60)
    Fail("the \"Dungeon\" scene stayed on through 60 s");
  for (auto* d : OpenDialogs()) {
    if (d->name() != "DialogDungeonWin") continue;
    if (d->GetInstanceID() != dungeonWinDialog_) {
      dungeonWinDialog_ = d->GetInstanceID();
      screens_["DialogDungeonWin"]++;
      rewards_["dungeon win"]++;
      Note(Reason::DungeonWin, "dungeon win");
      if (!marks_.firstDungeonClear) marks_.firstDungeonClear = gameTime();
      dungeonWon_ = true;
      dungeonBest_ = std::max(dungeonBest_, dungeonFloor_);
      dungeonFloor_ = std::min(dungeonFloor_ + 1, dungeonFloors_);
    }
    TapFirst(d, {"ReturnBtn"});
  }
}

void ScriptedPlayer::HandleMain() {
  // Crates: the flying box is tapped on the field.
  for (auto* crate : engine::FindObjectsOfType<SuppliesBase>())
    if (crate->gameObject()->activeInHierarchy() && !crate->isClick) {
      Note(Reason::Claim, "crate");
      ui_->TapWorld(crate->transform()->position());
      taps_["crate"]++;
      return;
    }
  // A pending power-up, then the cheapest level-up (the lowest level costs least).
  auto* slots = UiDriver::TryFind("Ui Canvas/Slots");
  if (slots) {
    // Its dialog may not open: then the button is tried again a minute later.
    if (gameTime() >= nextPowerUpAt_)
      for (auto* b : Below<engine::Button>(slots))
        if (b->name() == "PowerUpBtn" && Tap(b, "Slot/PowerUpBtn")) {
          nextPowerUpAt_ = gameTime() + 60;
          return;
        }
  }
  PlayerData* p = Player();
  GameObject* cheapest = nullptr;
  int cheapestLv = 0;
  for (size_t i = 0; p && i < p->Slots.size(); ++i) {
    auto* btn = UiDriver::TryFind("Ui Canvas/Slots/Slot" + std::to_string(i + 1) + "/LvUpBtn");
    if (!Tappable(btn)) continue;
    if (!cheapest || p->Slots[i]->Lv < cheapestLv) {
      cheapest = btn;
      cheapestLv = p->Slots[i]->Lv;
    }
  }
  if (cheapest && Tap(cheapest, "Slot/LvUpBtn")) return;
  // The dungeon as soon as it opens: its button is tried every half minute (a closed dungeon
  // says so in a caution that goes by itself).
  if (gameTime() >= nextDungeonAt_) {
    nextDungeonAt_ = gameTime() + 30;
    if (Tap(UiDriver::TryFind("Ui Canvas/PlayerUi/DungeonBtn"), "PlayerUi/DungeonBtn")) return;
  }
  if (gameTime() >= nextScreenAt_) {
    OpenNextScreen();
    nextScreenAt_ = gameTime() + 15;
  }
}

void ScriptedPlayer::OpenNextScreen() {
  static const char* const kScreens[] = {"QuestBtn", "RelicBtn", "CastleBtn", "EquipmentBtn", "ShopBtn",
                                         "AscensionBtn", "HeroBtn", "AttendanceBtn", "SettingBtn"};
  const std::string button = kScreens[nextScreen_++ % std::size(kScreens)];
  if (button == "AttendanceBtn" || button == "SettingBtn") {
    // Behind the fold-out menu: open it unless it is open, let the items slide up, tap the item.
    auto* item = UiDriver::TryFind("Ui Canvas/PlayerMenu/" + button);
    if (Tap(item, "PlayerMenu/" + button)) return;
    if (!Tap(UiDriver::TryFind("Ui Canvas/PlayerUi/MenuBtn"), "PlayerUi/MenuBtn")) return;
    // The game goes on meanwhile: what it pays is still watched.
    for (const double until = engine::Time::unscaledTime + 1; engine::Time::unscaledTime < until;) {
      engine_->Step();
      NoteReasons();
    }
    // Something over the menu (a caution, a wave's boss warning) waits for the next turn.
    if (!Tap(UiDriver::TryFind("Ui Canvas/PlayerMenu/" + button), "PlayerMenu/" + button)) taps_["PlayerMenu/" + button + " covered"]++;
    return;
  }
  Tap(UiDriver::TryFind("Ui Canvas/PlayerUi/" + button), "PlayerUi/" + button);
}

std::string ScriptedPlayer::Report() const {
  std::ostringstream out;
  auto table = [&](const char* title, const std::map<std::string, int>& rows) {
    out << title << "\n";
    for (const auto& [k, v] : rows) out << "  " << k << ": " << v << "\n";
  };
  table("screens opened (times):", screens_);
  table("reward kinds claimed (times):", rewards_);
  table("taps (times):", taps_);
  out << "screens the game could not open:\n";
  for (const auto& m : missing_) out << "  " << m << "\n";
  return out.str();
}
