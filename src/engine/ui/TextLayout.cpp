/*
 * Turns a label's string into measured lines of styled runs. Parse strips the rich text tags into
 * runs, Tokenise cuts each run into words, spaces and line breaks, and a Builder adds these to the
 * current line, breaking it where maxWidth would be exceeded. Widths come from the installed
 * measure function, or from a rough estimate when there is none. LayoutLabel adds the best-fit
 * search over font sizes and stores its answers in the shared Metrics.
 */
#include "engine/ui/TextLayout.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct Metrics {
  TextLayout::MeasureFn measure;
  float lineHeight = 1.2f;
  // The size best fit chose per label, text and box: labels are laid out every frame, and the
  // search tries up to one layout per size. Cleared whenever the measure changes.
  std::unordered_map<std::string, int> fitSizes;
};
Metrics& M() {
  static Metrics m;
  return m;
}

// Reaching this count empties the whole cache, which bounds its memory when texts keep changing.
constexpr size_t kMaxFitSizes = 4096;

// Holds the inputs of the best-fit search. A new label property that affects layout has to be
// added here, or labels that differ in it would share a size.
std::string FitKey(const Text& label, float width, float height, bool wrap) {
  std::string key = label.text;
  key += '\x1f';
  for (float v : {width, height, label.lineSpacing}) {
    char buf[32];
    // std::to_chars writes the shortest form that reads back as the same float, so different
    // widths give different keys.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    key.append(buf, r.ptr);
    key += ',';
  }
  for (int v : {label.resizeTextMinSize, label.resizeTextMaxSize}) key += std::to_string(v) + ',';
  key += wrap ? 'w' : 'o';
  key += label.bold ? 'b' : 'r';
  key += label.supportRichText ? 't' : 'p';
  return key;
}

// Decodes one code point at i (advancing i); malformed bytes read as U+FFFD, one byte each.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length: 110xxxxx means 2, 1110xxxx 3 and 11110xxx 4; a stray
  // continuation byte gives 0.
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits. For C3 A9 that is 3, and (3 << 6) | 0x29 gives
  // U+00E9.
  uint32_t cp = len == 1 ? c : c & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    const unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc >> 6) != 2) {
      // Steps past the lead byte only, so the byte that broke the sequence is decoded afresh.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

bool IsWide(uint32_t cp) { return cp >= 0x1100 && !(cp >= 0x2000 && cp < 0x2E80); }
bool IsKatakana(uint32_t cp) {
  return (cp >= 0x30A0 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF66 && cp <= 0xFF9F);
}
bool IsHangul(uint32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xAC00 && cp <= 0xD7AF);
}
// Kanji and kana: a line may break between any two. Korean breaks at spaces, like Latin, and a
// katakana loanword stays whole where it can.
bool BreaksAnywhere(uint32_t cp) { return cp >= 0x2E80 && !IsKatakana(cp) && !IsHangul(cp); }
// Small kana, the long-vowel mark and closing punctuation never start a line.
bool NeverStartsLine(uint32_t cp) {
  switch (cp) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF01: case 0xFF1F:
    case 0x30FB: case 0x30FC: case 0xFF09: case 0x300D: case 0x300F: case 0x3011: case 0x3015: case 0x3009:
    case 0x300B: case 0x309D: case 0x309E: case 0x30FD: case 0x30FE: case 0x3005: case 0x2026: case 0x301C:
      return true;
    default:
      break;
  }
  constexpr const char32_t* kSmall = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
  for (const char32_t* k = kSmall; *k; ++k)
    if (cp == static_cast<uint32_t>(*k)) return true;
  return false;
}

// Rough widths in units of the font size: "Ab " at size 10 is (0.64 + 0.52 + 0.28) x 10 = 14.4, or
// 15.12 in bold.
float EstimateWidth(std::string_view s, float size, bool bold) {
  float w = 0;
  for (size_t i = 0; i < s.size();) {
    const uint32_t cp = NextCodePoint(s, i);
    w += cp == ' ' ? 0.28f : IsWide(cp) ? 1.0f : (cp >= 'A' && cp <= 'Z') ? 0.64f : 0.52f;
  }
  return w * size * (bold ? 1.05f : 1.0f);
}

