"""The game's design data: every row of the twenty tables except the texts.

build_tables.py turns these rows into assets/DataTables/*.csv; the CSV files are the shipped
artefacts and this module is where they are edited. Cells are written the way the loader reads
them: enum cells in snake_case, lists joined with "|", booleans as true/false, an empty string
for an empty cell.
"""

from collections import OrderedDict

ATTRS = ["none", "red", "green", "blue"]
ATTR_NAMES = ["None", "Red", "Green", "Blue"]
SHAPES = ["Circle", "Pentagon", "PentagonO", "Polygon", "PolygonO", "Octagon"]
ATK_UPGRADES = ["Front", "Diagonal", "Piercing", "Multi", "Boom", "Bounce", "AtkUp", "Size", "Push"]

# Anchor keys that every deployed hero carries (CharacterAnchor); effects shown on a hero name one.
HERO_ANCHORS = ["Center", "Top"]


def snake(name):
    """PascalCase enum member to the snake_case cell the loader parses back."""
    out = []
    for i, ch in enumerate(name):
        if ch.isupper() and i > 0 and not name[i - 1].isdigit():
            out.append("_")
        out.append(ch.lower())
    return "".join(out)


def lst(values):
    return "|".join(str(v) for v in values)


def num(v):
    if isinstance(v, float) and v.is_integer():
        return str(int(v))
    return str(v)


# ---------------------------------------------------------------------------------------------
# Heroes: (id, attr, first grade, grade-1 attack, speed, basic projectile tag, skill id,
#          cost type, cost)
# Attack per grade is the grade-1 attack times GRADE_ATK[grade-1]; speed rises a little per grade.
# ---------------------------------------------------------------------------------------------
GRADE_ATK = [1.0, 1.8, 3.2, 5.6, 10.0]

HEROES = [
    ("10001", "Red", 1, 6, 1.2, "Arrow_Red", "sk_fire_volley", "None", 0),
    ("10002", "Green", 1, 6, 1.2, "Arrow_Green", "sk_thorn_fan", "None", 0),
    ("10003", "Blue", 1, 7, 1.0, "Orb_Blue", "sk_blizzard", "None", 0),
    ("10004", "None", 1, 5, 1.1, "Bullet_None", "sk_rally", "None", 0),
    ("10005", "Green", 1, 6, 1.0, "Orb_Green", "sk_earthquake", "None", 0),
    ("10006", "Red", 1, 8, 1.3, "Bullet_Red", "sk_fire_bomb", "Gold", 5000),
    ("10007", "Green", 1, 9, 1.5, "Shuriken_Green", "sk_cyclone", "Gold", 40000),
    ("10008", "Blue", 2, 10, 1.0, "Orb_Blue", "sk_chain_lightning", "SoulStone", 300),
    ("10009", "None", 2, 8, 1.2, "Bullet_None", "sk_call_pack", "SoulStone", 500),
    ("10010", "Red", 3, 9, 1.1, "Orb_Red", "sk_rebirth_flame", "SoulStone", 1500),
    ("10011", "Green", 2, 9, 1.0, "Orb_Green", "sk_grove", "Magicite", 800),
    ("10012", "Blue", 3, 11, 1.0, "Orb_Blue", "sk_frozen_domain", "Magicite", 3000),
    ("10013", "None", 1, 10, 1.4, "Bullet_None", "sk_turret", "Gold", 300000),
    ("10014", "Red", 3, 12, 1.0, "Flame_Red", "sk_dragon_breath", "SoulStone", 3000),
    ("10015", "Blue", 3, 12, 1.1, "Orb_Blue", "sk_thunderstorm", "Magicite", 8000),
]

HERO_MODEL = {h[0]: "Hero_" + h[0] for h in HEROES}


def hero_rows():
    rows = []
    for hid, attr, first, atk, spd, proj, skill, cost_type, cost in HEROES:
        for g in range(first, 6):
            rows.append(OrderedDict([
                ("id", hid), ("str_name", "name_hero_" + hid), ("str_desc", ""),
                ("model", HERO_MODEL[hid]), ("attr", snake(attr)), ("grade", g),
                ("atk", num(round(atk * GRADE_ATK[g - 1], 1))),
                ("spd", num(round(spd + 0.05 * (g - 1), 2))), ("pen_count", 0),
                ("basic_atk_projectile", proj), ("skill", skill),
                ("cost_type", snake(cost_type)), ("cost", num(cost)),
                ("collection_effect", "ce_" + hid), ("c_e_desc", "desc_ce_" + hid),
            ]))
    return rows


# ---------------------------------------------------------------------------------------------
# Skills. Per skill: type, anim, cast fx, cast sfx, begin fx, and per grade
# (cool time, cool delay, total frame, fire frames, result group ids).
# ---------------------------------------------------------------------------------------------
def _fires(frames, groups):
    if isinstance(groups, str):
        groups = [groups] * len(frames)
    return frames, groups


SKILLS = OrderedDict()
SKILLS["sk_fire_volley"] = dict(
    type="ActiveEnemyTarget", anim="Attack", cast="fx_cast_red", sfx="se_skill_fire", begin="",
    grades={1: (10, 1, 30, *_fires([10], "rg_fire_volley")),
            2: (9.5, 1, 30, *_fires([10], "rg_fire_volley")),
            3: (9, 1, 45, *_fires([10, 25], "rg_fire_volley")),
            4: (8.5, 1, 45, *_fires([10, 25], "rg_fire_volley")),
            5: (8, 1, 60, *_fires([10, 25, 40], "rg_fire_volley"))})
SKILLS["sk_thorn_fan"] = dict(
    type="Active", anim="", cast="fx_cast_green", sfx="se_skill_wind", begin="",
    grades={1: (9, 1, 24, *_fires([6], "rg_thorn_fan")),
            2: (8.5, 1, 24, *_fires([6], "rg_thorn_fan")),
            3: (8, 1, 36, *_fires([6, 18], "rg_thorn_fan")),
            4: (7.5, 1, 36, *_fires([6, 18], "rg_thorn_fan")),
            5: (7, 1, 48, *_fires([6, 18, 30], "rg_thorn_fan"))})
SKILLS["sk_blizzard"] = dict(
    type="Active", anim="", cast="fx_cast_blue", sfx="se_skill_ice", begin="fx_frost_aura",
    grades={1: (12, 2, 40, *_fires([15], "rg_blizzard")),
            2: (11.5, 2, 40, *_fires([15], "rg_blizzard")),
            3: (11, 2, 70, *_fires([15, 45], "rg_blizzard")),
            4: (10.5, 2, 70, *_fires([15, 45], "rg_blizzard")),
            5: (10, 2, 100, *_fires([15, 45, 75], "rg_blizzard"))})
SKILLS["sk_rally"] = dict(
    type="Active", anim="", cast="fx_cast_none", sfx="se_skill_buff", begin="",
    grades={1: (15, 2, 20, *_fires([8], "rg_rally_1")),
            2: (14, 2, 20, *_fires([8], "rg_rally_1")),
            3: (14, 2, 20, *_fires([8], "rg_rally_2")),
            4: (13, 2, 20, *_fires([8], "rg_rally_2")),
            5: (12, 2, 20, *_fires([8], "rg_rally_3"))})
SKILLS["sk_earthquake"] = dict(
    type="Active", anim="", cast="fx_cast_green", sfx="se_skill_quake", begin="",
    grades={1: (14, 2, 30, *_fires([12], "rg_earthquake")),
            2: (13.5, 2, 30, *_fires([12], "rg_earthquake")),
            3: (13, 2, 50, *_fires([12, 36], "rg_earthquake")),
            4: (12.5, 2, 50, *_fires([12, 36], "rg_earthquake")),
            5: (12, 2, 70, *_fires([12, 36, 60], "rg_earthquake"))})
SKILLS["sk_fire_bomb"] = dict(
    type="ActiveEnemyTarget", anim="Attack", cast="fx_cast_red", sfx="se_skill_fire", begin="",
    grades={1: (11, 1, 30, *_fires([10], "rg_fire_bomb")),
            2: (10.5, 1, 30, *_fires([10], "rg_fire_bomb")),
            3: (10, 1, 40, *_fires([10, 20], "rg_fire_bomb")),
            4: (9.5, 1, 40, *_fires([10, 20], "rg_fire_bomb")),
            5: (9, 1, 50, *_fires([10, 20, 30], "rg_fire_bomb"))})
SKILLS["sk_cyclone"] = dict(
    type="ActiveEnemyTarget", anim="Attack", cast="fx_cast_green", sfx="se_skill_wind", begin="",
    grades={1: (9, 1, 30, *_fires([10], "rg_cyclone")),
            2: (8.5, 1, 30, *_fires([10], "rg_cyclone")),
            3: (8, 1, 45, *_fires([10, 25], "rg_cyclone")),
            4: (7.5, 1, 45, *_fires([10, 25], "rg_cyclone")),
            5: (7, 1, 60, *_fires([10, 25, 40], "rg_cyclone"))})
SKILLS["sk_chain_lightning"] = dict(
    type="ActiveEnemyTarget", anim="", cast="fx_cast_blue", sfx="se_skill_thunder", begin="",
    grades={2: (10, 1, 30, *_fires([10], "rg_chain_lightning")),
            3: (9.5, 1, 40, *_fires([10, 20], "rg_chain_lightning")),
            4: (9, 1, 40, *_fires([10, 20], "rg_chain_lightning")),
            5: (8.5, 1, 50, *_fires([10, 20, 30], "rg_chain_lightning"))})
