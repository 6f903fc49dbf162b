#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

// An engine drawing into a 540 x 1080 offscreen surface: 54 pixels per world unit, the main
// camera (half-height 10) at the origin, a root canvas "Ui Canvas", and a known background.
class RenderTest : public ::testing::Test {
 protected:
  static constexpr engine::Color kBackground{0.0f, 0.0f, 0.2f, 1};

  RenderTest() {
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->set_tag("MainCamera");
    camObj->transform()->set_position({0, 0, -10});
    camera = camObj->AddComponent<engine::Camera>();
    camera->backgroundColor = kBackground;
    canvas = engine::GameObject::CreateUI("Ui Canvas")->AddComponent<engine::Canvas>();
    render = engine::RenderSystem::current();
    ok = render->CreateOffscreen(540, 1080);
  }

  // A solid square sprite of one colour, 1 world unit wide.
  static std::shared_ptr<engine::Sprite> Solid(engine::Color c) {
    return engine::Sprite::MakePlaceholder("Solid", {100, 100}, {engine::SpritePlaceholder::Shape::Box, c, c, ""});
  }
  engine::SpriteRenderer* SpriteAt(engine::Vector3 pos, engine::Color c, float scale = 1) {
    auto* go = engine::GameObject::Create("Sprite");
    go->transform()->set_position(pos);
    go->transform()->set_localScale({scale, scale, 1});
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = Solid(c);
    return sr;
  }
  // A UI image centred at a world point (canvas units: 108 per world unit).
  engine::Image* ImageAt(engine::Vector2 world, engine::Vector2 worldSize, engine::Color c) {
    auto* go = engine::GameObject::CreateUI("Image", canvas->transform());
    go->rectTransform()->set_sizeDelta(worldSize * 108.0f);
    go->rectTransform()->set_anchoredPosition(world * 108.0f);
    auto* img = go->AddComponent<engine::Image>();
    img->color = c;
    return img;
  }
  // The pixel of a world point.
  static int Px(float worldX) { return int(std::lround(270 + worldX * 54)); }
  static int Py(float worldY) { return int(std::lround(540 - worldY * 54)); }

  engine::PixelImage Frame() {
    eng.Step();
    return render->ReadPixels();
  }

  engine::Engine eng;
  engine::Camera* camera = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::RenderSystem* render = nullptr;
  bool ok = false;
};

inline void ExpectColor(engine::Color actual, engine::Color expected, float tol = 0.03f) {
  EXPECT_NEAR(actual.r, expected.r, tol);
  EXPECT_NEAR(actual.g, expected.g, tol);
  EXPECT_NEAR(actual.b, expected.b, tol);
}
