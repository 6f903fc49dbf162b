#pragma once
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

// Runs the action of the first case whose type the object has (its exact type, a base or an
// interface of it), or of a default case; a default placed before others wins at once.
struct TypeSwitch {
  template <typename Base>
  struct CaseInfo {
    bool IsDefault = false;
    std::type_index Target = typeid(void);
    std::function<void(Base&)> Action;
    std::function<bool(Base&)> Matches;
  };

  // A case not yet bound to the switched-on base type.
  template <typename T, typename F>
  struct PendingCase {
    F action;
    template <typename Base>
    operator CaseInfo<Base>() const {  // NOLINT: cases convert in the argument list of Do
      CaseInfo<Base> c;
      c.Target = typeid(T);
      c.Matches = [](Base& b) { return AsT(b) != nullptr; };
      c.Action = [action = action](Base& b) {
        if constexpr (std::is_invocable_v<const F&, T&>)
          action(*AsT(b));
        else
          action();
      };
      return c;
    }

   private:
    template <typename Base>
    static T* AsT(Base& b) {
      if constexpr (std::is_base_of_v<T, Base>)
        return &b;
      else
        return dynamic_cast<T*>(&b);
    }
  };

  template <typename F>
  struct PendingDefault {
    F action;
    template <typename Base>
    operator CaseInfo<Base>() const {  // NOLINT
      CaseInfo<Base> c;
      c.IsDefault = true;
      c.Matches = [](Base&) { return true; };
      c.Action = [action = action](Base& b) {
        if constexpr (std::is_invocable_v<const F&, Base&>)
          action(b);
        else
          action();
      };
      return c;
    }
  };

  // action takes nothing, or the object viewed as T.
  template <typename T, typename F>
  static PendingCase<T, F> Case(F action) {
    return {std::move(action)};
  }
  template <typename F>
  static PendingDefault<F> Default(F action) {
    return {std::move(action)};
  }

  template <typename Base>
  static void Do(Base& source, std::type_identity_t<std::initializer_list<CaseInfo<Base>>> cases) {
    for (const auto& c : cases) {
      if (c.IsDefault || c.Matches(source)) {
        c.Action(source);
        return;
      }
    }
  }
};
