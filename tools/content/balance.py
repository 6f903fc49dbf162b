#!/usr/bin/env python3
"""A rough model of progression on the shipped tables, to check the balance by eye.

    python3 tools/content/balance.py

It plays an idle player: the five start heroes, all gold spent on slot levels (all five slots
together, as the automatic level-up does), the power-ups bought when affordable (Front, Front,
Multi, AtkUp...), ascension at the first wall from stage 30 on with the magicite spent on hero
enchants. A stage counts as cleared when the wall's damage per second covers the enemies as
they arrive within their walk to the wall, and the boss within its own walk. Skills, touches,
crates, quests, relics and equipment are left out, so real play runs ahead of this model.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_content as C  # noqa: E402

WALK = 16.0          # world units an enemy walks in view before it reaches the wall
EFFICIENCY = 0.6     # share of shots that land on a living enemy
GAME_SPEED = 1.25


def calc(begin, rate, lv):
    import struct
    r = struct.unpack("f", struct.pack("f", rate))[0]
    d = struct.unpack("f", struct.pack("f", r - 1))[0]
    x = (r ** lv - 1) * begin / d
    f = math.floor(x)
    return f + 1 if x - f > 0.5 or (x - f == 0.5 and f % 2) else f


def hero_atk(atk, lv, enchant):
    return calc(calc(atk, 1.08, enchant + 1), 1.08, lv)


class Model:
    def __init__(self, tables):
        self.t = tables
        self.rows = len(tables["StageChart"])
        self.heroes = [[r for r in tables["HeroChart"][h] if r["Grade"] == 1][0] for h in C.START_HEROES]
        self.pu_price = {lv: rows[0]["Cost"] for lv, rows in tables["SlotPowerUpChart"].items()}

    def stage(self, s):
        row = self.t["StageChart"][str((s - 1) % self.rows + 1)]
        en = self.t["EnemyChart"]
        weights = row["Probs"]
        total_w = sum(weights)
        avg_hp = sum(en[e]["Hp"] * w for e, w in zip(row["Enemies"], weights)) / total_w
        avg_gold = sum(en[e]["Gold"] * w for e, w in zip(row["Enemies"], weights)) / total_w
        avg_spd = sum(en[e]["Spd"] * w for e, w in zip(row["Enemies"], weights)) / total_w
        count = sum(row["Count"])
        hp = count * calc(avg_hp, 1.18, s)
        gold = count * 3 * calc(avg_gold, 1.04, s)
        boss = en.get(row["Boss"]) if row["Boss"] else None
        boss_hp = calc(boss["Hp"], 1.18, s) if boss else 0
        if boss:
            gold += 3 * calc(boss["Gold"], 1.04, s)
        waves = len(row["Count"])
        return dict(hp=hp, gold=gold, boss_hp=boss_hp, boss_spd=boss["Spd"] if boss else 0,
                    spd=avg_spd, span=2 * (waves - 1), boss=bool(boss))

    def relic_factor(self):
        lv = getattr(self, "whetstone", 0)
        return 1 + calc(10, 1.12, lv) / 100 if lv else 1.0

    def buy_relics(self, gold):
        """Whetstone levels while a level costs under a tenth of the gold at hand (kept across runs)."""
        if not getattr(self, "relics", False):
            return gold
        while True:
            lv = getattr(self, "whetstone", 0)
            cost = 1000 if lv == 0 else 500 * ((1.25 ** (lv - 1)) + 1)
            if lv >= 100 or cost * 10 > gold:
                return gold
            gold -= cost
            self.whetstone = lv + 1

    def dps(self, lv, enchants, power):
        # Power-ups in the order an idle player buys them: Front, Front, Multi, AtkUp, ...
        front = min(power, 2)
        multi = 1 if power >= 3 else 0
        atkup = max(0, power - 3)
        shots = front + 1
        total = 0.0
        for h, e in zip(self.heroes, enchants):
            spd = h["Spd"]
            period = 0.1 / spd + (1 - 0.1 / spd) / spd + (multi + 1) * 0.1 / spd * (1 if multi else 0)
            per_attack = hero_atk(h["Atk"], lv, e) * (1 + atkup / 5) * shots * (multi + 1)
            total += per_attack / period
        return total * EFFICIENCY * self.relic_factor()

    def cleared(self, s, dps):
        st = self.stage(s)
        need = st["hp"] / (st["span"] + WALK / st["spd"])
        ok = dps >= need
        if st["boss"]:
            ok = ok and dps * WALK / st["boss_spd"] * 0.5 >= st["boss_hp"]
        return ok, dps / need

    def run(self, start_stage, start_gold, enchants, limit_min, log=None):
        s, gold, lv, power, t = start_stage, start_gold, 1, 0, 0.0
        best = s
        stuck = 0
        while t < limit_min * 60:
            gold = self.buy_relics(gold)
            levels = C.POWER_UP_LEVELS
            # A pending power-up is worth more than levels: save for it first.
            while True:
                if power < len(levels) and lv >= levels[power] and self.pu_price[levels[power]] < float("inf"):
                    price = 5 * self.pu_price[levels[power]]
                    if gold < price:
                        break
                    gold -= price
                    power += 1
                elif gold >= 5 * calc(15, 1.09, lv):
                    gold -= 5 * calc(15, 1.09, lv)
                    lv += 1
                else:
                    break
            d = self.dps(lv, enchants, power)
            ok, ratio = self.cleared(s, d)
            st = self.stage(s)
            dur = (st["span"] + 6 + (4 if st["boss"] else 1)) / GAME_SPEED
            if ok:
                gold += st["gold"]
                if log is not None:
                    log.append((s, t / 60, lv, power, ratio))
                s += 1
                best = max(best, s)
                stuck = 0
            else:
                # Lost: step back a stage and win it again before the next try.
                gold += self.stage(max(1, s - 1))["gold"]
                dur *= 2.5
                stuck += 1
                if stuck > 40:
                    break
            t += dur
        return best, t / 60, lv, power


def ascend_until_200(m, best, minutes, label):
    enchants = [0] * 5
    magicite = 0.0
    total = minutes
    for ascension in range(1, 400):
        gain = calc(200, 1.1, best - 29) if best >= 30 else 0
        magicite += gain
        while True:
            i = min(range(5), key=lambda k: enchants[k])
            cost = calc(10, 1.18, enchants[i] + 1)
            if cost > magicite:
                break
            magicite -= cost
            enchants[i] += 1
        best, minutes, lv, power = m.run(1, 0, enchants, 240)
        total += minutes
        if ascension <= 3 or ascension % 10 == 0 or best >= 200:
            print("  ascension %3d: +%.3g magicite, enchant %d, next wall %d after %.0f min (total %.1f h)%s"
                  % (ascension, gain, min(enchants), best, minutes, total / 60,
                     ", whetstone %d" % getattr(m, "whetstone", 0) if getattr(m, "relics", False) else ""))
        if best >= 200:
            break
    print("  %s: stage 200 (the dungeon) after %d ascensions, about %.0f hours" % (label, ascension, total / 60))


def main():
    tables = C.load(os.path.join(C.ROOT, "assets"))
    m = Model(tables)
    print("Stage  HP      gold    (one clear)")
    for s in (1, 5, 10, 20, 30, 50, 100, 150, 200):
        st = m.stage(s)
        print("%5d  %-9.3g %-9.3g boss %.3g" % (s, st["hp"], st["gold"], st["boss_hp"]))
    print()
    log = []
    best, minutes, lv, power = m.run(1, 0, [0] * 5, 600, log)
    print("First run, no enchants: wall at stage %d after %.0f min (slot level %d, %d power-ups)"
          % (best, minutes, lv, power))
    for s, tmin, l, p, ratio in log:
        if s in (1, 2, 3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50) or s == best - 1:
            print("  stage %3d at %5.1f min: slot level %3d, power-ups %d, damage/need %.1f" % (s, tmin, l, p, ratio))
    no_pu = Model(tables)
    no_pu.pu_price = {k: float("inf") for k in m.pu_price}
    print("Without power-ups the first wall is at stage %d" % no_pu.run(1, 0, [0] * 5, 600)[0])
    print()
    print("Ascending at every wall, magicite into enchants only:")
    ascend_until_200(m, best, minutes, "enchants only")
    r = Model(tables)
    r.relics = True
    best, minutes, _, _ = r.run(1, 0, [0] * 5, 600)
    print("The same with the Whetstone relic bought from gold (first wall %d):" % best)
    ascend_until_200(r, best, minutes, "with the Whetstone")


if __name__ == "__main__":
    main()
