#pragma once
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/ui/Camera.h"
#include "foundation/collections/Error.h"
#include "foundation/collections/OrderedMap.h"
#include "foundation/reuse/TemplateInstantiator.h"
#include "foundation/screen/UiCamera.h"
#include "foundation/singleton/SingletonObject.h"
#include "foundation/singleton/TypeName.h"
#include "foundation/view/UiTemplateResource.h"
#include "foundation/view/UiView.h"

// Creates each kind of view once, from its registered template, under the UI camera's canvas,
// opens it with a model and finds it again by type. Kept across scene changes; a view destroyed
// with its scene is created again by the next SetView.
class UiManager : public SingletonObject<UiManager> {
 public:
  // Set in the layout; the framework does not read it.
  engine::Ref<UiCamera> CameraTemplate;

  // Null while the app quits; else the cached UI camera, the first one in the loaded scenes, or
  // a new one from the template registry.
  UiCamera* UiCam();
  // The cached main camera, else the engine's.
  engine::Camera* MainCam();
  // The point of the main camera's view straight behind a point of the UI (the origin of the
  // main camera's ray through the UI point's screen position).
  engine::Vector3 GetMainCameraWorldPos(engine::Vector3 uiPosotion);

  // Opens the view of type T with the model (the plain default model when none is given, which
  // only a view of UiModelBase itself accepts); null, with an error logged, when the view cannot
  // be made or opened.
  template <typename T, typename V = typename T::ModelType>
  T* SetView(std::shared_ptr<V> model = nullptr) {
    std::shared_ptr<V> chosen = model ? model : std::dynamic_pointer_cast<V>(_defaultModelCache);
    if (!chosen) {
      engine::Debug::LogError("UiManager.SetView: " + ShortTypeName<T>() + " needs a model");
      return nullptr;
    }
    T* view = FindOrCreate<T>();
    if (view) view->Open(chosen);
    return view;
  }

  // The view of type T made so far, or null.
  template <typename T>
  T* GetDialog() {
    auto it = _dialogs.find(std::type_index(typeid(T)));
    if (it == _dialogs.end() || !it->second) return nullptr;
    auto* view = dynamic_cast<T*>(it->second.Get());
    if (!view) throw InvalidCastException("UiManager.GetDialog: the view is not a " + ShortTypeName<T>());
    return view;
  }

 private:
  template <typename T>
  T* FindOrCreate() {
    if (T* existing = GetDialog<T>()) return existing;
    auto* templ = dynamic_cast<T*>(UiTemplates() ? UiTemplates()->GetDialogTemplate(typeid(T)) : nullptr);
    if (!templ) {
      engine::Debug::LogError("UiManager.SetView: no template registered for " + ShortTypeName<T>());
      return nullptr;
    }
    auto* view = dynamic_cast<T*>(MakeCopy(templ));
    if (view) _dialogs.insert_or_assign(std::type_index(typeid(T)), engine::Ref<UiViewBase>(view));
    return view;
  }
  static UiTemplateResource* UiTemplates() { return UiTemplateResource::Ins(); }
  // A copy of the template under the UI canvas; null (logged) when there is no canvas.
  UiViewBase* MakeCopy(UiViewBase* templ);

  std::shared_ptr<UiModelBase> _defaultModelCache = std::make_shared<UiModelBase>();
  OrderedMap<std::type_index, engine::Ref<UiViewBase>> _dialogs;
  engine::Ref<UiCamera> _uiCamCache;
  engine::Ref<engine::Camera> _mainCamCache;
};
