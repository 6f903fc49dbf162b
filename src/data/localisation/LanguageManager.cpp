/*
 * Picks a language and serves display texts from the string table in it. Awake makes the first
 * choice from the device, SetString reads the current choice on each call, and ChangeLanguage
 * replaces it and asks for the main scene, since texts already handed out are copies that do not
 * follow the change.
 */
#include "data/localisation/LanguageManager.h"

#include "data/localisation/DeviceLanguage.h"
#include "data/tables/CsvData.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"

namespace {
// A backslash before any other character, or at the very end, is kept as it is.
std::string ExpandLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

void LanguageManager::Awake() {
  // The static initialiser runs once, so a later Awake does not register the reset a second time.
  static const bool resetRegistered = [] {
    engine::StaticReset::Add([] { ChangeScene = nullptr; });
    return true;
  }();
  (void)resetRegistered;
  SelectLanguage();
}

void LanguageManager::SelectLanguage() {
  const std::string code = LanguageCodeOf(ReadDeviceLanguage());
  if (code == "ko")
    currentLanguageType = LanguageType::Korean;
  else if (code == "ja")
    currentLanguageType = LanguageType::Japanese;
  else
    currentLanguageType = LanguageType::English;
}

std::string LanguageManager::SetString(std::string_view id) {
  CsvData* data = CsvData::Ins();
  if (id.empty()) return {};
  const std::string key(id);
  // Without table data the key stands in for the text, and nothing is logged.
  if (!data) return key;
  const StringChart* row = data->StringChart.Find(key);
  if (!row) {
    engine::Debug::LogWarning(key + ": 스트링 키가 없습니다.");
    return key;
  }
  // Stays null for a value outside the three cases, which is reported after the switch.
  const std::string* text = nullptr;
  switch (currentLanguageType) {
    case LanguageType::Korean:
      text = &row->Korean;
      break;
    case LanguageType::English:
      text = &row->English;
      break;
    case LanguageType::Japanese:
      text = &row->Japanese;
      break;
  }
  if (!text) {
    engine::Debug::LogWarning("현재 선택된 언어에 맞는 컬럼이 스트링 테이블에 없습니다.");
    return {};
  }
  if (text->empty()) {
    engine::Debug::LogWarning(key + ": 스트링 값이 비어있습니다.");
    return key;
  }
  return ExpandLineBreaks(*text);
}

void LanguageManager::ChangeLanguage(LanguageType type) {
  // Set before the scene request, so texts read during the change already use the new language.
  currentLanguageType = type;
  if (ChangeScene)
    ChangeScene("Main");
  else
    engine::SceneManager::LoadScene("Main");
}
