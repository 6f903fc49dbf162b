#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A simple stand-in for particle effects: dots that fly out from the object, shrink and fade.
// Emission runs for `duration` seconds (forever when looping); isPlaying stays true until the
// emission has ended and the last dot has died. Play, Stop and Clear act on child systems too.
// Time is game time unless useUnscaledTime is set. Its randomness is its own (seeded per
// object), so effects never shift the game's random draws.
class ParticleSystem : public Behaviour {
 public:
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  float startLifetime = 0.6f;  // seconds
  float startSpeed = 3.0f;     // world units per second
  float startSize = 0.25f;     // world units
  Color startColor = Color::white();
  float emissionRate = 0;      // dots per second
  int burstCount = 12;         // dots at the start of each cycle
  int maxParticles = 64;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  struct Particle {
    Vector3 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
  };

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  float NextRandom();
  void Simulate(float dt);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  uint32_t rng_ = 0;
};

}  // namespace engine
