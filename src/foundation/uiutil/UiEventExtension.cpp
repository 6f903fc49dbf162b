/*
 * Gives a click event a single action by clearing its listeners before adding the new one.
 */
#include "foundation/uiutil/UiEventExtension.h"

void UiEventExtension::SetListner(engine::Event<>* clickEvent, std::function<void()> clickAction) {
  if (!clickEvent) return;
  clickEvent->RemoveAll();
  clickEvent->Add(std::move(clickAction));
}

bool SceneObjectExtension::IsGameMode(const engine::Component* /*obj*/) { return true; }
