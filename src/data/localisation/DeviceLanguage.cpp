/*
 * Looks up the system language, letting the application's override win over the environment, and
 * reduces a locale name to its bare language code.
 */
#include "data/localisation/DeviceLanguage.h"

#include <cstdlib>

#include "engine/core/Application.h"

std::string ReadDeviceLanguage() {
  if (!engine::Application::languageOverride.empty()) return engine::Application::languageOverride;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the search goes on.
    if (value && *value) return value;
  }
  return {};
}

std::string LanguageCodeOf(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return code;
}
