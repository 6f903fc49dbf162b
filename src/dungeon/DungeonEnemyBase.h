#pragma once
#include <memory>

#include "data/tables/TableEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DungeonChart;
namespace engine {
class Image;
class Material;
class SpriteRenderer;
class Text;
}  // namespace engine

// The dungeon's boss: the floor's row with its hit points, its bar and its name. Heroes of the
// attribute it is weak to deal double damage; its death wins the fight, once.
class DungeonEnemyBase : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> EnemySprite;
  double MaxHp = 0;
  double CurHp = 0;
  engine::Ref<engine::Text> EnemyName;
  engine::Ref<engine::Text> HpText;
  engine::Ref<engine::Image> HpFill;
  ::Attr attr = ::Attr::None;
  std::shared_ptr<engine::Material> mat;

  // World y the boss slides to from where the layout placed it, over 1 s.
  static constexpr float kStandY = 4.8f;

  void SetEnemy(const DungeonChart& row);
  // The damage after the attribute rule, taken off the hit points.
  double TakeDmg(double value, ::Attr attackerAttr);
  void Die();
  void SetHpBar();
  bool IsDie() const { return isDie_; }

  // Double damage: Green on Blue, Red on Green, Blue on Red.
  static bool HasAdvantage(::Attr attacker, ::Attr defender);

 private:
  bool isDie_ = false;
};
