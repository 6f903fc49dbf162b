/*
 * Reads the game's settings from a JSON file, checks them member by member and keeps one parsed
 * copy for the whole process. Load reads the file within a size limit and hands the text to Parse,
 * which runs a single Reader over the root object group by group. The Reader remembers the first
 * problem and later reads through it then do nothing, so Parse needs to test for failure only
 * once, at the end. A failed Load leaves the held copy as it was; Current loads on first use and
 * falls back to empty settings.
 */
#include "engine/device/Settings.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
using nlohmann::json;

struct SettingsState {
  std::string file;  // survives Engine resets
  // Empty until a Load, Set or Current fills it, and again after a reset, so that the next Current
  // reads the file anew.
  std::optional<GameSettings> loaded;
};

// The initialiser of the second static registers the reset hook once, on the first call. The hook
// calls State() itself, so it must not run while that initialiser is still under way.
SettingsState& State() {
  static SettingsState state;
  static const bool registered = [] {
    StaticReset::Add([] { State().loaded.reset(); });
    return true;
  }();
  (void)registered;
  return state;
}

bool IsHttpAddress(const std::string& s) {
  const size_t rest = s.rfind("https://", 0) == 0 ? 8 : (s.rfind("http://", 0) == 0 ? 7 : 0);
  if (rest == 0 || s.size() <= rest || s[rest] == '/') return false;
  // The bytes are compared as unsigned, so those of UTF-8 text above 0x7f are not taken for
  // negative values below the space.
  for (unsigned char c : s)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

// Digits, then optionally a point and more digits: "1200" and "0.99" pass, while ".5", "5.", "-1"
// and "1e3" fail.
bool IsDecimalText(const std::string& s) {
  size_t i = 0, digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (digits == 0) return false;
  if (i == s.size()) return true;
  // The increment steps past the point. The digit count then starts again, so "5." ends with 0
  // fraction digits and is refused.
  if (s[i++] != '.') return false;
  digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  return digits > 0 && i == s.size();
}

// Checks the shape only, three capital letters: "krw" fails, and "ABC" passes without being looked
// up anywhere.
bool IsCurrencyCode(const std::string& s) {
  if (s.size() != 3) return false;
  for (char c : s)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

// Reads members by path, keeping the first problem as a message that names the file and member.
class Reader {
 public:
  explicit Reader(const std::string& file) : file_(file) {}
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // Later problems are dropped, so the message names the member that failed first and not one that
  // failed as a result.
  void Fail(const std::string& path, const std::string& problem) {
    if (!failed()) error_ = "settings file '" + file_ + "': member '" + path + "' " + problem;
  }

  // The member object, or null after a failure.
  const json* Object(const json& parent, const std::string& path, std::initializer_list<const char*> known) {
    const json* j = Find(parent, path);
    if (!j) return nullptr;
    if (!j->is_object()) {
      Fail(path, "must be an object");
      return nullptr;
    }
    // Comes after the type check because the iterator's key() is valid only for objects.
    WarnUnknown(*j, path, known);
    return j;
  }

  // On failure out keeps its former value. The type is tested before get, which throws for a value
  // that is not a string.
  void String(const json& parent, const std::string& path, std::string& out) {
    const json* j = Find(parent, path);
    if (!j) return;
    if (!j->is_string() || j->get<std::string>().empty()) return Fail(path, "must be a non-empty string");
    out = j->get<std::string>();
  }

  void Bool(const json& parent, const std::string& path, bool& out) {
    const json* j = Find(parent, path);
    if (!j) return;
    if (!j->is_boolean()) return Fail(path, "must be true or false");
    out = j->get<bool>();
  }

  void Address(const json& parent, const std::string& path, std::string& out) {
    String(parent, path, out);
    // String has already stored the text by now, so a refused address still reaches out. Parse
    // discards the whole result in that case.
    if (!failed() && !IsHttpAddress(out)) Fail(path, "must be an http or https address, not '" + out + "'");
  }

  // A warning never sets the error, so a file with extra members still loads. The names are copied
  // into a set of strings so that they compare by text and not by pointer.
  void WarnUnknown(const json& obj, const std::string& path, std::initializer_list<const char*> known) {
    const std::set<std::string> names(known.begin(), known.end());
    for (auto it = obj.begin(); it != obj.end(); ++it)
      if (!names.count(it.key()))
        Debug::LogWarning("settings file '" + file_ + "': unknown member '" + Join(path, it.key()) + "' is ignored");
  }

  // The root has the empty path, so its members are named "links", while those below it become
  // "links.artist".
  static std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
  }

 private:
  // The member named by the last part of path inside parent.
  const json* Find(const json& parent, const std::string& path) {
    // Once a problem is recorded each lookup returns null, which is what turns the remaining reads
    // into no-ops.
    if (failed()) return nullptr;
    const auto dot = path.rfind('.');
    // Only the last part is looked up; the rest of the path serves the messages. For
    // "store.catalogue[0].price" the name is "price", so parent must already be the catalogue
    // item.
    const std::string name = dot == std::string::npos ? path : path.substr(dot + 1);
    const auto it = parent.find(name);
    if (it == parent.end()) {
      Fail(path, "is missing");
      return nullptr;
    }
    // Points into the parsed document, so it is valid only while the caller's root lives
    // unchanged.
    return &*it;
  }

  std::string file_;
  std::string error_;
};

// Each member read below must also be in the list given to Object, or it would be read and yet
// reported as ignored.
void ReadPrimaryAds(Reader& r, const json& root, GameSettings::PrimaryAds& p) {
  const json* j = r.Object(root, "primaryAds",
                           {"testMode", "rewardTestId", "interstitialTestId", "suppliesRewardId", "questRewardId",
                            "questRefreshRewardId", "questRefreshReward2Id", "ascensionRewardId", "offlineRewardId"});
  if (!j) return;
  r.Bool(*j, "primaryAds.testMode", p.testMode);
  r.String(*j, "primaryAds.rewardTestId", p.rewardTestId);
  r.String(*j, "primaryAds.interstitialTestId", p.interstitialTestId);
  r.String(*j, "primaryAds.suppliesRewardId", p.suppliesRewardId);
  r.String(*j, "primaryAds.questRewardId", p.questRewardId);
  r.String(*j, "primaryAds.questRefreshRewardId", p.questRefreshRewardId);
  r.String(*j, "primaryAds.questRefreshReward2Id", p.questRefreshReward2Id);
  r.String(*j, "primaryAds.ascensionRewardId", p.ascensionRewardId);
  r.String(*j, "primaryAds.offlineRewardId", p.offlineRewardId);
}

// Runs even when an earlier group failed: Object then returns null and f stays untouched.
void ReadFallbackAds(Reader& r, const json& root, GameSettings::FallbackAds& f) {
  const json* j = r.Object(root, "fallbackAds",
                           {"gameId", "testMode", "questRewarded", "suppliesRewarded", "ascensionRewarded",
                            "offlineRewarded"});
  if (!j) return;
  r.String(*j, "fallbackAds.gameId", f.gameId);
  r.Bool(*j, "fallbackAds.testMode", f.testMode);
  r.String(*j, "fallbackAds.questRewarded", f.questRewarded);
  r.String(*j, "fallbackAds.suppliesRewarded", f.suppliesRewarded);
  r.String(*j, "fallbackAds.ascensionRewarded", f.ascensionRewarded);
  r.String(*j, "fallbackAds.offlineRewarded", f.offlineRewarded);
}

// Looks the list up itself, since the Reader has no read for arrays, and so has to report a
// missing member itself too.
void ReadTimeSources(Reader& r, const json& root, std::vector<std::string>& out) {
  const json* clock = r.Object(root, "clock", {"timeSources"});
  if (!clock) return;
  const auto it = clock->find("timeSources");
  if (it == clock->end()) return r.Fail("clock.timeSources", "is missing");
  if (!it->is_array() || it->empty()) return r.Fail("clock.timeSources", "must be a list of at least one address");
  // Stops at the first bad entry, which the message names by its index from 0, as in
  // "clock.timeSources[1]".
  for (size_t i = 0; i < it->size() && !r.failed(); ++i) {
    const std::string path = "clock.timeSources[" + std::to_string(i) + "]";
    const json& url = (*it)[i];
    if (!url.is_string() || !IsHttpAddress(url.get<std::string>()))
      r.Fail(path, "must be an http or https address, not " + json_bounds::Preview(url));
    else
      out.push_back(url.get<std::string>());
  }
}

// Unlike the time sources, an empty catalogue is accepted. Entries are appended one at a time, so
// a failure can leave earlier ones in out.
void ReadCatalogue(Reader& r, const json& root, std::vector<StoreCatalogueEntry>& out) {
  const json* store = r.Object(root, "store", {"catalogue"});
  if (!store) return;
  const auto it = store->find("catalogue");
  if (it == store->end()) return r.Fail("store.catalogue", "is missing");
  if (!it->is_array()) return r.Fail("store.catalogue", "must be a list of products");
  // Product ids must be unique because FindProduct returns the first match and would never reach a
  // second entry.
  std::set<std::string> seen;
  for (size_t i = 0; i < it->size() && !r.failed(); ++i) {
    const std::string path = "store.catalogue[" + std::to_string(i) + "]";
    const json& item = (*it)[i];
    if (!item.is_object()) return r.Fail(path, "must be an object");
    r.WarnUnknown(item, path, {"productId", "price", "currency"});
    StoreCatalogueEntry e;
    r.String(item, path + ".productId", e.productId);
    r.String(item, path + ".price", e.price);
    r.String(item, path + ".currency", e.currency);
    // One test covers the three reads above, since a failure in one stops the next. Past this line
    // all three texts are filled.
    if (r.failed()) return;
    if (!IsDecimalText(e.price)) return r.Fail(path + ".price", "must be a decimal number such as 1200 or 0.99");
    if (!IsCurrencyCode(e.currency)) return r.Fail(path + ".currency", "must be a three-letter ISO code such as KRW");
    if (!seen.insert(e.productId).second) return r.Fail(path + ".productId", "repeats '" + e.productId + "'");
    out.push_back(std::move(e));
  }
}

}  // namespace

