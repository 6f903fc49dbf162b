/*
 * Checks how audio sources play, pause, loop and stop, how clips are loaded and cached, and how
 * WAV and Ogg headers are read. Most tests drive a headless engine: a source is given a clip, the
 * engine is run for some seconds, and the source's clock is compared with the time that should
 * have passed. What was played is read back from the record the audio system keeps, which stands
 * in for hearing it. The header tests build their files byte by byte in memory, and the last test
 * opens a windowed engine under different SDL audio drivers.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

using namespace engine;

class AudioSourceTest : public ::testing::Test {
 protected:
  // Warnings are counted in some tests, so captured lines from an earlier test must not carry
  // over.
  void SetUp() override { Debug::ClearCapture(); }

  // The source's clip is null when the path does not load. autoPlay is set after the component is
  // added to an active object, so it first takes effect at the next switch on, not here.
  AudioSource* MakeSource(const std::string& name, const std::string& clipPath, bool autoPlay = false) {
    auto* go = GameObject::Create(name);
    auto* src = go->AddComponent<AudioSource>();
    src->playOnAwake = autoPlay;
    src->set_clip(AudioClip::Load(clipPath));
    return src;
  }

  Engine eng;
};

TEST_F(AudioSourceTest, HeadlessRunIsSilentAndRecordsEveryPlay) {
  auto* music = MakeSource("Music", "Sounds/Bgm/promotion_005");
  auto* fx = MakeSource("Fx", "Sounds/Sfx/se_button_2");
  music->loop = true;
  music->volume = 0.25f;
  fx->mute = true;
  music->Play();
  fx->Play();
  // A one-shot is recorded like a normal play, as the third entry, but flagged oneShot.
  fx->PlayOneShot(AudioClip::Load("Sounds/Sfx/HitFx"), 0.5f);

  EXPECT_TRUE(AudioSystem::Get().silent());
  const auto& played = AudioSystem::Played();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].clip, "promotion_005");
  EXPECT_EQ(played[0].source, "Music");
  EXPECT_EQ(played[0].sourceRef.Get(), music);
  EXPECT_FLOAT_EQ(played[0].volume, 0.25f);
  EXPECT_TRUE(played[0].loop);
  EXPECT_EQ(played[1].clip, "se_button_2");
  EXPECT_FLOAT_EQ(played[1].volume, 0.0f) << "a muted source is recorded at gain 0";
  EXPECT_FALSE(played[1].loop);
  EXPECT_EQ(played[2].clip, "HitFx");
  EXPECT_TRUE(played[2].oneShot);

  AudioSystem::ClearPlayedSounds();
  EXPECT_TRUE(AudioSystem::Played().empty());
}

// The record is bounded but may grow to twice kPlayedKept before it is cut, so the size is checked
// as a range. In total 5 x kPlayedKept + 4 sounds are played, well past that limit.
TEST_F(AudioSourceTest, HoursOfPlaysKeepOnlyTheRecentOnesInTheRecord) {
  auto* fx = MakeSource("Fx", "Sounds/Sfx/se_button_2");
  AudioClip* hit = AudioClip::Load("Sounds/Sfx/HitFx");
  const size_t plays = 5 * AudioSystem::kPlayedKept + 3;
  for (size_t i = 0; i < plays; ++i) fx->PlayOneShot(hit, 0.5f);
  fx->PlayOneShot(AudioClip::Load("Sounds/Sfx/se_button_2"), 0.25f);
  const auto& played = AudioSystem::Played();
  EXPECT_GE(played.size(), AudioSystem::kPlayedKept);
  EXPECT_LE(played.size(), 2 * AudioSystem::kPlayedKept);
  EXPECT_EQ(played.back().clip, "se_button_2");
  EXPECT_FLOAT_EQ(played.back().volume, 0.25f);
  // The entry before the last is still the previous play: trimming drops old entries and keeps the
  // order of the recent ones.
  EXPECT_EQ(played[played.size() - 2].clip, "HitFx");
}

TEST_F(AudioSourceTest, MissingClipIsNullAndLoggedOncePerPath) {
  // Echo is off for the expected warnings; they are still captured and can be counted.
  Debug::SetEcho(false);
  EXPECT_EQ(AudioClip::Load("Sounds/Sfx/no_such_sound"), nullptr);
  EXPECT_EQ(AudioClip::Load("Sounds/Sfx/no_such_sound"), nullptr);
  EXPECT_EQ(AudioClip::Load("Sounds/Sfx//./no_such_sound"), nullptr) << "the same path, normalised";
  EXPECT_EQ(Debug::CountCaptured(LogLevel::Warning), 1);
  EXPECT_TRUE(Debug::CapturedContains("Sounds/Sfx/no_such_sound"));
  EXPECT_EQ(AudioClip::Load("Sounds/Bgm/no_such_music"), nullptr);
  EXPECT_EQ(AudioClip::Load("../outside"), nullptr);
  // One warning for the effect asked for three times, one for the music and one for the path that
  // leads out of the assets: 3.
  EXPECT_EQ(Debug::CountCaptured(LogLevel::Warning), 3);
  Debug::SetEcho(true);

  // A source given no clip plays nothing and records nothing.
  auto* src = MakeSource("Fx", "Sounds/Sfx/no_such_sound");
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(AudioSystem::Played().empty());
}

TEST_F(AudioSourceTest, ClipsAreCachedAndKnowTheirLength) {
  AudioClip* a = AudioClip::Load("Sounds/Sfx/se_button_2");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(AudioClip::Load("Sounds/Sfx/se_button_2"), a);
  EXPECT_EQ(AudioClip::Load("Sounds/Sfx/se_button_2.wav"), AudioClip::Load("Sounds/Sfx/se_button_2.wav"));
  EXPECT_EQ(a->name(), "se_button_2");
  EXPECT_EQ(a->frequency(), 22050);
  EXPECT_EQ(a->channels(), 1);
  EXPECT_NEAR(a->length(), 0.05f, 1e-4f);  // the button click's recipe
  AudioClip* music = AudioClip::Load("Sounds/Bgm/Time_for_Battle__30s_Loop");
  ASSERT_NE(music, nullptr);
  // 16 x 4 = 64 beats at 0.4 s each give 25.6 s, whatever the clip's name says.
  EXPECT_NEAR(music->length(), 16 * 4 * 60 / 150.0f, 1e-3f);  // 16 bars of four beats at 150 a minute
}

TEST_F(AudioSourceTest, SpellingsOfAPathShareItsClipAndAMissingClipIsFoundOnceItsFileIsThere) {
  AudioClip* a = AudioClip::Load("Sounds/Sfx/se_button_2");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(AudioClip::Load("Sounds//Sfx/./se_button_2"), a);
  EXPECT_EQ(AudioClip::Load("Sounds\\Sfx\\se_button_2"), a);
  EXPECT_EQ(AudioClip::Load("Sounds/Sfx/se_button_2"), a);

  namespace fs = std::filesystem;
  // Kept so that the shared assets root can be put back after the test has pointed it at a
  // temporary folder.
  const std::string shipped = Resources::AssetsRoot();
  const fs::path root = fs::path(::testing::TempDir()) / "late_sound_assets";
  // A late.wav left by an interrupted run would make the first load succeed, so the folder starts
  // empty.
  fs::remove_all(root);
  fs::create_directories(root / "Sounds" / "Sfx");
  Resources::SetAssetsRoot(root.string());
  Debug::SetEcho(false);
  EXPECT_EQ(AudioClip::Load("Sounds/Sfx/late"), nullptr);
  // The file appears only after the first load has missed it. The second load must look at the
  // disk again rather than remember the miss.
  fs::copy_file(fs::path(shipped) / "Sounds" / "Sfx" / "se_button_2.wav", root / "Sounds" / "Sfx" / "late.wav");
  AudioClip* late = AudioClip::Load("Sounds/Sfx/late");
  Debug::SetEcho(true);
  // The root is restored and the folder removed before the ASSERT, which leaves the test on
  // failure and would otherwise leave later tests on the temporary root.
  Resources::SetAssetsRoot(shipped);
  fs::remove_all(root);
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->name(), "late");
}

TEST_F(AudioSourceTest, ClockRunsOnUnscaledTimeStopsAtTheEndOrLoops) {
  Time::timeScale = 0;  // a dialog that stops time does not stop sounds
  auto* once = MakeSource("Once", "Sounds/Sfx/se_rebirth");  // 1 s
  auto* looped = MakeSource("Loop", "Sounds/Sfx/se_rebirth");
  looped->loop = true;
  once->Play();
  looped->Play();
  EXPECT_TRUE(once->isPlaying());
  EXPECT_FLOAT_EQ(once->time(), 0.0f);

  eng.RunFor(0.5);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_NEAR(once->time(), 0.5f, 1e-4f);

  // 1.25 s have now passed for a clip of 1 s: the single play has ended and gone back to 0, the
  // looped one has wrapped to 0.25.
  eng.RunFor(0.75);
  EXPECT_FALSE(once->isPlaying()) << "a clip that is not looped ends at its length";
  EXPECT_FLOAT_EQ(once->time(), 0.0f);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_NEAR(looped->time(), 0.25f, 1e-4f);

  looped->pitch = 2;
  // At pitch 2 a quarter of a second moves the clock by 0.5, from 0.25 to 0.75.
  eng.RunFor(0.25);
  EXPECT_NEAR(looped->time(), 0.75f, 1e-4f) << "pitch speeds the clock";

  looped->Stop();
  EXPECT_FALSE(looped->isPlaying());
  EXPECT_FLOAT_EQ(looped->time(), 0.0f);
  eng.RunFor(0.25);
  EXPECT_FLOAT_EQ(looped->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndUnpauseResumes) {
  auto* src = MakeSource("Music", "Sounds/Bgm/promotion_005");
  src->Play();
  eng.RunFor(1.0);
  src->Pause();
  EXPECT_FALSE(src->isPlaying());
  // This second passes while paused and must not count, so the next 0.5 s end at 1.5 and not at
  // 2.5.
  eng.RunFor(1.0);
  EXPECT_NEAR(src->time(), 1.0f, 1e-4f);
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());
  eng.RunFor(0.5);
  EXPECT_NEAR(src->time(), 1.5f, 1e-4f);
  src->Play();
  EXPECT_FLOAT_EQ(src->time(), 0.0f) << "Play starts from the beginning";
  // The two calls of Play are recorded; UnPause adds no entry.
  EXPECT_EQ(AudioSystem::Played().size(), 2u);
}

TEST_F(AudioSourceTest, OneShotLeavesTheSourceAlone_ClipChangeStops) {
  auto* src = MakeSource("Fx", "Sounds/Sfx/se_rebirth");
  src->PlayOneShot(AudioClip::Load("Sounds/Sfx/HitFx"));
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->clip()->name(), "se_rebirth");

  src->Play();
  eng.RunFor(0.25);
  // Loading the path again returns the cached clip, so this assigns the very same pointer and the
  // play goes on.
  src->set_clip(AudioClip::Load("Sounds/Sfx/se_rebirth"));
  EXPECT_TRUE(src->isPlaying()) << "assigning the same clip changes nothing";
  src->set_clip(AudioClip::Load("Sounds/Sfx/HitFx"));
  EXPECT_FALSE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->time(), 0.0f);
}

TEST_F(AudioSourceTest, InactiveSourceDoesNotPlay_DeactivationStops_PlayOnAwakeReplays) {
  Debug::SetEcho(false);
  auto* src = MakeSource("Fx", "Sounds/Sfx/se_rebirth", /*autoPlay=*/true);
  src->gameObject()->SetActive(false);
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(Debug::CapturedContains("disabled audio source"));
  EXPECT_TRUE(AudioSystem::Played().empty());
  Debug::SetEcho(true);

  src->gameObject()->SetActive(true);
  EXPECT_TRUE(src->isPlaying()) << "playOnAwake plays on every enable";
  eng.RunFor(0.25);
  src->gameObject()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->time(), 0.0f);
  // The single entry comes from the switch on; the refused Play on the inactive object left none.
  EXPECT_EQ(AudioSystem::Played().size(), 1u);

  // A destroyed source leaves the system; the clocks go on for the others.
  auto* other = MakeSource("Other", "Sounds/Sfx/se_rebirth");
  other->Play();
  Destroy(src->gameObject());
  eng.RunFor(0.25);
  EXPECT_NEAR(other->time(), 0.25f, 1e-4f);
}