SKILLS["sk_call_pack"] = dict(
    type="Active", anim="", cast="fx_cast_none", sfx="se_skill_summon", begin="",
    grades={2: (16, 2, 20, *_fires([10], "rg_call_pack_1")),
            3: (15, 2, 20, *_fires([10], "rg_call_pack_1")),
            4: (15, 2, 20, *_fires([10], "rg_call_pack_2")),
            5: (14, 2, 20, *_fires([10], "rg_call_pack_2"))})
SKILLS["sk_rebirth_flame"] = dict(
    type="Active", anim="", cast="fx_cast_red", sfx="se_skill_summon", begin="fx_flame_aura",
    grades={3: (18, 2, 30, *_fires([12], "rg_rebirth_flame")),
            4: (17, 2, 30, *_fires([12], "rg_rebirth_flame")),
            5: (16, 2, 30, *_fires([12], "rg_rebirth_flame"))})
SKILLS["sk_grove"] = dict(
    type="Active", anim="", cast="fx_cast_green", sfx="se_skill_summon", begin="",
    grades={2: (17, 2, 30, *_fires([12], "rg_grove")),
            3: (16, 2, 30, *_fires([12], "rg_grove")),
            4: (15, 2, 30, *_fires([12], "rg_grove")),
            5: (14, 2, 30, *_fires([12], "rg_grove"))})
SKILLS["sk_frozen_domain"] = dict(
    type="ActiveEnemyTarget", anim="", cast="fx_cast_blue", sfx="se_skill_ice", begin="fx_frost_aura",
    grades={3: (13, 2, 45, *_fires([15], "rg_frozen_domain")),
            4: (12, 2, 45, *_fires([15], "rg_frozen_domain")),
            5: (11, 2, 75, *_fires([15, 45], "rg_frozen_domain"))})
SKILLS["sk_turret"] = dict(
    type="Active", anim="", cast="fx_cast_none", sfx="se_skill_summon", begin="",
    grades={1: (20, 2, 20, *_fires([10], "rg_turret")),
            2: (19, 2, 20, *_fires([10], "rg_turret")),
            3: (18, 2, 20, *_fires([10], "rg_turret")),
            4: (18, 2, 20, *_fires([10], "rg_turret_2")),
            5: (16, 2, 20, *_fires([10], "rg_turret_2"))})
SKILLS["sk_dragon_breath"] = dict(
    type="ActiveEnemyTarget", anim="Attack", cast="fx_cast_red", sfx="se_skill_fire", begin="fx_flame_aura",
    grades={3: (12, 1, 40, *_fires([12], "rg_dragon_breath")),
            4: (11, 1, 40, *_fires([12], "rg_dragon_breath")),
            5: (10, 1, 60, *_fires([12, 30], "rg_dragon_breath"))})
SKILLS["sk_thunderstorm"] = dict(
    type="Active", anim="", cast="fx_cast_blue", sfx="se_skill_thunder", begin="",
    grades={3: (14, 2, 45, *_fires([15], "rg_thunderstorm")),
            4: (13, 2, 45, *_fires([15], "rg_thunderstorm")),
            5: (12, 2, 75, *_fires([15, 45], "rg_thunderstorm"))})


def skill_rows():
    rows = []
    for sid, s in SKILLS.items():
        for g, (ct, delay, total, frames, groups) in sorted(s["grades"].items()):
            rows.append(OrderedDict([
                ("id", sid), ("name", ""), ("desc", "desc_" + sid),
                ("type", snake(s["type"])), ("grade", g), ("cool_time", num(ct)),
                ("cool_dealy", num(delay)), ("anim", s["anim"]), ("cast_fx", s["cast"]),
                ("cast_sfx", s["sfx"]), ("begin_fx", s["begin"]), ("total_frame", total),
                ("fire_frame", lst(frames)), ("result_group", lst(groups)),
            ]))
    return rows


# ---------------------------------------------------------------------------------------------
# Result groups: id -> list of rows
# (target type, detail, count, add delay target, range type, radius, delay, delay fx,
#  hit result, projectile)
# ---------------------------------------------------------------------------------------------
def rg(tt, td="None", cnt=0, adt=False, rt="None", rad=0, delay=0, dfx="", hr="", proj=""):
    return (tt, td, cnt, adt, rt, rad, delay, dfx, hr, proj)


RESULT_GROUPS = OrderedDict()
RESULT_GROUPS["rg_fire_volley"] = [rg("Enemy", "Closest", 3, hr="hr_fire_arrow", proj="p_fire_arrow")]
RESULT_GROUPS["rg_thorn_fan"] = [rg("Enemy", "None", hr="hr_thorn", proj="p_thorn_fan")]
RESULT_GROUPS["rg_blizzard"] = [rg("Enemy", "All", delay=0.5, dfx="fx_blizzard", hr="hr_blizzard")]
RESULT_GROUPS["rg_rally_1"] = [rg("Hero", "Side", hr="hr_rally"), rg("Me", hr="hr_rally")]
RESULT_GROUPS["rg_rally_2"] = [rg("Hero", "SideAndMe", hr="hr_rally_plus")]
RESULT_GROUPS["rg_rally_3"] = [rg("Hero", "All", hr="hr_rally_plus")]
RESULT_GROUPS["rg_earthquake"] = [rg("Enemy", "All", delay=0.3, dfx="fx_quake", hr="hr_quake")]
RESULT_GROUPS["rg_fire_bomb"] = [rg("Enemy", "Closest", 1, hr="hr_bomb_hit", proj="p_fire_bomb")]
RESULT_GROUPS["rg_bomb_blast"] = [rg("Enemy", "All", rt="Circle", rad=2.0, hr="hr_bomb_blast")]
RESULT_GROUPS["rg_cyclone"] = [
    rg("Me", hr="hr_wind_step"),
    rg("Enemy", "Closest", 2, True, "Circle", 1.8, 0.3, hr="hr_cyclone"),
]
RESULT_GROUPS["rg_chain_lightning"] = [
    rg("Me", hr="hr_overload"),
    rg("Enemy", "Closest", 1, hr="hr_lightning", proj="p_lightning"),
]
RESULT_GROUPS["rg_call_pack_1"] = [rg("Me", hr="hr_summon_wolf_2")]
RESULT_GROUPS["rg_call_pack_2"] = [rg("Me", hr="hr_summon_wolf_3")]
RESULT_GROUPS["rg_rebirth_flame"] = [rg("Me", hr="hr_summon_phoenix"), rg("Hero", "All", hr="hr_phoenix_blessing")]
RESULT_GROUPS["rg_grove"] = [
    rg("Hero", "SideAndMe", hr="hr_summon_treant"),
    rg("Enemy", "All", delay=0.2, hr="hr_entangle"),
]
RESULT_GROUPS["rg_frozen_domain"] = [rg("Enemy", "Closest", 3, True, "Circle", 2.2, 0.8, hr="hr_freeze")]
RESULT_GROUPS["rg_turret"] = [rg("Me", hr="hr_summon_turret")]
RESULT_GROUPS["rg_turret_2"] = [rg("Me", hr="hr_summon_turret"), rg("Me", hr="hr_summon_drone")]
RESULT_GROUPS["rg_dragon_breath"] = [
    rg("Me", hr="hr_dragon_rage"),
    rg("Enemy", "Closest", 1, hr="hr_dragon_flame", proj="p_dragon_breath"),
]
RESULT_GROUPS["rg_ember_field"] = [rg("Enemy", "All", rt="Circle", rad=1.5, hr="hr_ember")]
RESULT_GROUPS["rg_thunderstorm"] = [
    rg("Enemy", "All", delay=0.3, dfx="fx_thunder_screen", hr="hr_thunder"),
    rg("Enemy", "Closest", 5, delay=0.5, hr="hr_thunder_strike"),
]
# Explosions of basic-attack shots with the Boom upgrade: a circle around the spent shot.
BOOM_RADIUS = [1.0, 1.25, 1.5, 1.75, 2.0]
for colour in ["red", "green", "blue"]:
    for lv in range(1, 6):
        RESULT_GROUPS["boom_%s_%d" % (colour, lv)] = [
            rg("Enemy", "All", rt="Circle", rad=BOOM_RADIUS[lv - 1], hr="hr_boom_%d" % lv)]


def result_group_rows():
    rows = []
    for gid, parts in RESULT_GROUPS.items():
        for tt, td, cnt, adt, rt, rad, delay, dfx, hr, proj in parts:
            rows.append(OrderedDict([
                ("id", gid), ("prob", 100), ("target_type", snake(tt)), ("target_detail", snake(td)),
                ("target_count", cnt), ("add_delay_target", "true" if adt else "false"),
                ("range_type", snake(rt)), ("rnage_size", num(rad) if rt == "Circle" else ""),
                ("delay_time", num(delay)), ("delay_begin_fx", dfx), ("hitresult", hr),
                ("projectile", proj),
            ]))
    return rows


# ---------------------------------------------------------------------------------------------
# Hit results: id -> rows of dicts (only the columns that differ from the defaults)
# ---------------------------------------------------------------------------------------------
def dmg(pct, fx="", value=0, stiff=0.0, prob=100):
    return dict(type="Dmg", prob=prob, hit_fx=fx, factor_owner="Caster", factor_type="Atk",
                value=value, value_percent=pct, stiff_time=stiff)


