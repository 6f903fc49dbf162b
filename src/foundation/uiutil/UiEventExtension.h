#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

// Replacing the listeners of a click event.
struct UiEventExtension {
  // Removes every listener of the event and adds clickAction; nothing without an event.
  static void SetListner(engine::Event<>* clickEvent, std::function<void()> clickAction);

  struct Auto {
    // Stores input into result; true when input is set (a plain reference test, not the
    // engine's liveness test).
    template <typename T>
    static bool _(T*& result, T* input) {
      result = input;
      return input != nullptr;
    }
    template <typename T>
    static bool _(engine::Ref<T>& result, const engine::Ref<T>& input) {
      result = input;
      return input.RawUnchecked() != nullptr;
    }
  };
};

struct SceneObjectExtension {
  // Always true: every component is in game mode.
  static bool IsGameMode(const engine::Component* obj);
};
