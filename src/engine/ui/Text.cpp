/*
 * Both measures parse and lay out the string afresh on each call; a width of -1 turns wrapping
 * off.
 */
#include "engine/ui/Text.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {

float Text::preferredWidth() const {
  auto runs = TextLayout::Parse(text, color, bold, float(fontSize), supportRichText);
  return TextLayout::Layout(runs, -1.0f, lineSpacing).width;
}

float Text::preferredHeight() const {
  auto* rt = rectTransform();
  // Without a rect transform there is no width to wrap to.
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && rt;
  auto runs = TextLayout::Parse(text, color, bold, float(fontSize), supportRichText);
  return TextLayout::Layout(runs, wrap ? rt->rect().width : -1.0f, lineSpacing).height;
}

}  // namespace engine