def buff(stat, pct, dur, fx="", dfx="", kind="Buff", prob=100):
    return dict(type=kind, prob=prob, hit_fx=fx, duration_fx=dfx, stat_type=stat,
                value_percent=pct, duration_time=dur)


def push(power, dur, fx="", prob=100):
    return dict(type="Push", prob=prob, hit_fx=fx, value=power, duration_time=dur)


def stun(dur, fx="", prob=100):
    return dict(type="Stun", prob=prob, hit_fx=fx, duration_time=dur)


def summon(ids, xs, ys, dur, fix=False, fx="fx_summon"):
    return dict(type="Summon", prob=100, hit_fx=fx, summon_ids=lst(ids),
                summon_pos_type="Fix" if fix else "None", summon_pos_x=lst(xs),
                summon_pos_y=lst(ys), duration_time=dur)


HIT_RESULTS = OrderedDict()
HIT_RESULTS["hr_fire_arrow"] = [dmg(250, "fx_fire_hit", stiff=0.2)]
HIT_RESULTS["hr_thorn"] = [dmg(180, "fx_leaf_hit")]
HIT_RESULTS["hr_blizzard"] = [dmg(120, "fx_ice_hit"),
                              buff("Spd", 30, 3, dfx="fx_slow", kind="Debuff")]
HIT_RESULTS["hr_rally"] = [buff("Atk", 30, 6, fx="fx_buff_hit", dfx="fx_buff_atk")]
HIT_RESULTS["hr_rally_plus"] = [buff("Atk", 40, 8, fx="fx_buff_hit", dfx="fx_buff_atk"),
                                buff("Spd", 20, 8, dfx="fx_buff_spd")]
HIT_RESULTS["hr_quake"] = [dmg(100, "fx_rock_hit", stiff=0.5), push(1.5, 0.4),
                           stun(1.0, prob=49)]
HIT_RESULTS["hr_bomb_hit"] = [dmg(100, "fx_fire_hit")]
HIT_RESULTS["hr_bomb_blast"] = [dmg(200, "fx_fire_hit", stiff=0.3), stun(1.0, prob=29)]
HIT_RESULTS["hr_wind_step"] = [buff("Spd", 30, 4, dfx="fx_buff_spd")]
HIT_RESULTS["hr_cyclone"] = [dmg(150, "fx_wind_hit"), push(1.0, 0.5)]
HIT_RESULTS["hr_overload"] = [buff("CritChance", 25, 5, dfx="fx_buff_crit"),
                              buff("Spd", 20, 5, kind="Debuff")]
HIT_RESULTS["hr_lightning"] = [dmg(220, "fx_lightning_hit", stiff=0.3)]
HIT_RESULTS["hr_summon_wolf_2"] = [summon(["m_wolf", "m_wolf"], [-1, 1], [1.5, 1.5], 12)]
HIT_RESULTS["hr_summon_wolf_3"] = [summon(["m_wolf", "m_wolf", "m_wolf"], [-1.2, 0, 1.2],
                                          [1.5, 2, 1.5], 14)]
HIT_RESULTS["hr_summon_phoenix"] = [summon(["m_phoenix"], [0], [1], 10, fix=True)]
HIT_RESULTS["hr_phoenix_blessing"] = [buff("CritDmg", 50, 8, dfx="fx_buff_crit")]
HIT_RESULTS["hr_summon_treant"] = [summon(["m_treant"], [0], [2], 10)]
HIT_RESULTS["hr_entangle"] = [dmg(60, "fx_leaf_hit"),
                              buff("Spd", 40, 3, dfx="fx_slow", kind="Debuff")]
HIT_RESULTS["hr_freeze"] = [dmg(200, "fx_ice_hit", stiff=0.5), stun(2.0)]
HIT_RESULTS["hr_summon_turret"] = [summon(["m_turret", "m_turret"], [-2.5, 2.5], [-3, -3], 15,
                                          fix=True)]
HIT_RESULTS["hr_summon_drone"] = [summon(["m_drone"], [0], [2.5], 15)]
HIT_RESULTS["hr_dragon_rage"] = [buff("Atk", 25, 6, dfx="fx_buff_atk")]
HIT_RESULTS["hr_dragon_flame"] = [dmg(180, "fx_fire_hit")]
HIT_RESULTS["hr_ember"] = [dmg(80, "fx_fire_hit")]
HIT_RESULTS["hr_thunder"] = [dmg(120, "fx_thunder_hit"), stun(0.5, prob=49)]
HIT_RESULTS["hr_thunder_strike"] = [dmg(250, "fx_thunder_hit", stiff=0.5)]
# Minion attacks (damage in percent of the minion's own attack).
HIT_RESULTS["hr_minion_bite"] = [dmg(100, "fx_bite_hit")]
HIT_RESULTS["hr_minion_fire"] = [dmg(100, "fx_fire_hit")]
HIT_RESULTS["hr_minion_shot"] = [dmg(100)]
HIT_RESULTS["hr_minion_root"] = [dmg(100, "fx_leaf_hit"), stun(0.5, prob=19)]
HIT_RESULTS["hr_minion_zap"] = [dmg(100, "fx_lightning_hit"), push(0.5, 0.2, prob=29)]
# Explosion of a basic-attack shot: a share of the shot's hero attack around the spent shot.
BOOM_PERCENT = [30, 45, 60, 75, 90]
for lv in range(1, 6):
    HIT_RESULTS["hr_boom_%d" % lv] = [dmg(BOOM_PERCENT[lv - 1])]

HR_COLUMNS = ["id", "prob", "type", "hit_fx", "duration_fx", "factor_owner", "factor_type",
              "stat_type", "value", "value_percent", "duration_time", "stiff_time", "summon_ids",
              "summon_pos_type", "summon_pos_x", "summon_pos_y"]


def hit_result_rows():
    rows = []
    for hid, parts in HIT_RESULTS.items():
        for p in parts:
            row = OrderedDict((c, "") for c in HR_COLUMNS)
            row["id"] = hid
            row["factor_owner"] = "none"
            row["factor_type"] = "none"
            row["stat_type"] = "none"
            row["summon_pos_type"] = "none"
            for k in ["value", "value_percent", "duration_time", "stiff_time"]:
                row[k] = "0"
            for k, v in p.items():
                if k in ("type", "factor_owner", "factor_type", "stat_type", "summon_pos_type"):
                    row[k] = snake(v)
                else:
                    row[k] = num(v) if isinstance(v, (int, float)) else v
            rows.append(row)
    return rows


# ---------------------------------------------------------------------------------------------
# Projectiles: id -> rows
# ---------------------------------------------------------------------------------------------
def proj(model, move="Direct", speed=15, life=2.0, pen=0, bounce=0, posx=0, angle=0,
         only=False, sfx="", bfx="", hdfx="", dfx="", hdr="", dr="", curve=None, pool=20):
    return dict(model=model, move=move, speed=speed, life=life, pen=pen, bounce=bounce,
                posx=posx, angle=angle, only=only, sfx=sfx, bfx=bfx, hdfx=hdfx, dfx=dfx,
                hdr=hdr, dr=dr, curve=curve, pool=pool)


PROJECTILES = OrderedDict()
PROJECTILES["touch_attack_1"] = [proj("Proj_Touch", speed=22, life=1.5, hdfx="fx_touch_burst")]
PROJECTILES["p_fire_arrow"] = [proj("Proj_FireArrow", speed=20, life=1.5, pen=1,
                                    sfx="se_skill_arrow", hdfx="fx_fire_hit")]
PROJECTILES["p_thorn_fan"] = [proj("Proj_Thorn", speed=14, life=2.5, bounce=1, angle=a,
                                   sfx="se_skill_arrow" if a == 0 else "")
                              for a in (-30, -15, 0, 15, 30)]
PROJECTILES["p_fire_bomb"] = [proj("Proj_Bomb", move="Curve", speed=10, life=4, only=True,
                                   sfx="se_skill_throw", bfx="fx_spark", hdfx="fx_explosion",
                                   hdr="rg_bomb_blast",
                                   curve=((-1.5, 2), (0.5, 0.5), (0, 3), (0.5, 0.5)))]
PROJECTILES["p_lightning"] = [proj("Proj_Lightning", speed=30, life=1.2, pen=4, bounce=2,
                                   posx=x, sfx="se_skill_zap" if x < 0 else "",
                                   hdfx="fx_lightning_hit") for x in (-0.4, 0.4)]
PROJECTILES["p_dragon_breath"] = [proj("Proj_DragonFlame", speed=12, life=1.4, pen=3, angle=a,
                                       dfx="fx_fire_burst", dr="rg_ember_field")
                                  for a in (-12, 0, 12)]
# Minion attacks.
PROJECTILES["p_bite"] = [proj("Proj_Bite", speed=15, life=0.25)]
PROJECTILES["p_phoenix_fire"] = [proj("Proj_FireBall", speed=14, life=1.0, pen=1,
                                      hdfx="fx_fire_hit")]
PROJECTILES["p_turret_shot"] = [proj("Proj_TurretShot", speed=20, life=1.5, posx=x)
                                for x in (-0.2, 0.2)]
PROJECTILES["p_root"] = [proj("Proj_Root", speed=10, life=0.6)]
PROJECTILES["p_zap"] = [proj("Proj_Zap", move="Curve", speed=18, life=1.0, pen=2,
                             curve=((0.8, 1), (0.3, 0.3), (0, 1), (0.3, 0.3)))]