// Compares ids exactly, case included. The pointer refers into storeCatalogue and ends with it or
// with a change to that list.
const StoreCatalogueEntry* GameSettings::FindProduct(const std::string& productId) const {
  for (const auto& e : storeCatalogue)
    if (e.productId == productId) return &e;
  return nullptr;
}

std::optional<GameSettings> Settings::Parse(std::string_view text, const std::string& file, std::string& error) {
  // Measured on the raw text before parsing, so input nested too deeply never reaches the parser.
  if (json_bounds::TextNestsDeeper(text)) {
    error = "settings file '" + file + "' nests deeper than " + std::to_string(json_bounds::kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  json root;
  try {
    root = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    error = "settings file '" + file + "' is not valid JSON: " + e.what();
    return std::nullopt;
  }
  // Valid JSON may also be a bare number or a list, in which members cannot be looked up by name.
  if (!root.is_object()) {
    error = "settings file '" + file + "' must hold a JSON object";
    return std::nullopt;
  }
  Reader r(file);
  r.WarnUnknown(root, "",
                {"primaryAds", "fallbackAds", "leaderboards", "gameServices", "clock", "links", "store"});
  // The groups are read in a fixed order. When several are wrong, the error names the first in
  // this order, not the first in the file.
  GameSettings s;
  ReadPrimaryAds(r, root, s.primaryAds);
  ReadFallbackAds(r, root, s.fallbackAds);
  if (const json* j = r.Object(root, "leaderboards", {"topStage", "ascension"})) {
    r.String(*j, "leaderboards.topStage", s.leaderboards.topStage);
    r.String(*j, "leaderboards.ascension", s.leaderboards.ascension);
  }
  if (const json* j = r.Object(root, "gameServices", {"environment"}))
    r.String(*j, "gameServices.environment", s.gameServicesEnvironment);
  ReadTimeSources(r, root, s.timeSources);
  if (const json* j = r.Object(root, "links", {"gachaInfo", "artist"})) {
    r.Address(*j, "links.gachaInfo", s.gachaInfoUrl);
    r.Address(*j, "links.artist", s.artistUrl);
  }
  ReadCatalogue(r, root, s.storeCatalogue);
  if (r.failed()) {
    error = r.error();
    return std::nullopt;
  }
  return s;
}

// Does not touch settings already held: the new path counts from the next Load, or from Current
// when nothing is loaded.
void Settings::SetFile(std::string path) { State().file = std::move(path); }

std::string Settings::File() {
  const auto& file = State().file;
  return file.empty() ? Resources::AssetsRoot() + "/settings.json" : file;
}

bool Settings::Load(std::string* error) {
  const std::string file = File();
  std::string why;
  std::optional<GameSettings> parsed;
  std::error_code ec;
  // The error_code form does not throw. A missing file passes the check below and is then reported
  // by the failed open.
  const auto status = std::filesystem::status(file, ec);
  std::ifstream in;
  // Checked before opening: a folder cannot be read, and a device or a pipe could block or
  // never end.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    why = "settings file '" + file + "' is not a regular file";
  else if (in.open(file, std::ios::binary); !in)
    why = "settings file '" + file + "' cannot be read (missing or not readable)";
  if (why.empty()) {
    // One byte more than the limit tells a full file from one too large: 262144 bytes read is
    // accepted, 262145 is refused without reading further.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file ends the read early and sets the stream's fail state, which is expected;
    // gcount gives the real length.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes)
      why = "settings file '" + file + "' is larger than " + std::to_string(kMaxFileBytes / 1024) + " KB";
    else
      parsed = Parse(text, file, why);
  }
  if (!parsed) {
    if (error) *error = why;
    return false;
  }
  // Reached only with fully checked settings, which is how the previous ones outlive a failed
  // Load.
  State().loaded = std::move(parsed);
  return true;
}

const GameSettings& Settings::Current() {
  auto& state = State();
  if (!state.loaded) {
    std::string error;
    if (!Load(&error)) {
      Debug::LogError(error + "; empty settings are used");
      // Storing the empty settings keeps later calls from reading the file and logging the error
      // again.
      state.loaded = GameSettings{};
    }
  }
  // Refers into the shared state, so a reset ends the object; fetch it anew instead of keeping the
  // reference.
  return *state.loaded;
}

// Takes the values unchecked. Current then finds a loaded copy and does not read the file.
void Settings::Set(GameSettings settings) { State().loaded = std::move(settings); }

}  // namespace engine
