#!/usr/bin/env python3
"""Writes the twenty design tables to assets/DataTables and the list of asset names they use
to tools/content/asset_names.json.

    python3 tools/content/build_tables.py

The rows live in tables.py and strings_data.py; edit them there and run this again.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import tables as T  # noqa: E402
from strings_data import S  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "DataTables")


def cell(value):
    text = str(value)
    # The loader splits on every comma outside quotes and never un-escapes quotes; texts carry
    # commas as backticks.
    if '"' in text or "\n" in text or "\r" in text:
        raise ValueError("cell cannot hold a quote or a line break: %r" % text)
    return text.replace(",", "`")


def write(name, rows, columns=None):
    if columns is None:
        columns = list(rows[0].keys())
    lines = [",".join(columns)]
    for row in rows:
        if list(row.keys()) != columns:
            raise ValueError("%s: row columns differ from the header: %r" % (name, list(row.keys())))
        lines.append(",".join(cell(row[c]) for c in columns))
    with open(os.path.join(OUT, name + ".csv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def string_rows():
    from collections import OrderedDict
    return [OrderedDict([("id", k), ("korean", ko), ("english", en), ("japanese", ja)])
            for k, (ko, en, ja) in S.items()]


def asset_names():
    """Every resource name the tables and the code's fixed names need, by kind."""
    pools = set(["MinionObj", "Supplies", "Gold", "SoulStone"])
    pools.update("EnemyObj" + s for s in sorted({e[0] for e in T.ENEMIES.values()}))
    pools.update(h[5] for h in T.HEROES)
    pools.update(p["model"] for parts in T.PROJECTILES.values() for p in parts)
    pools.update(v[0] for v in T.FX.values())

    sfx = set(["se_button_2", "se_enchant_hero_2", "se_rebirth", "se_drop_soulstone", "AppearAngel",
               "BossWarning", "poly_shoot_arrow", "poly_shoot_magic", "HitFx"])
    sfx.update(s["sfx"] for s in T.SKILLS.values() if s["sfx"])
    sfx.update(p["sfx"] for parts in T.PROJECTILES.values() for p in parts if p["sfx"])
    sfx.update(v[7] for v in T.FX.values() if v[7])

    bgm = set(["promotion_005", "Time_for_Battle__30s_Loop"])
    bgm.update(r[1] for r in T.REGIONS)

    chars = set(T.HERO_MODEL.values())
    chars.update(T.enemy_model(e) for e in T.ENEMIES)
    chars.update(m["model"] for m in T.MINIONS.values())
    chars.update("Dungeon_Boss_" + d[0] for d in T.DUNGEON)
    for a in T.ATTR_NAMES:
        chars.update(["Frame_Circle_" + a, "Bg_Circle_" + a, "MinionFrame_" + a])
    for shape in T.SHAPES:
        for a in T.ATTR_NAMES:
            chars.update(["Frame_%s_%s" % (shape, a), "Bg_%s_%s" % (shape, a)])

    icons = set(T.ATTR_NAMES + ["Gold", "Magicite", "SoulStone", "GameSpeed", "GainGold",
                                "UseAutoSkill", "EnchantStone", "Star_On", "Btn_Purple", "Btn_Brown"])
    icons.update(T.ATK_UPGRADES)
    icons.update(s[1] for s in T.SUPPLIES)
    icons.update(r[2] for r in T.RELICS)
    icons.update("Weapon_%d" % g for g in range(1, 6))
    icons.update("Acc_%d" % g for g in range(1, 6))
    icons.update("Equipment_Bg_%d" % g for g in range(1, 6))
    icons.update("Equipment_Frame_%d" % g for g in range(1, 6))

    return {
        "backgrounds": sorted({r[0] for r in T.REGIONS}),
        "bgm": sorted(bgm),
        "sfx": sorted(sfx),
        "pool_tags": sorted(pools),
        "hero_anchors": T.HERO_ANCHORS,
        "sprites_characters": sorted(chars),
        "sprites_icons": sorted(icons),
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    write("StringChart", string_rows())
    write("HeroChart", T.hero_rows())
    write("FxChart", T.fx_rows())
    write("ProjectileChart", T.projectile_rows())
    write("SkillChart", T.skill_rows())
    write("ResultGroupChart", T.result_group_rows())
    write("HitresultChart", T.hit_result_rows())
    write("StageChart", T.stage_rows())
    write("EnemyChart", T.enemy_rows())
    write("StatusEffectChart", T.se_rows())
    write("RelicChart", T.relic_rows())
    write("QuestChart", T.quest_rows())
    write("EnemySkillChart", T.enemy_skill_rows())
    write("MinionChart", T.minion_rows())
    write("SuppliesChart", T.supplies_rows())
    write("SlotPowerUpChart", T.slot_power_up_rows())
    write("AttendanceChart", T.attendance_rows())
    write("EquipmentChart", T.equipment_rows())
    write("EquipmentLvChart", T.equipment_lv_rows())
    write("DungeonChart", T.dungeon_rows())
    with open(os.path.join(HERE, "asset_names.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(asset_names(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
