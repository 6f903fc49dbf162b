#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"

using namespace engine;

namespace {

// A frame that would draw what the target already shows is not drawn again; the first frame
// that differs (one sprite's colour) is drawn and shows the change.
TEST_F(RenderTest, AStillFrameIsNotDrawnAgainAndTheNextChangeIs) {
  ASSERT_TRUE(ok);
  auto* sprite = SpriteAt({1, 2, 0}, Color::red(), 2.5f);
  ImageAt({-2, -3}, {3, 1}, Color::green());
  ExpectColor(Frame().At(Px(1), Py(2)), Color::red());
  Frame();  // the scaled sprite is drawn from its drawn-size copy from the second frame on
  const long drawn = render->drawnFrames();
  for (int i = 0; i < 5; ++i) ExpectColor(Frame().At(Px(1), Py(2)), Color::red());
  EXPECT_EQ(render->drawnFrames(), drawn) << "nothing changed: nothing drawn";

  sprite->color = {0.5f, 1, 1, 1};
  const PixelImage changed = Frame();
  EXPECT_EQ(render->drawnFrames(), drawn + 1);
  ExpectColor(changed.At(Px(1), Py(2)), {0.5f, 0, 0, 1});
  ExpectColor(changed.At(Px(-2), Py(-3)), Color::green());
  Frame();
  Frame();
  EXPECT_EQ(render->drawnFrames(), drawn + 1);

  sprite->transform()->set_position({-1, 2, 0});
  const PixelImage moved = Frame();
  ExpectColor(moved.At(Px(-1), Py(2)), {0.5f, 0, 0, 1});
  ExpectColor(moved.At(Px(1.8f), Py(2)), kBackground);  // where it stood before
}

// The same frame is drawn again when the target may no longer hold it, or a picture waits.
TEST_F(RenderTest, AStillFrameIsDrawnAgainForAScreenshotAndAfterTheTargetWasShownAgain) {
  ASSERT_TRUE(ok);
  SpriteAt({0, 0, 0}, Color::red());
  Frame();
  Frame();
  long drawn = render->drawnFrames();
  const auto path = std::filesystem::temp_directory_path() / "ic_frame_reuse_test.png";
  render->RequestScreenshot(path.string());
  Frame();
  EXPECT_TRUE(render->screenshotWritten());
  EXPECT_EQ(render->drawnFrames(), ++drawn) << "screenshot";
  std::filesystem::remove(path);

  render->set_targetHidden(true);
  Frame();
  render->set_targetHidden(false);
  Frame();
  EXPECT_EQ(render->drawnFrames(), ++drawn) << "shown again";
  Frame();
  EXPECT_EQ(render->drawnFrames(), drawn);
}

}  // namespace
