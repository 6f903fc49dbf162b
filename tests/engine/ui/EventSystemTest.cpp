/*
 * Drives the event system with simulated touches and checks which widget reacts. Buttons made by
 * MakeButton append their name to clicks, so that string holds the order of clicks, and an empty
 * one means that nobody was clicked. The driver turns presses, moves and releases into input, and
 * the results are read from clicks, from component state or from the event system. Positions given
 * to MakeButton count from the canvas centre, which is screen point (540, 1080).
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {

class EventSystemTest : public UiTest {
 protected:
  Button* MakeButton(const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
    auto* b = Box(name, pos, size, parent)->AddComponent<Button>();
    // The name is captured by copy, since the parameter may refer to a temporary that is gone when
    // the click comes.
    b->onClick.Add([this, name] { clicks += name + " "; });
    return b;
  }
  std::string clicks;
};

TEST_F(EventSystemTest, TopmostRaycastTargetGetsTheClick) {
  MakeButton("Back", {0, 0}, {600, 600});
  MakeButton("Front", {100, 0}, {200, 200});
  // Front covers x 540 to 740 and Back 240 to 840, so x = 640 hits both and x = 340 only Back.
  ui.TapScreen({540 + 100, 1080});  // over both: the later sibling is drawn on top
  ui.TapScreen({540 - 200, 1080});  // only the back one
  EXPECT_EQ(clicks, "Front Back ");
}

TEST_F(EventSystemTest, WhatLetsTouchesThroughAndWhatBlocksThem) {
  // Both buttons share a centre, and the tap goes there. "Back " means the touch passed through
  // the front one; an empty string means the front one took the touch without clicking.
  struct Case {
    const char* name;
    void (*setupFront)(GameObject* front);
    const char* expected;
  };
  const Case cases[] = {
      {"plain front button", [](GameObject*) {}, "Front "},
      {"front not a raycast target", [](GameObject* f) { f->GetComponent<Image>()->raycastTarget = false; }, "Back "},
      {"front under a group that doesn't block",
       [](GameObject* f) { f->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "Back "},
      {"front not interactable still blocks", [](GameObject* f) { f->GetComponent<Button>()->interactable = false; }, ""},
      {"front under a non-interactable group still blocks",
       [](GameObject* f) { f->AddComponent<CanvasGroup>()->interactable = false; }, ""},
      {"front inactive", [](GameObject* f) { f->SetActive(false); }, "Back "},
      {"front image disabled", [](GameObject* f) { f->GetComponent<Image>()->set_enabled(false); }, "Back "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    auto* back = MakeButton("Back", {0, 0}, {600, 600});
    auto* front = MakeButton("Front", {0, 0}, {200, 200});
    c.setupFront(front->gameObject());
    ui.TapScreen({540, 1080});
    EXPECT_EQ(clicks, c.expected);
    Destroy(back->gameObject());
    Destroy(front->gameObject());
    // Lets the destroyed buttons go before the next case builds new ones in the same place.
    eng.Step();
  }
}

TEST_F(EventSystemTest, TheEventGoesToTheNearestHandlerAboveTheHit) {
  auto* button = MakeButton("Btn", {0, 0}, {300, 300});
  // The label is hit first but has no click handler, so the event climbs to its parent button.
  Box("Label", {0, 0}, {100, 100}, button->transform());  // a child image over the button
  ui.TapScreen({540, 1080});
  EXPECT_EQ(clicks, "Btn ");
}

TEST_F(EventSystemTest, PressCapturesThePointer) {
  // A covers x 240 to 440 and B 640 to 840. The log sits on A, so its events show what A hears
  // even while the pointer is over B.
  auto* a = MakeButton("A", {-200, 0}, {200, 200});
  auto* log = a->gameObject()->AddComponent<PointerLog>();
  MakeButton("B", {200, 0}, {200, 200});
  const Vector2 overA{340, 1080}, overB{740, 1080};

  ui.PressAt(overA);
  ui.MoveTo(overB);
  ui.ReleaseAt(overB);  // up goes to A, which was pressed; no click anywhere
  EXPECT_EQ(log->events, "down up ");
  EXPECT_EQ(clicks, "");

  log->events.clear();
  ui.PressAt(overA);
  ui.MoveTo(overB);
  ui.MoveTo(overA);
  ui.ReleaseAt(overA);  // back over A at release: a click
  EXPECT_EQ(log->events, "down up click ");
  EXPECT_EQ(clicks, "A ");

  clicks.clear();
  ui.PressAt(overB);
  ui.ReleaseAt(overA);  // pressed on B, released on A: nobody clicks
  EXPECT_EQ(clicks, "");
}

// A hold-to-repeat component beside a button: it hears down and up even while the button is
// not interactable, and the button's own click only fires while it is.
struct HoldCounter : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  bool held = false;
  int downs = 0;
  void OnPointerDown(const PointerEventData&) override {
    held = true;
    // Counts presses, so a down repeated while the button is held would show up as more than one.
    ++downs;
  }
  void OnPointerUp(const PointerEventData&) override { held = false; }
};

TEST_F(EventSystemTest, HeldButtonReportsDownAndUpToItsComponentsEvenWhenNotInteractable) {
  auto* b = MakeButton("LvUp", {0, 0}, {200, 200});
  auto* hold = b->gameObject()->AddComponent<HoldCounter>();
  int buttonDowns = 0, buttonUps = 0;
  // The button's own down and up events fire even when it isn't interactable; of its three events,
  // only onClick is held back.
  b->onPointerDown.Add([&] { ++buttonDowns; });
  b->onPointerUp.Add([&] { ++buttonUps; });
  b->interactable = false;

  ui.Press("Ui Canvas/LvUp");
  EXPECT_TRUE(hold->held);
  eng.RunFor(2.0);  // held over many frames: one down only
  EXPECT_TRUE(hold->held);
  EXPECT_EQ(hold->downs, 1);
  ui.Release("Ui Canvas/LvUp");
  EXPECT_FALSE(hold->held);
  EXPECT_EQ(buttonDowns, 1);
  EXPECT_EQ(buttonUps, 1);
  EXPECT_EQ(clicks, "");

  b->interactable = true;
  ui.Click("Ui Canvas/LvUp");
  EXPECT_EQ(clicks, "LvUp ");
  // The count runs on from the first press: one down from the hold, one from this click.
  EXPECT_EQ(hold->downs, 2);
}

TEST_F(EventSystemTest, PressOverUiIsReportedForTheWholeTouch) {
  MakeButton("Btn", {0, 0}, {200, 200});
  auto* es = EventSystem::current();
  ui.PressAt({540, 1080});
  // Two different questions: IsPressOverUI remembers where the touch began,
  // IsPointerOverGameObject looks at where it is now. They part as soon as the finger leaves the
  // button.
  EXPECT_TRUE(es->IsPressOverUI(0));
  EXPECT_TRUE(es->IsPointerOverGameObject(0));
  ui.MoveTo({100, 100});  // dragged off the button: the touch still began over UI
  EXPECT_TRUE(es->IsPressOverUI(0));
  EXPECT_FALSE(es->IsPointerOverGameObject(0));
  // Injected and stepped by hand so that the release frame can be examined separately from the one
  // after it.
  Input::InjectRelease({100, 100});
  eng.Step();
  EXPECT_TRUE(es->IsPressOverUI(0)) << "still set in the frame of the release";
  eng.Step();
  EXPECT_FALSE(es->IsPressOverUI(0));

  ui.PressAt({100, 100});  // a touch on the battlefield
  EXPECT_FALSE(es->IsPressOverUI(0));
  ui.ReleaseAt({100, 100});
}

TEST_F(EventSystemTest, ClickListenersCanBeReplacedAndMayRemoveThemselves) {
  auto* b = MakeButton("Btn", {0, 0}, {200, 200});
  b->onClick.RemoveAll();
  int n = 0;
  ListenerId self = 0;
  // self is captured by reference because its id is known only once Add has returned. The listener
  // removes itself while the event is being raised, so raising it must cope with a changing list.
  self = b->onClick.Add([&] {
    ++n;
    b->onClick.Remove(self);
  });
  ui.Click("Ui Canvas/Btn");
  ui.Click("Ui Canvas/Btn");
  EXPECT_EQ(n, 1);
  EXPECT_EQ(clicks, "");
}

TEST_F(EventSystemTest, HandlerThatDestroysTheButtonOrThrowsDoesNotBreakTheFrame) {
  Debug::SetEcho(false);
  auto* b = MakeButton("Btn", {0, 0}, {200, 200});
  // Runs between MakeButton's listener and the one that destroys the button. That the button is
  // gone at the end shows that the exception didn't stop the listeners after it.
  b->onClick.Add([] { throw std::runtime_error("listener failed"); });
  b->onClick.Add([b] { Destroy(b->gameObject()); });
  ui.Click("Ui Canvas/Btn");
  EXPECT_EQ(clicks, "Btn ");
  EXPECT_TRUE(Debug::CapturedContains("listener failed"));
  ui.TapScreen({540, 1080});
  eng.Step();
  EXPECT_EQ(UiDriver::TryFind("Ui Canvas/Btn"), nullptr);
  Debug::SetEcho(true);
}

TEST_F(EventSystemTest, HoverHighlightsAndPressTintsTheTargetGraphic) {
  auto* b = MakeButton("Btn", {0, 0}, {200, 200});
  auto* img = b->GetComponent<Image>();
  ui.MoveTo({540, 1080});
  EXPECT_EQ(img->canvasTint, b->highlightedColor);
  ui.PressAt({540, 1080});
  EXPECT_EQ(img->canvasTint, b->pressedColor);
  ui.ReleaseAt({540, 1080});
  ui.MoveTo({10, 10});
  EXPECT_EQ(img->canvasTint, b->normalColor);
  b->interactable = false;
  // The flag is a plain assignment; the button gets a frame to show its disabled tint.
  eng.Step();
  EXPECT_EQ(img->canvasTint, b->disabledColor);
  EXPECT_EQ(img->color, Color::white()) << "the transition never changes the graphic's own colour";
}

TEST_F(EventSystemTest, DriverReadsWidgetState) {
  auto* b = MakeButton("Btn", {0, 0}, {200, 200});
  auto* group = b->gameObject()->AddComponent<CanvasGroup>();
  EXPECT_TRUE(UiDriver::Visible("Ui Canvas/Btn"));
  EXPECT_TRUE(UiDriver::Interactable("Ui Canvas/Btn"));
  EXPECT_TRUE(UiDriver::ReceivesPointerAt("Ui Canvas/Btn"));
  group->alpha = 0;
  group->interactable = false;
  // The group's changes count at once, without a frame: zero alpha makes the widget invisible, and
  // the group's flag overrules the button's own.
  EXPECT_FALSE(UiDriver::Visible("Ui Canvas/Btn"));
  EXPECT_FALSE(UiDriver::Interactable("Ui Canvas/Btn"));
  b->gameObject()->SetActive(false);
  EXPECT_NE(UiDriver::Find("Ui Canvas/Btn"), nullptr) << "inactive widgets are still found";
  EXPECT_FALSE(UiDriver::Visible("Ui Canvas/Btn"));
}

}  // namespace