PROJ_COLUMNS = ["id", "only_hit_target", "move_type", "pen_count", "bounce", "pos_x", "angle",
                "speed", "b_pos1", "b_pos1_r", "b_pos2", "b_pos2_r", "lifetime", "model",
                "begin_sfx", "begin_fx", "hit_destroy_fx", "destroy_fx", "hit_destroy_result",
                "destroy_result", "pooling_count"]


def projectile_rows():
    rows = []
    for pid, parts in PROJECTILES.items():
        for p in parts:
            c = p["curve"]
            rows.append(OrderedDict([
                ("id", pid), ("only_hit_target", "true" if p["only"] else "false"),
                ("move_type", snake(p["move"])), ("pen_count", p["pen"]), ("bounce", p["bounce"]),
                ("pos_x", num(p["posx"])), ("angle", num(p["angle"])), ("speed", num(p["speed"])),
                ("b_pos1", lst(c[0]) if c else ""), ("b_pos1_r", lst(c[1]) if c else ""),
                ("b_pos2", lst(c[2]) if c else ""), ("b_pos2_r", lst(c[3]) if c else ""),
                ("lifetime", num(p["life"])), ("model", p["model"]), ("begin_sfx", p["sfx"]),
                ("begin_fx", p["bfx"]), ("hit_destroy_fx", p["hdfx"]), ("destroy_fx", p["dfx"]),
                ("hit_destroy_result", p["hdr"]), ("destroy_result", p["dr"]),
                ("pooling_count", p["pool"]),
            ]))
    return rows


# ---------------------------------------------------------------------------------------------
# Effects: id -> (resource, size, anchor, x, y, angle, binding, sound)
# anchor "" places the effect on the given transform or point; "None" at the fixed position.
# ---------------------------------------------------------------------------------------------
FX = OrderedDict()
FX["HitFxRed"] = ("Fx_Hit_Red", 1.0, "", 0, 0, 0, False, "HitFx")
FX["HitFxGreen"] = ("Fx_Hit_Green", 1.0, "", 0, 0, 0, False, "HitFx")
FX["HitFxBlue"] = ("Fx_Hit_Blue", 1.0, "", 0, 0, 0, False, "HitFx")
FX["TouchMuzzle"] = ("Fx_Touch_Muzzle", 1.0, "", 0, 0, 0, False, "")
FX["TouchHitFx"] = ("Fx_Touch_Hit", 1.0, "", 0, 0, 0, False, "")
FX["fx_touch_burst"] = ("Fx_Touch_Hit", 0.6, "", 0, 0, 0, False, "")
for colour in ["Red", "Green", "Blue"]:
    for lv in range(1, 6):
        FX["boom_%s_%d" % (colour.lower(), lv)] = ("Fx_Boom_" + colour, round(0.8 + 0.3 * lv, 2),
                                                   "", 0, 0, 0, False, "se_boom")
FX["fx_cast_red"] = ("Fx_Cast_Red", 1.0, "Center", 0, 0, 0, False, "")
FX["fx_cast_green"] = ("Fx_Cast_Green", 1.0, "Center", 0, 0, 0, False, "")
FX["fx_cast_blue"] = ("Fx_Cast_Blue", 1.0, "Center", 0, 0, 0, False, "")
FX["fx_cast_none"] = ("Fx_Cast_None", 1.0, "Center", 0, 0, 0, False, "")
FX["fx_frost_aura"] = ("Fx_Frost_Aura", 1.2, "Center", 0, 0, 0, False, "")
FX["fx_flame_aura"] = ("Fx_Flame_Aura", 1.2, "Center", 0, 0, 0, False, "")
FX["fx_buff_hit"] = ("Fx_Buff_Hit", 1.0, "Top", 0, 0.2, 0, False, "se_buff")
FX["fx_buff_atk"] = ("Fx_Buff_Atk", 1.0, "Center", 0, 0, 0, True, "")
FX["fx_buff_spd"] = ("Fx_Buff_Spd", 1.0, "Center", 0, -0.2, 0, True, "")
FX["fx_buff_crit"] = ("Fx_Buff_Crit", 1.0, "Top", 0, 0, 0, True, "")
FX["fx_summon"] = ("Fx_Summon", 1.0, "Top", 0, 0.5, 0, False, "se_summon")
FX["fx_fire_hit"] = ("Fx_Fire_Hit", 1.0, "", 0, 0, 0, False, "")
FX["fx_leaf_hit"] = ("Fx_Leaf_Hit", 1.0, "", 0, 0, 0, False, "")
FX["fx_ice_hit"] = ("Fx_Ice_Hit", 1.0, "", 0, 0, 0, False, "")
FX["fx_wind_hit"] = ("Fx_Wind_Hit", 1.0, "", 0, 0, 0, False, "")
FX["fx_rock_hit"] = ("Fx_Rock_Hit", 1.0, "", 0, 0, 0, False, "")
FX["fx_lightning_hit"] = ("Fx_Lightning_Hit", 1.0, "", 0, 0, 0, False, "")
FX["fx_thunder_hit"] = ("Fx_Thunder_Hit", 1.2, "", 0, 0.5, 0, False, "")
FX["fx_bite_hit"] = ("Fx_Bite_Hit", 0.8, "", 0, 0, 0, False, "")
FX["fx_explosion"] = ("Fx_Explosion", 1.5, "", 0, 0, 0, False, "se_explosion")
FX["fx_fire_burst"] = ("Fx_Fire_Burst", 1.2, "", 0, 0, 0, False, "se_boom")
FX["fx_spark"] = ("Fx_Spark", 0.8, "", 0, 0, 0, True, "")
FX["fx_blizzard"] = ("Fx_Blizzard", 2.0, "None", 0, 4, 0, False, "se_skill_ice")
FX["fx_quake"] = ("Fx_Quake", 2.0, "None", 0, 2, 0, False, "se_skill_quake")
FX["fx_thunder_screen"] = ("Fx_Thunder_Screen", 2.0, "None", 0, 3, 0, False, "se_skill_thunder")
FX["fx_slow"] = ("Fx_Slow", 1.0, "", 0, 0, 0, False, "")
# Enemy skills.
FX["fx_heal"] = ("Fx_Heal", 1.0, "", 0, 0, 0, True, "se_enemy_heal")
FX["fx_haste"] = ("Fx_Haste", 1.0, "", 0, 0, 0, True, "")
FX["fx_shield"] = ("Fx_Shield", 1.0, "", 0, 0, 0, False, "")
FX["fx_immune"] = ("Fx_Immune", 1.2, "", 0, 0, 0, False, "se_enemy_shield")
FX["fx_split"] = ("Fx_Split", 1.0, "", 0, 0, 0, False, "")
FX["fx_enemy_burst"] = ("Fx_Enemy_Burst", 1.5, "", 0, 0, 0, False, "se_explosion")
FX["fx_roar"] = ("Fx_Roar", 1.5, "", 0, 0.5, 0, False, "se_enemy_roar")
FX["fx_war_cry"] = ("Fx_War_Cry", 1.5, "", 0, 0, 0, False, "se_enemy_roar")

FX_COLUMNS = ["id", "fx_resource", "size", "spawn_anchor", "spawn_pos_x", "spawn_pos_y",
              "spawn_angle", "binding", "sound_resource", "pool_count"]


def fx_rows():
    rows = []
    for fid, (res, size, anchor, x, y, ang, bind, snd) in FX.items():
        rows.append(OrderedDict(zip(FX_COLUMNS, [
            fid, res, num(size), anchor, num(x), num(y), num(ang), "true" if bind else "false",
            snd, 10])))
    return rows


# ---------------------------------------------------------------------------------------------
# Minions: one per move type.
# ---------------------------------------------------------------------------------------------
MINIONS = OrderedDict()
MINIONS["m_wolf"] = dict(model="Minion_Wolf", size=0.8, move="Direct", spd_move=4, curve=None,
                         rng=1.5, atkp=60, spd=1.5, attr="None", hr="hr_minion_bite", proj="p_bite")
MINIONS["m_phoenix"] = dict(model="Minion_Phoenix", size=1.0, move="Curve", spd_move=0,
                            curve=((2, 3), (1, 1), (-1, 2), (1, 0.5)), rng=4, atkp=120, spd=1.2,
                            attr="Red", hr="hr_minion_fire", proj="p_phoenix_fire")
MINIONS["m_turret"] = dict(model="Minion_Turret", size=0.9, move="None", spd_move=0, curve=None,
                           rng=12, atkp=50, spd=2.0, attr="None", hr="hr_minion_shot",
                           proj="p_turret_shot")
MINIONS["m_treant"] = dict(model="Minion_Treant", size=1.0, move="Beam", spd_move=0, curve=None,
                           rng=4, atkp=80, spd=1.0, attr="Green", hr="hr_minion_root", proj="p_root")
MINIONS["m_drone"] = dict(model="Minion_Drone", size=0.7, move="HomingBeam", spd_move=0,
                          curve=None, rng=7, atkp=70, spd=1.6, attr="Blue", hr="hr_minion_zap",
                          proj="p_zap")