struct Token {
  std::string text;
  bool space = false;
  bool newline = false;
};

// Words, single CJK characters, spaces and line breaks.
std::vector<Token> Tokenise(const std::string& s) {
  std::vector<Token> out;
  for (size_t i = 0; i < s.size();) {
    const size_t start = i;
    const uint32_t cp = NextCodePoint(s, i);
    const std::string piece = s.substr(start, i - start);
    if (cp == '\n') {
      out.push_back({"", false, true});
    } else if (cp == ' ') {
      if (!out.empty() && out.back().space)
        out.back().text += piece;
      else
        out.push_back({piece, true, false});
    } else if (NeverStartsLine(cp) && !out.empty() && !out.back().space && !out.back().newline) {
      // Sharing a token with the character before it keeps this one off the start of a line,
      // unless the token itself is too wide and gets split.
      out.back().text += piece;
    } else if (BreaksAnywhere(cp) || out.empty() || out.back().space || out.back().newline ||
               out.back().text.empty()) {
      out.push_back({piece, false, false});
    } else {
      // Glue to the previous word unless that one ends in a CJK character.
      size_t j = 0;
      // Decoding from the start leaves the token's final code point in last. A kanji followed by
      // "ab" gives two tokens, the kanji and "ab".
      uint32_t last = 0;
      const std::string& prev = out.back().text;
      while (j < prev.size()) last = NextCodePoint(prev, j);
      if (BreaksAnywhere(last))
        out.push_back({piece, false, false});
      else
        out.back().text += piece;
    }
  }
  return out;
}

// Collects one line at a time: Append widens line, and Break closes it and moves it into result.
// The caller has to Break once more at the end or the last line is lost. A negative maxWidth means
// no wrapping.
struct Builder {
  float maxWidth;
  float lineSpacing;
  TextLayoutResult result;
  TextLine line;

  void Append(const TextRun& style, const std::string& text, float width) {
    if (!line.runs.empty()) {
      TextRun& last = line.runs.back();
      if (last.color == style.color && last.bold == style.bold && last.size == style.size) {
        last.text += text;
        last.width += width;
        line.width += width;
        return;
      }
    }
    TextRun r = style;
    r.text = text;
    r.width = width;
    line.runs.push_back(std::move(r));
    line.width += width;
    line.maxSize = std::max(line.maxSize, style.size);
  }
  void Break(float fallbackSize) {
    // An empty line has no run to take its height from, so it uses the size of the style that
    // broke it.
    if (line.maxSize <= 0) line.maxSize = fallbackSize;
    line.height = TextLayout::LineHeight(line.maxSize) * lineSpacing;
    // Trailing spaces take no room at the end of a line.
    while (!line.runs.empty() && !line.runs.back().text.empty() && line.runs.back().text.back() == ' ') {
      TextRun& r = line.runs.back();
      const float w = TextLayout::Measure(" ", r.size, r.bold);
      r.text.pop_back();
      r.width -= w;
      line.width -= w;
      // Dropping an emptied run lets the loop go on into the run before it.
      if (r.text.empty()) line.runs.pop_back();
    }
    result.width = std::max(result.width, line.width);
    result.height += line.height;
    result.lines.push_back(std::move(line));
    line = TextLine{};
  }
  // Places a word that is wider than a whole line, character by character.
  void SplitLongWord(const TextRun& style, const std::string& word) {
    result.brokeWord = true;
    for (size_t i = 0; i < word.size();) {
      const size_t start = i;
      NextCodePoint(word, i);
      const std::string ch = word.substr(start, i - start);
      const float w = TextLayout::Measure(ch, style.size, style.bold);
      // The line.width > 0 test lets a first character in even if it alone is wider than maxWidth;
      // otherwise an empty line would be emitted before it.
      if (line.width + w > maxWidth && line.width > 0) Break(style.size);
      Append(style, ch, w);
    }
  }
  void Add(const TextRun& style, const Token& t) {
    if (t.newline) {
      Break(style.size);
      return;
    }
    const float w = TextLayout::Measure(t.text, style.size, style.bold);
    // Spaces don't force a break; they may hang past the edge, where Break trims them. The 0.01 of
    // slack absorbs rounding, so a box exactly as wide as its text doesn't wrap it.
    if (maxWidth >= 0 && !t.space && line.width + w > maxWidth + 0.01f) {
      // With maxWidth 50 and 30 already used, a word of width 40 moves whole to the next line,
      // while one of 60 moves there and is split.
      if (line.width > 0) Break(style.size);
      if (w > maxWidth) {
        SplitLongWord(style, t.text);
        return;
      }
    }
    // With wrapping on, spaces that open a later line are dropped, even after an explicit line
    // break; those that open the first line stay.
    if (t.space && line.runs.empty() && !result.lines.empty() && maxWidth >= 0) return;  // wrapped line start
    Append(style, t.text, w);
  }
};

}  // namespace

