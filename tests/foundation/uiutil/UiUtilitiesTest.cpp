/*
 * Checks the UI helpers: filling a holder with rows, reading code points, grouping runs of
 * integers, arming animator triggers, replacing listeners and fitting an image to its sprite. The
 * list tests share a holder and two row templates; a fill reuses the rows already under the
 * holder, creates the missing ones and hides the surplus, and its callback writes what it was
 * given into the row, where the test reads it back. The remaining tests are independent of each
 * other and call one helper group directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/collections/Error.h"
#include "foundation/reuse/TemplateInstantiator.h"
#include "foundation/uiutil/AnimatorExtension.h"
#include "foundation/uiutil/ImageResizeController.h"
#include "foundation/uiutil/UiEventExtension.h"
#include "foundation/uiutil/UiExtension.h"

using engine::GameObject;
using engine::RectTransform;

namespace {
struct Row : engine::Behaviour {
  // Stays at -1 until a fill callback has run for the row, which lets a test prove that nothing
  // was filled.
  int index = -1;
  int data = 0;
  // Size of the result list as the callback saw it. For the row at index i it is i + 1, because
  // the row is appended before the callback runs.
  size_t listSizeSeen = 0;
};

std::vector<int> Indices(const std::vector<Row*>& rows) {
  std::vector<int> out;
  for (auto* r : rows) out.push_back(r->index);
  return out;
}
}  // namespace

class ListFillerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    // The lambda copies the pointer and not the text. That is enough here, since string literals
    // live as long as the program.
    for (const char* name : {"RowA", "RowB"})
      engine::Resources::RegisterPrefab(std::string("Test/") + name, [name](engine::Transform* parent) {
        auto* go = GameObject::CreateUI(name, parent);
        go->AddComponent<Row>();
        return go;
      });
    // The templates are created outside the holder, so they are neither counted among its children
    // nor reused as rows.
    templateA = TemplateInstantiator::InstantiatePrefab("Test/RowA")->GetComponent<Row>();
    templateB = TemplateInstantiator::InstantiatePrefab("Test/RowB")->GetComponent<Row>();
    holder = GameObject::CreateUI("List")->rectTransform();
  }
  void TearDown() override { engine::Debug::SetEcho(true); }

  // Puts rows under the holder in order, so the i-th row returned is also the i-th one that a fill
  // reuses.
  std::vector<Row*> AddRows(int n) {
    std::vector<Row*> rows;
    for (int i = 0; i < n; ++i)
      rows.push_back(GameObject::CreateUI("Existing" + std::to_string(i), holder)->AddComponent<Row>());
    return rows;
  }
  std::vector<Row*> Fill(const std::vector<int>& data) {
    // Odd data picks templateB and even data templateA. The choice shows only in rows that have to
    // be created; a reused row stays what it is.
    return UiExtension::SetDataToList<int, Row>(
        holder, data, [this](const int& d) { return d % 2 ? templateB : templateA; },
        [](const int& d, std::vector<Row*>& list, Row* row, int i) {
          row->data = d;
          row->index = i;
          row->listSizeSeen = list.size();
        });
  }
  std::vector<Row*> Items(int count) {
    // The variant driven by a count: one template for new rows, and no data passed to the
    // callback.
    return UiExtension::SetItemsToList<Row>(holder, count, templateA, [](std::vector<Row*>& list, Row* row, int i) {
      row->index = i;
      row->listSizeSeen = list.size();
    });
  }

  engine::Engine eng;
  Row* templateA = nullptr;
  Row* templateB = nullptr;
  RectTransform* holder = nullptr;
};

TEST_F(ListFillerTest, FewerDataThanRowsHidesTheRestAndCreatesNothing) {
  const auto rows = AddRows(5);
  const auto used = Fill({10, 11, 12});
  EXPECT_EQ(used, (std::vector<Row*>{rows[0], rows[1], rows[2]}));
  EXPECT_EQ(Indices(used), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(rows[2]->data, 12);
  EXPECT_EQ(rows[2]->listSizeSeen, 3u) << "the list already holds the row";
  EXPECT_TRUE(rows[2]->gameObject()->activeSelf());
  EXPECT_FALSE(rows[3]->gameObject()->activeSelf());
  EXPECT_FALSE(rows[4]->gameObject()->activeSelf());
  EXPECT_EQ(holder->childCount(), 5);
}

TEST_F(ListFillerTest, MoreDataThanRowsCreatesRowsFromTheChosenTemplates) {
  const auto rows = AddRows(2);
  // Hidden beforehand to show a difference between the helpers: SetDataToList leaves a reused row
  // hidden, whereas SetItemsToList activates it.
  rows[1]->gameObject()->SetActive(false);
  const auto used = Fill({10, 11, 12, 13, 14});
  ASSERT_EQ(used.size(), 5u);
  EXPECT_EQ(Indices(used), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(rows[1]->gameObject()->activeSelf()) << "a reused row keeps its active state";
  EXPECT_EQ(holder->childCount(), 5);
  // Two rows exist, so indexes 2 to 4 are new. Index 2 holds the even 12 and comes from RowA,
  // index 3 the odd 13 and comes from RowB.
  EXPECT_EQ(used[2]->gameObject()->name(), "RowA(Clone)");
  EXPECT_EQ(used[3]->gameObject()->name(), "RowB(Clone)");
  EXPECT_EQ(used[4]->data, 14);
  EXPECT_EQ(used[4]->listSizeSeen, 5u);
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_TRUE(used[i]->gameObject()->activeSelf());
    EXPECT_EQ(used[i]->transform()->parent(), holder);
  }
}

TEST_F(ListFillerTest, NoDataHidesEveryRowAndOnlyRowsCount) {
  const auto rows = AddRows(3);
  auto* header = GameObject::CreateUI("Header", holder);
  // Passes a template directly in place of a chooser function. With no data neither the template
  // nor the callback is used.
  const auto used = UiExtension::SetDataToList<int, Row>(holder, std::vector<int>{}, templateA,
                                                         [](const int&, std::vector<Row*>&, Row*, int) {});
  EXPECT_TRUE(used.empty());
  for (auto* r : rows) EXPECT_FALSE(r->gameObject()->activeSelf());
  EXPECT_TRUE(header->activeSelf()) << "a child without the row type is left alone";
}

TEST_F(ListFillerTest, ItemsToACountActivateReusedAndNewRows) {
  EXPECT_EQ(Indices(Items(3)), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(holder->childCount(), 3);
  for (auto* r : Items(3)) EXPECT_TRUE(r->gameObject()->activeSelf());

  const auto two = Items(2);
  EXPECT_EQ(two.size(), 2u);
  // The surplus row is only deactivated and stays a child, which is why the next call for three
  // rows finds it again and the child count remains 3.
  EXPECT_FALSE(holder->GetChild(2)->gameObject()->activeSelf());
  const auto again = Items(3);
  EXPECT_TRUE(again[2]->gameObject()->activeSelf()) << "a hidden row is shown again";
  EXPECT_EQ(holder->childCount(), 3);

  EXPECT_TRUE(Items(0).empty());
  for (int i = 0; i < holder->childCount(); ++i) EXPECT_FALSE(holder->GetChild(i)->gameObject()->activeSelf());
}

TEST_F(ListFillerTest, AChildThatIsNoRectTransformStopsTheFill) {
  const auto rows = AddRows(1);
  // GameObject::Create gives a plain Transform where CreateUI gives a RectTransform. This child
  // comes after the valid row, yet that row stays unfilled, so the children are checked before the
  // first callback runs.
  GameObject::Create("Plain", holder);
  EXPECT_THROW(Fill({1}), InvalidCastException);
  EXPECT_THROW(Items(1), InvalidCastException);
  EXPECT_EQ(rows[0]->index, -1) << "nothing was filled";
}

TEST(UiExtensionTest, CodePointsAreReadLazily) {
  std::vector<int32_t> points;
  // The literal is split before "b" because b is a hex digit and would otherwise be read as part
  // of the \x80 escape. The four bytes before it form the single code point 0x1F600.
  for (int32_t c : UiExtension::GetUnicodeCodePoints(std::string("a\xF0\x9F\x98\x80" "b\xEA\xB0\x80"))) points.push_back(c);
  EXPECT_EQ(points, (std::vector<int32_t>{'a', 0x1F600, 'b', 0xAC00}));

  points.clear();
  for (int32_t c : UiExtension::GetUnicodeCodePoints(std::u16string(u"\U0001F600x"))) points.push_back(c);
  EXPECT_EQ(points, (std::vector<int32_t>{0x1F600, 'x'})) << "one code point for a surrogate pair";

  // Built from single units because C++ does not allow a surrogate as a universal character name
  // in a literal. 0xD83D needs a low surrogate after it, and 'b' is none.
  const std::u16string lone{u'a', static_cast<char16_t>(0xD83D), u'b'};
  auto seq = UiExtension::GetUnicodeCodePoints(lone);
  auto it = seq.begin();
  EXPECT_EQ(*it, 'a');
  // The 'a' in front could still be read: the fault is raised only when the iterator moves on to
  // it, not when the sequence is made.
  EXPECT_THROW(++it, ArgumentException);
  // These three bytes encode the surrogate 0xD800, which UTF-8 forbids. The first code point is
  // decoded in begin(), so creating the sequence must not throw yet.
  auto encodedHalf = UiExtension::GetUnicodeCodePoints(std::string("\xED\xA0\x80"));
  EXPECT_THROW(encodedHalf.begin(), ArgumentException);
  // 0xE2 announces three bytes but only two are present.
  EXPECT_THROW(UiExtension::GetUnicodeCodePoints(std::string("\xE2\x82")).begin(), ArgumentException);
}

// A run goes on only while the next number is the previous one plus 1, so an equal or smaller
// number starts a new run. The one exception is the wrap from INT_MAX to INT_MIN, which continues
// the run; the 0 after it does not follow INT_MIN and stands alone.
TEST(UiExtensionTest, GroupConsecutiveRuns) {
  using Runs = std::vector<std::vector<int32_t>>;
  struct Case {
    const char* name;
    std::vector<int32_t> src;
    Runs expected;
  };
  const Case cases[] = {
      {"runs", {1, 2, 3, 5, 6, 8}, {{1, 2, 3}, {5, 6}, {8}}},
      {"repeats", {2, 2}, {{2}, {2}}},
      {"descending", {3, 2}, {{3}, {2}}},
      {"empty", {}, {}},
      {"wraps like the integers", {INT_MAX, INT_MIN, 0}, {{INT_MAX, INT_MIN}, {0}}},
  };
  for (const Case& c : cases) {
    // Adds the case name to a failure message, as the checks of all cases share one line.
    SCOPED_TRACE(c.name);
    Runs got;
    for (const auto& run : UiExtension::GroupConsecutive(c.src)) got.push_back(run);
    EXPECT_EQ(got, c.expected);
  }
}

class UiUtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Debug::SetEcho(false); }
  void TearDown() override { engine::Debug::SetEcho(true); }
  engine::Engine eng;
};

TEST_F(UiUtilitiesTest, ApplyTriggerLeavesOnlyTheGivenTriggerArmed) {
  auto* animator = GameObject::Create("Hero")->AddComponent<Animator>();
  animator->AddParameter("Attack", AnimatorControllerParameterType::Trigger);
  animator->AddParameter("Speed", AnimatorControllerParameterType::Float);
  animator->AddParameter("Die", AnimatorControllerParameterType::Trigger);
  animator->SetTrigger("Attack");
  // "Attack" is still armed at this point, so the test shows that the other triggers are reset as
  // well as the given one being set. The hash overload below must do the same.
  AnimatorExtension::ApplyTrigger(animator, "Die");
  EXPECT_FALSE(animator->IsTriggerSet("Attack"));
  EXPECT_TRUE(animator->IsTriggerSet("Die"));
  AnimatorExtension::ApplyTrigger(animator, Animator::StringToHash("Attack"));
  EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Attack")));
  EXPECT_FALSE(animator->IsTriggerSet("Die"));

  engine::Debug::ClearCapture();
  // An unknown name still clears the armed triggers: "Attack" is lost although nothing is armed in
  // its place, and the missing trigger is logged.
  AnimatorExtension::ApplyTrigger(animator, "Jump");
  EXPECT_FALSE(animator->IsTriggerSet("Attack"));
  EXPECT_TRUE(engine::Debug::CapturedContains("trigger 'Jump' does not exist"));
  animator->SetTrigger("Speed");
  EXPECT_FALSE(animator->IsTriggerSet("Speed")) << "only triggers are armed";
  EXPECT_EQ(animator->parameterCount(), 3);
  EXPECT_EQ(animator->parameters()[1].nameHash, Animator::StringToHash("Speed"));
}

TEST_F(UiUtilitiesTest, SetListnerReplacesEveryListener) {
  auto* button = GameObject::CreateUI("Button")->AddComponent<engine::Button>();
  std::vector<std::string> calls;
  button->onClick.Add([&] { calls.push_back("old 1"); });
  button->onClick.Add([&] { calls.push_back("old 2"); });
  UiEventExtension::SetListner(&button->onClick, [&] { calls.push_back("new"); });
  button->onClick.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
  // A null event is accepted and ignored, so the button keeps its single listener.
  UiEventExtension::SetListner(nullptr, [&] { calls.push_back("never"); });
  EXPECT_EQ(button->onClick.Count(), 1u);
}

TEST_F(UiUtilitiesTest, AutoStoresAndTestsThePlainReference) {
  auto* go = GameObject::Create("Thing");
  // Starts out non-null, so the first call proves that a null is really stored and not just
  // reported as false.
  GameObject* out = go;
  EXPECT_FALSE(UiEventExtension::Auto::_(out, static_cast<GameObject*>(nullptr)));
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(UiEventExtension::Auto::_(out, go));
  EXPECT_EQ(out, go);
  engine::Ref<GameObject> held;
  // Taken before the destroy, so it goes on referring to the object afterwards. The result depends
  // on whether a reference was stored, not on whether its object is alive.
  engine::Ref<GameObject> dead(go);
  engine::Destroy(go);
  EXPECT_TRUE(UiEventExtension::Auto::_(held, dead)) << "a destroyed object is still a reference";
  EXPECT_FALSE(UiEventExtension::Auto::_(held, engine::Ref<GameObject>()));
  EXPECT_TRUE(SceneObjectExtension::IsGameMode(nullptr));
}

TEST_F(UiUtilitiesTest, ImageResizeFollowsTheSpriteAspect) {
  auto* image = GameObject::CreateUI("Icon")->AddComponent<engine::Image>();
  image->rectTransform()->set_sizeDelta({50, 80});
  engine::Debug::ClearCapture();
  // Without a sprite there is no aspect to follow, so the size must stay as it was.
  ImageResizeController::ImageResize(image);
  EXPECT_TRUE(engine::Debug::CapturedContains("has no sprite"));
  EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(50, 80));
  image->sprite = engine::Sprite::MakePlaceholder("Wide", {200, 100}, {});
  ImageResizeController::ImageResize(image);
  // The height of 80 is kept and the width follows the sprite: 80 * 200 / 100 = 160. The old width
  // of 50 has no influence.
  EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(160, 80));
  EXPECT_EQ(AnimatorExtension::X(2), engine::Vector3(2, 0, 0));
  EXPECT_EQ(AnimatorExtension::Y(2), engine::Vector3(0, 2, 0));
}
