#pragma once
#include <string_view>
#include <tuple>
#include <type_traits>

// What the kit knows of a class's members, for named formatting and field-by-field copies. A
// class opts in by specialising Reflect with a tuple of its members, fields in declaration
// order (private ones need `friend struct Reflect<Hero>;` in the class):
//   template <> struct Reflect<Hero> {
//     static constexpr auto members = std::make_tuple(ReflectProperty("Level", &Hero::Level),
//                                                     ReflectField("Name", &Hero::Name),
//                                                     ReflectField("seed", &Hero::seed, MemberAccess::Private));
//   };
// A property is a const getter; only fields take part in copies.
template <typename T>
struct Reflect;

template <typename T>
concept Reflected = requires { Reflect<T>::members; };

enum class MemberAccess { Public, Private };

template <typename C, typename M>
struct FieldInfo {
  std::string_view name;
  M C::*ptr;
  MemberAccess access;
  const M& Get(const C& obj) const { return obj.*ptr; }
  M& Ref(C& obj) const { return obj.*ptr; }
};

template <typename C, typename Getter>
struct PropertyInfo {
  std::string_view name;
  Getter get;
  decltype(auto) Get(const C& obj) const { return (obj.*get)(); }
};

template <typename C, typename M>
constexpr FieldInfo<C, M> ReflectField(std::string_view name, M C::*ptr, MemberAccess access = MemberAccess::Public) {
  return {name, ptr, access};
}

template <typename C, typename R>
constexpr PropertyInfo<C, R (C::*)() const> ReflectProperty(std::string_view name, R (C::*get)() const) {
  return {name, get};
}

namespace kit_detail {
template <typename M>
struct IsFieldInfo : std::false_type {};
template <typename C, typename M>
struct IsFieldInfo<FieldInfo<C, M>> : std::true_type {};
template <typename M>
struct IsPropertyInfo : std::false_type {};
template <typename C, typename G>
struct IsPropertyInfo<PropertyInfo<C, G>> : std::true_type {};
}  // namespace kit_detail

// Calls f(field) for every field of T in declaration order.
template <Reflected T, typename F>
void ForEachField(F&& f) {
  std::apply(
      [&](const auto&... m) {
        (
            [&] {
              if constexpr (kit_detail::IsFieldInfo<std::remove_cvref_t<decltype(m)>>::value) f(m);
            }(),
            ...);
      },
      Reflect<T>::members);
}

// Calls f(member) for every member (fields and properties) of T in order.
template <Reflected T, typename F>
void ForEachMember(F&& f) {
  std::apply([&](const auto&... m) { (f(m), ...); }, Reflect<T>::members);
}
