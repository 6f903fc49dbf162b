#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "support/ui/UiDriver.h"

// A headless engine with a main camera (half-height 10 at the origin) and a root canvas
// "Ui Canvas" mapped onto its view.
class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->set_tag("MainCamera");
    camObj->transform()->set_position({0, 0, -10});
    camera = camObj->AddComponent<engine::Camera>();
    auto* canvasObj = engine::GameObject::CreateUI("Ui Canvas");
    canvas = canvasObj->AddComponent<engine::Canvas>();
  }

  // A UI object of the given size at an anchored position under parent (the canvas by default),
  // with an image so it takes pointer hits.
  engine::GameObject* Box(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                          engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::CreateUI(name, parent ? parent : canvas->transform());
    go->AddComponent<engine::Image>();
    go->rectTransform()->set_sizeDelta(size);
    go->rectTransform()->set_anchoredPosition(pos);
    return go;
  }

  engine::Engine eng;
  engine::Camera* camera = nullptr;
  engine::Canvas* canvas = nullptr;
  UiDriver ui{eng};
};

// Components that record the pointer events they get.
struct PointerLog : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler {
  std::string events;
  void OnPointerDown(const engine::PointerEventData&) override { events += "down "; }
  void OnPointerUp(const engine::PointerEventData&) override { events += "up "; }
  void OnPointerClick(const engine::PointerEventData&) override { events += "click "; }
};
