/*
 * Resolves sprite names to shared sprites, with one atlas per folder path in a static map.
 * GetSprite first derives a placeholder from the words in the name, then FindArt probes the assets
 * folder and, if it finds a picture, supplies the file path and real size. The result stays in the
 * atlas, so a later lookup touches no disk and returns the same object. The engine reset clears
 * the map, which destroys the atlases and ends the pointers that Get gave out.
 */
#include "engine/ui/SpriteAtlas.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<SpriteAtlas>>& Atlases() {
  static std::map<std::string, std::unique_ptr<SpriteAtlas>> atlases;
  static const bool registered = [] {
    StaticReset::Add([] { Atlases().clear(); });
    return true;
  }();
  (void)registered;
  return atlases;
}

// Width and height from a PNG's header chunk; nothing when the file is not a PNG.
bool ReadPngSize(const std::string& path, Vector2& size) {
  std::ifstream in(path, std::ios::binary);
  // In a PNG the signature (8 bytes), chunk length (4) and chunk type (4) put the width at byte 16
  // and the height at byte 20, so 24 bytes are enough.
  std::array<unsigned char, 24> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return false;
  static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != kSig[i]) return false;
  auto be32 = [&](int o) {
    return (uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) | uint32_t(h[o + 3]);
  };
  const uint32_t w = be32(16), hgt = be32(20);
  if (w == 0 || hgt == 0 || w > 16384 || hgt > 16384) return false;
  size = {float(w), float(hgt)};
  return true;
}

// Width and height of an SVG's root element (plain pixel numbers, as the game's art is written).
bool ReadSvgSize(const std::string& path, Vector2& size) {
  std::ifstream in(path, std::ios::binary);
  std::string head(4096, '\0');
  // Only the first 4096 bytes are searched, so the opening tag has to end within them. A shorter
  // file sets the stream's fail bit, but gcount still tells how much arrived.
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  const size_t root = head.find("<svg");
  if (root == std::string::npos) return false;
  const size_t end = head.find('>', root);
  if (end == std::string::npos) return false;
  const std::string tag = head.substr(root, end - root);
  auto attribute = [&](const char* key, float& out) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string needle = std::string(" ") + key + "=\"";
    const size_t at = tag.find(needle);
    if (at == std::string::npos) return false;
    char* stop = nullptr;
    const char* from = tag.c_str() + at + needle.size();
    out = std::strtof(from, &stop);
    // "64" and "64px" pass; "100%" and "4em" fail, and the SVG then counts as having no size.
    return stop != from && (*stop == '"' || (stop[0] == 'p' && stop[1] == 'x'));
  };
  float w = 0, h = 0;
  if (!attribute("width", w) || !attribute("height", h)) return false;
  // Written as a negated test so that NaN, which strtof can return, is refused too.
  if (!(w >= 1 && h >= 1 && w <= 16384 && h <= 16384)) return false;
  size = {w, h};
  return true;
}

// Refuses empty names and those with a slash, a backslash or "..", so FindArt reports no picture
// for them.
bool SafeName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

// The picture of a name and its size: the SVG first, else the PNG.
std::string FindArt(const std::string& atlasPath, const std::string& name, Vector2& size) {
  if (!SafeName(name)) return {};
  const auto base = std::filesystem::path(Resources::AssetsRoot()) / atlasPath;
  std::error_code ec;
  const auto svg = base / (name + ".svg");
  // The error_code overload makes a failed file query count as absent instead of throwing. An SVG
  // whose size can't be read falls through to the PNG.
  if (std::filesystem::is_regular_file(svg, ec) && ReadSvgSize(svg.string(), size)) return svg.string();
  const auto png = base / (name + ".png");
  if (std::filesystem::is_regular_file(png, ec) && ReadPngSize(png.string(), size)) return png.string();
  return {};
}

bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

struct NamedColor {
  const char* name;
  Color color;
};
// Searched in order, case-sensitively and anywhere in the name; the first match wins, so
// "GreenRed" is red.
constexpr NamedColor kColors[] = {
    {"Red", {0.86f, 0.20f, 0.18f, 1}},    {"Green", {0.25f, 0.72f, 0.30f, 1}},
    {"Blue", {0.22f, 0.45f, 0.90f, 1}},   {"Purple", {0.58f, 0.30f, 0.80f, 1}},
    {"Brown", {0.55f, 0.36f, 0.20f, 1}},  {"Yellow", {0.98f, 0.85f, 0.20f, 1}},
    {"Orange", {0.96f, 0.56f, 0.15f, 1}}, {"Pink", {0.95f, 0.50f, 0.70f, 1}},
    {"Cyan", {0.25f, 0.80f, 0.85f, 1}},   {"White", {0.95f, 0.95f, 0.95f, 1}},
    {"Black", {0.12f, 0.12f, 0.12f, 1}},  {"Gray", {0.55f, 0.55f, 0.55f, 1}},
    {"Grey", {0.55f, 0.55f, 0.55f, 1}},   {"None", {0.62f, 0.62f, 0.62f, 1}},
};

