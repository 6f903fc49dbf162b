/*
 * Checks the positions and sizes that layout groups, size fitters and scroll views give to their
 * children. Tests build a small UI tree, let the layout run through an engine step or a forced
 * rebuild, and then read the rects back. Sizes set on the children before that may be overwritten,
 * so results mean something only after the layout has run. The scroll tests go on to send touches
 * to the laid-out rows.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

using LayoutTest = UiTest;

// The upper-left corner of a child in its parent's space (parent pivot at its centre).
Vector2 UpperLeft(RectTransform* rt) {
  // The rect is relative to the child's own pivot and localPosition to the parent's, so their sum
  // is the corner seen from the parent. A 100 x 50 cell with a centred pivot at (-140, 165) gives
  // (-140 - 50, 165 + 25) = (-190, 190).
  const Rect r = rt->rect();
  const Vector3 p = rt->localPosition();
  return {p.x + r.xMin(), p.y + r.yMax()};
}

TEST_F(LayoutTest, GridPlacesCellsRowByRow) {
  struct Case {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    TextAnchor alignment;
    Vector2 expected[5];  // upper-left corners of the five cells
  };
  // Panel 400 x 400, padding 10, cells 100 x 50, spacing 20 x 10: three columns fit.
  const Case cases[] = {
      {"flexible, from the upper left", GridLayoutGroup::Constraint::Flexible, GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Horizontal, TextAnchor::UpperLeft,
       {{-190, 190}, {-70, 190}, {50, 190}, {-190, 130}, {-70, 130}}},
      {"two fixed columns, centred", GridLayoutGroup::Constraint::FixedColumnCount,
       GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, TextAnchor::UpperCenter,
       {{-110, 190}, {10, 190}, {-110, 130}, {10, 130}, {-110, 70}}},
      {"from the upper right, column by column", GridLayoutGroup::Constraint::FixedRowCount,
       GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Vertical, TextAnchor::UpperLeft,
       {{-70, 190}, {-70, 130}, {-70, 70}, {-190, 190}, {-190, 130}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* panel = GameObject::CreateUI("Panel", canvas->transform());
    panel->rectTransform()->set_sizeDelta({400, 400});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->padding = {10, 10, 10, 10};
    grid->cellSize = {100, 50};
    grid->spacing = {20, 10};
    grid->constraint = c.constraint;
    // Three rows for the fixed-row case, two columns for the fixed-column one. The flexible case
    // also gets 2 but still fits three columns, so the count has no say there.
    grid->constraintCount = c.constraint == GridLayoutGroup::Constraint::FixedRowCount ? 3 : 2;
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    grid->childAlignment = c.alignment;
    std::vector<RectTransform*> cells;
    // The 30 x 30 size is there to be replaced: the grid gives its children the cell size.
    for (int i = 0; i < 5; ++i) cells.push_back(Box("Cell", {}, {30, 30}, panel->transform())->rectTransform());
    GameObject::CreateUI("Hidden", panel->transform())->SetActive(false);  // inactive children take no cell
    eng.Step();
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(cells[size_t(i)]->rect().size(), (Vector2{100, 50}));
      EXPECT_NEAR(UpperLeft(cells[size_t(i)]).x, c.expected[i].x, 1e-3f);
      EXPECT_NEAR(UpperLeft(cells[size_t(i)]).y, c.expected[i].y, 1e-3f);
    }
    Destroy(panel);
    // Lets the old panel go before the next case is laid out.
    eng.Step();
  }
}

TEST_F(LayoutTest, GridWithFitterGrowsToItsRows) {
  auto* content = GameObject::CreateUI("Content", canvas->transform());
  content->rectTransform()->SetAnchors({0, 1}, {1, 1});
  content->rectTransform()->set_pivot({0.5f, 1});
  content->rectTransform()->set_sizeDelta({0, 0});
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = {200, 100};
  grid->spacing = {0, 20};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 9; ++i) Box("Cell", {}, {10, 10}, content->transform());
  // Rebuilds on the spot, so the height can be read without stepping a frame. Nine cells in four
  // columns need three rows, with two gaps between them.
  LayoutRebuilder::ForceRebuildLayoutImmediate(content->rectTransform());
  EXPECT_FLOAT_EQ(content->rectTransform()->rect().height, 3 * 100 + 2 * 20);
}

TEST_F(LayoutTest, VerticalListStacksRowsAndFitsItsHeight) {
  auto* content = GameObject::CreateUI("Content", canvas->transform());
  auto* rt = content->rectTransform();
  rt->SetAnchors({0, 1}, {1, 1});
  rt->set_pivot({0.5f, 1});
  rt->set_sizeDelta({0, 0});
  auto* list = content->AddComponent<VerticalLayoutGroup>();
  // The third number is the top padding and the fourth the bottom: the first row starts at -30,
  // and the height ends with 10.
  list->padding = {0, 0, 30, 10};
  list->spacing = 12;
  list->childAlignment = TextAnchor::UpperCenter;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> rows;
  for (float h : {100.0f, 150.0f, 80.0f}) rows.push_back(Box("Row", {}, {900, h}, content->transform())->rectTransform());
  eng.Step();
  EXPECT_FLOAT_EQ(rt->rect().height, 30 + 100 + 12 + 150 + 12 + 80 + 10);
  // The list's pivot is at its top edge, so y counts down from 0: -30, then -30 - 100 - 12 = -142,
  // then -142 - 150 - 12 = -304.
  const float tops[] = {-30, -142, -304};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(UpperLeft(rows[i]).y, tops[i], 1e-3f);
    EXPECT_NEAR(UpperLeft(rows[i]).x, -450, 1e-3f) << "centred in the 1080-wide list";
  }
}

class ScrollTest : public UiTest {
 protected:
  // Builds a 600 x 400 view over a list of ten rows of 100 each. The list is 1000 high, which
  // leaves 600 to scroll. It hangs from the top by anchor and pivot, so its anchored y is the
  // distance scrolled.
  ScrollTest() {
    auto* view = Box("Scroll", {0, 0}, {600, 400});
    view->AddComponent<RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    // Clamping without inertia makes the list stop where the finger stops or at its bounds, so
    // positions can be compared directly.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    auto* c = GameObject::CreateUI("Content", view->transform());
    c->rectTransform()->SetAnchors({0, 1}, {1, 1});
    c->rectTransform()->set_pivot({0.5f, 1});
    c->rectTransform()->set_sizeDelta({0, 0});
    auto* list = c->AddComponent<VerticalLayoutGroup>();
    list->childAlignment = TextAnchor::UpperCenter;
    c->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) {
      auto* row = Box("Row" + std::to_string(i), {}, {600, 100}, c->transform())->AddComponent<Button>();
      row->onClick.Add([this, i] { clicked = i; });
    }
    scroll->content = c->rectTransform();
    // Lays out the rows and sizes the content; before this step the content has no height to
    // scroll.
    eng.Step();
  }
  ScrollRect* scroll = nullptr;
  // The value -1 means that no row was clicked, as 0 is a valid row.
  int clicked = -1;
};

TEST_F(ScrollTest, DragScrollsTheContentWithinItsBoundsAndCancelsTheRowPress) {
  // Normalized position runs from 1 at the top of the list to 0 at its end.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
  const Vector2 start{540, 1080};
  ui.PressAt(start);
  // Five moves of 60 pixels upward scroll the list by 300. The whole way counts, including the
  // first move that starts the drag.
  for (int i = 1; i <= 5; ++i) ui.MoveTo({540, 1080 + 60.0f * float(i)});
  ui.ReleaseAt({540, 1380});
  EXPECT_EQ(clicked, -1) << "a drag is not a tap on the row it started on";
  EXPECT_NEAR(scroll->content->anchoredPosition().y, 300, 1e-3f);
  ui.PressAt(start);
  // 2000 more pixels on top of 300 would go far past the end, and the pointer even leaves the
  // screen; the list stops at 1000 - 400 = 600.
  for (int i = 1; i <= 10; ++i) ui.MoveTo({540, 1080 + 200.0f * float(i)});
  ui.ReleaseAt({540, 3080});
  EXPECT_NEAR(scroll->content->anchoredPosition().y, 600, 1e-3f) << "clamped at the end of the list";
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollTest, RowsOutsideTheViewTakeNoTouchesAndVisibleOnesDo) {
  // Row 5 lies below the 400-high view until the list is scrolled.
  EXPECT_FALSE(UiDriver::ReceivesPointerAt("Ui Canvas/Scroll/Content/Row5"));
  ui.Click("Ui Canvas/Scroll/Content/Row1");
  EXPECT_EQ(clicked, 1);
  // At the end of the list the view shows the part from 600 to 1000 below its top. Row 8 lies at
  // 800 to 900, inside the view.
  scroll->set_verticalNormalizedPosition(0);
  eng.Step();
  EXPECT_TRUE(UiDriver::ReceivesPointerAt("Ui Canvas/Scroll/Content/Row8"));
  ui.Click("Ui Canvas/Scroll/Content/Row8");
  EXPECT_EQ(clicked, 8);
}

}  // namespace
