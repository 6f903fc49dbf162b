/*
 * Exercises the ready-made tweens for transforms, UI rects, graphics, materials, cameras and
 * sound. Each test creates objects, starts shortcuts on them, steps frames of 1/64 s and reads the
 * animated property back, often halfway as well as at the end. Besides reaching the goal, the
 * tests watch what must stay untouched, such as other axes, colour channels or the local values of
 * a child. The remaining cases cover a null object, a released material and a destroyed component.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

using namespace engine;

class TweenShortcutsTest : public TweenFixture {};

TEST_F(TweenShortcutsTest, WorldAndLocalMovesUnderAParent) {
  auto* parent = GameObject::Create("Slot");
  parent->transform()->set_position({0, 5, 0});
  auto* child = GameObject::Create("Arrow", parent->transform());
  child->transform()->set_localPosition({1, 0, 0});
  // The goal is a world height: under a parent at height 5, world 4 means local -1. The local x of
  // 1 must not change.
  Tween::MoveY(child->transform(), 4, 0.5f);
  Frames(32);
  EXPECT_FLOAT_EQ(child->transform()->position().y, 4);
  EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 1);
  EXPECT_FLOAT_EQ(child->transform()->localPosition().y, -1);

  Tween::Move(child->transform(), {3, 3, 0}, 0.5f);
  Frames(32);
  EXPECT_EQ(child->transform()->localPosition(), Vector3(3, -2, 0));
  // Moving only the parent carries the child along: local (3, -2) under a parent at (2, 5) is
  // world (5, 3).
  Tween::LocalMoveX(parent->transform(), 2, 0.5f);
  Frames(32);
  EXPECT_EQ(child->transform()->position(), Vector3(5, 3, 0));

  // Both move at once. A local goal does not depend on the parent's position, so the child ends at
  // it exactly.
  Tween::LocalMove(child->transform(), {0, 0.5f, 0}, 0.25f);
  Tween::LocalMoveY(parent->transform(), 1, 0.25f);
  Frames(16);
  EXPECT_EQ(child->transform()->localPosition(), Vector3(0, 0.5f, 0));
  EXPECT_EQ(parent->transform()->localPosition(), Vector3(2, 1, 0));
}

TEST_F(TweenShortcutsTest, AnchoredPositionRotationAndScale) {
  auto* banner = GameObject::CreateUI("Banner");
  RectTransform* rt = banner->rectTransform();
  rt->set_anchoredPosition({-900, 40});
  // This ease gives one half at half time, so 16 of 32 frames lead from -900 to -450.
  Tween::AnchorPosX(rt, 0, 0.5f)->SetEase(Ease::InOutQuad);
  Frames(16);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -450);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 40);
  Frames(16);
  Tween::AnchorPosY(rt, 200, 0.5f);
  Frames(32);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 200));
  Tween::AnchorPos(rt, {900, 0}, 0.5f);
  Frames(32);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(900, 0));

  auto* wing = GameObject::Create("Wing", banner->transform());
  banner->transform()->set_localRotationZ(30);
  // The goal is a world angle: with the parent turned by 30 degrees, 90 means 60 locally.
  Tween::Rotate(wing->transform(), 90, 0.5f);
  // A single number scales all three axes; the Vector3 form further down sets each one separately.
  Tween::Scale(wing->transform(), 2, 0.5f);
  Frames(32);
  EXPECT_FLOAT_EQ(wing->transform()->rotationZ(), 90);
  EXPECT_FLOAT_EQ(wing->transform()->localRotationZ(), 60);
  EXPECT_EQ(wing->transform()->localScale(), Vector3(2, 2, 2));
  // From 60 to -20 the midpoint is 20. It is passed in frame 16 and again in frame 48, halfway
  // through the way back.
  Tween::LocalRotate(wing->transform(), -20, 0.5f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::Linear);
  Tween::Scale(wing->transform(), Vector3{1, 0.5f, 1}, 0.5f);
  Frames(16);
  EXPECT_FLOAT_EQ(wing->transform()->localRotationZ(), 20);
  Frames(32);  // on the way back
  EXPECT_FLOAT_EQ(wing->transform()->localRotationZ(), 20);
  EXPECT_EQ(wing->transform()->localScale(), Vector3(1, 0.5f, 1));
}

TEST_F(TweenShortcutsTest, ANullObjectIsReportedAndGivesAKilledTween) {
  Debug::SetEcho(false);
  // Even for a null object a usable tween comes back, so the chained calls need no check of their
  // own; it is merely dead from the start.
  auto t = Tween::LocalMoveY(nullptr, 1, 1)->SetEase(Ease::Linear)->OnComplete(Record("complete"));
  auto s = Tween::ShakePosition(nullptr, 1, {1, 1, 0});
  EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(s->IsActive());
  EXPECT_TRUE(Debug::CapturedContains("the object to animate is null"));
  // Longer than the 1 s asked for, so a tween that ran in spite of the null would have completed.
  Frames(70);
  EXPECT_TRUE(calls.empty());
  Debug::SetEcho(true);
}

TEST_F(TweenShortcutsTest, FadesChangeOnlyTheAlphaOfGraphicsSpritesAndGroups) {
  auto* go = GameObject::CreateUI("Dialog");
  auto* image = go->AddComponent<Image>();
  // Three different colour values, so that a fade touching anything but alpha would be seen.
  image->color = Color(0.2f, 0.4f, 0.6f, 0);
  auto* text = GameObject::CreateUI("CloseText", go->transform())->AddComponent<Text>();
  auto* group = go->AddComponent<CanvasGroup>();
  group->alpha = 0;
  auto* sprite = GameObject::Create("Bg")->AddComponent<SpriteRenderer>();
  sprite->color = Color(1, 0, 0, 0);

  Tween::Fade(image, 1, 0.5f)->SetEase(Ease::Linear);
  // The text has no colour set and fades out from its default of opaque white, opposite to the
  // other three.
  Tween::Fade(text, 0, 0.5f)->SetEase(Ease::Linear);
  Tween::Fade(group, 1, 0.5f)->SetEase(Ease::InOutQuad);
  Tween::Fade(sprite, 1, 0.5f)->SetEase(Ease::Linear);
  Frames(16);
  EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(text->color, Color(1, 1, 1, 0.5f));
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_EQ(sprite->color, Color(1, 0, 0, 0.5f));
  Frames(16);
  EXPECT_EQ(image->color.a, 1);
  EXPECT_EQ(text->color.a, 0);
  EXPECT_EQ(group->alpha, 1);

  // Unlike a fade, this drives all four channels, so the image turns white and transparent
  // together.
  Tween::ColorTo(image, Color(1, 1, 1, 0), 0.5f);
  Tween::ColorTo(sprite, Color::white(), 0.5f);
  Frames(32);
  EXPECT_EQ(image->color, Color(1, 1, 1, 0));
  EXPECT_EQ(sprite->color, Color::white());
}

TEST_F(TweenShortcutsTest, MaterialFloatsCameraSizeAndVolume) {
  auto* icon = GameObject::CreateUI("Icon")->AddComponent<Image>();
  icon->SetMaterialFloat("_FadeAmount", 1);
  auto* body = GameObject::Create("Enemy")->AddComponent<SpriteRenderer>();
  body->SetMaterialFloat("_HitEffectBlend", 0.6f);
  // A material held by the test alone and not by a component, so its lifetime is that of this
  // pointer.
  auto line = std::make_shared<Material>();
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  auto* music = GameObject::Create("Sound")->AddComponent<AudioSource>();
  music->volume = 0;

  Tween::MaterialFloat(icon, "_FadeAmount", 0, 2)->SetEase(Ease::InOutQuad);
  Tween::MaterialFloat(body, "_HitEffectBlend", 0, 0.5f)->SetEase(Ease::InOutBounce);
  // Each incremental loop continues from where the last one ended, so the angle keeps growing:
  // after 1.5 s it is 6.28 * 1.5. Unscaled time keeps it turning while the others stand still.
  auto shine = Tween::MaterialFloat(line, "_ShineRotate", 6.28f, 1)
                   ->SetEase(Ease::Linear)
                   ->SetLoops(-1, LoopType::Incremental)
                   ->SetUpdate(true);
  Tween::OrthoSize(cam, 12, 1)->SetEase(Ease::Linear);
  Tween::Volume(music, 1, 1)->SetEase(Ease::Linear);
  Time::timeScale = 0;
  Frames(96);
  EXPECT_EQ(icon->GetMaterialFloat("_FadeAmount"), 1);  // scaled: frozen
  EXPECT_FLOAT_EQ(line->GetFloat("_ShineRotate"), 6.28f * 1.5f);
  Time::timeScale = 1;
  // Scaled time begins only now. One second is half of the 2 s fade, the full length of the camera
  // and volume tweens, and more than the 0.5 s of the hit effect.
  Frames(64);
  EXPECT_FLOAT_EQ(icon->GetMaterialFloat("_FadeAmount"), 0.5f);
  EXPECT_EQ(body->GetMaterialFloat("_HitEffectBlend"), 0);
  EXPECT_EQ(cam->orthographicSize, 12);
  EXPECT_EQ(music->volume, 1);
  // A material that is gone is simply no longer written.
  line.reset();
  Frames(4);
  // The tween outlives its material, unlike one whose component is destroyed.
  EXPECT_TRUE(shine->IsActive());
}

TEST_F(TweenShortcutsTest, ADestroyedGraphicIsNeverWrittenAgain) {
  auto* go = GameObject::CreateUI("Portrait");
  auto* image = go->AddComponent<Image>();
  auto fade = Tween::MaterialFloat(image, "_ShineRotate", 6.28f, 1)->SetLoops(-1)->OnKill(Record("kill"));
  Frames(4);
  // Destroys only the component and keeps its GameObject. The tween is bound to the image, so that
  // alone must end it, and without the kill callback.
  Destroy(image);
  Frames(1);
  EXPECT_FALSE(fade->IsActive());
  EXPECT_TRUE(calls.empty());
}