void TextLayout::SetMeasure(MeasureFn measure, float lineHeightPerSize) {
  M().measure = std::move(measure);
  M().lineHeight = lineHeightPerSize;
  M().fitSizes.clear();
}

void TextLayout::ResetMeasure() { M() = Metrics{}; }

float TextLayout::Measure(std::string_view text, float size, bool bold) {
  if (M().measure) return M().measure(text, size, bold);
  return EstimateWidth(text, size, bold);
}

float TextLayout::LineHeight(float size) { return size * M().lineHeight; }

bool TextLayout::ParseColor(std::string_view v, Color& out) {
  struct Named {
    const char* name;
    Color c;
  };
  static const Named kNames[] = {
      {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
      {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},       {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
      {"brown", {0.65f, 0.16f, 0.16f, 1}}, {"lime", {0, 1, 0, 1}},  {"aqua", {0, 1, 1, 1}},
  };
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  for (const auto& n : kNames)
    if (v == n.name) {
      out = n.c;
      return true;
    }
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9 && v.size() != 4)) return false;
  auto hex = [&](std::string_view h, float& f) {
    unsigned value = 0;
    auto r = std::from_chars(h.data(), h.data() + h.size(), value, 16);
    // from_chars stops at the first character that isn't hex, so the end check is what rejects a
    // pair such as "1g".
    if (r.ec != std::errc() || r.ptr != h.data() + h.size()) return false;
    // A single digit counts as doubled: in #f80 the 8 becomes 8 x 17 = 136, the same as 88.
    f = h.size() == 1 ? float(value * 17) / 255.0f : float(value) / 255.0f;
    return true;
  };
  const size_t step = v.size() == 4 ? 1 : 2;
  // Filled separately from out, so a malformed value leaves the caller's colour alone.
  Color c;
  if (!hex(v.substr(1, step), c.r) || !hex(v.substr(1 + step, step), c.g) || !hex(v.substr(1 + 2 * step, step), c.b))
    return false;
  if (v.size() == 9 && !hex(v.substr(7, 2), c.a)) return false;
  out = c;
  return true;
}

