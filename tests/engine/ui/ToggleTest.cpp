/*
 * Checks a toggle's value, its check mark and its change events, set from code, by simulated
 * clicks and within a group. Every toggle writes its name and a plus or minus to one shared log,
 * so a test can compare the order of events as a string.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class ToggleTest : public UiTest {
 protected:
  Toggle* MakeToggle(const std::string& name, Vector2 pos) {
    auto* go = Box(name, pos, {100, 100});
    auto* t = go->AddComponent<Toggle>();
    t->graphic = Box(name + "Check", {0, 0}, {50, 50}, go->transform())->GetComponent<Image>();
    // The name is copied into the listener, since the parameter is a reference and the listener
    // outlives this call.
    t->onValueChanged.Add([this, name](bool on) { log += name + (on ? "+ " : "- "); });
    return t;
  }
  std::string log;
};

TEST_F(ToggleTest, SetWithoutNotifyChangesTheValueSilently) {
  auto* t = MakeToggle("Sound", {0, 0});
  t->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(log, "");
  EXPECT_FALSE(UiDriver::Visible("Ui Canvas/Sound/SoundCheck"));
  t->set_isOn(false);  // unchanged: no event
  EXPECT_EQ(log, "");
  t->set_isOn(true);
  EXPECT_EQ(log, "Sound+ ");
  EXPECT_TRUE(UiDriver::Visible("Ui Canvas/Sound/SoundCheck"));
}

TEST_F(ToggleTest, TapFlipsAndNotifies) {
  auto* t = MakeToggle("Sound", {0, 0});
  ui.Click("Ui Canvas/Sound");
  ui.Click("Ui Canvas/Sound");
  // Toggles start on, so the first click switches off.
  EXPECT_EQ(log, "Sound- Sound+ ");
  t->interactable = false;
  ui.Click("Ui Canvas/Sound");
  EXPECT_TRUE(t->isOn());
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  auto* a = MakeToggle("A", {-200, 0});
  auto* b = MakeToggle("B", {200, 0});
  // Both start on; switching one off silently leaves a single one on before they join, and the log
  // empty.
  b->SetIsOnWithoutNotify(false);
  a->set_group(group);
  b->set_group(group);
  ui.Click("Ui Canvas/B");
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(log, "A- B+ ");
  ui.Click("Ui Canvas/B");  // switching the only one off is refused
  EXPECT_TRUE(b->isOn());
}

}  // namespace
