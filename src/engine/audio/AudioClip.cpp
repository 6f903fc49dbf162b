/*
 * Finds the rate, channel count and length of a sound file from its headers, without decoding the
 * sound. ReadAudioFileInfo reads the whole file into memory and tries WAV first, then Ogg Vorbis.
 * AudioClip keeps the result, and its length comes from the sample count and the rate.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

// These build little-endian numbers byte by byte, whatever the machine's own order: the bytes 44
// AC (hex) read by U16 give 44100.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint64_t U64(const unsigned char* p) { return U32(p) | (uint64_t(U32(p + 4)) << 32); }

bool ReadWav(const std::vector<unsigned char>& d, AudioFileInfo& out) {
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
    return false;
  // Stays 0 until a format chunk is read, so a data chunk that comes before it is refused.
  int bytesPerFrame = 0;
  for (size_t pos = 12; pos + 8 <= d.size();) {
    const uint32_t size = U32(&d[pos + 4]);
    const size_t body = pos + 8;
    if (std::memcmp(&d[pos], "fmt ", 4) == 0 && size >= 16 && body + 16 <= d.size()) {
      out.channels = U16(&d[body + 2]);
      out.frequency = static_cast<int>(U32(&d[body + 4]));
      bytesPerFrame = U16(&d[body + 12]);
    } else if (std::memcmp(&d[pos], "data", 4) == 0) {
      if (bytesPerFrame <= 0 || out.frequency <= 0) return false;
      // A file cut short counts only the bytes it has. At 4 bytes per frame, 176400 bytes are
      // 44100 samples per channel, 1 s at 44100 Hz.
      const size_t avail = std::min<size_t>(size, d.size() - body);
      out.samples = static_cast<long long>(avail / static_cast<size_t>(bytesPerFrame));
      return out.channels > 0;
    }
    pos = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  return false;
}

// Ogg Vorbis: the rate from the identification header of the first page, the length from the
// granule position (samples per channel) of the last page.
bool ReadOgg(const std::vector<unsigned char>& d, AudioFileInfo& out) {
  if (d.size() < 28 || std::memcmp(d.data(), "OggS", 4) != 0) return false;
  const size_t segments = d[26];
  // The page header is 27 bytes, followed by one length byte per segment; the first packet starts
  // after those.
  const size_t packet = 27 + segments;
  if (packet + 16 > d.size() || d[packet] != 1 || std::memcmp(&d[packet + 1], "vorbis", 6) != 0) return false;
  out.channels = d[packet + 11];
  out.frequency = static_cast<int>(U32(&d[packet + 12]));
  // Searches backwards, so the first page mark found is the last in the file. The size check above
  // keeps the start from going below zero.
  for (size_t pos = d.size() - 4;; --pos) {
    if (std::memcmp(&d[pos], "OggS", 4) == 0 && pos + 14 <= d.size()) {
      out.samples = static_cast<long long>(U64(&d[pos + 6]));
      return out.channels > 0 && out.frequency > 0;
    }
    // Position 0 has to end the search here, because the unsigned position would wrap on the next
    // step.
    if (pos == 0) return false;
  }
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string filePath, AudioFileInfo info)
    : filePath_(std::move(filePath)), info_(info) {
  set_name(std::move(name));
}

AudioClip* AudioClip::Load(const std::string& path) { return AudioSystem::Get().LoadClip(path); }

float AudioClip::length() const {
  // A rate of 0 gives length 0, which AudioSource::Play refuses to start.
  return info_.frequency > 0 ? static_cast<float>(static_cast<double>(info_.samples) / info_.frequency) : 0.0f;
}

bool ReadAudioFileInfo(const std::string& filePath, AudioFileInfo& out) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) return false;
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Clears old values first. A failed read can still leave some fields filled, so use them only
  // after true.
  out = {};
  return ReadWav(data, out) || ReadOgg(data, out);
}

}  // namespace engine
