#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/text/TextForm.h"

// Korean particles in format strings. A particle after a placeholder is written after a full
// stop in either of its forms ("{0}.을" or "{0}.를"); FormatK picks the form that fits the
// argument's last syllable (after a final consonant or after a vowel) and then formats.
struct Eulrlega {
  // (form after a final consonant, form after a vowel), longer particles before the shorter
  // ones that begin their text, which is also the order of processing.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> Formats{{
      {"이시여", "시여"},
      {"으로부터", "로부터"},
      {"이나마", "나마"},
      {"이야말로", "야말로"},
      {"이든지", "든지"},
      {"이여", "여"},
      {"이랑", "랑"},
      {"이라", "라"},
      {"이란", "란"},
      {"을", "를"},
      {"이", "가"},
      {"은", "는"},
      {"과", "와"},
      {"으로", "로"},
      {"아", "야"},
  }};

  static std::string FormatK(std::string str, std::span<const FormatArg> values);
  static std::string FormatK(std::string str, std::initializer_list<FormatArg> values) {
    return FormatK(std::move(str), std::span<const FormatArg>(values.begin(), values.size()));
  }
  // Whether the word's last Hangul syllable (the last character from U+AC00 up) has a final
  // consonant; trailing digits and Latin letters are skipped. False without such a character.
  static bool HasProp(std::string_view word);
  // Resolves the first "." + target marker; returns str unchanged when it cannot.
  static std::string ProcessFormat(const std::string& str, std::string_view target,
                                   const std::pair<std::string_view, std::string_view>& eulrl,
                                   std::span<const FormatArg> values);
};
