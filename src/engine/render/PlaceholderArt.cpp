/*
 * Turns a placeholder description into pixels by measuring how far each pixel centre lies from a
 * shape's outline. Rasterise maps the pixel into unit coordinates, Evaluate picks the distance
 * formula and accent test for the shape, and the result becomes an alpha value and a choice
 * between two colours. The distance helpers share one convention: negative inside, positive
 * outside. In those units y points up, while the output rows run downwards.
 */
#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Shape = SpritePlaceholder::Shape;

struct P {
  float x, y;
};

float Len(P p) { return std::sqrt(p.x * p.x + p.y * p.y); }

float SdBox(P p, float hx, float hy, float r) {
  const float qx = std::fabs(p.x) - hx + r, qy = std::fabs(p.y) - hy + r;
  return Len({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SdCircle(P p, float r) { return Len(p) - r; }

// Signed distance to a closed polygon (negative inside).
float SdPolygon(P p, const std::vector<P>& v) {
  // Distances stay squared until the single root at the end. The list must hold at least one
  // point.
  float d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
  float s = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const P e{v[j].x - v[i].x, v[j].y - v[i].y}, w{p.x - v[i].x, p.y - v[i].y};
    // Nearest point on the edge as a fraction of its length, clamped to the end points. Two equal
    // neighbouring points would divide zero by zero.
    const float t = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.0f, 1.0f);
    const P b{w.x - e.x * t, w.y - e.y * t};
    d = std::min(d, b.x * b.x + b.y * b.y);
    // The sign flips for an edge that crosses the horizontal ray from p. One comparison includes
    // equality and the other does not, so a vertex level with p is not counted twice.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// Ten points 36 degrees apart, starting at the top and alternating between the outer and inner
// radius.
std::vector<P> StarPoints(float outer, float inner) {
  std::vector<P> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = 3.14159265f / 2 + float(i) * 3.14159265f / 5;
    const float r = i % 2 == 0 ? outer : inner;
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return pts;
}

// Distance of the shape's outline in unit coordinates (-1..1 across the smaller side);
// fill < 0, and the band just inside the outline takes the accent colour.
struct Sample {
  float d;             // signed distance
  float accentBand;    // width of the accent band inside the edge
  bool accentInside;   // an emblem of accent colour (coin rim, lock hole) at this point
};

Sample Evaluate(Shape shape, P p, float aspect) {
  switch (shape) {
    case Shape::Box: return {SdBox(p, 0.96f * aspect, 0.96f, 0), 0.06f, false};
    case Shape::RoundedBox: return {SdBox(p, 0.94f * aspect, 0.94f, 0.3f), 0.08f, false};
    case Shape::Bar: return {SdBox(p, 0.98f * aspect, 0.9f, 0.85f), 0.15f, false};
    case Shape::Circle: return {SdCircle(p, 0.94f), 0.08f, false};
    // Half thickness 0.12 around radius 0.84 fills the band from 0.72 to 0.96.
    case Shape::Ring: return {std::fabs(Len(p) - 0.84f) - 0.12f, 0.05f, false};
    case Shape::Coin: {
      const float rim = std::fabs(Len(p) - 0.68f) - 0.05f;
      return {SdCircle(p, 0.94f), 0.1f, rim < 0};
    }
    case Shape::Star: {
      static const std::vector<P> star = StarPoints(0.98f, 0.42f);
      // Sampling 0.06 higher draws the star 0.06 lower, since its top point reaches further from
      // the centre than its lower ones.
      return {SdPolygon({p.x, p.y + 0.06f}, star), 0.08f, false};
    }
    case Shape::Diamond: {
      static const std::vector<P> gem = {{0, -0.96f}, {0.8f, 0.15f}, {0.45f, 0.7f}, {-0.45f, 0.7f}, {-0.8f, 0.15f}};
      const float facet = std::fabs(p.y - 0.15f) - 0.03f;
      return {SdPolygon(p, gem), 0.08f, facet < 0 && std::fabs(p.x) < 0.75f};
    }
    case Shape::Figure: {
      const float head = SdCircle({p.x, p.y - 0.5f}, 0.36f);
      const float body = SdBox({p.x, p.y + 0.5f}, 0.62f, 0.42f, 0.3f);
      return {std::min(head, body), 0.08f, false};
    }
    case Shape::Lock: {
      const float body = SdBox({p.x, p.y + 0.3f}, 0.7f, 0.55f, 0.12f);
      // The max intersects a ring with the half plane above y = 0.25, leaving an arch; the min
      // below joins it to the body.
      const float shackle = std::max(std::fabs(Len({p.x, p.y - 0.25f}) - 0.42f) - 0.1f, -(p.y - 0.25f));
      const float hole = SdCircle({p.x, p.y + 0.25f}, 0.14f);
      return {std::min(body, shackle), 0.06f, hole < 0};
    }
    case Shape::Arrow: {
      static const std::vector<P> chevrons[2] = {
          {{-0.9f, 0.8f}, {-0.1f, 0}, {-0.9f, -0.8f}, {-0.55f, -0.8f}, {0.25f, 0}, {-0.55f, 0.8f}},
          {{-0.15f, 0.8f}, {0.65f, 0}, {-0.15f, -0.8f}, {0.2f, -0.8f}, {1.0f, 0}, {0.2f, 0.8f}}};
      return {std::min(SdPolygon(p, chevrons[0]), SdPolygon(p, chevrons[1])), 0.07f, false};
    }
  }
  // A shape value without a case counts as far outside and stays transparent.
  return {1, 0, false};
}

uint8_t To8(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::vector<uint8_t> PlaceholderArt::Rasterise(const SpritePlaceholder& look, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  std::vector<uint8_t> px(size_t(width) * size_t(height) * 4, 0);
  const float half = float(std::min(width, height)) * 0.5f;  // pixels per unit
  // Only the width is stretched: 200 x 100 pixels give half = 50, x from -2 to 2 and aspect 2.
  const float aspect = float(width) / float(height) >= 1 ? float(width) / float(height) : 1.0f;
  const float aa = 1.0f / half;  // one pixel in units
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const P p{(float(x) + 0.5f - float(width) * 0.5f) / half, (float(height) * 0.5f - float(y) - 0.5f) / half};
      const Sample s = Evaluate(look.shape, p, aspect);
      // A ramp one pixel wide centred on the outline: half a pixel inside gives 1, on the outline
      // 0.5, half a pixel outside 0.
      const float coverage = std::clamp(0.5f - s.d / aa, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      const bool accent = s.accentInside || s.d > -s.accentBand;
      const Color c = accent ? look.accent : look.color;
      uint8_t* o = &px[(size_t(y) * size_t(width) + size_t(x)) * 4];
      o[0] = To8(c.r);
      o[1] = To8(c.g);
      o[2] = To8(c.b);
      // Coverage scales only the alpha; the colour is not premultiplied.
      o[3] = To8(c.a * coverage);
    }
  return px;
}

}  // namespace engine