def minion_rows():
    rows = []
    for mid, m in MINIONS.items():
        c = m["curve"]
        rows.append(OrderedDict([
            ("id", mid), ("model", m["model"]), ("size", num(m["size"])),
            ("move_type", snake(m["move"])), ("move_spd", num(m["spd_move"])),
            ("b_pos1", lst(c[0]) if c else ""), ("b_pos1_r", lst(c[1]) if c else ""),
            ("b_pos2", lst(c[2]) if c else ""), ("b_pos2_r", lst(c[3]) if c else ""),
            ("range", num(m["rng"])), ("atk_p", num(m["atkp"])), ("spd", num(m["spd"])),
            ("pen_count", 0), ("attr", snake(m["attr"])), ("hitresult", m["hr"]),
            ("projectile", m["proj"]),
        ]))
    return rows


# ---------------------------------------------------------------------------------------------
# Enemy skills: id -> (use con type, con value, target, range, count, begin fx, total frame,
#                      fire frame, hit fx, hit type, p1, p2, p3, duration fx)
# ---------------------------------------------------------------------------------------------
ENEMY_SKILLS = OrderedDict()
ENEMY_SKILLS["es_split"] = ("Die", 0, "Me", 0, 0, "fx_split", 15, 6, "", "Summon", "e_mini_slime", "2", "", "")
ENEMY_SKILLS["es_blast"] = ("Die", 0, "AllNotMe", 2.0, 0, "fx_enemy_burst", 15, 6, "fx_fire_hit", "Dmg", "25", "", "", "")
ENEMY_SKILLS["es_war_drum"] = ("CoolTime", 6, "AllNotMe", 4.0, 0, "fx_war_cry", 30, 10, "fx_haste", "Buff", "Spd", "30", "3", "fx_haste")
ENEMY_SKILLS["es_heal_aura"] = ("CoolTime", 5, "All", 3.0, 0, "", 30, 12, "fx_heal", "Heal", "15", "", "", "")
ENEMY_SKILLS["es_stone_skin"] = ("CoolTime", 7, "Me", 0, 0, "", 20, 8, "", "Buff", "Def", "50", "4", "fx_shield")
ENEMY_SKILLS["es_shield_wall"] = ("None", 8, "Close", 0, 2, "", 20, 8, "fx_shield", "Buff", "Def", "40", "4", "fx_shield")
ENEMY_SKILLS["es_immune_blue"] = ("CoolTime", 8, "Me", 0, 0, "", 15, 5, "", "Immune", "Blue", "1.5", "", "fx_immune")
ENEMY_SKILLS["es_immune_red"] = ("CoolTime", 8, "Me", 0, 0, "", 15, 5, "", "Immune", "Red", "1.5", "", "fx_immune")
ENEMY_SKILLS["es_immune_green"] = ("CoolTime", 8, "Me", 0, 0, "", 15, 5, "", "Immune", "Green", "1.5", "", "fx_immune")
ENEMY_SKILLS["es_fade"] = ("CoolTime", 7, "Me", 0, 0, "", 15, 5, "", "Immune", "Green", "1", "", "fx_immune")
ENEMY_SKILLS["es_frenzy"] = ("CoolTime", 6, "Me", 0, 0, "fx_war_cry", 15, 5, "", "Buff", "Spd", "60", "2", "fx_haste")
ENEMY_SKILLS["es_reckless"] = ("CoolTime", 6, "Me", 0, 0, "", 15, 5, "", "Debuff", "Def", "50", "2", "")
ENEMY_SKILLS["es_mud"] = ("CoolTime", 8, "Close", 0, 2, "", 30, 12, "fx_slow", "Debuff", "Spd", "30", "3", "fx_slow")
ENEMY_SKILLS["es_dark_pact"] = ("CoolTime", 10, "AllNotMe", 3.0, 0, "", 30, 12, "fx_heal", "Heal", "10", "", "", "")
ENEMY_SKILLS["es_roar"] = ("CoolTime", 5, "None", 0, 0, "fx_roar", 30, 15, "", "Dmg", "0", "", "", "")
ENEMY_SKILLS["es_war_cry"] = ("CoolTime", 7, "All", 0, 0, "fx_war_cry", 30, 12, "fx_haste", "Buff", "Spd", "25", "3", "")
ENEMY_SKILLS["es_regen"] = ("CoolTime", 8, "Me", 0, 0, "", 20, 8, "fx_heal", "Heal", "5", "", "", "")
ENEMY_SKILLS["es_summon_slimes"] = ("CoolTime", 8, "Me", 0, 0, "fx_roar", 30, 15, "", "Summon", "e_slime", "2", "", "")
ENEMY_SKILLS["es_summon_goblins"] = ("CoolTime", 10, "Me", 0, 0, "fx_war_cry", 30, 15, "", "Summon", "e_goblin", "2", "", "")
ENEMY_SKILLS["es_summon_prisms"] = ("CoolTime", 12, "Me", 0, 0, "fx_roar", 30, 15, "", "Summon", "e_prism_red", "2", "", "")
ENEMY_SKILLS["es_summon_ghosts"] = ("CoolTime", 12, "Me", 0, 0, "fx_roar", 30, 15, "", "Summon", "e_ghost", "3", "", "")
ENEMY_SKILLS["es_summon_bats"] = ("CoolTime", 9, "Me", 0, 0, "fx_roar", 30, 15, "", "Summon", "e_bat", "3", "", "")
ENEMY_SKILLS["es_summon_imps"] = ("CoolTime", 10, "Me", 0, 0, "fx_roar", 30, 15, "", "Summon", "e_imp", "2", "", "")
ENEMY_SKILLS["es_boss_immune_green"] = ("CoolTime", 9, "Me", 0, 0, "", 15, 5, "", "Immune", "Green", "1.5", "", "fx_immune")
ENEMY_SKILLS["es_boss_immune_red"] = ("CoolTime", 9, "Me", 0, 0, "", 15, 5, "", "Immune", "Red", "1.5", "", "fx_immune")
ENEMY_SKILLS["es_blood_rite"] = ("CoolTime", 12, "AllNotMe", 3.0, 0, "fx_war_cry", 20, 8, "fx_fire_hit", "Dmg", "30", "", "", "")

ES_COLUMNS = ["id", "use_con_type", "use_con_value", "target", "target_range", "target_count",
              "begin_fx", "total_frame", "fire_frame", "hit_fx", "hit_type", "param1", "param2",
              "param3", "duration_fx"]


def enemy_skill_rows():
    rows = []
    for sid, v in ENEMY_SKILLS.items():
        uct, ucv, tgt, rng, cnt, bfx, tf, ff, hfx, ht, p1, p2, p3, dfx = v
        rows.append(OrderedDict(zip(ES_COLUMNS, [
            sid, snake(uct), num(ucv), snake(tgt), num(rng), cnt, bfx, tf, ff, hfx, snake(ht),
            p1, p2, p3, dfx])))
    return rows


# ---------------------------------------------------------------------------------------------
# Enemies: id -> (shape, attr, size, weight, hp, spd, def, gold, skills)
# ---------------------------------------------------------------------------------------------
ENEMIES = OrderedDict()
ENEMIES["e_slime"] = ("Circle", "Green", 0.5, 1, 10, 1.0, 0, 5, [])
ENEMIES["e_slime_red"] = ("Circle", "Red", 0.5, 1, 10, 1.0, 0, 5, [])
ENEMIES["e_slime_blue"] = ("Circle", "Blue", 0.5, 1, 10, 1.0, 0, 5, [])
ENEMIES["e_bat"] = ("Pentagon", "None", 0.4, 1, 6, 1.8, 0, 5, [])
ENEMIES["e_mini_slime"] = ("Circle", "None", 0.35, 1, 4, 1.4, 0, 2, [])
ENEMIES["e_splitter"] = ("Circle", "Green", 0.6, 2, 14, 0.9, 0, 8, ["es_split"])
ENEMIES["e_goblin"] = ("Pentagon", "Red", 0.5, 2, 12, 1.2, 5, 6, [])
ENEMIES["e_imp"] = ("Pentagon", "Red", 0.4, 1, 8, 1.5, 0, 6, [])
ENEMIES["e_sprite"] = ("Circle", "Blue", 0.4, 1, 8, 1.5, 0, 6, [])
ENEMIES["e_drummer"] = ("PentagonO", "Red", 0.55, 2, 14, 0.9, 5, 8, ["es_war_drum"])
ENEMIES["e_shaman"] = ("PentagonO", "Green", 0.55, 2, 12, 0.9, 5, 9, ["es_heal_aura"])
ENEMIES["e_wolf_rider"] = ("Pentagon", "Blue", 0.55, 3, 10, 1.6, 5, 7, [])
ENEMIES["e_bomber"] = ("Circle", "Red", 0.5, 2, 12, 1.2, 0, 8, ["es_blast"])
ENEMIES["e_golem"] = ("Octagon", "None", 0.8, 6, 40, 0.55, 30, 15, ["es_stone_skin"])
ENEMIES["e_knight"] = ("Polygon", "Blue", 0.6, 4, 22, 0.8, 20, 10, ["es_shield_wall"])
ENEMIES["e_prism_red"] = ("PolygonO", "Red", 0.55, 2, 16, 1.0, 10, 10, ["es_immune_blue"])
ENEMIES["e_prism_green"] = ("PolygonO", "Green", 0.55, 2, 16, 1.0, 10, 10, ["es_immune_red"])
ENEMIES["e_prism_blue"] = ("PolygonO", "Blue", 0.55, 2, 16, 1.0, 10, 10, ["es_immune_green"])
ENEMIES["e_ghost"] = ("PentagonO", "None", 0.5, 1, 9, 1.3, 0, 7, ["es_fade"])
ENEMIES["e_berserker"] = ("Polygon", "Red", 0.6, 3, 18, 0.9, 10, 9, ["es_frenzy", "es_reckless"])
ENEMIES["e_mud_crawler"] = ("Octagon", "Green", 0.7, 5, 30, 0.7, 15, 12, ["es_mud"])
ENEMIES["e_wraith"] = ("Octagon", "Blue", 0.65, 2, 24, 0.8, 10, 12, ["es_dark_pact"])
# Bosses, one per ten stages.
ENEMIES["b_king_slime"] = ("Circle", "Green", 1.4, 20, 220, 0.5, 20, 40, ["es_roar", "es_summon_slimes"])
ENEMIES["b_goblin_chief"] = ("Pentagon", "Red", 1.3, 20, 260, 0.5, 30, 45, ["es_war_cry", "es_summon_goblins"])
ENEMIES["b_stone_colossus"] = ("Octagon", "None", 1.6, 40, 420, 0.35, 80, 50, ["es_stone_skin", "es_regen"])
ENEMIES["b_prism_queen"] = ("PolygonO", "Blue", 1.4, 25, 300, 0.45, 40, 55, ["es_boss_immune_green", "es_summon_prisms"])
ENEMIES["b_dragon_whelp"] = ("Polygon", "Red", 1.5, 30, 350, 0.5, 40, 60, ["es_roar", "es_war_cry"])
ENEMIES["b_lich"] = ("PentagonO", "Blue", 1.4, 25, 380, 0.4, 30, 65, ["es_dark_pact", "es_summon_ghosts"])
ENEMIES["b_treant_elder"] = ("Octagon", "Green", 1.7, 45, 480, 0.3, 60, 70, ["es_regen", "es_mud"])
ENEMIES["b_iron_warlord"] = ("Polygon", "None", 1.5, 40, 450, 0.4, 80, 75, ["es_shield_wall", "es_war_cry"])
ENEMIES["b_void_eye"] = ("Circle", "Blue", 1.5, 30, 420, 0.45, 40, 80, ["es_boss_immune_red", "es_summon_bats"])
ENEMIES["b_demon_king"] = ("Octagon", "Red", 1.8, 50, 600, 0.35, 60, 100, ["es_roar", "es_blood_rite", "es_summon_imps", "es_regen"])

