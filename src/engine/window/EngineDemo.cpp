/*
 * Builds a self-contained scene in code and registers it under kEngineDemoScene. The world part is
 * a hero with a ring and sparks as its children; the canvas part holds three labels, a button that
 * counts taps and a wheel. After building, two things change it: DemoMotion, which derives its
 * values from the clock on each update, and the click handler, which rewrites the caption and
 * emits particles.
 */
#include "engine/window/EngineDemo.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Turns the ring and runs the cool-down wheel, so a still window is visibly alive.
class DemoMotion : public Behaviour {
 public:
  Ref<Transform> ring;
  Ref<Image> wheel;
  void Update() override {
    // 45 degrees a second gives a full turn in 8 seconds. The wrap happens in double before the
    // cast, so the angle stays precise however long the demo runs: at 10 s, 450 wraps to 90.
    if (ring) ring->set_localRotationZ(float(std::fmod(Time::time * 45.0, 360.0)));
    // Rises from 0 towards 1 over 2 seconds, then starts again; at 3 s it is 0.5.
    if (wheel) wheel->fillAmount = float(std::fmod(Time::time, 2.0) / 2.0);
  }
};

Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 pos, int size) {
  auto* go = GameObject::CreateUI(name, parent);
  // The box is twice the font size high, so size 64 gets 1000 by 128.
  go->rectTransform()->set_sizeDelta({1000, float(size) * 2});
  go->rectTransform()->set_anchoredPosition(pos);
  auto* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = TextAnchor::MiddleCenter;
  return t;
}

void BuildDemo() {
  auto* camObj = GameObject::Create("Main Camera");
  camObj->set_tag("MainCamera");
  camObj->transform()->set_position({0, 0, -10});
  camObj->AddComponent<Camera>()->backgroundColor = {0.12f, 0.16f, 0.24f, 1};

  auto* hero = GameObject::Create("Hero");
  hero->transform()->set_position({0, 3, 0});
  hero->transform()->set_localScale({2, 2, 1});
  hero->AddComponent<SpriteRenderer>()->sprite = SpriteAtlas::Get("Sprites/Characters")->GetSprite("Hero_Knight");
  auto* ring = GameObject::Create("Ring", hero->transform());
  // A child's scale multiplies its parent's: 2 times 1.3 makes the ring 2.6 in the world.
  ring->transform()->set_localScale({1.3f, 1.3f, 1});
  auto* ringSprite = ring->AddComponent<SpriteRenderer>();
  ringSprite->sprite = SpriteAtlas::Get("Sprites/Characters")->GetSprite("Frame_Circle_Blue");
  ringSprite->sortingOrder = 1;
  auto* sparks = GameObject::Create("Sparks", hero->transform())->AddComponent<ParticleSystem>();
  sparks->loop = true;
  sparks->emissionRate = 20;
  sparks->startColor = {1, 0.85f, 0.3f, 1};
  sparks->sortingOrder = 2;

  auto* canvasObj = GameObject::CreateUI("Ui Canvas");
  auto* canvas = canvasObj->AddComponent<Canvas>();
  canvas->sortingOrder = 10;
  Transform* root = canvasObj->transform();
  Label(root, "Korean", "안녕하세요! 성을 지켜 주세요", {0, 850}, 64);
  Label(root, "Japanese", "こんにちは！城を守ってください", {0, 720}, 64);
  Label(root, "English", "Hello! Defend the castle", {0, 590}, 64);

  auto* btnObj = GameObject::CreateUI("DemoButton", root);
  btnObj->rectTransform()->set_sizeDelta({640, 170});
  btnObj->rectTransform()->set_anchoredPosition({0, -420});
  auto* face = btnObj->AddComponent<Image>();
  face->sprite = SpriteAtlas::Get("Sprites/Icons")->GetSprite("Btn_Purple");
  auto* button = btnObj->AddComponent<Button>();
  button->highlightedColor = {1.0f, 0.85f, 0.55f, 1};
  button->pressedColor = {0.6f, 0.6f, 0.6f, 1};
  Text* caption = Label(btnObj->transform(), "Label", "Tap me / 눌러 / 押して", {0, 0}, 48);
  // The handler outlives this function, so the count lives on the heap, and copies of the handler
  // share it.
  auto taps = std::make_shared<int>(0);
  Ref<Text> captionRef = caption;
  Ref<ParticleSystem> sparksRef = sparks;
  button->onClick.Add([taps, captionRef, sparksRef] {
    ++*taps;
    // Both references are tested on each tap, so the handler still counts when one of its targets
    // is unset.
    if (captionRef) captionRef->text = "Tapped " + std::to_string(*taps) + " / " + std::to_string(*taps) + "번";
    if (sparksRef) sparksRef->Emit(24);
  });

  auto* wheelObj = GameObject::CreateUI("CoolDown", root);
  wheelObj->rectTransform()->set_sizeDelta({220, 220});
  wheelObj->rectTransform()->set_anchoredPosition({0, -720});
  auto* wheel = wheelObj->AddComponent<Image>();
  wheel->sprite = SpriteAtlas::Get("Sprites/Icons")->GetSprite("Gold");
  wheel->type = Image::Type::Filled;
  wheel->fillOrigin = Image::Origin360Top;

  // Attached last because it needs both the ring and the wheel.
  auto* motion = canvasObj->AddComponent<DemoMotion>();
  motion->ring = ring->transform();
  motion->wheel = wheel;
}

}  // namespace

void RegisterEngineDemo() {
  // The check makes repeated calls harmless: a scene already registered under this name is kept.
  if (!SceneManager::HasScene(kEngineDemoScene)) SceneManager::RegisterScene(kEngineDemoScene, BuildDemo);
}

}  // namespace engine