// Colours of equipment grades 1.. (common to legendary).
constexpr Color kGradeColors[] = {{0.62f, 0.62f, 0.62f, 1}, {0.25f, 0.72f, 0.30f, 1}, {0.22f, 0.45f, 0.90f, 1},
                                  {0.58f, 0.30f, 0.80f, 1}, {0.96f, 0.56f, 0.15f, 1}, {0.86f, 0.20f, 0.18f, 1}};

Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A stable colour for names that say nothing about colour.
Color HashedColor(std::string_view name) {
  // FNV-1a over the bytes, which gives a name the same colour on each run.
  uint32_t h = 2166136261u;
  for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
  // Hue in sixths of the colour wheel, from 0 to below 6. If h % 360 is 90, hue is 1.5, x is 0.5
  // and c is {0.5, 1, 0}.
  const float hue = float(h % 360) / 60.0f;
  const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
  Color c;
  switch (int(hue)) {
    case 0: c = {1, x, 0}; break;
    case 1: c = {x, 1, 0}; break;
    case 2: c = {0, 1, x}; break;
    case 3: c = {0, x, 1}; break;
    case 4: c = {x, 0, 1}; break;
    default: c = {1, 0, x}; break;
  }
  // Squeezes the channels into 0.25 to 0.85, so no name comes out black or glaring; the example
  // above ends as {0.55, 0.85, 0.25}.
  return {0.25f + c.r * 0.6f, 0.25f + c.g * 0.6f, 0.25f + c.b * 0.6f, 1};
}

bool FindNamedColor(std::string_view name, Color& out) {
  for (const auto& nc : kColors)
    if (Has(name, nc.name)) {
      out = nc.color;
      return true;
    }
  return false;
}

// The trailing decimal number of a name ("Equipment_Frame_3" -> 3), or -1.
int TrailingNumber(std::string_view name) {
  size_t i = name.size();
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
  // No digits, or more than three, gives -1; the cap also keeps std::stoi from overflowing.
  if (i == name.size() || name.size() - i > 3) return -1;
  return std::stoi(std::string(name.substr(i)));
}

// Takes the first letter or digit of each word and any capital, up to two: "SoulStone" gives "SS",
// "fire_ball" gives "fb" and "sword" gives "s".
std::string Initials(std::string_view name) {
  std::string out;
  bool start = true;
  for (char ch : name) {
    const bool alpha = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
    if (alpha && (start || (ch >= 'A' && ch <= 'Z'))) out.push_back(ch);
    start = !alpha;
    if (out.size() == 2) break;
  }
  return out;
}

struct Currency {
  const char* name;
  SpritePlaceholder::Shape shape;
  Color color;
  const char* label;
};
// Order matters: "GainGold" also contains "Gold", so it has to come first to keep its plus sign.
constexpr Currency kCurrencies[] = {
    {"SoulStone", SpritePlaceholder::Shape::Diamond, {0.62f, 0.32f, 0.92f, 1}, "S"},
    {"EnchantStone", SpritePlaceholder::Shape::Diamond, {0.98f, 0.55f, 0.15f, 1}, "E"},
    {"Magicite", SpritePlaceholder::Shape::Diamond, {0.25f, 0.85f, 0.95f, 1}, "M"},
    {"GainGold", SpritePlaceholder::Shape::Coin, {1.0f, 0.80f, 0.15f, 1}, "+"},
    {"Gold", SpritePlaceholder::Shape::Coin, {1.0f, 0.80f, 0.15f, 1}, "G"},
    {"GameSpeed", SpritePlaceholder::Shape::Arrow, {0.30f, 0.85f, 0.45f, 1}, ""},
    {"UseAutoSkill", SpritePlaceholder::Shape::Circle, {0.95f, 0.45f, 0.25f, 1}, "A"},
    {"Ticket", SpritePlaceholder::Shape::Box, {0.95f, 0.75f, 0.35f, 1}, "T"},
};

}  // namespace

