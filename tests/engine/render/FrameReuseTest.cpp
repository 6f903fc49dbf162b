#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/ui/Text.h"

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

// A frame drawn again only where it changed must equal the same frame drawn whole, frame
// after frame, while things move, turn, appear, change order, colour and text.
TEST_F(RenderTest, AFrameDrawnOnlyWhereItChangedEqualsTheWholeFrame) {
  ASSERT_TRUE(ok);
  auto* walker = SpriteAt({-3, 6, 0}, Color::red(), 1.5f);
  auto* turner = SpriteAt({2, -2, 0}, Color::green(), 2);
  auto* blinker = SpriteAt({2.5f, 3, 0}, Color::yellow(), 1.2f);
  auto* over = SpriteAt({1.5f, 3.2f, 0}, Color::white(), 1.4f);
  Image* dial = ImageAt({-2, -6}, {3, 3}, Color{0, 1, 1, 1});
  dial->type = Image::Type::Filled;
  auto* labelObj = GameObject::CreateUI("Label", canvas->transform());
  labelObj->rectTransform()->set_sizeDelta({700, 160});
  labelObj->rectTransform()->set_anchoredPosition({0, -300});
  auto* label = labelObj->AddComponent<Text>();
  label->fontSize = 80;
  label->color = Color::white();
  for (int frame = 0; frame < 24; ++frame) {
    SCOPED_TRACE(frame);
    walker->transform()->set_position({-3.0f + 0.37f * float(frame), 6.0f - 0.21f * float(frame), 0});
    turner->transform()->set_localRotationZ(7.5f * float(frame));
    blinker->gameObject()->SetActive(frame % 3 != 0);
    over->sortingOrder = frame % 4 < 2 ? 1 : -1;
    over->color = {1, 1, 1, frame % 5 == 0 ? 0.4f : 1.0f};
    dial->fillAmount = float(frame % 8) / 8.0f;
    label->text = "Wave " + std::to_string(frame / 3);
    const PixelImage partial = Frame();
    render->set_targetHidden(false);  // the target may have lost the frame: drawn whole
    ASSERT_TRUE(render->DrawFrame());
    const PixelImage whole = render->ReadPixels();
    ASSERT_EQ(partial.rgba.size(), whole.rgba.size());
    size_t off = 0;
    for (size_t i = 0; i < whole.rgba.size(); ++i)
      if (std::abs(int(partial.rgba[i]) - int(whole.rgba[i])) > 2) ++off;
    EXPECT_LE(off, 40u) << "channels off by more than 2/255";
  }
}

}  // namespace