BOSSES = [k for k in ENEMIES if k.startswith("b_")]


def enemy_model(eid):
    return "Enemy_" + "".join(p.capitalize() for p in eid.split("_")[1:])


def enemy_rows():
    rows = []
    for eid, (shape, attr, size, weight, hp, spd, df, gold, skills) in ENEMIES.items():
        rows.append(OrderedDict([
            ("id", eid), ("str_name", ""), ("str_desc", ""), ("model", enemy_model(eid)),
            ("shape", snake(shape)), ("attr", snake(attr)), ("size", num(size)),
            ("weight", num(weight)), ("hp", num(hp)), ("spd", num(spd)), ("def", num(df)),
            ("gold", num(gold)), ("skill", lst(skills)),
        ]))
    return rows


# ---------------------------------------------------------------------------------------------
# Stages 1..100 in five regions of twenty; a boss every tenth stage.
# ---------------------------------------------------------------------------------------------
REGIONS = [
    # (background, music, [(enemy, weight, first stage of the region's row where it appears)])
    ("Bg_Meadow", "Meadow_Loop", [("e_slime", 40, 1), ("e_slime_red", 25, 1), ("e_slime_blue", 25, 1),
                                  ("e_bat", 20, 3), ("e_splitter", 15, 6), ("e_goblin", 20, 12),
                                  ("e_imp", 15, 15), ("e_drummer", 10, 16)]),
    ("Bg_Canyon", "Canyon_Loop", [("e_goblin", 35, 21), ("e_imp", 20, 21), ("e_sprite", 20, 21),
                                  ("e_wolf_rider", 20, 23), ("e_drummer", 10, 24), ("e_shaman", 10, 26),
                                  ("e_bomber", 15, 28), ("e_golem", 8, 33)]),
    ("Bg_Crystal", "Crystal_Loop", [("e_knight", 25, 41), ("e_prism_red", 15, 41), ("e_prism_green", 15, 41),
                                    ("e_prism_blue", 15, 41), ("e_bomber", 15, 43), ("e_golem", 8, 45),
                                    ("e_shaman", 10, 47), ("e_ghost", 15, 52)]),
    ("Bg_Swamp", "Swamp_Loop", [("e_mud_crawler", 15, 61), ("e_ghost", 25, 61), ("e_splitter", 20, 61),
                                ("e_berserker", 20, 63), ("e_wraith", 15, 66), ("e_shaman", 10, 68),
                                ("e_knight", 15, 72)]),
    ("Bg_Inferno", "Inferno_Loop", [("e_imp", 30, 81), ("e_berserker", 20, 81), ("e_bomber", 20, 81),
                                    ("e_wraith", 15, 83), ("e_golem", 8, 85), ("e_prism_red", 12, 87),
                                    ("e_prism_blue", 12, 87), ("e_drummer", 10, 90), ("e_mud_crawler", 10, 92)]),
]


