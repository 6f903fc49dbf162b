#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Text;

// A piece of text in one style. Sizes are canvas units.
struct TextRun {
  std::string text;
  Color color = Color::white();
  bool bold = false;
  float size = 14;
  float width = 0;  // advance, filled by the layout
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;  // line advance of the line's largest size
  float maxSize = 0;
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  float width = 0;
  float height = 0;
  int fontSize = 0;  // the size used (best fit may shrink it)
  bool brokeWord = false;  // a word wider than the line was cut between two letters
};

// Breaks a label into lines and styled runs. The same layout serves the renderer (drawing) and
// the layout groups (preferred sizes). Widths come from a measuring function that the renderer
// installs from the real font; until then an estimate per character is used (CJK glyphs one em
// wide, Latin about half), so headless layouts stay deterministic.
class TextLayout {
 public:
  // Advance width of a UTF-8 string (no line breaks) at a size, in the size's units.
  using MeasureFn = std::function<float(std::string_view text, float size, bool bold)>;
  static void SetMeasure(MeasureFn measure, float lineHeightPerSize);
  static void ResetMeasure();
  static float Measure(std::string_view text, float size, bool bold);
  static float LineHeight(float size);

  // The runs of a string: rich-text tags applied (when rich), "\n" kept as its own run text.
  static std::vector<TextRun> Parse(const std::string& text, Color color, bool bold, float size, bool rich);
  // Lines wrapped at maxWidth (no wrapping when maxWidth < 0).
  static TextLayoutResult Layout(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing);
  // The label laid out in its rect, with its wrap mode and best fit. Best fit takes the largest
  // size from resizeTextMaxSize down to resizeTextMinSize at which the text fits the rect
  // without cutting a word; at the smallest size it fits as it can.
  static TextLayoutResult LayoutLabel(const Text& label, Color baseColor);
  static TextLayoutResult LayoutLabel(const Text& label, Color baseColor, float width, float height, bool wrap);
  // "<color=red>" style colour values; false when unknown.
  static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
