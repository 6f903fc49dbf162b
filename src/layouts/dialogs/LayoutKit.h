#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Sprite;
class Transform;
}  // namespace engine

// Small helpers the code-built layouts share: UI objects placed by anchors, plain and
// rounded-panel images, labels and buttons, in canvas units of the 1080 x 2160 portrait frame.
namespace layout {

// The one palette of the screens, so every dialog and bar reads as one game.
namespace colors {
inline constexpr engine::Color Dim{0, 0, 0, 0.62f};
inline constexpr engine::Color Clear{0, 0, 0, 0};
inline constexpr engine::Color Panel{0.12f, 0.14f, 0.21f, 0.98f};
inline constexpr engine::Color PanelEdge{0.86f, 0.69f, 0.33f, 1};
inline constexpr engine::Color Bar{0.07f, 0.09f, 0.14f, 0.94f};
inline constexpr engine::Color Chip{0.03f, 0.04f, 0.07f, 0.85f};
inline constexpr engine::Color Title{1.0f, 0.86f, 0.45f, 1};
inline constexpr engine::Color Text{0.94f, 0.95f, 0.98f, 1};
inline constexpr engine::Color SubText{0.70f, 0.74f, 0.82f, 1};
inline constexpr engine::Color Confirm{0.20f, 0.60f, 0.34f, 1};
inline constexpr engine::Color Cancel{0.62f, 0.24f, 0.22f, 1};
inline constexpr engine::Color Neutral{0.26f, 0.34f, 0.52f, 1};
inline constexpr engine::Color Caution{0.10f, 0.05f, 0.05f, 0.88f};
inline constexpr engine::Color Warning{0.78f, 0.10f, 0.10f, 1};
inline constexpr engine::Color Notice{0.95f, 0.20f, 0.20f, 1};
}  // namespace colors

// Spacing and type sizes, canvas units.
namespace metrics {
inline constexpr float Gap = 24;
inline constexpr float PanelPadding = 48;
inline constexpr float ButtonHeight = 132;
inline constexpr int TitleSize = 60;
inline constexpr int BodySize = 44;
inline constexpr int ButtonSize = 48;
inline constexpr int SmallSize = 34;
// The smallest size a label shrinks to: a long translation shrinks rather than runs out of its box.
inline constexpr int MinTextSize = 20;
constexpr int ShrinkLimit(int size) { return std::min(size, std::max(MinTextSize, size * 3 / 5)); }
}  // namespace metrics

// Sorting orders of the screens' layers. The battlefield's sprites, effects and hit-point labels
// draw at orders below Bars; the HUD draws above all of them, dialogs on top.
namespace sorting {
inline constexpr int BarsBack = 40;  // what slides out from behind a bar, banners
inline constexpr int Bars = 41;
inline constexpr int Panels = 42;    // full-screen fades over the battle and the bars
inline constexpr int Dialogs = 43;
}  // namespace sorting

// A new UI object under parent (anchors, pivot centred; size 100 x 100).
engine::GameObject* Node(const std::string& name, engine::Transform* parent);
// Fills the parent, inset by the given edges.
engine::GameObject* Stretch(engine::GameObject* go, float left = 0, float bottom = 0, float right = 0, float top = 0);
// Anchored at one point of the parent (both anchors at `anchor`), with the pivot at the same
// fractions unless given.
engine::GameObject* Place(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 position,
                          engine::Vector2 size);
engine::GameObject* Place(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 pivot,
                          engine::Vector2 position, engine::Vector2 size);

// Makes the object draw (and take taps) in its own batch at a sorting order, above everything
// of a lower order whatever its place in the hierarchy.
engine::Canvas* HudLayer(engine::GameObject* go, int sortingOrder);

// A plain rectangle of a colour.
engine::Image* Fill(engine::GameObject* go, engine::Color color, bool raycast = false);
// A rounded panel with an edge, nine-sliced so its corners keep their shape at any size.
engine::Image* Panel(engine::GameObject* go, engine::Color fill, engine::Color edge, bool raycast = true);
// A picture from the "Sprites/Icons" atlas by name.
engine::Image* Icon(engine::GameObject* go, const std::string& spriteName);
// A label that fits its rect: it wraps at the rect's width and shrinks from size down to
// metrics::ShrinkLimit(size) while it does not fit (switch resizeTextForBestFit off for a label
// that must keep its size).
engine::Text* Label(engine::GameObject* go, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
// A centred label that shrinks to fit (long translations), from size down to minSize.
engine::Text* FitLabel(engine::GameObject* go, const std::string& text, int size, int minSize, engine::Color color,
                       bool bold = false);

// A button object with a rounded face of a colour; its label goes in a child named labelName
// (none when empty).
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Color face,
                           const std::string& labelName = "", int labelSize = metrics::ButtonSize);
// The label child made by MakeButton.
engine::Text* ButtonLabel(engine::Button* button);

// A dialog root that fills the dialog parent, with a component of type T.
template <typename T>
T* DialogRoot(const std::string& className, engine::Transform* parent);

}  // namespace layout

#include "engine/core/GameObject.h"

template <typename T>
T* layout::DialogRoot(const std::string& className, engine::Transform* parent) {
  return Stretch(Node(className, parent))->template AddComponent<T>();
}
