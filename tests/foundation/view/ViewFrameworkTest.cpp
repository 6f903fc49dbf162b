/*
 * Exercises the view framework from the outside: a manager makes views from templates, opens them
 * with models and finds them again, with smaller tests for the lazy value and the list of enabled
 * components. The fixture registers prefabs, instantiates templates from them under an inactive
 * holder, and publishes these as the template asset the manager reads. Test views append their
 * callbacks to one shared log, so a test can compare the exact order of init and open calls.
 * Simulated frames are stepped where a test depends on deferred removal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/observer/ObserveBehaviour.h"
#include "foundation/reuse/TemplateInstantiator.h"
#include "foundation/view/Lazy.h"
#include "foundation/view/ListComponent.h"
#include "foundation/view/UiManager.h"
#include "foundation/view/UiTemplateResource.h"
#include "foundation/view/UiView.h"

using engine::GameObject;
using engine::Vector3;
using Log = std::vector<std::string>;

namespace {
struct CardModel : UiModelBase {
  explicit CardModel(int v) : value(v) {}
  int value;
};

// The log outlives a single test because it is a function-local static, so SetUp must clear it or
// calls from an earlier test would be compared too.
Log& Calls() {
  static Log log;
  return log;
}

// Writes down whether the model was reported as changed, which tells a reopening with the same
// model from one with a new model.
class CardView : public UiView<CardModel> {
 protected:
  void OnInit() override { Calls().push_back("init"); }
  void OnOpen(std::shared_ptr<CardModel> model, bool isModelChanged) override {
    Calls().push_back("open " + std::to_string(model->value) + (isModelChanged ? " changed" : " same"));
  }
};

// Takes the base model type itself, so the manager's default model is acceptable to it. It keeps
// what it was given for the test to inspect.
class PlainView : public UiView<UiModelBase> {
 public:
  std::shared_ptr<UiModelBase> seen;

 protected:
  void OnOpen(std::shared_ptr<UiModelBase> model, bool) override { seen = model; }
};

class Tracked : public ListComponent<Tracked> {};

template <typename V>
void RegisterView(const std::string& path, const std::string& name) {
  // The factory runs later, after this function has returned, so it holds its own copy of the
  // name.
  engine::Resources::RegisterPrefab(path, [name](engine::Transform* parent) {
    auto* go = GameObject::CreateUI(name, parent);
    go->AddComponent<V>();
    return go;
  });
}
}  // namespace

// The engine member is built before SetUp runs, which the object creation there depends on.
// References made here are engine references, which turn empty when their object is destroyed.
class ViewFrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    Calls().clear();
    RegisterView<CardView>("Test/CardA", "CardA");
    RegisterView<CardView>("Test/CardB", "CardB");
    RegisterView<PlainView>("Test/Plain", "Plain");
    engine::Resources::RegisterPrefab("Test/UiCam", [](engine::Transform* parent) {
      auto* go = GameObject::Create("UiCam", parent);
      auto* ui = go->AddComponent<UiCamera>();
      // The camera and the canvas are wired by hand here, since the manager's views are parented
      // to MainCanvas and the world position test uses the camera.
      ui->Camera = go->AddComponent<engine::Camera>();
      go->transform()->set_position({0, 0, -10});
      ui->MainCanvas = GameObject::CreateUI("Canvas", go->transform())->AddComponent<engine::Canvas>();
      return go;
    });
    auto* holder = GameObject::Create("Templates");
    // Switched off before a template is placed under it, so the templates are inactive in the
    // hierarchy and do not act as views of the scene.
    holder->SetActive(false);
    auto view = [holder](const char* path) {
      return engine::Ref<UiViewBase>(TemplateInstantiator::InstantiatePrefab(path, holder->transform())->GetComponent<UiViewBase>());
    };
    cardA = view("Test/CardA");
    auto cardB = view("Test/CardB");
    auto plain = view("Test/Plain");
    engine::Ref<UiCamera> cam = TemplateInstantiator::InstantiatePrefab("Test/UiCam", holder->transform())->GetComponent<UiCamera>();
    // The factory captures the references by value because it outlives SetUp's locals.
    engine::Resources::RegisterAsset(UiTemplateResource::ResourcePath, [a = cardA, cardB, plain, cam] {
      auto r = std::make_shared<UiTemplateResource>();
      r->CameraTemplate = cam;
      // The order matters: CardA stands before CardB, both holding a CardView, to show which one
      // is picked. The empty entry between them must be reported and passed over.
      r->Uis = {a, engine::Ref<UiViewBase>(), cardB, plain};
      return r;
    });
    // Fetched last, when the prefabs and the template asset it depends on are registered.
    manager = UiManager::Ins();
  }
  void TearDown() override { engine::Debug::SetEcho(true); }

  engine::Engine eng;
  engine::Ref<UiViewBase> cardA;
  UiManager* manager = nullptr;
};

TEST_F(ViewFrameworkTest, SetViewMakesAViewOnceAndOpensItAgain) {
  // Looking a view up does not create it.
  EXPECT_EQ(manager->GetDialog<CardView>(), nullptr);
  auto first = std::make_shared<CardModel>(1);
  CardView* view = manager->SetView<CardView>(first);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->gameObject()->name(), "CardA(Clone)") << "the first template of a type wins";
  EXPECT_EQ(view->transform()->parent(), manager->UiCam()->MainCanvas->transform());
  // Passing the same model object again opens the existing view as "same". A new object counts as
  // changed, as the call below shows.
  EXPECT_EQ(manager->SetView<CardView>(first), view);
  EXPECT_EQ(manager->SetView<CardView>(std::make_shared<CardModel>(2)), view);
  EXPECT_EQ(Calls(), (Log{"init", "open 1 changed", "open 1 same", "open 2 changed"}));
  EXPECT_EQ(view->Model()->value, 2);
  EXPECT_EQ(manager->GetDialog<CardView>(), view);
  EXPECT_TRUE(engine::Debug::CapturedContains("an entry of Uis is empty"));
}

TEST_F(ViewFrameworkTest, AChangedModelCancelsTheSubscriptions) {
  auto model = std::make_shared<CardModel>(1);
  CardView* view = manager->SetView<CardView>(model);
  auto hp = std::make_shared<PlaneSubjectSingle<int>>(10);
  Log heard;
  // Binding reports the current value at once, which is why 10 is heard before a new value is set.
  view->Bind(hp, [&](ObserveBehaviour*, const int& v) { heard.push_back(std::to_string(v)); });
  manager->SetView<CardView>(model);
  hp->SetVal(11);
  // The new model drops the binding, so 12 is not heard. Reopening with the same model above kept
  // it, so 11 was.
  manager->SetView<CardView>(std::make_shared<CardModel>(2));
  hp->SetVal(12);
  EXPECT_EQ(heard, (Log{"10", "11"}));
}

TEST_F(ViewFrameworkTest, TheDefaultModelServesOnlyPlainViews) {
  auto* plain = manager->SetView<PlainView>();
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(plain->seen, nullptr);
  // Emptied so that the message found below must come from the call that follows.
  engine::Debug::ClearCapture();
  EXPECT_EQ(manager->SetView<CardView>(), nullptr);
  EXPECT_TRUE(engine::Debug::CapturedContains("needs a model"));
  EXPECT_EQ(manager->GetDialog<CardView>(), nullptr) << "nothing was made";
}

TEST_F(ViewFrameworkTest, AViewLeftAloneInASceneRemovesItself) {
  auto* canvas = GameObject::CreateUI("Scene Canvas");
  // Three views with different beginnings: one placed and left unopened, one opened directly, and
  // one made by the manager. After two frames just the first is gone.
  engine::Ref<CardView> placed = GameObject::CreateUI("Placed", canvas->transform())->AddComponent<CardView>();
  engine::Ref<CardView> opened = GameObject::CreateUI("Opened", canvas->transform())->AddComponent<CardView>();
  opened->Open(std::make_shared<CardModel>(5));
  engine::Ref<CardView> made = manager->SetView<CardView>(std::make_shared<CardModel>(1));
  eng.Step();
  eng.Step();
  EXPECT_FALSE(placed);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(made);
}

TEST_F(ViewFrameworkTest, ADestroyedViewIsMadeAgain) {
  CardView* view = manager->SetView<CardView>(std::make_shared<CardModel>(1));
  engine::Destroy(view->gameObject());
  // Destruction is completed by a frame, so the lookup is made after the step. The manager must
  // then forget the dead view, and the next SetView runs init again on a fresh one.
  eng.Step();
  EXPECT_EQ(manager->GetDialog<CardView>(), nullptr);
  CardView* again = manager->SetView<CardView>(std::make_shared<CardModel>(2));
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsAlive());
  EXPECT_EQ(Calls(), (Log{"init", "open 1 changed", "init", "open 2 changed"}));
}

TEST_F(ViewFrameworkTest, ShowDrawsAboveSiblingsAndHideDeactivates) {
  CardView* view = manager->SetView<CardView>(std::make_shared<CardModel>(1));
  auto* canvas = view->transform()->parent();
  // A sibling added later sits after the view, so the index check below passes only if Show moves
  // the view to the end.
  GameObject::CreateUI("Later", canvas);
  view->Hide();
  EXPECT_FALSE(view->gameObject()->activeSelf());
  view->Show();
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_EQ(view->transform()->GetSiblingIndex(), canvas->childCount() - 1);
  EXPECT_EQ(view->Rtf(), view->gameObject()->rectTransform());
}

TEST_F(ViewFrameworkTest, UiCameraFromTheSceneOrTheTemplate) {
  UiCamera* made = manager->UiCam();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "UiCam(Clone)");
  EXPECT_EQ(manager->UiCam(), made) << "cached";

  auto* mainGo = GameObject::Create("Main Camera");
  mainGo->set_tag("MainCamera");
  mainGo->transform()->set_position({5, 0, -10});
  mainGo->AddComponent<engine::Camera>();
  // The point is carried over as an offset: the main camera is at x 5 and y 0, so 2 and 3 give 7
  // and 3. The depth comes from the main camera's -10 plus 0.3, not from the point's own z.
  const Vector3 p = manager->GetMainCameraWorldPos({2, 3, 0});
  EXPECT_NEAR(p.x, 7, 1e-4f);
  EXPECT_NEAR(p.y, 3, 1e-4f);
  EXPECT_NEAR(p.z, -10 + 0.3f, 1e-4f);
}

TEST(LazyTest, WritesMarkItOutdatedAndEveryReadIsReported) {
  int reads = 0;
  Lazy<int> lazy(1, [&](Lazy<int>& l) {
    ++reads;
    EXPECT_FALSE(l.IsOudated()) << "cleared before the report";
  });
  EXPECT_FALSE(lazy.IsOudated());
  lazy.set_Value(5);
  EXPECT_TRUE(lazy.IsOudated());
  EXPECT_EQ(lazy.Value(), 5);
  EXPECT_FALSE(lazy.IsOudated());
  // No write came before this read, yet the callback runs again, so the count reaches 2: reads are
  // reported whether or not the value is outdated.
  EXPECT_EQ(lazy.Value(), 5);
  EXPECT_EQ(reads, 2);
  // A null callback is accepted, and reading then just returns the value.
  Lazy<std::string> silent("x", nullptr);
  EXPECT_EQ(silent.Value(), "x");
}

TEST(ListComponentTest, ListsEnabledInstancesInEnableOrder) {
  engine::Engine eng;
  auto* a = GameObject::Create("A")->AddComponent<Tracked>();
  auto* b = GameObject::Create("B")->AddComponent<Tracked>();
  // Disabling takes A out of the list and enabling puts it back at the end, so B comes first
  // although A was created earlier.
  a->set_enabled(false);
  a->set_enabled(true);
  const auto& list = Tracked::InstanceList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Get(), b);
  EXPECT_EQ(list[1].Get(), a);
  // The list shrinks without a frame being stepped, so a destroyed component leaves it at once.
  engine::Destroy(b->gameObject());
  EXPECT_EQ(Tracked::InstanceList().size(), 1u);
}
