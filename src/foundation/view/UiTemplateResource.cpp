/*
 * Indexes the registered view templates by their runtime type at the first lookup, and answers
 * later lookups from that index.
 */
#include "foundation/view/UiTemplateResource.h"

#include "engine/log/Debug.h"
#include "foundation/collections/DictionaryExtensions.h"

const OrderedMap<std::type_index, engine::Ref<UiViewBase>>& UiTemplateResource::Templates() {
  if (_dictBuilt) return _dict;
  // Set before the loop and not cleared here, so entries added to Uis later are not indexed.
  _dictBuilt = true;
  for (const auto& view : Uis) {
    if (!view) {
      engine::Debug::LogError("UiTemplateResource: an entry of Uis is empty");
      continue;
    }
    DictionaryExtensions::AddSafe(_dict, std::type_index(typeid(*view.Get())), view);
  }
  return _dict;
}

UiViewBase* UiTemplateResource::GetDialogTemplate(std::type_index type) {
  return DictionaryExtensions::Get(Templates(), type, engine::Ref<UiViewBase>()).Get();
}