// One header to read and what should come out. The three numbers are compared only when ok is
// true, and samples counts per channel, not over all channels.
struct HeaderCase {
  const char* name;
  std::string bytes;
  bool ok;
  int frequency;
  int channels;
  long long samples;
};

// Lowest byte first, as both formats store numbers: 22050 is 0x5622 and becomes 22 56 00 00. The
// braces build the string from single chars, so zero bytes are kept.
std::string Le32(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string Le16(uint16_t v) { return std::string{char(v), char(v >> 8)}; }

// Builds a PCM file with dataBytes of silence. A frame is one sample for every channel: stereo at
// 16 bits gives 2 x 16 / 8 = 4 bytes, so 176400 data bytes hold 44100 samples per channel. Chunks
// passed in extra go before the fmt chunk, and the RIFF size counts everything after itself.
std::string Wav(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t dataBytes, const std::string& extra = "") {
  const uint16_t frame = static_cast<uint16_t>(channels * bits / 8);
  std::string fmt = "fmt " + Le32(16) + Le16(1) + Le16(channels) + Le32(rate) + Le32(rate * frame) + Le16(frame) +
                    Le16(bits);
  std::string body = "WAVE" + extra + fmt + "data" + Le32(dataBytes) + std::string(dataBytes, '\0');
  return "RIFF" + Le32(static_cast<uint32_t>(body.size())) + body;
}

// Builds a page holding one packet in one segment. The segment's length is a single byte and 255
// would mean that the packet continues, so a packet must stay below 255 bytes; those used here
// have 26 and 8. The zero bytes are added as chars or with a length, since a C string would end at
// them.
std::string OggPage(uint64_t granule, const std::string& packet) {
  std::string page = "OggS";
  page += '\0';
  page += '\2';
  page += Le32(static_cast<uint32_t>(granule)) + Le32(static_cast<uint32_t>(granule >> 32));
  page += Le32(1) + Le32(0) + Le32(0);
  page += char(1);
  page += char(packet.size());
  return page + packet;
}

// Rate and channels stand in the first packet, but the length comes from the granule position of
// the last page. The middle page carries 4096 so that a reader stopping there would report the
// wrong length.
std::string Ogg(uint8_t channels, uint32_t rate, uint64_t lastGranule) {
  std::string id = std::string("\x01vorbis", 7) + Le32(0) + char(channels) + Le32(rate) + std::string(10, '\0');
  return OggPage(0, id) + OggPage(4096, std::string(8, 'x')) + OggPage(lastGranule, std::string(8, 'y'));
}

TEST(AudioFileInfoTest, ReadsWavAndOggHeaders) {
  // The chunk states 3 bytes but takes 4, as RIFF chunks start at even offsets. A reader that
  // skips only the stated size would look for fmt one byte too early.
  const std::string odd = "LIST" + Le32(3) + "abc" + std::string(1, '\0');  // odd-sized chunk, padded
  const HeaderCase cases[] = {
      {"mono 16-bit wav", Wav(1, 22050, 16, 44100), true, 22050, 1, 22050},
      {"stereo 16-bit wav", Wav(2, 44100, 16, 44100 * 4), true, 44100, 2, 44100},
      {"chunk before fmt", Wav(1, 8000, 8, 4000, odd), true, 8000, 1, 4000},
      {"ogg vorbis", Ogg(2, 48000, 96000), true, 48000, 2, 96000},
      {"not a sound", std::string("hello world, this is text not audio"), false, 0, 0, 0},
      {"truncated wav", Wav(1, 22050, 16, 100).substr(0, 30), false, 0, 0, 0},
  };
  const std::string file = ::testing::TempDir() + "audio_header_case.bin";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // Opening for writing empties the file, so a short case keeps no bytes of a longer one
      // before it.
      std::FILE* f = std::fopen(file.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
      std::fclose(f);
    }
    AudioFileInfo info;
    ASSERT_EQ(ReadAudioFileInfo(file, info), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(info.frequency, c.frequency);
    EXPECT_EQ(info.channels, c.channels);
    EXPECT_EQ(info.samples, c.samples);
  }
  std::remove(file.c_str());
}

// A windowed run mixes through the SDL mixer; SDL's dummy driver opens without a sound card.
TEST(AudioDeviceTest, WindowRunMixesOrFallsBackToSilentWithOneLine) {
  struct Case {
    const char* driver;
    bool silent;
  };
  for (const Case c : {Case{"dummy", false}, Case{"no_such_driver", true}}) {
    SCOPED_TRACE(c.driver);
    // SDL reads the variable when it opens audio, so it has to be set before the engine is built.
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    Debug::SetEcho(false);
    Debug::ClearCapture();
    {
      EngineConfig config;
      config.headless = false;
      Engine eng(config);
      auto* src = GameObject::Create("Music")->AddComponent<AudioSource>();
      src->set_clip(AudioClip::Load("Sounds/Bgm/promotion_005"));
      src->loop = true;
      src->Play();
      src->volume = 0.5f;
      eng.RunFor(0.25);
      EXPECT_EQ(AudioSystem::Get().silent(), c.silent);
      // The failed driver is reported once, not again for each play or frame.
      EXPECT_EQ(Debug::CountCaptured(LogLevel::Warning), c.silent ? 1 : 0);
      // Even without a device the source counts as playing, so game code waiting for a sound to
      // end behaves the same.
      EXPECT_TRUE(src->isPlaying());
      ASSERT_EQ(AudioSystem::Played().size(), 1u);
      src->Stop();
    }
    Debug::SetEcho(true);
    unsetenv("SDL_AUDIODRIVER");
  }
}
