#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Named float and colour properties read by the renderer's sprite effects:
//   "_FadeAmount"     0 shown .. 1 gone
//   "_GreyscaleBlend" 0 colour .. 1 grey
//   "_ShineGlow"      0 off, 1 on; "_ShineRotate" the shine's phase in radians
//   "_HitEffectBlend" 0 .. 1 towards "_HitEffectColor" (a colour property)
//   "_HologramBlend"  0 .. 1 hologram tint
// Unset properties read 0 (colours read white). Graphics hold materials by shared pointer, so a
// material given to several graphics acts on all of them.
class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name(std::move(name)) {}

  std::string name = "Sprite Effect";

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  float GetFloat(const std::string& property) const;
  bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }
  void SetColor(const std::string& property, Color value) { colors_[property] = value; }
  Color GetColor(const std::string& property) const;
  bool HasColor(const std::string& property) const { return colors_.count(property) != 0; }

  // A new material with the same properties.
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
};

// The material part shared by UI graphics and sprite renderers. Each starts with a material of
// its own, so setting a property on one object changes no other until materials are shared.
class MaterialUser {
 public:
  // Never null.
  const std::shared_ptr<Material>& material() const { return material_; }
  // Null restores a fresh material of its own.
  void set_material(std::shared_ptr<Material> m) { material_ = m ? std::move(m) : std::make_shared<Material>(); }

  void SetMaterialFloat(const std::string& name, float v) { material_->SetFloat(name, v); }
  float GetMaterialFloat(const std::string& name) const { return material_->GetFloat(name); }
  void SetMaterialColor(const std::string& name, Color c) { material_->SetColor(name, c); }
  Color GetMaterialColor(const std::string& name) const { return material_->GetColor(name); }

 private:
  std::shared_ptr<Material> material_ = std::make_shared<Material>();
};

}  // namespace engine
