/*
 * Checks what a sprite lookup by atlas and name yields with and without picture files on disk.
 * Both tests prepare a folder under the system's temporary directory, start an engine whose assets
 * directory points at it, look names up through the atlas, and delete the folder at the end.
 * Without usable art a sprite carries a placeholder whose shape and colour follow from words in
 * its name. With art it carries the file's path and the pixel size read from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/ui/SpriteAtlas.h"

using namespace engine;
using Shape = SpritePlaceholder::Shape;

namespace {

TEST(SpriteAtlasTest, PlaceholdersTellWhatTheNameIs) {
  // An assets folder without pictures: every name falls back to its placeholder.
  const auto empty = std::filesystem::temp_directory_path() / "ic_atlas_empty";
  std::filesystem::create_directories(empty);
  EngineConfig cfg;
  cfg.assetsDir = empty.string();
  // The folder is handed over through the config at construction, so the config has to be filled
  // in first.
  Engine eng(cfg);
  struct Case {
    const char* atlas;
    const char* name;
    Shape shape;
    // The check is loose on purpose of the table: "r" asks for more red than blue, so a yellow
    // such as "Gold" passes too, and "b" asks for more blue than red. "g" has to beat both other
    // channels.
    const char* dominant;  // "r", "g", "b" or "" (no check)
  };
  const Case cases[] = {
      {"Sprites/Characters", "Frame_Circle_Red", Shape::Ring, "r"},
      {"Sprites/Characters", "Frame_Circle_Green", Shape::Ring, "g"},
      {"Sprites/Characters", "Bg_Circle_Blue", Shape::Circle, "b"},
      {"Sprites/Characters", "MinionFrame_Red", Shape::Ring, "r"},
      {"Sprites/Icons", "Red", Shape::Circle, "r"},
      {"Sprites/Icons", "Blue", Shape::Circle, "b"},
      {"Sprites/Icons", "Gold", Shape::Coin, "r"},
      {"Sprites/Icons", "SoulStone", Shape::Diamond, "b"},
      {"Sprites/Icons", "Star_On", Shape::Star, "r"},
      {"Sprites/Icons", "Equipment_Frame_3", Shape::Ring, "b"},
      {"Sprites/Icons", "Btn_Purple", Shape::RoundedBox, ""},
      {"Sprites/Characters", "Hero_Knight", Shape::Figure, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = SpriteAtlas::Get(c.atlas)->GetSprite(c.name);
    // Fatal, because the lines below dereference the sprite.
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->hasFile());
    EXPECT_EQ(s->name, c.name);
    EXPECT_EQ(s->placeholder.shape, c.shape);
    const Color col = s->placeholder.color;
    const std::string d = c.dominant;
    if (d == "r") {
      EXPECT_GT(col.r, col.b);
    } else if (d == "g") {
      EXPECT_TRUE(col.g > col.r && col.g > col.b);
    } else if (d == "b") {
      EXPECT_GT(col.b, col.r);
    }
  }
  // Compares the pointers, not the contents: a repeated lookup has to hand back the same sprite
  // object.
  EXPECT_EQ(SpriteAtlas::Get("Sprites/Icons")->GetSprite("Gold"), SpriteAtlas::Get("Sprites/Icons")->GetSprite("Gold"))
      << "one sprite per name";
  const auto missing = SpriteAtlas::LookedUpWithoutArt();
  // "Gold" has been looked up three times by now, yet it adds one entry. The exact count also
  // needs the list to hold nothing from outside this test.
  EXPECT_EQ(missing.size(), std::size(cases)) << "every name looked up is listed once";
  EXPECT_TRUE(std::is_sorted(missing.begin(), missing.end()));
  // Entries are written as the atlas path, a slash and the sprite name.
  EXPECT_NE(std::find(missing.begin(), missing.end(), "Sprites/Icons/Star_On"), missing.end());
  std::filesystem::remove_all(empty);
}

TEST(SpriteAtlasTest, ArtInTheAssetsWinsAndOddNamesStillResolve) {
  const auto dir = std::filesystem::temp_directory_path() / "ic_atlas_test";
  std::filesystem::create_directories(dir / "Sprites" / "Icons");
  {
    // A PNG signature and header chunk is all the atlas reads (size 48 x 20).
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 0, 48, 0, 0, 0, 20, 8, 6, 0, 0, 0};
    // Binary mode keeps the line-ending bytes of the signature unchanged on platforms that
    // translate them. The stream is a temporary, so the file is closed by the end of the
    // statement, before the engine starts.
    std::ofstream(dir / "Sprites" / "Icons" / "Magicite.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);
    std::ofstream(dir / "Sprites" / "Icons" / "Broken.png") << "not a png";
    std::ofstream(dir / "Sprites" / "Icons" / "Coin.svg")
        << "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32\">"
           "<circle cx=\"16\" cy=\"16\" r=\"12\" fill=\"#F6C343\"/></svg>";
    // Both kinds for one name: the vector source is the art.
    std::ofstream(dir / "Sprites" / "Icons" / "Coin.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);
    std::ofstream(dir / "Sprites" / "Icons" / "NoSize.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>";
    std::ofstream(dir / "Sprites" / "Icons" / "Percent.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" height=\"100%\"></svg>";
  }
  EngineConfig cfg;
  cfg.assetsDir = dir.string();
  Engine eng(cfg);
  // Silences the log output for the bad files and names below; messages are still captured, which
  // the check near the end relies on. Echo is switched back on afterwards, as the setting is not
  // tied to this test's scope.
  Debug::SetEcho(false);
  auto* atlas = SpriteAtlas::Get("Sprites/Icons");
  auto m = atlas->GetSprite("Magicite");
  EXPECT_TRUE(m->hasFile());
  EXPECT_EQ(m->size, (Vector2{48, 20}));
  EXPECT_FALSE(atlas->GetSprite("Broken")->hasFile()) << "an unreadable file falls back to the placeholder";
  auto coin = atlas->GetSprite("Coin");
  ASSERT_TRUE(coin->hasFile());
  EXPECT_EQ(std::filesystem::path(coin->filePath).extension(), ".svg");
  // The two Coin files differ in size, 64 x 32 against 48 x 20, so this also proves which one was
  // read.
  EXPECT_EQ(coin->size, (Vector2{64, 32})) << "the size comes from the svg root";
  EXPECT_EQ(SpriteAtlas::ArtFile("Sprites/Icons", "Coin"), coin->filePath);
  for (const char* unsized : {"NoSize", "Percent"}) {
    SCOPED_TRACE(unsized);
    EXPECT_FALSE(atlas->GetSprite(unsized)->hasFile()) << "an svg without a pixel size is not used";
  }
  // This path would lead back to the existing Coin.svg, so the empty result comes from the name's
  // form and not from a file that is absent.
  EXPECT_EQ(SpriteAtlas::ArtFile("Sprites/Icons", "../Icons/Coin"), "");
  EXPECT_FALSE(atlas->GetSprite("../../etc/passwd")->hasFile());
  // An empty name still yields a sprite, so callers get no null; the mistake shows up in the log
  // instead.
  EXPECT_NE(atlas->GetSprite(""), nullptr);
  EXPECT_TRUE(Debug::CapturedContains("empty sprite name"));
  Debug::SetEcho(true);
  std::filesystem::remove_all(dir);
}

}  // namespace