// Gathers plain text in cur; a style tag first flushes it in the style so far, then changes the
// style. Colours and sizes are stacks with the label's own value at the bottom, which is never
// popped, so a stray closing tag changes no style and a nested one returns to the outer value.
std::vector<TextRun> TextLayout::Parse(const std::string& text, Color color, bool bold, float size, bool rich) {
  std::vector<TextRun> runs;
  std::vector<Color> colors{color};
  std::vector<float> sizes{size};
  int boldDepth = bold ? 1 : 0;
  std::string cur;
  auto flush = [&] {
    if (cur.empty()) return;
    runs.push_back({cur, colors.back(), boldDepth > 0, sizes.back(), 0});
    cur.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (rich && text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string::npos) {
        const std::string_view tag(text.data() + i + 1, close - i - 1);
        // Stays true for tags that are consumed, including the italic ones, which have no effect.
        // An unknown or malformed tag makes it false and stays in the text as written.
        bool known = true;
        Color c;
        if (tag == "b") {
          flush();
          ++boldDepth;
        } else if (tag == "/b") {
          flush();
          if (boldDepth > (bold ? 1 : 0)) --boldDepth;
        } else if (tag == "i" || tag == "/i") {
        } else if (tag.starts_with("color=") && ParseColor(tag.substr(6), c)) {
          flush();
          colors.push_back(c);
        } else if (tag == "/color") {
          flush();
          if (colors.size() > 1) colors.pop_back();
        } else if (tag.starts_with("size=")) {
          std::string_view v = tag.substr(5);
          const bool pct = !v.empty() && v.back() == '%';
          if (pct) v.remove_suffix(1);
          float n = 0;
          auto r = std::from_chars(v.data(), v.data() + v.size(), n);
          known = r.ec == std::errc() && r.ptr == v.data() + v.size() && n > 0;
          if (known) {
            flush();
            // A percentage is relative to the size now in force: 50% inside 50% of size 40 gives
            // 10.
            sizes.push_back(pct ? sizes.back() * n / 100.0f : n);
          }
        } else if (tag == "/size") {
          flush();
          if (sizes.size() > 1) sizes.pop_back();
        } else {
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    cur.push_back(text[i]);
    ++i;
  }
  flush();
  return runs;
}

TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing) {
  Builder b{maxWidth, lineSpacing, {}, {}};
  float lastSize = runs.empty() ? 14.0f : runs.front().size;
  for (const auto& run : runs) {
    lastSize = run.size;
    for (const auto& t : Tokenise(run.text)) b.Add(run, t);
  }
  // Closes the last line. Text that ends in a line break gets an empty line here, at the size of
  // its last run; without runs the result has no lines.
  if (!runs.empty()) b.Break(lastSize);
  return b.result;
}

TextLayoutResult TextLayout::LayoutLabel(const Text& label, Color baseColor) {
  auto* rt = label.rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  return LayoutLabel(label, baseColor, r.width, r.height, label.horizontalOverflow == HorizontalWrapMode::Wrap);
}

TextLayoutResult TextLayout::LayoutLabel(const Text& label, Color baseColor, float width, float height, bool wrap) {
  auto layoutAt = [&](int size) {
    auto runs = Parse(label.text, baseColor, label.bold, float(size), label.supportRichText);
    auto res = Layout(runs, wrap ? width : -1.0f, label.lineSpacing);
    res.fontSize = size;
    return res;
  };
  if (!label.resizeTextForBestFit) return layoutAt(label.fontSize);
  auto& cache = M().fitSizes;
  const std::string key = FitKey(label, width, height, wrap);
  // A hit still lays the text out, since only the size is stored.
  if (auto it = cache.find(key); it != cache.end()) return layoutAt(it->second);
  if (cache.size() >= kMaxFitSizes) cache.clear();
  // A maximum at or below this floor skips the loop and gives lo.
  const int lo = std::max(1, label.resizeTextMinSize);
  // Counts down and takes the first size that fits, so the largest one wins. A size that splits a
  // word is refused even if the box holds it. When nothing above lo fits, lo is used without a
  // check.
  for (int size = std::max(lo, label.resizeTextMaxSize); size > lo; --size) {
    auto res = layoutAt(size);
    if (res.height <= height + 0.01f && res.width <= width + 0.01f && !res.brokeWord) {
      cache.emplace(key, size);
      return res;
    }
  }
  cache.emplace(key, lo);
  return layoutAt(lo);
}

}  // namespace engine
