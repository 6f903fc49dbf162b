// The title scene (build index 0) with the managers kept for the whole run, the scene manager's
// loading cover, and the shell's managers of the main scene.
#include "data/clock/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "layouts/Layouts.h"
#include "layouts/title/ShellObjects.h"
#include "shell/ads/AdNetworkStarters.h"
#include "shell/ads/FallbackAdsManager.h"
#include "shell/ads/PrimaryAdsManager.h"
#include "shell/lifecycle/GameManager.h"
#include "shell/notify/NotifyManager.h"
#include "shell/platform/GameServicesInit.h"
#include "shell/scene/MySceneManager.h"
#include "shell/store/IAPManager.h"
#include "shell/title/StartManager.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {
constexpr const char* kTitleScene = "Title";
// Canvas units of the portrait frame.
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 2160;
// Sorting order of the loading cover: above every scene's UI.
constexpr int kCoverSortingOrder = 1000;

GameObject* StretchUI(const std::string& name, Transform* parent) {
  auto* go = GameObject::CreateUI(name, parent);
  auto* rt = go->rectTransform();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->set_offsetMin({0, 0});
  rt->set_offsetMax({0, 0});
  return go;
}

engine::Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size, int fontSize,
                    Color color) {
  auto* go = GameObject::CreateUI(name, parent);
  go->rectTransform()->set_anchoredPosition(position);
  go->rectTransform()->set_sizeDelta(size);
  auto* text = go->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->color = color;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->bold = true;
  return text;
}

// The prompt is authored with the title scene, in the device's language (Korean, Japanese,
// otherwise English, as the localisation picks it), so the title needs no table lookup.
std::string PromptText() {
  switch (engine::Device::Language()) {
    case engine::SystemLanguage::Korean: return "화면을 터치하세요";
    case engine::SystemLanguage::Japanese: return "タップしてスタート";
    default: return "Tap to start";
  }
}

engine::SpriteRenderer* BuildBackground() {
  auto* camera = GameObject::Create("Main Camera");
  camera->set_tag("MainCamera");
  camera->transform()->set_position({0, 0, -10});
  camera->AddComponent<engine::Camera>()->backgroundColor = {0.05f, 0.06f, 0.10f, 1};

  auto* bg = GameObject::Create("TitleBg");
  auto* renderer = bg->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::SpriteAtlas::Get("Sprites/Bgs")->GetSprite("Title");
  if (renderer->sprite->hasFile())
    bg->transform()->set_localScale({kCanvasWidth / renderer->sprite->size.x, kCanvasHeight / renderer->sprite->size.y, 1});
  else
    renderer->sprite = engine::Sprite::MakePlaceholder(
        "TitleBg", {kCanvasWidth, kCanvasHeight},
        {engine::SpritePlaceholder::Shape::Box, {0.16f, 0.22f, 0.38f, 1}, {0.86f, 0.69f, 0.33f, 1}, ""});
  renderer->color = {1, 1, 1, 0};  // faded in by the title
  return renderer;
}

void BuildStartManager() {
  engine::SpriteRenderer* bg = BuildBackground();
  auto* canvasObj = GameObject::CreateUI("Ui Canvas");
  canvasObj->AddComponent<engine::Canvas>()->sortingOrder = 10;

  auto* panel = StretchUI("BackPanelBtn", canvasObj->transform());
  auto* face = panel->AddComponent<engine::Image>();
  face->color = {0, 0, 0, 0};
  face->raycastTarget = true;
  auto* button = panel->AddComponent<engine::Button>();

  Label("TitleText", canvasObj->transform(), {0, 420}, {1000, 240}, 140, {1, 0.86f, 0.45f, 1})->text = "Idle Castle";
  engine::Text* prompt =
      Label("TouchToStartText", canvasObj->transform(), {0, -600}, {1000, 140}, 64, {1, 1, 1, 0.2f});
  prompt->text = PromptText();
  prompt->gameObject()->SetActive(false);

  auto* start = GameObject::Create("StartManager")->AddComponent<StartManager>();
  start->Bg = bg;
  start->TouchToStartText = prompt;
  start->BackPanelBtn = button;
}

// The scene manager's object is its own root canvas, kept across scenes with its cover, which
// starts transparent and not blocking.
void BuildSceneManager() {
  auto* root = GameObject::CreateUI("MySceneManager");
  root->AddComponent<engine::Canvas>()->sortingOrder = kCoverSortingOrder;

  auto* fade = StretchUI("FadeImg", root->transform());
  auto* black = fade->AddComponent<engine::Image>();
  black->color = {0, 0, 0, 1};
  black->raycastTarget = true;
  auto* group = fade->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;

  auto* loading = StretchUI("Loading", fade->transform());
  // The title's picture, dimmed, behind the loading texts.
  if (auto picture = engine::SpriteAtlas::Get("Sprites/Bgs")->GetSprite("Title"); picture->hasFile()) {
    auto* back = StretchUI("LoadingBg", loading->transform())->AddComponent<engine::Image>();
    back->sprite = picture;
    back->color = {0.45f, 0.45f, 0.5f, 1};
    back->raycastTarget = false;
  }
  engine::Text* desc = Label("LoadingDescText", loading->transform(), {0, 60}, {1000, 120}, 56, {1, 1, 1, 1});
  engine::Text* percent = Label("LoadingText", loading->transform(), {0, -60}, {600, 120}, 72, {1, 0.86f, 0.45f, 1});
  percent->text = "0%";
  loading->SetActive(false);

  auto* manager = root->AddComponent<MySceneManager>();
  manager->FadeImg = group;
  manager->Loading = loading;
  manager->LoadingText = percent;
  manager->LoadingDescText = desc;
}

// Only the first title of a run places them; later they are already kept. The game manager comes
// first: the app's end destroys the kept objects in creation order, and its destroy hook still
// needs the game clock.
void BuildKeptManagers() {
  if (!GameManager::Ins()) GameObject::Create("GameManager")->AddComponent<GameManager>();
  if (!TimeManager::Ins())
    GameObject::Create("TimeManager")->AddComponent<TimeManager>()->urls = engine::Settings::Current().timeSources;
  if (!MySceneManager::Ins()) BuildSceneManager();
  if (!PrimaryAdsManager::Ins()) GameObject::Create("PrimaryAdsManager")->AddComponent<PrimaryAdsManager>();
  if (!IAPManager::Ins()) GameObject::Create("IAPManager")->AddComponent<IAPManager>();
}

void BuildStarters() {
  GameObject::Create("PrimaryAdsInit")->AddComponent<PrimaryAdsInit>();
  GameObject::Create("FallbackAdsInit")->AddComponent<FallbackAdsInit>();
  GameObject::Create("PartnerAdsManager")->AddComponent<PartnerAdsManager>();
  GameObject::Create("GameServicesInit")->AddComponent<GameServicesInit>();
}

void BuildTitle() {
  BuildKeptManagers();
  BuildStarters();
  BuildStartManager();
}
}  // namespace

void AddShellManagersToMain() {
  GameObject::Create("FallbackAdsManager")->AddComponent<FallbackAdsManager>();
  GameObject::Create("NotifyManager")->AddComponent<NotifyManager>();
}

void RegisterTitleLayouts() {
  engine::SceneManager::RegisterScene(kTitleScene, BuildTitle);
  // A bare "Main" holding only the shell's managers, until the main scene's layout registers its
  // own builder under the name (which replaces this one and keeps its build index).
  if (!engine::SceneManager::HasScene("Main")) engine::SceneManager::RegisterScene("Main", AddShellManagersToMain);
}
