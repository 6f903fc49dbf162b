#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/collections/EqualityComparer.h"
#include "foundation/collections/Error.h"
#include "foundation/text/BinaryObjectStream.h"
#include "foundation/text/Reflection.h"
#include "foundation/text/TextForm.h"

// Deep copies and a clamp. Class instances are reflected types (see Reflection.h), held by
// value or by shared_ptr; everything else copyable is a value and is copied as it is.
struct GenericUtility {
  // Written as JSON and read back (the type needs to_json/from_json).
  template <typename T>
  static T CloneJson(const T& source) {
    return nlohmann::json(source).template get<T>();
  }

  // The whole graph written to an in-memory binary stream and read back: shared references
  // stay shared, cycles stay cycles.
  template <typename T>
  static T CloneMemory(const T& obj) {
    BinaryObjectWriter writer;
    writer.Write(obj);
    const std::vector<uint8_t> bytes = writer.TakeBytes();
    BinaryObjectReader reader(bytes);
    T copy{};
    reader.Read(copy);
    return copy;
  }

  // An absent object throws ArgumentNullException.
  template <typename T>
  static std::shared_ptr<T> CloneField(const std::shared_ptr<T>& obj) {
    if (!obj) throw ArgumentNullException("obj");
    return FieldProcess(obj);
  }
  template <typename T>
    requires(!kit_detail::IsSharedPtr<T>::value)
  static T CloneField(const T& obj) {
    return FieldProcess(obj);
  }

  // Field-by-field deep copy: absent stays absent; values and text are copied; vectors element
  // by element; a reflected class becomes a new default-constructed instance whose fields get
  // copies of every field that is present in obj (an absent field keeps the constructor's
  // value). A raw pointer is an "Unknown type".
  template <typename T>
  static T FieldProcess(const T& obj) {
    using U = std::remove_cvref_t<T>;
    if constexpr (kit_detail::IsSharedPtr<U>::value) {
      using E = typename kit_detail::SharedElem<U>::type;
      if (!obj) return nullptr;
      if constexpr (Reflected<E>) {
        auto made = std::make_shared<E>();
        CopyFields(*obj, *made);
        return made;
      } else {
        return std::make_shared<E>(FieldProcess(*obj));
      }
    } else if constexpr (kit_detail::IsOptional<U>::value) {
      if (!obj) return std::nullopt;
      return U(FieldProcess(*obj));
    } else if constexpr (kit_detail::IsVector<U>::value) {
      U out;
      out.reserve(obj.size());
      for (const auto& e : obj) out.push_back(FieldProcess(e));
      return out;
    } else if constexpr (std::is_pointer_v<U>) {
      throw ArgumentException("Unknown type", "obj");
    } else if constexpr (Reflected<U>) {
      U made{};
      CopyFields(obj, made);
      return made;
    } else {
      return obj;
    }
  }

  // min when val compares below min; else val when at or below max; else max.
  template <typename T>
  static T Clamp(const T& val, const T& min, const T& max) {
    if (DefaultCompare(val, min) < 0) return min;
    if (DefaultCompare(val, max) <= 0) return val;
    return max;
  }

 private:
  template <typename C>
  static void CopyFields(const C& from, C& to) {
    ForEachField<C>([&](const auto& f) {
      const auto& value = f.Get(from);
      if (!IsAbsent(value)) f.Ref(to) = FieldProcess(value);
    });
  }
};
