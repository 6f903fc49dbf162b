/*
 * Gives the physics tests their scene builders, a shared log of contact events and a fixture with
 * an engine. The builders put a recorder on each body they make; when the engine calls one of its
 * hooks, the recorder writes a line to the log and then runs the test's own action, if there is
 * one. Tests read the log back by exact text, so object names should be distinct within a scene.
 * The log outlives a single test and must be cleared before each run.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

// Shared log of physics callbacks: "<receiver>:<Hook>:<other object>".
inline std::vector<std::string>& ContactLog() {
  // Static in an inline function, so all test sources in the program share this one log.
  static std::vector<std::string> log;
  return log;
}

// Records every physics callback its object receives; an optional action runs after recording.
class ContactRecorder : public engine::Behaviour {
 public:
  // Runs for each hook, stays and exits included, not just the first. Whatever it captures by
  // reference must live as long as the engine still steps.
  std::function<void(const std::string& hook, engine::Collider2D* other)> onContact;
  std::vector<engine::Collision2D> collisions;  // copies, read right after the step

  void OnTriggerEnter2D(engine::Collider2D* o) override { Note("TriggerEnter", o); }
  void OnTriggerStay2D(engine::Collider2D* o) override { Note("TriggerStay", o); }
  void OnTriggerExit2D(engine::Collider2D* o) override { Note("TriggerExit", o); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override { NoteCollision("CollisionEnter", c); }
  void OnCollisionStay2D(const engine::Collision2D& c) override { NoteCollision("CollisionStay", c); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { NoteCollision("CollisionExit", c); }

 private:
  void NoteCollision(const std::string& hook, const engine::Collision2D& c) {
    // Stored before Note runs, so the copy is kept even if the action throws.
    collisions.push_back(c);
    Note(hook, c.collider());
  }
  void Note(const std::string& hook, engine::Collider2D* other) {
    // Logged before the action, so the entry stands even when the action throws or switches this
    // object off. The other collider must not be null.
    ContactLog().push_back(name() + ":" + hook + ":" + other->name());
    // Calling an empty std::function throws, so a recorder without an action has to be skipped.
    if (onContact) onContact(hook, other);
  }
};

inline engine::GameObject* MakeObject(const std::string& name, engine::Vector2 pos, int layer = 0) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->set_position(pos);
  go->set_layer(layer);
  return go;
}

// A static box (no rigidbody), as wall lines, walls and the field are laid out.
inline engine::BoxCollider2D* StaticBox(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                                        bool trigger, int layer = 0) {
  auto* go = MakeObject(name, pos, layer);
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->set_size(size);
  box->set_isTrigger(trigger);
  go->AddComponent<ContactRecorder>();
  return box;
}

// A dynamic circle body, as enemies and projectiles are laid out.
inline engine::Rigidbody2D* DynamicCircle(const std::string& name, engine::Vector2 pos, float radius,
                                          engine::Vector2 velocity = {}, bool trigger = false, int layer = 0) {
  auto* go = MakeObject(name, pos, layer);
  auto* rb = go->AddComponent<engine::Rigidbody2D>();
  // Without rotation the circle only slides, so a contact cannot turn its motion into spin.
  rb->set_freezeRotation(true);
  rb->set_velocity(velocity);
  auto* c = go->AddComponent<engine::CircleCollider2D>();
  c->set_radius(radius);
  c->set_isTrigger(trigger);
  go->AddComponent<ContactRecorder>();
  return rb;
}

inline int CountLog(const std::string& entry) {
  int n = 0;
  // Counts whole entries that are equal, not parts of them; each match adds 1.
  for (const auto& e : ContactLog()) n += e == entry;
  return n;
}

// Gives the position of the first match, or -1 if there is none. Check the count before comparing
// positions.
inline int IndexInLog(const std::string& entry) {
  const auto& log = ContactLog();
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i] == entry) return static_cast<int>(i);
  return -1;
}

// Exactly one fixed step of physics in one frame.
inline void OneStep(engine::Engine& eng) { eng.Step(engine::Time::fixedDeltaTime); }

class PhysicsTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture, and so a new engine, for each test, but the log is static and
  // would still hold the previous test's entries.
  void SetUp() override { ContactLog().clear(); }
  engine::Engine eng;
};
