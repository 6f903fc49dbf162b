#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/collections/Error.h"
#include "foundation/observer/ObserveBehaviour.h"
#include "foundation/view/UiModelBase.h"

// The non-generic base of views, so that views of every model type can be listed together.
class UiViewBase : public ObserveBehaviour {
 public:
  // Set in the layout; the framework does not read it.
  engine::Ref<engine::CanvasGroup> Canvas;
};

// A view bound to a model of type T. It is initialised at its first Open; opening it with a
// different model cancels its subscriptions before OnOpen sees the new model. A view that was
// never opened by its first frame (one left alone in a scene) destroys its own object.
template <typename T>
class UiView : public UiViewBase {
 public:
  using ModelType = T;
  enum class OrderingGroup { None = 0, Hud = 1, Full = 2, Popup = 3 };

  // Set in the layout; the framework does not read it.
  OrderingGroup Group = OrderingGroup::None;

  engine::RectTransform* Rtf() {
    if (!_rtf) _rtf = gameObject()->rectTransform();
    return _rtf.Get();
  }
  // The tracked model, or null; a tracked model of another type throws InvalidCastException.
  std::shared_ptr<T> Model() const { return GetModel(); }
  std::shared_ptr<T> GetModel() const {
    if (!_trackedModel) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(_trackedModel);
    if (!typed) throw InvalidCastException("UiView: the tracked model is not of the view's model type");
    return typed;
  }

  // Activates the view and draws it above its siblings.
  void Show() {
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
  }
  void Hide() { gameObject()->SetActive(false); }

  void Open(std::shared_ptr<T> model) {
    _isSceneObject = false;
    const bool isModelChanged = model != _trackedModel;
    if (isModelChanged) {
      _trackedModel = model;
      CacnelAllBroadcasts();
    }
    if (!_isInitalized) {
      OnInit();
      _isInitalized = true;
    }
    OnOpen(model, isModelChanged);
  }

  virtual void UseBackKey() {}

  void Start() override {
    if (_isSceneObject) engine::Destroy(gameObject());
  }

 protected:
  void OnUpdated() override {}
  virtual void OnInit() {}
  virtual void OnOpen(std::shared_ptr<T> model, bool isModelChanged) = 0;

 private:
  bool _isInitalized = false;
  bool _isSceneObject = true;
  std::shared_ptr<UiModelBase> _trackedModel;
  engine::Ref<engine::RectTransform> _rtf;
};