def stage_rows():
    rows = []
    for no in range(1, 101):
        region = (no - 1) // 20
        step = (no - 1) % 10 + 1          # 1..10 within the ten-stage cycle
        bg, bgm, pool = REGIONS[region]
        first_of_region = (no - 1) % 20 == 0
        waves = 3 + (step - 1) // 3 + (1 if region >= 2 else 0)
        per = 2 + (1 if step >= 5 else 0) + (1 if region >= 3 else 0)
        counts = [per] * waves
        counts[-1] += 1 if step in (4, 8, 9) else 0
        if step == 10:
            counts = [max(1, per - 1)] * max(3, waves - 1)
        avail = [(e, w) for e, w, first in pool if no >= first]
        rows.append(OrderedDict([
            ("no", no), ("bg", bg if first_of_region else ""), ("bgm", bgm if first_of_region else ""),
            ("count", lst(counts)), ("enemies", lst(e for e, _ in avail)),
            ("probs", lst(w for _, w in avail)),
            ("boss", BOSSES[no // 10 - 1] if step == 10 else ""),
        ]))
    return rows


# ---------------------------------------------------------------------------------------------
# Supply crates.
# ---------------------------------------------------------------------------------------------
SUPPLIES = [
    ("1", "Supplies_Gold", 1.0, 35, "Gold", 3),
    ("2", "Supplies_SoulStone", 1.0, 20, "SoulStone", 20),
    ("3", "Supplies_GameSpeed", 1.0, 15, "GameSpeed", 5),
    ("4", "Supplies_GainGold", 1.0, 15, "GainGold", 10),
    ("5", "Supplies_AutoSkill", 1.0, 15, "UseAutoSkill", 5),
]


def supplies_rows():
    return [OrderedDict([("id", i), ("icon", icon), ("icon_size", num(size)), ("prob", p),
                         ("show_ad", "true"), ("reward_type", snake(rt)), ("reward_value", num(v))])
            for i, icon, size, p, rt, v in SUPPLIES]


# ---------------------------------------------------------------------------------------------
# Dungeon floors.
# ---------------------------------------------------------------------------------------------
DUNGEON = [
    ("1", "Red", 300000, 100, 20), ("2", "Green", 800000, 150, 35), ("3", "Blue", 2000000, 200, 50),
    ("4", "None", 5000000, 280, 75), ("5", "Red", 12000000, 380, 110), ("6", "Green", 30000000, 500, 160),
    ("7", "Blue", 80000000, 650, 230), ("8", "None", 200000000, 800, 320), ("9", "Red", 500000000, 1000, 450),
    ("10", "Blue", 1200000000, 1300, 650),
]


def dungeon_rows():
    return [OrderedDict([("id", i), ("name", "name_dungeon_" + i), ("appear_enemy", "Dungeon_Boss_" + i),
                         ("attr", snake(a)), ("hp", num(hp)), ("reward_soul_stone", num(ss)),
                         ("reward_enchant_stone", num(es))])
            for i, a, hp, ss, es in DUNGEON]


# ---------------------------------------------------------------------------------------------
# Attendance: fifteen days of soul stones (the only kind a claim pays).
# ---------------------------------------------------------------------------------------------
ATTENDANCE = [20, 20, 30, 30, 50, 30, 100, 30, 30, 50, 50, 80, 50, 100, 200]


def attendance_rows():
    return [OrderedDict([("no", i + 1), ("reward_type", "soul_stone"), ("amount", a)])
            for i, a in enumerate(ATTENDANCE)]


# ---------------------------------------------------------------------------------------------
# Quests: six per quest level. (level, minutes, need grade, need grade count, attrs, reward, value)
# The first three of level 1 are the first board: the five start heroes meet them.
# ---------------------------------------------------------------------------------------------
QUESTS = [
    (1, 10, 1, 0, ["Red"], "Gold", 5), (1, 15, 1, 0, ["Green"], "SoulStone", 10),
    (1, 10, 1, 0, ["Blue"], "GameSpeed", 10), (1, 20, 1, 1, ["None"], "Gold", 10),
    (1, 20, 1, 0, ["Green", "Green"], "SoulStone", 15), (1, 30, 1, 2, ["Red", "Blue"], "GainGold", 15),
    (2, 30, 1, 2, ["Red", "Green"], "Gold", 15), (2, 40, 2, 1, ["Blue"], "SoulStone", 20),
    (2, 45, 1, 3, ["Red", "Green", "Blue"], "UseAutoSkill", 20), (2, 30, 1, 0, ["None", "Green"], "GameSpeed", 15),
    (2, 60, 2, 1, ["Red", "Red"], "SoulStone", 25), (2, 50, 1, 2, ["Blue", "Green"], "Gold", 20),
    (3, 60, 2, 2, ["Red", "Blue"], "SoulStone", 30), (3, 60, 2, 1, ["Green", "Green"], "Gold", 30),
    (3, 90, 2, 2, ["None", "Red", "Green"], "GainGold", 30), (3, 75, 1, 2, ["Blue", "Blue"], "SoulStone", 35),
    (3, 60, 2, 3, ["Red", "Green", "Blue"], "GameSpeed", 30), (3, 90, 2, 2, ["None", "None"], "Gold", 40),
    (4, 120, 3, 1, ["Red", "Green"], "SoulStone", 45), (4, 120, 2, 3, ["Blue", "Green", "Red"], "Gold", 50),
    (4, 150, 3, 1, ["Blue", "Blue"], "UseAutoSkill", 40), (4, 120, 2, 2, ["None", "Red"], "SoulStone", 50),
    (4, 180, 3, 2, ["Green", "Red", "Red"], "GainGold", 45), (4, 150, 3, 2, ["Blue", "None"], "Gold", 60),
    (5, 180, 3, 2, ["Red", "Red", "Green"], "SoulStone", 60), (5, 210, 3, 3, ["Blue", "Green", "None"], "Gold", 75),
    (5, 240, 4, 1, ["Green", "Green"], "SoulStone", 70), (5, 180, 3, 3, ["Red", "Blue", "Blue"], "GameSpeed", 60),
    (5, 240, 3, 4, ["None", "Green", "Red", "Blue"], "SoulStone", 80), (5, 210, 4, 1, ["Red", "Blue"], "GainGold", 60),
    (6, 300, 4, 2, ["Red", "Green", "Blue"], "SoulStone", 100), (6, 300, 4, 2, ["Green", "Green", "None"], "Gold", 100),
    (6, 360, 4, 3, ["Blue", "Blue", "Red"], "SoulStone", 110), (6, 300, 3, 4, ["Red", "Green", "Blue", "None"], "UseAutoSkill", 90),
    (6, 360, 5, 1, ["Red", "Red"], "SoulStone", 120), (6, 330, 4, 2, ["None", "Blue"], "Gold", 120),
    (7, 420, 4, 4, ["Red", "Green", "Blue", "None"], "SoulStone", 150), (7, 480, 5, 1, ["Blue", "Green"], "Gold", 150),
    (7, 420, 5, 2, ["Red", "Red", "Blue"], "SoulStone", 160), (7, 480, 4, 3, ["Green", "Green", "Red"], "GameSpeed", 120),
    (7, 450, 5, 2, ["None", "None", "Blue"], "SoulStone", 170), (7, 480, 4, 4, ["Blue", "Blue", "Green", "Red"], "GainGold", 120),
    (8, 600, 5, 2, ["Red", "Green", "Blue"], "SoulStone", 220), (8, 600, 5, 3, ["Red", "Red", "Green", "Blue"], "Gold", 240),
    (8, 720, 5, 3, ["Blue", "Blue", "Blue"], "SoulStone", 250), (8, 660, 5, 4, ["Green", "Green", "Red", "None"], "UseAutoSkill", 180),
    (8, 720, 5, 4, ["Red", "Green", "Blue", "None"], "SoulStone", 280), (8, 600, 5, 2, ["None", "Red"], "Gold", 300),
]


def quest_rows():
    rows = []
    counters = {}
    for lv, minutes, ng, ngc, attrs, rt, rv in QUESTS:
        counters[lv] = counters.get(lv, 0) + 1
        qid = str(lv * 100 + counters[lv])
        rows.append(OrderedDict([
            ("id", qid), ("lv", lv), ("name", "name_quest_" + qid), ("time", minutes),
            ("need_grade", ng), ("need_grade_count", ngc), ("need_attr", lst(snake(a) for a in attrs)),
            ("reward_type", snake(rt)), ("reward_value", num(rv)),
        ]))
    return rows


# ---------------------------------------------------------------------------------------------
# Relics and castles: (id, type, icon, max lv, price type, price, lv type, lv cost, inc value,
#                      inc rate, effect row)
# Effect row: (con type, c1, c2, c3, c4, c5, target, t1, t2, t3, effect type, e1, e2, base,
#              inc value, inc rate)
# ---------------------------------------------------------------------------------------------
def se(target, t1, t2, t3, etype, e1, e2, base, inc=0, rate=0, con="None", c=("", "", "", "", "")):
    return (con, *c, target, t1, t2, t3, etype, e1, e2, base, inc, rate)


RELICS = [
    ("10001", "Relic", "Relic_Whetstone", 100, "Gold", 1000, "Gold", 500, 0, 1.25,
     se("Hero", "All", "", "", "StatChange", "Inc", "Atk", 10, 0, 1.12)),
    ("10002", "Relic", "Relic_HawkEye", 50, "Magicite", 300, "Magicite", 30, 10, 1,
     se("Hero", "All", "", "", "StatChange", "Inc", "CritChance", 2, 1)),
    ("10003", "Relic", "Relic_GiantSlayer", 590, "Magicite", 300, "Magicite", 60, 0, 1.1,
     se("Hero", "All", "", "", "StatChange", "Inc", "CritDmg", 10, 0, 1.13)),
    ("10008", "Relic", "Relic_Chronicle", 300, "Magicite", 300, "Magicite", 200, 0, 1.1,
     se("Player", "", "", "", "Ascension", "Inc", "StartStage", 10, 3)),
    ("10007", "Relic", "Relic_SageTome", 100, "Magicite", 500, "Magicite", 100, 50, 1.05,
     se("Player", "", "", "", "Ascension", "Inc", "Magicite", 10, 5)),
    ("10004", "Relic", "Relic_TwinFang", 100, "SoulStone", 500, "SoulStone", 20, 5, 1,
     se("Hero", "All", "", "", "StatChange", "Inc", "CritChance2", 1, 0.25)),
    ("10005", "Relic", "Relic_Executioner", 50, "SoulStone", 800, "SoulStone", 30, 10, 1,
     se("Hero", "All", "", "", "StatChange", "Inc", "CritDmg2", 20, 10)),
    ("10006", "Relic", "Relic_LuckyCoin", 200, "Gold", 2500, "Gold", 800, 0, 1.2,
     se("Enemy", "All", "", "", "StatChange", "Inc", "Gold", 5, 0, 1.1)),
    ("10009", "Relic", "Relic_PocketWatch", 20, "SoulStone", 300, "SoulStone", 100, 50, 1,
     se("Player", "", "", "", "OfflineReward", "Inc", "Time", 30, 30)),
    ("10010", "Relic", "Relic_TreasureMap", 50, "Gold", 8000, "Gold", 4000, 0, 1.3,
     se("Player", "", "", "", "OfflineReward", "Inc", "Amount", 10, 10)),
    ("10011", "Relic", "Relic_AutoHammer", 1, "Gold", 2000, "None", 0, 0, 1,
     se("Player", "", "", "", "Stage", "Inc", "AutoLvUp", 1)),
    ("10012", "Relic", "Relic_Ledger", 40, "SoulStone", 400, "SoulStone", 40, 20, 1,
     se("Player", "", "", "", "Quest", "Inc", "Reward", 10, 5)),
    ("10013", "Relic", "Relic_SwiftBoots", 30, "Magicite", 800, "Magicite", 200, 100, 1,
     se("Player", "", "", "", "Quest", "Dec", "Time", 2, 1)),
    ("10014", "Relic", "Relic_CursedIdol", 40, "Magicite", 1500, "Magicite", 300, 150, 1,
     se("Enemy", "", "", "", "StatChange", "Dec", "Hp", 2, 1)),
    ("10015", "Relic", "Relic_WarDrum", 50, "SoulStone", 600, "SoulStone", 50, 15, 1,
     se("Player", "", "", "", "Stage", "Inc", "AutoSkill", 5, 1)),
    ("10016", "Relic", "Relic_TapGauntlet", 45, "Gold", 1500, "Gold", 600, 0, 1.22,
     se("Player", "", "", "", "Stage", "Inc", "TouchSkillCool", 5, 1)),
    ("20001", "Castle", "Castle_Moat", 50, "Gold", 10000, "Gold", 2000, 0, 1.2,
     se("Player", "", "", "", "Stage", "Inc", "Moat", 10, 1)),
    ("20002", "Castle", "Castle_ArcherTower", 50, "Gold", 5000, "Gold", 1500, 0, 1.2,
     se("Hero", "Grade", "Low", "2", "StatChange", "Inc", "Spd", 5, 1)),
    ("20003", "Castle", "Castle_IronGate", 40, "Gold", 15000, "Gold", 3000, 0, 1.22,
     se("Enemy", "Normal", "", "", "StatChange", "Dec", "Spd", 1, 0.5)),
    ("20004", "Castle", "Castle_Treasury", 40, "Magicite", 600, "Magicite", 150, 75, 1,
     se("Player", "", "", "", "Stage", "Dec", "LvUpGold", 1, 0.5)),
    ("20005", "Castle", "Castle_Kennel", 25, "Magicite", 1000, "Magicite", 200, 100, 1,
     se("Minion", "", "", "", "StatChange", "Inc", "Spd", 5, 2)),
]


# Hero collection effects, applied at the hero's grade. The "ce_" ids make hero attack effects
# change the attack rate.
HERO_CE = {
    "10001": se("Hero", "Attr", "Red", "", "StatChange", "Inc", "Atk", 5, 0, 1.5),
    "10002": se("Hero", "Attr", "Green", "", "StatChange", "Inc", "Atk", 5, 0, 1.5),
    "10003": se("Hero", "Attr", "Blue", "", "StatChange", "Inc", "Atk", 5, 0, 1.5),
    "10004": se("Hero", "All", "", "", "StatChange", "Inc", "Spd", 2, 1),
    "10005": se("Enemy", "Normal", "", "", "StatChange", "Dec", "Spd", 2, 0.5,
                con="DeployHero", c=("Grade", "2", "High", "3", "")),
    "10006": se("Hero", "Slot", "1|5", "", "StatChange", "Inc", "CritChance", 3, 1),
    "10007": se("Hero", "All", "", "", "StatChange", "Inc", "Spd", 5, 1.5,
                con="DeployHero", c=("GradeAvr", "2", "High", "", "")),
    "10008": se("Hero", "All", "", "", "StatChange", "Inc", "CritDmg", 20, 10,
                con="DeployHero", c=("AttrAll", "", "", "", "")),
    "10009": se("Minion", "", "", "", "StatChange", "Inc", "Atk", 10, 5),
    "10010": se("Enemy", "Normal", "Attr", "Green", "StatChange", "Dec", "Spd", 3, 1,
                con="DeployHero", c=("Attr", "Red", "High", "2", "")),
    "10011": se("Minion", "Attr", "Green", "", "StatChange", "Inc", "Atk", 20, 10),
    "10012": se("Hero", "Grade", "High", "3", "StatChange", "Inc", "CritDmg2", 30, 10,
                con="OwnHero", c=("Grade", "3", "High", "5", "")),
    "10013": se("Player", "", "", "", "Stage", "Dec", "LvUpGold", 2, 0.5),
    "10014": se("Hero", "Slot", "3", "", "StatChange", "Inc", "Atk", 20, 0, 1.3,
                con="DeployHero", c=("Slot", "3", "Attr", "Red", "")),
    "10015": se("Enemy", "Boss", "", "Red", "StatChange", "Dec", "Hp", 3, 1,
                con="OwnHero", c=("Attr", "Blue", "High", "3", "")),
}


def _equip_effects():
    """Per equipment tier t (1..25): equip and collection effects of weapons and accessories."""
    out = OrderedDict()
    for t in range(1, 26):
        g = (t - 1) // 5 + 1
        # Weapons: the equip effect is the attack rate of every hero (the dungeon reads it too).
        out["equipment_w%d" % t] = se("Hero", "All", "", "", "StatChange", "Inc", "Atk", 4 * t, 0, 1.1)
        wc = {1: ("Hero", "All", "", "", "StatChange", "Inc", "CritDmg", 2 * t, 0.4 * t),
              2: ("Hero", "All", "", "", "StatChange", "Inc", "CritDmg", 2 * t, 0.4 * t),
              3: ("Hero", "All", "", "", "StatChange", "Inc", "CritChance2", 0.1 * t, 0.02 * t),
              4: ("Hero", "All", "", "", "StatChange", "Inc", "CritDmg2", 2 * t, 0.4 * t),
              5: ("Enemy", "Normal", "", "", "StatChange", "Dec", "Hp", 0.2 * t, 0.04 * t)}[g]
        out["equipment_wc%d" % t] = se(*wc)
        out["equipment_a%d" % t] = se("Hero", "All", "", "", "StatChange", "Inc", "Spd", 1 + t, 0.2 * t)
        if g == 1:
            ac = se("Enemy", "All", "", "", "StatChange", "Inc", "Gold", t, 0, 1.08)
        elif g == 2:
            ac = se("Player", "", "", "", "Quest", "Inc", "Reward", t, 0.2 * t)
        elif g == 3:
            ac = se("Hero", "All", "", "", "StatChange", "Inc", "CritChance", 0.2 * t, 0.04 * t)
        elif g == 4:
            ac = se("Minion", "Attr", "Red", "", "StatChange", "Inc", "Atk", t, 0.2 * t)
        else:
            ac = se("Player", "", "", "", "Ascension", "Inc", "Magicite", 0.4 * t, 0.08 * t)
        out["equipment_ac%d" % t] = ac
    return out


EQUIP_EFFECTS = _equip_effects()


def _se_row(sid, v):
    con, c1, c2, c3, c4, c5, tgt, t1, t2, t3, etype, e1, e2, base, inc, rate = v
    return OrderedDict([
        ("id", sid), ("con_type", snake(con)), ("c_param1", c1), ("c_param2", c2), ("c_param3", c3),
        ("c_param4", c4), ("c_param5", c5), ("target_type", snake(tgt)), ("t_param1", t1),
        ("t_param2", t2), ("t_param3", t3), ("effect_type", snake(etype)), ("e_param1", e1),
        ("e_param2", e2), ("e_param3", ""), ("e_param4", ""), ("e_param5", num(round(base, 4))),
        ("lv_up_inc_value", num(round(inc, 4))), ("lv_up_inc_rate", num(rate)),
    ])


def se_rows():
    rows = []
    for hid, v in HERO_CE.items():
        rows.append(_se_row("ce_" + hid, v))
    for r in RELICS:
        prefix = "relic_" if r[1] == "Relic" else "castle_"
        rows.append(_se_row(prefix + r[0], r[10]))
    for sid, v in EQUIP_EFFECTS.items():
        rows.append(_se_row(sid, v))
    return rows


def relic_rows():
    rows = []
    for rid, rtype, icon, maxlv, pt, price, lt, lc, inc, rate, _ in RELICS:
        prefix = "relic_" if rtype == "Relic" else "castle_"
        rows.append(OrderedDict([
            ("id", rid), ("name", "name_%s%s" % (prefix, rid)), ("desc", "desc_%s%s" % (prefix, rid)),
            ("type", snake(rtype)), ("icon", icon), ("max_lv", maxlv), ("effect", prefix + rid),
            ("price_cost_type", snake(pt)), ("price", num(price)), ("lv_up_cost_type", snake(lt)),
            ("lv_up_cost", num(lc)), ("lv_up_cost_inc_value", num(inc)), ("lv_up_cost_inc_rate", num(rate)),
        ]))
    return rows


# ---------------------------------------------------------------------------------------------
# Equipment: two types x five grades x five levels (5 lowest .. 1 highest within a grade).
# ---------------------------------------------------------------------------------------------
ENCHANT_COST = [5, 10, 20, 40, 80]


def equipment_rows():
    rows = []
    for tname, base_id, eprefix, cprefix in (("Weapon", 1000, "equipment_w", "equipment_wc"),
                                             ("Acc", 2000, "equipment_a", "equipment_ac")):
        t = 0
        for g in range(1, 6):
            for level in (5, 4, 3, 2, 1):
                t += 1
                kind = tname.lower()
                rows.append(OrderedDict([
                    ("id", base_id + t), ("name", "name_%s_%d" % (kind, g)), ("type", snake(tname)),
                    ("icon", "%s_%d" % (tname, g)), ("grade", g), ("level", level),
                    ("equip_effect", "%s%d" % (eprefix, t)), ("equip_effect_desc", "desc_ee_" + kind),
                    ("collection_effect", "%s%d" % (cprefix, t)),
                    ("collection_effect_desc", "desc_cole_%s_%d" % (kind, g)),
                    ("enchant_cost", ENCHANT_COST[g - 1] * (6 - level)),
                    ("cost_inc_rate", "1.15"),
                ]))
    return rows


EQUIPMENT_LV = [
    (1, 30, [80, 18, 2, 0, 0]), (2, 60, [70, 24, 5, 1, 0]), (3, 100, [60, 28, 9, 3, 0]),
    (4, 150, [50, 30, 14, 5, 1]), (5, 220, [40, 32, 18, 8, 2]), (6, 300, [30, 32, 23, 11, 4]),
    (7, 400, [20, 30, 28, 16, 6]), (8, 999, [15, 27, 30, 20, 8]),
]


def equipment_lv_rows():
    return [OrderedDict([("lv", lv), ("need_count", n), ("probs", lst(p))]) for lv, n, p in EQUIPMENT_LV]


# ---------------------------------------------------------------------------------------------
# Slot power-ups: every key offers all nine upgrades; only the first row's price is read.
# ---------------------------------------------------------------------------------------------
POWER_UP_PRICE = [(5, "Gold", 100), (25, "Gold", 8000), (50, "Gold", 200000), (100, "Gold", 5000000),
                  (250, "Magicite", 20000), (500, "SoulStone", 3000), (750, "Magicite", 5000000),
                  (1000, "SoulStone", 20000)]


def slot_power_up_rows():
    rows = []
    for lv, ct, cost in POWER_UP_PRICE:
        for t in ATK_UPGRADES:
            rows.append(OrderedDict([("lv", lv), ("type", snake(t)), ("prob", 100),
                                     ("cost_type", snake(ct)), ("cost", num(cost))]))
    return rows
