#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/singleton/SingletonObject.h"

// Every visible text by string key, in the language picked from the device when the manager is
// created. The choice is not saved: each run starts with the device's language.
class LanguageManager : public SingletonObject<LanguageManager> {
 public:
  enum class LanguageType : int32_t { Korean = 0, English = 1, Japanese = 2 };

  LanguageType currentLanguageType = LanguageType::Korean;

  // Asks for the main scene again so every screen is rebuilt in the new language. The shell
  // installs its scene change here; without one the engine's scene manager loads "Main".
  static inline std::function<void(const std::string& scene)> ChangeScene;

  void Awake() override;

  // The text of the key in the current language, with each backslash-n turned into a line
  // break. A missing key, or an empty text, is logged and gives the key itself; no key gives
  // no text.
  std::string SetString(std::string_view id);
  void ChangeLanguage(LanguageType type);
  // Korean or Japanese by the device language; any other language is English.
  void SelectLanguage();
};
