/*
 * Turns a type_info into printable text by demangling it through the C++ ABI and joining the
 * namespaces with dots; the short form is cut from the full one.
 */
#include "foundation/singleton/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  // A failed demangling falls back to the raw type.name().
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  for (size_t pos = 0; (pos = name.find("::", pos)) != std::string::npos;) name.replace(pos, 2, 1, '.');
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string full = FullTypeName(type);
  // Template arguments may hold dots of their own; cut at the last dot before any '<'.
  const size_t lt = full.find('<');
  // "A.B<C.D>" has lt = 3, so the dot at 1 is found and "B<C.D>" is returned.
  const size_t dot = full.rfind('.', lt == std::string::npos ? std::string::npos : lt);
  return dot == std::string::npos ? full : full.substr(dot + 1);
}
