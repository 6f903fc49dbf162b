/*
 * Supplies the colour tween's end points and writes each blended colour to the image.
 */
#include "foundation/uitween/UiLerpColor.h"

using engine::Color;

// Reads the live colour, so a replay continues from wherever an interrupted blend stopped.
Color UiLerpColor::GetFrom(bool /*isPlayForward*/) { return _target->color; }

Color UiLerpColor::GetTo(bool /*isPlayForward*/) { return _to; }

void UiLerpColor::OnTransition(const Color& from, const Color& /*to*/, float alpha, bool isPlayForward) {
  _target->color = Color::Lerp(from, isPlayForward ? _to : _from, alpha);
}

const char* UiLerpColor::MissingPart() const { return _target ? nullptr : "UiLerpColor has no target image"; }
