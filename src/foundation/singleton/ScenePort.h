#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"

// A small interface through which a lower layer asks a higher one for something. The higher
// layer implements it; the scene layout installs the implementation together with the object
// that owns it. Current() reads null when none is installed or once that object is destroyed,
// so a caller never reaches a dead component. Cleared when a new engine starts.
//
//   class StatusRebuild : public ScenePort<StatusRebuild> { public: virtual void Apply() = 0; };
//   if (auto* se = StatusRebuild::Current()) se->Apply();
template <typename I>
class ScenePort {
 public:
  static I* Current() {
    if (!impl_) return nullptr;
    return forRun_ || (token_ && token_->object) ? impl_ : nullptr;
  }

  // Installs impl, alive as long as owner is; a null impl removes the installed one.
  static void Install(const engine::Object& owner, I* impl) {
    RegisterReset();
    impl_ = impl;
    token_ = impl ? owner.token() : nullptr;
    forRun_ = false;
  }
  // Installs an implementation that belongs to no scene object and lives for the whole run.
  static void Install(I* impl) {
    RegisterReset();
    impl_ = impl;
    token_.reset();
    forRun_ = impl != nullptr;
  }
  // Removes impl when it is the one installed (an owner tearing down after a newer one came).
  static void Uninstall(const I* impl) {
    if (impl_ == impl) {
      impl_ = nullptr;
      token_.reset();
      forRun_ = false;
    }
  }

 protected:
  ScenePort() = default;
  ~ScenePort() = default;

 private:
  static void RegisterReset() {
    if (resetRegistered_) return;
    resetRegistered_ = true;
    engine::StaticReset::Add([] {
      impl_ = nullptr;
      token_.reset();
      forRun_ = false;
    });
  }
  static inline I* impl_ = nullptr;
  static inline std::shared_ptr<engine::ObjectToken> token_;
  static inline bool forRun_ = false;
  static inline bool resetRegistered_ = false;
};
