#pragma once
#include <string>
#include <typeinfo>

// The full name of a type as the game prints it: namespaces joined with "." ("Tavik.FSM").
std::string FullTypeName(const std::type_info& type);
// The name without namespaces ("FSM").
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}
template <typename T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}
