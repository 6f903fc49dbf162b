/*
 * Spawns point particles at the object's position, moves them in straight lines and removes them
 * when their lifetime is up. Play starts a cycle with a burst, and Update feeds frame time to
 * Simulate, which ages, removes and then emits. Two flags carry the state: emitting_ means new
 * particles are due, while playing_ lasts until the remaining ones are gone.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::Awake() { rng_ = 0x9E3779B9u ^ static_cast<uint32_t>(GetInstanceID() * 2654435761u); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

// An xorshift step; the low 24 bits over 2^24 give a value in [0, 1), never 1.
float ParticleSystem::NextRandom() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return float(rng_ & 0xFFFFFF) / float(0x1000000);
}

void ParticleSystem::Play(bool withChildren) {
  // Restarts a system that is stopping, but leaves one still emitting undisturbed.
  if (!playing_ || !emitting_) {
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
  }
  if (withChildren)
    for (auto* child : gameObject()->children())
      for (auto* ps : child->GetComponentsInChildren<ParticleSystem>()) ps->Play(false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  emitting_ = false;
  if (clear) Clear(false);
  // Otherwise the living particles play out and Simulate clears the flag after the last.
  if (particles_.empty()) playing_ = false;
  if (withChildren)
    for (auto* child : gameObject()->children())
      for (auto* ps : child->GetComponentsInChildren<ParticleSystem>()) ps->Stop(false, clear);
}

void ParticleSystem::Clear(bool withChildren) {
  particles_.clear();
  if (!emitting_) playing_ = false;
  if (withChildren)
    for (auto* child : gameObject()->children())
      for (auto* ps : child->GetComponentsInChildren<ParticleSystem>()) ps->Clear(false);
}

void ParticleSystem::Emit(int count) {
  const Vector3 origin = transform()->position();
  // Particles beyond maxParticles are dropped, not postponed.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    const float angle = NextRandom() * 2.0f * Mathf::PI;
    const float speed = startSpeed * (0.5f + 0.5f * NextRandom());
    particles_.push_back({origin, {std::cos(angle) * speed, std::sin(angle) * speed}, 0,
                          startLifetime * (0.7f + 0.3f * NextRandom())});
  }
  if (count > 0) playing_ = true;
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.position += Vector3{p.velocity.x * dt, p.velocity.y * dt, 0};
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    cycleTime_ += dt;
    emitDebt_ += emissionRate * dt;
    // The fraction carries over: rate 10 and dt 0.25 give 2.5, so 2 are emitted and 0.5 is kept.
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= float(n);
    Emit(n);
    if (cycleTime_ >= duration) {
      if (loop) {
        // Keeps the overshoot, 2.3 becoming 0.3 at duration 1, with one burst however many cycles
        // passed. The floor avoids a modulus of zero.
        cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
        Emit(burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
