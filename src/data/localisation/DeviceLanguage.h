#pragma once
#include <string>

// The device's system language as a locale name ("ko", "ja_JP.UTF-8", "en_US"): the --lang
// choice when given, else the first set of LC_ALL, LC_MESSAGES and LANG; empty when none is set.
std::string ReadDeviceLanguage();

// The language part of a locale name, lower-cased ("ja_JP.UTF-8" -> "ja", "C" -> "c").
std::string LanguageCodeOf(const std::string& locale);
