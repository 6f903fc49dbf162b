#pragma once

// Physics layers and object tags of the battlefield. Hero to Tutorial match the masks of the
// "GameSystem/LayerManager" settings asset; the rest are the battle's own.
struct BattleLayers {
  static constexpr int Hero = 8;
  static constexpr int Enemy = 9;
  static constexpr int Minion = 10;
  static constexpr int Field = 11;
  static constexpr int Supplies = 12;
  static constexpr int Tutorial = 13;
  static constexpr int Wall = 14;            // the field's edges that projectiles bounce off
  static constexpr int PlayerLine = 15;      // the castle wall's lines (triggers)
  static constexpr int Moat = 16;            // the moat in front of the wall (trigger)
  static constexpr int Projectile = 17;      // a projectile's trigger

  // Enemies meet each other, the lines, the moat and projectile triggers; projectile triggers
  // meet walls; every other pair among these layers is ignored. Applies to the running world.
  static void SetCollisionMatrix();
};

struct BattleTags {
  static constexpr const char* Player = "Player";
  static constexpr const char* Moat = "Moat";
  static constexpr const char* Field = "Field";
  static constexpr const char* Supplies = "Supplies";
  static constexpr const char* Hero = "Hero";
  static constexpr const char* Enemy = "Enemy";
  static constexpr const char* Wall = "Wall";
};