SpriteAtlas* SpriteAtlas::Get(const std::string& path) {
  auto& all = Atlases();
  auto& slot = all[path];
  if (!slot) slot = std::make_unique<SpriteAtlas>(path);
  return slot.get();
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  if (name.empty()) Debug::LogWarning("SpriteAtlas " + path_ + ": empty sprite name, drawing a placeholder");
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->placeholder = PlaceholderFor(path_, name);
  // Default sizes for sprites without a file; a picture's own size replaces them below.
  const bool bar = sprite->placeholder.shape == SpritePlaceholder::Shape::Bar;
  sprite->size = bar ? Vector2{256, 40} : Vector2{128, 128};
  Vector2 size;
  if (std::string file = FindArt(path_, name, size); !file.empty()) {
    sprite->filePath = std::move(file);
    sprite->size = size;
  }
  // Misses are kept as well, so a picture added after the first lookup goes unseen until the
  // engine resets.
  sprites_[name] = sprite;
  return sprite;
}

std::string SpriteAtlas::ArtFile(const std::string& atlasPath, const std::string& name) {
  Vector2 size;
  return FindArt(atlasPath, name, size);
}

std::vector<std::string> SpriteAtlas::LookedUpWithoutArt() {
  std::vector<std::string> out;
  for (const auto& [path, atlas] : Atlases())
    for (const auto& [name, sprite] : atlas->sprites_)
      if (!sprite->hasFile()) out.push_back(path + "/" + name);
  return out;
}

SpritePlaceholder SpriteAtlas::PlaceholderFor(const std::string& atlasPath, const std::string& name) {
  using Shape = SpritePlaceholder::Shape;
  SpritePlaceholder p;
  Color named;
  const bool hasColor = FindNamedColor(name, named);
  const int grade = TrailingNumber(name);
  const bool graded = Has(name, "Equipment") && grade >= 1;
  // Grades above 6 share the last colour: "Equipment_Frame_3" takes index 2 and
  // "Equipment_Frame_9" index 5. A colour word in the name beats the grade.
  const Color gradeColor = kGradeColors[graded ? std::min(grade, 6) - 1 : 0];
  p.color = hasColor ? named : (graded ? gradeColor : HashedColor(name));
  p.accent = Darker(p.color, 0.45f);

  // The first matching test returns, so their order decides names that hold several words:
  // "Star_Bg" becomes a background, not a star.
  if (Has(name, "Frame")) {
    p.shape = Shape::Ring;
    return p;
  }
  if (Has(name, "Bg")) {
    p.shape = Has(name, "Circle") ? Shape::Circle : Shape::RoundedBox;
    p.color = Darker(p.color, 0.55f);
    // p.color is already darkened here, so the accent ends at 0.55 x 0.6 = 0.33 of the base
    // colour.
    p.accent = Darker(p.color, 0.6f);
    return p;
  }
  if (Has(name, "Star")) {
    p.shape = Shape::Star;
    p.color = Has(name, "Off") ? Color{0.35f, 0.35f, 0.35f, 1} : Color{1.0f, 0.85f, 0.15f, 1};
    p.accent = Darker(p.color, 0.5f);
    return p;
  }
  if (Has(name, "Lock")) {
    p.shape = Shape::Lock;
    p.color = {0.75f, 0.75f, 0.78f, 1};
    p.accent = {0.25f, 0.25f, 0.28f, 1};
    return p;
  }
  for (const auto& c : kCurrencies)
    if (Has(name, c.name)) {
      p.shape = c.shape;
      p.color = c.color;
      p.accent = Darker(c.color, 0.5f);
      p.label = c.label;
      return p;
    }
  if (Has(name, "Bar") || Has(name, "Fill") || Has(name, "Gauge")) {
    p.shape = Shape::Bar;
    return p;
  }
  if (Has(name, "Btn") || Has(name, "Button")) {
    p.shape = Shape::RoundedBox;
    return p;
  }
  // The length limit keeps out longer names that merely contain a colour: "Purple" passes with six
  // letters, while "RedPotion" goes on to the fallback below and is labelled "RP".
  if (hasColor && name.size() <= 6) {  // attribute icons: "Red", "Green", "Blue", "None"
    p.shape = Shape::Circle;
    return p;
  }
  p.shape = Has(atlasPath, "Characters") ? Shape::Figure : Shape::RoundedBox;
  p.label = Initials(name);
  return p;
}

}  // namespace engine
