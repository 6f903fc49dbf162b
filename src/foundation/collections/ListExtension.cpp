/*
 * Finds a string in a list by a front-to-back scan with CaseFold::Equals; the first match wins.
 */
#include "foundation/collections/ListExtension.h"

#include "foundation/text/CaseFold.h"

int32_t ListExtension::IndexOfIgnoreCase(const std::vector<std::string>& source, const std::string& value) {
  for (size_t i = 0; i < source.size(); ++i)
    if (CaseFold::Equals(source[i], value)) return static_cast<int32_t>(i);
  return -1;
}
