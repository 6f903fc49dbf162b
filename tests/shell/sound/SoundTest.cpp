/*
 * Tests how SoundManager shares out its audio sources: music on source 0, effects on 1 to 5 and
 * normal attack sounds on 6. The source tests start sounds, some set the sources' progress by
 * hand, and then look at which source took the next sound, which clip it holds and whether it
 * plays. The volume test passes one save store through several runs, so a later run reads what an
 * earlier one stored.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/ShellTestKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Debug.h"
#include "engine/storage/Preferences.h"
#include "shell/sound/SoundManager.h"

namespace {
// se_rebirth lasts exactly 1 s, so a source's time is its progress.
constexpr const char* kLong = "se_rebirth";

struct Busy {
  float progress;
  bool loop;
};

// The effect source (0..4) that the last play went to.
int LastEffectSource() {
  const auto sources = ShellRun::SoundSources();
  // Only the newest play is looked at, so call this straight after the play in question and never
  // before the first one.
  const auto& played = engine::AudioSystem::Played().back();
  for (int i = 0; i < 5; ++i)
    if (played.sourceRef == sources[1 + i]) return i;
  // The last play went to the music or the normal attack source.
  return -1;
}
}  // namespace

TEST(Sound, SourcesAreMusicFiveEffectsAndOneNormalAttack) {
  ShellRun run;
  const auto sources = ShellRun::SoundSources();
  ASSERT_EQ(sources.size(), 7u);
  EXPECT_TRUE(sources[0]->loop);
  for (auto* s : sources) EXPECT_FALSE(s->playOnAwake);
}

// The rule the cases spell out: the idle source with the lowest index wins. If all five are busy,
// the non-looping one with the greatest progress above 0 is cut off, the lower index winning a
// tie, so 0.1, 0.6, 0.3, 0.6, 0.2 gives 1. If none qualifies, source 0 is taken even when it
// loops.
TEST(Sound, EffectSourceReuseRule) {
  struct Case {
    const char* name;
    std::vector<Busy> busy;  // one entry per effect source; progress < 0: idle
    int expected;
  };
  const Case cases[] = {
      {"first idle source", {{0.5f, false}, {0.2f, false}, {-1, false}, {0.1f, false}, {-1, false}}, 2},
      {"all just begun: the first", {{0, false}, {0, false}, {0, false}, {0, false}, {0, false}}, 0},
      {"furthest non-looping", {{0.1f, false}, {0.5f, false}, {0.3f, false}, {0.7f, false}, {0.2f, false}}, 3},
      {"equal progress: lowest index", {{0.1f, false}, {0.6f, false}, {0.3f, false}, {0.6f, false}, {0.2f, false}}, 1},
      {"looping never the best", {{0.1f, false}, {0.2f, false}, {0.9f, true}, {0.4f, false}, {0.3f, false}}, 3},
      {"all looping: the first", {{0.4f, true}, {0.9f, true}, {0.5f, true}, {0.2f, true}, {0.7f, true}}, 0},
      {"looping first, none past the start", {{0.5f, true}, {0, false}, {0, false}, {0, false}, {0, false}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShellRun run;
    auto* sound = SoundManager::Ins();
    // In a fresh run five plays fill the five effect sources in order, so entry i of busy
    // describes effect source i.
    for (int i = 0; i < 5; ++i) sound->PlaySFX(kLong, c.busy[i].loop);
    const auto sources = ShellRun::SoundSources();
    // Sources are changed only after all five plays, since one stopped earlier would be idle and
    // be taken again by the next play.
    for (int i = 0; i < 5; ++i) {
      if (c.busy[i].progress < 0)
        sources[1 + i]->Stop();
      else
        sources[1 + i]->set_time(c.busy[i].progress);
    }
    sound->PlaySFX("se_button_2");
    EXPECT_EQ(LastEffectSource(), c.expected);
    EXPECT_EQ(sources[1 + c.expected]->clip()->name(), "se_button_2");
  }
}

TEST(Sound, SixEffectsInOneFrameTakeFiveSourcesThenTheFirst) {
  ShellRun run;
  auto* sound = SoundManager::Ins();
  std::vector<int> taken;
  for (int i = 0; i < 6; ++i) {
    sound->PlaySFX(kLong);
    taken.push_back(LastEffectSource());
  }
  // No frame runs between the plays, so the sixth finds five busy sources at progress 0 and falls
  // back to the first.
  EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4, 0}));
}

TEST(Sound, NormalAttackSoundsKeepToTheirOwnSource) {
  ShellRun run;
  auto* sound = SoundManager::Ins();
  for (int i = 0; i < 5; ++i) sound->PlaySFX(kLong);
  sound->PlayNASFX("poly_shoot_arrow");
  sound->PlayNASFX("HitFx");
  const auto sources = ShellRun::SoundSources();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sources[1 + i]->clip()->name(), kLong);
  // The second attack sound replaces the first on their one source, even with all the effect
  // sources busy.
  EXPECT_EQ(sources[6]->clip()->name(), "HitFx");
  EXPECT_TRUE(sources[6]->isPlaying());
  // Stopping by name must not touch the normal attack source, although its clip has that name.
  sound->StopSFXByName("HitFx");
  EXPECT_TRUE(sources[6]->isPlaying());
  sound->StopSFXByName(kLong);
  // Every effect source holding the clip stops, not just the first match.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(sources[1 + i]->isPlaying());
}

TEST(Sound, AMissingEffectStillTakesASourceAndPlaysNothing) {
  ShellRun run;
  auto* sound = SoundManager::Ins();
  sound->PlaySFX(kLong);
  sound->PlaySFX("no_such_effect");
  const auto sources = ShellRun::SoundSources();
  // Index 2 in the full list is effect source 1, because the music comes first. The missing clip
  // clears it without starting it, so it counts as idle and the next effect gets it.
  EXPECT_EQ(sources[2]->clip(), nullptr);
  EXPECT_FALSE(sources[2]->isPlaying());
  sound->PlaySFX("se_button_2");
  EXPECT_EQ(LastEffectSource(), 1);
}

TEST(Sound, AMissingMusicKeepsTheOldMusicPlaying) {
  ShellRun run;
  auto* sound = SoundManager::Ins();
  sound->ChangeBGM("promotion_005");
  sound->ChangeBGM("no_such_music");
  const auto* music = ShellRun::SoundSources()[0];
  // The requested name is kept even though the clip did not change, so currentBgm does not prove
  // what is playing.
  EXPECT_EQ(sound->currentBgm, "no_such_music");
  ASSERT_NE(music->clip(), nullptr);
  EXPECT_EQ(music->clip()->name(), "promotion_005");
  EXPECT_TRUE(music->isPlaying());
}

TEST(Sound, SmoothMusicChangeFadesDownThenSwitches) {
  ShellRun run;
  auto* sound = SoundManager::Ins();
  sound->ChangeBGM("promotion_005");
  sound->ChangeBGM("Canyon_Loop", true);
  auto* music = ShellRun::SoundSources()[0];
  run.Run(0.5);
  // The fade takes about 1 s: halfway through, the old clip plays at about half volume. By 1.1 s
  // the new clip is in place, already at full volume.
  EXPECT_NEAR(music->volume, 0.5f, 0.05f);
  EXPECT_EQ(music->clip()->name(), "promotion_005");
  run.Run(0.6);
  EXPECT_EQ(music->clip()->name(), "Canyon_Loop");
  EXPECT_FLOAT_EQ(music->volume, 1);
}

TEST(Sound, VolumesAreStoredAndReadAtTheNextStart) {
  auto store = std::make_shared<engine::MemorySaveStore>();
  {
    ShellRun run(store);
    // Zero must survive as a stored value; read back as absent, it would turn into full volume.
    SoundManager::Ins()->changeBGMVolume(0);
    SoundManager::Ins()->changeSFXVolume(0.25f);
    const auto sources = ShellRun::SoundSources();
    EXPECT_FLOAT_EQ(sources[0]->volume, 0);
    for (size_t i = 1; i < sources.size(); ++i) EXPECT_FLOAT_EQ(sources[i]->volume, 0.25f);
  }
  {
    ShellRun run(store);
    const auto sources = ShellRun::SoundSources();
    EXPECT_FLOAT_EQ(sources[0]->volume, 0);
    EXPECT_FLOAT_EQ(sources[6]->volume, 0.25f);
    SoundManager::Ins()->changeBGMVolume(0.8f);
    // Fades the source from 0.8 to 0 over 2 s without storing the result, so the next run must
    // read 0.8 again.
    SoundManager::Ins()->DissolveBGMVolume(0, 2);
    run.Run(2.1);
    EXPECT_FLOAT_EQ(sources[0]->volume, 0);
  }
  {
    ShellRun run(store);
    EXPECT_FLOAT_EQ(ShellRun::SoundSources()[0]->volume, 0.8f);
  }
}

TEST(Sound, AbsentPreferencesReadAsFullVolume) {
  ShellRun run;
  // Makes sure that the full volume below comes from the default and not from a stored value.
  EXPECT_FALSE(engine::Preferences::HasKey("volumeBGM"));
  for (auto* s : ShellRun::SoundSources()) EXPECT_FLOAT_EQ(s->volume, 1);
}
