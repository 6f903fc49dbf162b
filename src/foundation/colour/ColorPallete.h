/*
 * Holds fixed colours as four-byte constants, plus two lists of float colours. The constants are
 * mainly given as bytes, while a few go through Color32::From and so depend on code that runs at
 * start-up. The lists are vectors filled at start-up too, and nothing here checks an index against
 * their size.
 */
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "foundation/colour/Color32.h"

// Named colours and the colour lists of item rarities and tiers.
struct ColorPallete {
  // 0.7f times 255 is about 178.5, which lands on 178, the alpha stored here. From is not
  // constexpr, so a static initialiser in another file may read this colour while it is still all
  // zeros.
  static inline const Color32 Blue7 = Color32::From({0, 0, 1, 0.7f});
  static inline const Color32 Green7 = Color32::From({0, 1, 0, 0.7f});
  static inline const Color32 Red7 = Color32::From({1, 0, 0, 0.7f});
  // Constant bytes and a constexpr constructor let this colour, and the others written this way,
  // be set before any start-up code runs, so static initialisers elsewhere can read them.
  static inline const Color32 IndianRed{205, 92, 92, 255};
  static inline const Color32 CrimsonRed{220, 20, 60, 255};
  static inline const Color32 TomatoRed{255, 99, 71, 255};
  static inline const Color32 FireBrickRed{178, 34, 34, 255};
  static inline const Color32 Coral{255, 127, 80, 255};
  static inline const Color32 VioletRed{199, 21, 133, 255};
  static inline const Color32 Pink{216, 191, 216, 255};
  static inline const Color32 HotPink{255, 105, 180, 255};
  static inline const Color32 MistyRosePink{255, 228, 225, 255};
  static inline const Color32 DeepPink{255, 20, 147, 255};
  // Holds the same bytes as Pink, so operator== cannot tell the two apart.
  static inline const Color32 Thistle{216, 191, 216, 255};
  static inline const Color32 OrchidPink{218, 112, 214, 255};
  static inline const Color32 Violet{238, 130, 238, 255};
  static inline const Color32 Plum{221, 160, 221, 255};
  static inline const Color32 Purple{128, 0, 128, 255};
  static inline const Color32 Indigo{70, 0, 130, 255};
  static inline const Color32 OrchidPurple{185, 85, 211, 255};
  static inline const Color32 MediumPurple{147, 112, 219, 255};
  static inline const Color32 DodgerBlue{30, 144, 255, 255};
  static inline const Color32 RoyalBlue{65, 105, 225, 255};
  static inline const Color32 SlateBlue{106, 90, 205, 255};
  static inline const Color32 CornflowerBlue{100, 149, 237, 255};
  static inline const Color32 MediumSlateBlue{123, 104, 238, 255};
  static inline const Color32 Turquaise{64, 224, 208, 255};
  static inline const Color32 MidnightBlue{25, 25, 112, 255};
  static inline const Color32 LightSeaGreen{32, 178, 170, 255};
  static inline const Color32 LawnGreen{124, 252, 0, 255};
  static inline const Color32 MediumSeaGreen{60, 179, 113, 255};
  static inline const Color32 LeafGreen{173, 255, 47, 255};
  static inline const Color32 GoldenrodYellow{218, 165, 32, 255};
  static inline const Color32 PeruYellow{205, 133, 63, 255};
  static inline const Color32 Orange{255, 165, 0, 255};
  static inline const Color32 DarkOrange{255, 140, 0, 255};
  static inline const Color32 Sienna{160, 82, 45, 255};
  static inline const Color32 Chocolate{210, 105, 30, 255};
  static inline const Color32 SaddleBrown{139, 69, 19, 255};
  static inline const Color32 RosyBrown{188, 143, 143, 255};
  static inline const Color32 Tan{210, 180, 140, 255};
  static inline const Color32 Wheat{245, 222, 179, 255};
  static inline const Color32 Bisque{255, 220, 196, 255};
  static inline const Color32 BlanchedAlmond{255, 235, 205, 255};
  // Alpha 255 as a float channel clamps to opaque.
  static inline const Color32 SilverWhite = Color32::From({0.752f, 0.752f, 0.752f, 255});
  static inline const Color32 NavajoWhite{255, 222, 173, 255};
  static inline const Color32 SeashellWhite{255, 245, 238, 255};
  static inline const Color32 Linen{250, 240, 230, 255};

  // Eight entries, so valid indexes are 0 to 7. Inserting one shifts the colour of each later
  // index.
  static inline const std::vector<engine::Color> Rarity{
      {0.5f, 0.5f, 0.5f, 1}, {0.9f, 0.9f, 0.9f, 1}, {0.3f, 0.8f, 0.3f, 1}, {0.3f, 0.3f, 0.8f, 1},
      {0.6f, 0.3f, 0.9f, 1}, {0.9f, 0.6f, 0.3f, 1}, {0.8f, 0.8f, 0.3f, 1}, {0.8f, 0.3f, 0.3f, 1},
  };
  // Seven entries, indexes 0 to 6, converted from bytes to floats, so 200 becomes about 0.784. The
  // last follows DarkOrange, which must stay declared above this list because a static member's
  // initialiser sees only earlier members. The others spell out their bytes and do not follow a
  // change to a named colour.
  static inline const std::vector<engine::Color> Tier{
      Color32(200, 130, 62, 255).ToColor(),  Color32(245, 245, 220, 255).ToColor(),
      Color32(255, 215, 0, 255).ToColor(),   Color32(32, 178, 170, 255).ToColor(),
      Color32(135, 206, 250, 255).ToColor(), Color32(147, 112, 219, 255).ToColor(),
      DarkOrange.ToColor(),
  };

  // (red, green, blue) / 255 with alpha 1, not clamped.
  static engine::Color Int(int red, int green, int blue) { return {red / 255.0f, green / 255.0f, blue / 255.0f, 1}; }
};
