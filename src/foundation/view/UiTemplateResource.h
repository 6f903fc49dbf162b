#pragma once
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/collections/OrderedMap.h"
#include "foundation/singleton/ResourceSingleton.h"
#include "foundation/screen/UiCamera.h"
#include "foundation/view/UiView.h"

// The registry of view templates, a settings asset at "GameSystem/UiTemplateResource" that the
// layouts register: one template per view type, and the UI camera template. Templates are live
// objects made by registered builders (see TemplateInstantiator), kept inactive or under an
// inactive holder.
class UiTemplateResource : public ResourceSingleton<UiTemplateResource> {
 public:
  static constexpr const char* ResourcePath = "GameSystem/UiTemplateResource";

  // The authoring folder of the UI layouts; nothing reads it at run time.
  std::string DialogDirectory;
  engine::Ref<UiCamera> CameraTemplate;
  std::vector<engine::Ref<UiViewBase>> Uis;

  // Built on first use from Uis in order, each under its own type; the first template of a
  // type wins and empty entries are skipped with an error.
  const OrderedMap<std::type_index, engine::Ref<UiViewBase>>& Templates();
  // The template for a view type, or null.
  UiViewBase* GetDialogTemplate(std::type_index type);
  // The editor's validation hook.
  void DialogTemplateSaved() {}

 private:
  OrderedMap<std::type_index, engine::Ref<UiViewBase>> _dict;
  bool _dictBuilt = false;
};
