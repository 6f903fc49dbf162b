#!/usr/bin/env python3
"""Checks the shipped design tables in assets/DataTables.

    python3 tools/content/check_content.py [--assets DIR]

Reads every table the way the game's loader does (header names converted to property names,
cells split on commas outside quotes, backticks as commas, "|" lists, snake_case enum cells),
then checks the headers against the record columns, every cell against its column type, every
reference between tables, the ids the code names, the string keys the code looks up (in all
three languages, with the placeholders their callers fill), the asset names, and the content
rules (sizes, every mechanic reachable, the data traps). Prints every problem and exits 1 when
there is one.
"""

import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))

# ------------------------------------------------------------------------------------------------
# Enums, as the record classes declare them (value order = numeric value).
# ------------------------------------------------------------------------------------------------
ENUMS = {
    "Attr": ["None", "Red", "Green", "Blue"],
    "CostType": ["None", "Gold", "Magicite", "SoulStone"],
    "SkillType": ["None", "Active", "ActiveEnemyTarget"],
    "TargetType": ["None", "Enemy", "Hero", "Me"],
    "TargetDetail": ["None", "All", "Closest", "Side", "SideAndMe"],
    "RangeType": ["None", "Circle"],
    "HitType": ["None", "Dmg", "Buff", "Debuff", "Push", "Stun", "Summon"],
    "FactorOwner": ["None", "Caster", "Target"],
    "StatType": ["None", "Atk", "Spd", "MaxHp", "CurHp", "CritChance", "CritChance2", "CritDmg",
                 "CritDmg2", "PenCount"],
    "SummonPosType": ["None", "Fix"],
    "SEConType": ["None", "DeployHero", "OwnHero"],
    "SETargetType": ["None", "Hero", "Enemy", "Player", "Minion"],
    "SEEffectType": ["None", "StatChange", "Stage", "Ascension", "OfflineReward", "Quest"],
    "Shape": ["None", "Circle", "Pentagon", "PentagonO", "Polygon", "PolygonO", "Octagon"],
    "EnemySkillUseConType": ["None", "Die", "CoolTime"],
    "EnemySkillTargetType": ["None", "Me", "Close", "All", "AllNotMe"],
    "EnemySkillHitType": ["Summon", "Immune", "Buff", "Debuff", "Heal", "Dmg"],
    "RewardType": ["None", "Gold", "SoulStone", "GameSpeed", "GainGold", "UseAutoSkill",
                   "EnchantStone"],
    "RelicType": ["None", "Relic", "Castle"],
    "EquipmentType": ["None", "Weapon", "Acc"],
    "AtkUpgradeType": ["Front", "Diagonal", "Piercing", "Multi", "Boom", "Bounce", "AtkUp", "Size",
                       "Push"],
    "MoveType": ["None", "Direct", "Curve", "Beam", "HomingBeam"],
}


def E(name):
    return ("enum", name)


def L(elem):
    return ("list", elem)


# Record columns in declaration order: (property name, type). "multi" tables hold several rows
# per key; "intkey" is keyed by the integer value of its first cell.
SCHEMA = {
    "StringChart": ("one", [("Id", "str"), ("Korean", "str"), ("English", "str"), ("Japanese", "str")]),
    "HeroChart": ("multi", [("Id", "str"), ("StrName", "str"), ("StrDesc", "str"), ("Model", "str"),
                            ("Attr", E("Attr")), ("Grade", "int"), ("Atk", "double"), ("Spd", "float"),
                            ("PenCount", "int"), ("BasicAtkProjectile", "str"), ("Skill", "str"),
                            ("CostType", E("CostType")), ("Cost", "double"), ("CollectionEffect", "str"),
                            ("CEDesc", "str")]),
    "FxChart": ("one", [("Id", "str"), ("FxResource", "str"), ("Size", "float"), ("SpawnAnchor", "str"),
                        ("SpawnPosX", "float"), ("SpawnPosY", "float"), ("SpawnAngle", "float"),
                        ("Binding", "bool"), ("SoundResource", "str"), ("PoolCount", "int")]),
    "ProjectileChart": ("multi", [("Id", "str"), ("OnlyHitTarget", "bool"), ("MoveType", E("MoveType")),
                                  ("PenCount", "int"), ("Bounce", "int"), ("PosX", "float"), ("Angle", "float"),
                                  ("Speed", "float"), ("BPos1", L("float")), ("BPos1R", L("float")),
                                  ("BPos2", L("float")), ("BPos2R", L("float")), ("Lifetime", "float"),
                                  ("Model", "str"), ("BeginSfx", "str"), ("BeginFx", "str"),
                                  ("HitDestroyFx", "str"), ("DestroyFx", "str"), ("HitDestroyResult", "str"),
                                  ("DestroyResult", "str"), ("PoolingCount", "int")]),
    "SkillChart": ("multi", [("Id", "str"), ("Name", "str"), ("Desc", "str"), ("Type", E("SkillType")),
                             ("Grade", "int"), ("CoolTime", "float"), ("CoolDealy", "float"), ("Anim", "str"),
                             ("CastFx", "str"), ("CastSfx", "str"), ("BeginFx", "str"), ("TotalFrame", "float"),
                             ("FireFrame", L("float")), ("ResultGroup", L("str"))]),
    "ResultGroupChart": ("multi", [("Id", "str"), ("Prob", "float"), ("TargetType", E("TargetType")),
                                   ("TargetDetail", E("TargetDetail")), ("TargetCount", "int"),
                                   ("AddDelayTarget", "bool"), ("RangeType", E("RangeType")),
                                   ("RnageSize", L("float")), ("DelayTime", "float"), ("DelayBeginFx", "str"),
                                   ("Hitresult", "str"), ("Projectile", "str")]),
    "HitresultChart": ("multi", [("Id", "str"), ("Prob", "float"), ("Type", E("HitType")), ("HitFx", "str"),
                                 ("DurationFx", "str"), ("FactorOwner", E("FactorOwner")),
                                 ("FactorType", E("StatType")), ("StatType", E("StatType")), ("Value", "float"),
                                 ("ValuePercent", "float"), ("DurationTime", "float"), ("StiffTime", "float"),
                                 ("SummonIds", L("str")), ("SummonPosType", E("SummonPosType")),
                                 ("SummonPosX", L("float")), ("SummonPosY", L("float"))]),
    "StageChart": ("one", [("No", "int"), ("Bg", "str"), ("Bgm", "str"), ("Count", L("int")),
                           ("Enemies", L("str")), ("Probs", L("int")), ("Boss", "str")]),
    "EnemyChart": ("one", [("Id", "str"), ("StrName", "str"), ("StrDesc", "str"), ("Model", "str"),
                           ("Shape", E("Shape")), ("Attr", E("Attr")), ("Size", "float"), ("Weight", "float"),
                           ("Hp", "double"), ("Spd", "float"), ("Def", "float"), ("Gold", "double"),
                           ("Skill", L("str"))]),
    "StatusEffectChart": ("one", [("Id", "str"), ("ConType", E("SEConType")), ("CParam1", "str"),
                                  ("CParam2", L("str")), ("CParam3", "str"), ("CParam4", "str"),
                                  ("CParam5", "str"), ("TargetType", E("SETargetType")), ("TParam1", "str"),
                                  ("TParam2", L("str")), ("TParam3", "str"), ("EffectType", E("SEEffectType")),
                                  ("EParam1", "str"), ("EParam2", "str"), ("EParam3", "str"), ("EParam4", "str"),
                                  ("EParam5", "str"), ("LvUpIncValue", "double"), ("LvUpIncRate", "float")]),
    "RelicChart": ("one", [("Id", "str"), ("Name", "str"), ("Desc", "str"), ("Type", E("RelicType")),
                           ("Icon", "str"), ("MaxLv", "int"), ("Effect", "str"), ("PriceCostType", E("CostType")),
                           ("Price", "double"), ("LvUpCostType", E("CostType")), ("LvUpCost", "double"),
                           ("LvUpCostIncValue", "double"), ("LvUpCostIncRate", "float")]),
    "QuestChart": ("one", [("Id", "str"), ("Lv", "int"), ("Name", "str"), ("Time", "int"), ("NeedGrade", "int"),
                           ("NeedGradeCount", "int"), ("NeedAttr", L(E("Attr"))), ("RewardType", E("RewardType")),
                           ("RewardValue", "float")]),
    "EnemySkillChart": ("one", [("Id", "str"), ("UseConType", E("EnemySkillUseConType")), ("UseConValue", "float"),
                                ("Target", E("EnemySkillTargetType")), ("TargetRange", "float"),
                                ("TargetCount", "int"), ("BeginFx", "str"), ("TotalFrame", "float"),
                                ("FireFrame", "float"), ("HitFx", "str"), ("HitType", E("EnemySkillHitType")),
                                ("Param1", "str"), ("Param2", "str"), ("Param3", "str"), ("DurationFx", "str")]),
    "MinionChart": ("one", [("Id", "str"), ("Model", "str"), ("Size", "float"), ("MoveType", E("MoveType")),
                            ("MoveSpd", "float"), ("BPos1", L("float")), ("BPos1R", L("float")),
                            ("BPos2", L("float")), ("BPos2R", L("float")), ("Range", "float"), ("AtkP", "float"),
                            ("Spd", "float"), ("PenCount", "int"), ("Attr", E("Attr")), ("Hitresult", "str"),
                            ("Projectile", "str")]),
    "SuppliesChart": ("one", [("Id", "str"), ("Icon", "str"), ("IconSize", "float"), ("Prob", "int"),
                              ("ShowAd", "bool"), ("RewardType", E("RewardType")), ("RewardValue", "float")]),
    "SlotPowerUpChart": ("intkey", [("Lv", "int"), ("Type", E("AtkUpgradeType")), ("Prob", "int"),
                                    ("CostType", E("CostType")), ("Cost", "double")]),
    "AttendanceChart": ("one", [("No", "str"), ("RewardType", E("RewardType")), ("Amount", "double")]),
    "EquipmentChart": ("one", [("Id", "str"), ("Name", "str"), ("Type", E("EquipmentType")), ("Icon", "str"),
                               ("Grade", "int"), ("Level", "int"), ("EquipEffect", "str"),
                               ("EquipEffectDesc", "str"), ("CollectionEffect", "str"),
                               ("CollectionEffectDesc", "str"), ("EnchantCost", "double"),
                               ("CostIncRate", "float")]),
    "EquipmentLvChart": ("one", [("Lv", "str"), ("NeedCount", "int"), ("Probs", L("int"))]),
    "DungeonChart": ("one", [("Id", "str"), ("Name", "str"), ("AppearEnemy", "str"), ("Attr", E("Attr")),
                             ("Hp", "double"), ("RewardSoulStone", "double"), ("RewardEnchantStone", "double")]),
}

START_HEROES = ["10001", "10002", "10003", "10004", "10005"]
POWER_UP_LEVELS = [5, 25, 50, 100, 250, 500, 750, 1000]
POWER_UP_CAPS = {"Front": 3, "Diagonal": 2, "Multi": 1, "Boom": 3, "Size": 3, "Push": 4}
POWER_UP_BARS = 3            # offer rows of the power-up dialog's layout
QUEST_BOARD = 3              # quests on the board
COLOURS = ["Red", "Green", "Blue"]
FIXED_FX = ["HitFxRed", "HitFxGreen", "HitFxBlue", "TouchMuzzle", "TouchHitFx"] + [
    "boom_%s_%d" % (c, lv) for c in ("red", "green", "blue") for lv in range(1, 6)]
BOOM_GROUPS = ["boom_%s_%d" % (c, lv) for c in ("red", "green", "blue") for lv in range(1, 6)]


class Problems:
    def __init__(self):
        self.items = []

    def __call__(self, msg):
        self.items.append(msg)


P = Problems()


# ------------------------------------------------------------------------------------------------
# The loader's reading rules.
# ------------------------------------------------------------------------------------------------
def snake_to_pascal(name):
    out = []
    for part in name.split("_"):
        if len(part) < 2:
            out.append(part.upper())
        else:
            out.append(part[0].upper() + part[1:])
    return "".join(out)


def split_line(line):
    if line == "":
        return None
    pieces = line.split('"')
    if len(pieces) == 1:
        return line.split(",")
    cells = []
    last = len(pieces) - 1
    for i, p in enumerate(pieces):
        if p == "":
            continue
        if p == ",":
            if i == 0 or i == last:
                cells.append("")
            continue
        if p == ",,":
            cells.append("")
            continue
        if p.endswith(","):
            q = p[:-1]
            if q.startswith(","):
                q = q[1:]
            cells.extend(q.split(","))
            continue
        if p.startswith(","):
            cells.extend(p[1:].split(","))
            continue
        cells.append(p)
    return cells


def read_table(path):
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        raw = raw[3:]
    text = raw.decode("utf-8")
    text = text.replace("\r\n", "\n").replace("\r", "\n")
    return text.split("\n")


INT_RE = re.compile(r"^\s*[+-]?\d+\s*$")
FLOAT_RE = re.compile(r"^\s*[+-]?(\d[\d,]*)?(\.\d*)?([eE][+-]?\d+)?\s*$")


def parse_int(text):
    if not INT_RE.match(text):
        return None
    v = int(text)
    if not -2 ** 31 <= v < 2 ** 31:
        return None
    return v


def parse_float(text):
    if not FLOAT_RE.match(text) or not re.search(r"\d", text):
        return None
    return float(text.replace(",", ""))


def parse_enum(enum, text, where):
    conv = snake_to_pascal(text).replace("|", ", ")
    if conv == "":
        conv = "None"
    members = ENUMS[enum]
    if re.fullmatch(r"\d+", conv):
        return members[int(conv)] if int(conv) < len(members) else members[0]
    parts = conv.split(", ")
    if len(parts) > 1:
        P("%s: enum cell %r combines members with '|'; write one member" % (where, text))
    if conv not in members:
        P("%s: %r is no member of %s" % (where, text, enum))
        return members[0]
    return conv


def convert(typ, cell, where):
    if isinstance(typ, tuple) and typ[0] == "list":
        sep = "," if "," in cell else "|"
        elems = [e.replace("#", "") for e in cell.split(sep)]
        et = typ[1]
        out = []
        for e in elems:
            if et == "str":
                out.append(e.replace("`", ","))
            elif et == "int":
                v = parse_float(e) if e.strip() else 0
                if v is None:
                    P("%s: list element %r is no number (the loader reads 0)" % (where, e))
                    v = 0
                elif v != int(v):
                    P("%s: integer list element %r has a fraction" % (where, e))
                out.append(int(v))
            elif et == "float":
                v = parse_float(e) if e.strip() else 0.0
                if v is None:
                    P("%s: list element %r is no number (the loader reads 0)" % (where, e))
                    v = 0.0
                out.append(v)
            else:
                out.append(parse_enum(et[1], e, where))
        return out
    if cell == "":
        return {"str": None, "int": 0, "float": 0.0, "double": 0.0, "bool": False}.get(
            typ, ENUMS[typ[1]][0] if isinstance(typ, tuple) else None)
    if typ == "str":
        return cell.replace("`", ",")
    if typ == "bool":
        if cell.lower() not in ("true", "false"):
            P("%s: boolean %r reads as false; write true or false" % (where, cell))
        return cell.lower() == "true"
    if typ == "int":
        v = parse_int(cell)
        if v is None:
            P("%s: %r does not parse as an integer (loader warning)" % (where, cell))
        return v or 0
    if typ in ("float", "double"):
        v = parse_float(cell)
        if v is None:
            P("%s: %r does not parse as a number (loader warning)" % (where, cell))
        return v or 0.0
    return parse_enum(typ[1], cell, where)


class Row(dict):
    def __init__(self, table, line, values):
        super().__init__(values)
        self.table = table
        self.line = line

    def at(self):
        return "%s line %d (%s)" % (self.table, self.line, next(iter(self.values())))


def load(assets):
    tables = {}
    for name, (kind, cols) in SCHEMA.items():
        path = os.path.join(assets, "DataTables", name + ".csv")
        if not os.path.exists(path):
            P("%s: table missing" % name)
            tables[name] = {}
            continue
        lines = read_table(path)
        header = lines[0]
        props = [snake_to_pascal(h) for h in header.split(",")]
        want = [c for c, _ in cols]
        if props != want:
            for p in props:
                if p not in want:
                    P("%s: header column %r binds no property (loader warning)" % (name, p))
            for w in want:
                if w not in props:
                    P("%s: no header column for property %s" % (name, w))
            if sorted(props) == sorted(want):
                P("%s: header columns not in record order" % name)
        types = dict(cols)
        data = {}
        for ln, line in enumerate(lines[1:], start=2):
            cells = split_line(line)
            if not cells or cells[0] == "":
                if line.strip():
                    P("%s line %d: row skipped (empty first cell)" % (name, ln))
                continue
            if len(cells) != len(props):
                P("%s line %d: %d cells for %d columns" % (name, ln, len(cells), len(props)))
            key = cells[0]
            if key != key.strip() or " " in key:
                P("%s line %d: key %r holds blanks" % (name, ln, key))
            if re.fullmatch(r"0\d+", key):
                P("%s line %d: key %r has a leading zero" % (name, ln, key))
            # Properties without a cell keep the record's defaults, as the loader leaves them.
            values = {p: convert(ty, "", "") for p, ty in cols}
            for i, p in enumerate(props[:len(cells)]):
                if p in types:
                    values[p] = convert(types[p], cells[i], "%s line %d %s" % (name, ln, p))
            row = Row(name, ln, values)
            if kind == "intkey":
                k = parse_int(key)
                if k is None:
                    P("%s line %d: key %r is no integer" % (name, ln, key))
                    continue
                data.setdefault(k, []).append(row)
            elif kind == "multi":
                data.setdefault(key, []).append(row)
            else:
                if key in data:
                    P("%s line %d: duplicate key %r (loader warning)" % (name, ln, key))
                data[key] = row
        tables[name] = data
    return tables


# ------------------------------------------------------------------------------------------------
# Checks.
# ------------------------------------------------------------------------------------------------
def rows_of(table):
    for v in table.values():
        if isinstance(v, list):
            yield from v
        else:
            yield v


def need(cond, msg):
    if not cond:
        P(msg)


def check_ref(row, col, table, tables, allow_empty=True):
    v = row.get(col)
    if v is None or v == "":
        if not allow_empty:
            P("%s: %s is empty" % (row.at(), col))
        return
    if v not in tables[table]:
        P("%s: %s %r names no row of %s" % (row.at(), col, v, table))


def is_geometric(se):
    return se["EffectType"] == "StatChange" and (
        (se["TargetType"] == "Enemy" and se["EParam2"] == "Gold")
        or (se["TargetType"] == "Hero" and se["EParam2"] == "Atk"))


def check_strings(t, assets_keys):
    strings = t["StringChart"]
    for k, row in strings.items():
        for lang in ("Korean", "English", "Japanese"):
            text = row.get(lang)
            if not text:
                P("StringChart %s: %s text is empty" % (k, lang))
    used = []
    path = os.path.join(HERE, "string_keys_used.txt")
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            key, ph, _ = line.rstrip("\n").split("\t")
            used.append((key, [] if ph == "-" else re.findall(r"\{\d+\}", ph)))
    required = dict(used)
    # Keys the tables use: skill descriptions are formats with the cool time as {0}.
    for sk in rows_of(t["SkillChart"]):
        if sk["Desc"]:
            required.setdefault(sk["Desc"], ["{0}"])
    for tbl, cols in (("HeroChart", ["StrName", "StrDesc", "CEDesc"]), ("SkillChart", ["Name"]),
                      ("EnemyChart", ["StrName", "StrDesc"]), ("RelicChart", ["Name", "Desc"]),
                      ("QuestChart", ["Name"]), ("EquipmentChart", ["Name", "EquipEffectDesc",
                                                                     "CollectionEffectDesc"]),
                      ("DungeonChart", ["Name"])):
        for row in rows_of(t[tbl]):
            for c in cols:
                if row[c]:
                    required.setdefault(row[c], [])
    for key, ph in required.items():
        if key not in strings:
            P("StringChart: key %r is looked up but missing" % key)
            continue
        for lang in ("Korean", "English", "Japanese"):
            text = strings[key].get(lang) or ""
            found = sorted(set(re.findall(r"\{\d+\}", text)))
            if found != sorted(set(ph)):
                P("StringChart %s (%s): placeholders %s, its caller fills %s" % (key, lang, found, ph))
            stray = re.sub(r"\{\d+\}", "", text)
            if "{" in stray or "}" in stray:
                P("StringChart %s (%s): brace outside a placeholder breaks formatting" % (key, lang))
    for k in strings:
        if k not in required:
            P("StringChart: key %r is used by nothing" % k)


def check(t, assets):
    H, SK, RG, HR = t["HeroChart"], t["SkillChart"], t["ResultGroupChart"], t["HitresultChart"]
    PR, FX, MI = t["ProjectileChart"], t["FxChart"], t["MinionChart"]
    ST, EN, ES = t["StageChart"], t["EnemyChart"], t["EnemySkillChart"]
    SE, RE, QU = t["StatusEffectChart"], t["RelicChart"], t["QuestChart"]
    EQ, EL, SP = t["EquipmentChart"], t["EquipmentLvChart"], t["SlotPowerUpChart"]
    AT, DU, SU = t["AttendanceChart"], t["DungeonChart"], t["SuppliesChart"]

    se_used = {}

    # Heroes ------------------------------------------------------------------------------------
    need(len(H) >= 15, "HeroChart: %d heroes, about 15 expected" % len(H))
    for hid in START_HEROES:
        need(hid in H, "HeroChart: start hero %s missing" % hid)
    attrs_used = set()
    hero_attr = {}
    for hid, rows in H.items():
        need(hid not in ("1", "2", "3", "4", "5"), "HeroChart: hero id %r collides with slot ids" % hid)
        grades = [r["Grade"] for r in rows]
        first = grades[0]
        need(grades == list(range(first, 6)), "HeroChart %s: grades %s, want %d..5 in order" % (hid, grades, first))
        hero_attr[hid] = {r["Attr"] for r in rows}
        need(len(hero_attr[hid]) == 1, "HeroChart %s: attribute changes with the grade" % hid)
        attrs_used.update(hero_attr[hid])
        for r in rows:
            check_ref(r, "Skill", "SkillChart", t, False)
            check_ref(r, "CollectionEffect", "StatusEffectChart", t, False)
            se_used.setdefault(r["CollectionEffect"], []).append(("hero", r["Grade"]))
            need(r["Atk"] > 0 and r["Spd"] > 0, "%s: attack and speed must be positive" % r.at())
            need(r["BasicAtkProjectile"], "%s: no basic-attack projectile" % r.at())
            need(r["Model"], "%s: no model" % r.at())
            if hid in START_HEROES:
                need(r["CostType"] == "None", "%s: start heroes are owned from the start" % r.at())
            else:
                need(r["CostType"] != "None" and r["Cost"] > 0,
                     "%s: a summonable hero needs a price in a real currency" % r.at())
            sk = SK.get(r["Skill"], [])
            need(any(s["Grade"] == r["Grade"] for s in sk),
                 "%s: skill %s has no row for grade %d" % (r.at(), r["Skill"], r["Grade"]))
    need(attrs_used == set(ENUMS["Attr"]), "HeroChart: attributes used %s, want all four" % sorted(attrs_used))

    # Skills ------------------------------------------------------------------------------------
    skill_types = set()
    for sid, rows in SK.items():
        for r in rows:
            skill_types.add(r["Type"])
            ff, groups = r["FireFrame"], r["ResultGroup"]
            need(ff == sorted(ff) and ff[0] >= 0, "%s: fire frames must rise" % r.at())
            need(len(groups) >= len(ff), "%s: %d result groups for %d fire frames" % (r.at(), len(groups), len(ff)))
            for g in groups:
                need(g in RG, "%s: result group %r missing" % (r.at(), g))
            need(r["CoolTime"] > 0, "%s: cool time must be positive" % r.at())
            need(r["TotalFrame"] >= ff[-1], "%s: total frame before the last fire frame" % r.at())
            for c in ("CastFx", "BeginFx"):
                check_ref(r, c, "FxChart", t)
    need({"Active", "ActiveEnemyTarget"} <= skill_types, "SkillChart: both skill types must be used")

    # Result groups and hit results -------------------------------------------------------------
    target_types, details, hit_types, buff_stats = set(), set(), set(), set()
    circle_delay = False
    point_groups = set(BOOM_GROUPS)
    for p in rows_of(PR):
        for c in ("HitDestroyResult", "DestroyResult"):
            if p[c]:
                point_groups.add(p[c])
    for gid, rows in RG.items():
        for r in rows:
            target_types.add(r["TargetType"])
            details.add(r["TargetDetail"])
            check_ref(r, "Hitresult", "HitresultChart", t, False)
            check_ref(r, "Projectile", "ProjectileChart", t)
            check_ref(r, "DelayBeginFx", "FxChart", t)
            if r["RangeType"] == "Circle":
                need(r["RnageSize"][0] > 0, "%s: a circle needs a radius" % r.at())
                if r["DelayTime"] > 0 and r["AddDelayTarget"]:
                    circle_delay = True
            if gid in point_groups:
                need(r["TargetType"] == "Enemy" and r["RangeType"] == "Circle",
                     "%s: a group started at a point acts only with Enemy rows in a circle" % r.at())
                need(not r["Projectile"], "%s: a group started at a point would shoot from the hero" % r.at())
    need({"Enemy", "Hero", "Me"} <= target_types, "ResultGroupChart: target types used %s" % sorted(target_types))
    need({"None", "All", "Closest", "Side", "SideAndMe"} <= details,
         "ResultGroupChart: target details used %s" % sorted(details))
    need(circle_delay, "ResultGroupChart: no delayed circle group")
    for g in BOOM_GROUPS:
        need(g in RG, "ResultGroupChart: fixed group %s missing" % g)
    crit_tiers = {"first": False, "second": False}
    for hid, rows in HR.items():
        for r in rows:
            hit_types.add(r["Type"])
            need(r["Type"] != "None", "%s: hit type None does nothing" % r.at())
            for c in ("HitFx", "DurationFx"):
                check_ref(r, c, "FxChart", t)
            if r["Type"] == "Dmg":
                need(r["FactorOwner"] == "Caster", "%s: damage only with FactorOwner caster" % r.at())
                need(r["ValuePercent"] > 0 or r["Value"] > 0, "%s: damage of 0" % r.at())
            if r["Type"] in ("Buff", "Debuff"):
                buff_stats.add((r["Type"], r["StatType"]))
                need(r["StatType"] in ("Atk", "Spd", "CritChance", "CritDmg"),
                     "%s: buff of a stat that changes nothing" % r.at())
                need(r["DurationTime"] > 0, "%s: buff without duration lasts 99999 s" % r.at())
            if r["Type"] in ("Push", "Stun"):
                need(r["DurationTime"] > 0, "%s: push or stun without duration" % r.at())
            if r["Type"] == "Summon":
                ids = r["SummonIds"]
                need(len(r["SummonPosX"]) == len(ids) and len(r["SummonPosY"]) == len(ids),
                     "%s: summon positions do not match the ids" % r.at())
                for m in ids:
                    need(m in MI, "%s: minion %r missing" % (r.at(), m))
                need(r["DurationTime"] > 0, "%s: summon without lifetime" % r.at())
    need(set(ENUMS["HitType"]) - {"None"} <= hit_types, "HitresultChart: hit types used %s" % sorted(hit_types))
    need(("Debuff", "Spd") in buff_stats, "HitresultChart: no enemy slow")
    for stat in ("Atk", "Spd", "CritChance", "CritDmg"):
        need(("Buff", stat) in buff_stats, "HitresultChart: no hero buff of %s" % stat)
    summon_pos = set(r["SummonPosType"] for rows in HR.values() for r in rows if r["Type"] == "Summon")
    need({"None", "Fix"} <= summon_pos, "HitresultChart: summons at fixed and relative positions expected")
    ranges = set(r["RangeType"] for rows in RG.values() for r in rows)
    need(set(ENUMS["RangeType"]) <= ranges, "ResultGroupChart: range types used %s" % sorted(ranges))

    # Projectiles, effects, minions -------------------------------------------------------------
    moves, pierce, bounce, angled, multirow = set(), False, False, False, False
    for pid, rows in PR.items():
        multirow |= len(rows) >= 2
        for r in rows:
            moves.add(r["MoveType"])
            pierce |= r["PenCount"] > 0
            bounce |= r["Bounce"] > 0
            angled |= r["Angle"] != 0
            need(r["Model"], "%s: no model (pool tag)" % r.at())
            need(r["MoveType"] in ("Direct", "Curve"),
                 "%s: a projectile that does not move never ends its life" % r.at())
            need(r["Lifetime"] > 0 and r["Speed"] > 0, "%s: lifetime and speed must be positive" % r.at())
            if r["MoveType"] == "Curve":
                for c in ("BPos1", "BPos1R", "BPos2", "BPos2R"):
                    need(len(r[c]) == 2, "%s: curve %s needs x and y" % (r.at(), c))
            for c in ("BeginFx", "HitDestroyFx", "DestroyFx"):
                check_ref(r, c, "FxChart", t)
            for c in ("HitDestroyResult", "DestroyResult"):
                check_ref(r, c, "ResultGroupChart", t)
    need("touch_attack_1" in PR, "ProjectileChart: touch_attack_1 missing")
    need(pierce and bounce and angled and multirow, "ProjectileChart: pierce, bounce, angles and two-row ids expected")
    minion_moves = set()
    for mid, r in MI.items():
        minion_moves.add(r["MoveType"])
        check_ref(r, "Hitresult", "HitresultChart", t, False)
        check_ref(r, "Projectile", "ProjectileChart", t, False)
        need(r["Spd"] > 0 and r["Range"] > 0 and r["AtkP"] > 0, "%s: speed, range and attack share" % r.at())
        if r["MoveType"] == "Curve":
            for c in ("BPos1", "BPos1R", "BPos2", "BPos2R"):
                need(len(r[c]) == 2, "%s: curve %s needs x and y" % (r.at(), c))
        if r["MoveType"] == "Direct":
            need(r["MoveSpd"] > 0, "%s: a direct minion needs a speed" % r.at())
    need(set(ENUMS["MoveType"]) <= minion_moves | moves, "every move type: used %s" % sorted(minion_moves | moves))
    need(set(ENUMS["MoveType"]) <= minion_moves, "MinionChart: minions of each move type expected")
    summoned = {m for rows in HR.values() for r in rows if r["Type"] == "Summon" for m in r["SummonIds"]}
    for mid in MI:
        need(mid in summoned, "MinionChart %s: no hit result summons it" % mid)
    for f in FIXED_FX:
        need(f in FX, "FxChart: fixed effect %s missing" % f)
    anchors_set = any(r["SpawnAnchor"] not in (None, "", "None") for r in FX.values())
    anchors_unset = any(r["SpawnAnchor"] in (None, "") for r in FX.values())
    need(anchors_set and anchors_unset, "FxChart: anchors both set and unset expected")
    for fid, r in FX.items():
        need(r["FxResource"], "%s: no resource" % r.at())
        need(r["Size"] > 0, "%s: size must be positive" % r.at())
        a = r["SpawnAnchor"]
        need(a in (None, "", "None") or a in HERO_ANCHORS, "%s: anchor %r is not a hero anchor" % (r.at(), a))
    # Effects shown on a hero's anchors need an anchor (an empty one places them at a fixed point).
    on_hero = set()
    for rows in SK.values():
        for r in rows:
            on_hero.update(x for x in (r["CastFx"], r["BeginFx"]) if x)
    for rows in RG.values():
        for r in rows:
            if r["TargetType"] in ("Hero", "Me"):
                for h in HR.get(r["Hitresult"], []):
                    on_hero.update(x for x in (h["HitFx"], h["DurationFx"] if h["Type"] in ("Buff", "Debuff")
                                               else None) if x)
    for fid in on_hero:
        if fid in FX:
            need(FX[fid]["SpawnAnchor"] in HERO_ANCHORS,
                 "FxChart %s: shown on a hero but names no hero anchor" % fid)

    # Stages -------------------------------------------------------------------------------------
    n = len(ST)
    need(n >= 100, "StageChart: %d rows, at least 100 expected" % n)
    for i in range(1, n + 1):
        need(str(i) in ST, "StageChart: key %d missing" % i)
    need(ST.get("1") is not None and ST["1"]["Bg"] and ST["1"]["Bgm"], "StageChart: row 1 needs a background and music")
    for k, r in ST.items():
        need(r["No"] == int(k), "%s: No differs from the key" % r.at())
        need(len(r["Probs"]) == len(r["Enemies"]), "%s: Probs and Enemies differ in length" % r.at())
        need(all(c > 0 for c in r["Count"]), "%s: empty wave" % r.at())
        need(all(p > 0 for p in r["Probs"]), "%s: weights must be positive" % r.at())
        for e in r["Enemies"]:
            need(e in EN and not e.startswith("b_"), "%s: enemy %r missing or a boss" % (r.at(), e))
        if r["No"] % 10 == 0:
            need(r["Boss"] in EN, "%s: a tenth stage needs a boss" % r.at())
        else:
            need(not r["Boss"], "%s: boss outside every tenth stage" % r.at())
        need(bool(r["Bg"]) == bool(r["Bgm"]), "%s: background and music go together" % r.at())

    # Enemies and their skills -------------------------------------------------------------------
    shapes, en_attrs = set(), set()
    bosses = {r["Boss"] for r in ST.values() if r["Boss"]}
    need(len(EN) - len(bosses) >= 20, "EnemyChart: about 20 enemies besides the bosses expected")
    for eid, r in EN.items():
        shapes.add(r["Shape"])
        en_attrs.add(r["Attr"])
        need(r["Shape"] != "None", "%s: no shape" % r.at())
        need(r["Hp"] > 0 and r["Spd"] > 0 and r["Size"] > 0, "%s: hp, speed and size" % r.at())
        for s in r["Skill"]:
            if s:
                need(s in ES, "%s: enemy skill %r missing" % (r.at(), s))
    need(set(ENUMS["Shape"]) - {"None"} <= shapes, "EnemyChart: shapes used %s" % sorted(shapes))
    need(set(ENUMS["Attr"]) <= en_attrs, "EnemyChart: attributes used %s" % sorted(en_attrs))
    conds, targets, ehits = set(), set(), set()
    for sid, r in ES.items():
        conds.add(r["UseConType"])
        targets.add(r["Target"])
        ehits.add(r["HitType"])
        need(r["TotalFrame"] >= r["FireFrame"], "%s: fire frame after the end" % r.at())
        if r["UseConType"] != "Die":
            need(r["UseConValue"] > 0, "%s: a cool-time skill needs a cool time" % r.at())
        else:
            need(r["FireFrame"] <= 45, "%s: a die skill past frame 45 never fires" % r.at())
        if r["Target"] == "Close":
            need(r["TargetCount"] > 0, "%s: Close needs a count" % r.at())
        for c in ("BeginFx", "HitFx", "DurationFx"):
            check_ref(r, c, "FxChart", t)
        ht, p1, p2, p3 = r["HitType"], r["Param1"] or "", r["Param2"] or "", r["Param3"] or ""
        if ht == "Summon":
            need(p1 in EN and not p1.startswith("b_"), "%s: summon of %r" % (r.at(), p1))
            need(parse_int(p2) and parse_int(p2) > 0, "%s: summon count %r" % (r.at(), p2))
        elif ht == "Immune":
            need(p1 in COLOURS, "%s: immune colour %r" % (r.at(), p1))
            need(parse_float(p2), "%s: immune seconds %r" % (r.at(), p2))
        elif ht in ("Buff", "Debuff"):
            need(p1 in ("Spd", "Def"), "%s: buff stat %r" % (r.at(), p1))
            need(parse_float(p2) is not None and parse_float(p3), "%s: buff percent and seconds" % r.at())
        else:
            need(parse_float(p1) is not None, "%s: percent %r" % (r.at(), p1))
    # Every enemy buff stat and immunity the code applies, each from a skill an enemy carries.
    carried = {s for r in EN.values() for s in r["Skill"] if s}
    effects = set()
    for sid, r in ES.items():
        need(sid in carried, "EnemySkillChart %s: no enemy carries it" % sid)
        if sid in carried and r["HitType"] in ("Buff", "Debuff", "Immune"):
            effects.add((r["HitType"], r["Param1"]))
    for want in [(h, s) for h in ("Buff", "Debuff") for s in ("Spd", "Def")] + [("Immune", c) for c in COLOURS]:
        need(want in effects, "EnemySkillChart: no %s of %s" % want)
    # Enemies with skills must meet the player: in a stage, as a boss or summoned by one that does.
    met = {e for r in ST.values() for e in r["Enemies"]} | bosses
    grew = True
    while grew:
        grew = False
        for eid in list(met):
            for s in EN.get(eid, {"Skill": []})["Skill"]:
                row = ES.get(s)
                if row and row["HitType"] == "Summon" and row["Param1"] not in met:
                    met.add(row["Param1"])
                    grew = True
    for eid, r in EN.items():
        if any(r["Skill"]):
            need(eid in met, "EnemyChart %s: its skills are never seen (no stage, boss or summon)" % eid)
    need(set(ENUMS["EnemySkillUseConType"]) <= conds, "EnemySkillChart: conditions used %s" % sorted(conds))
    need(set(ENUMS["EnemySkillTargetType"]) <= targets, "EnemySkillChart: targets used %s" % sorted(targets))
    need(set(ENUMS["EnemySkillHitType"]) <= ehits, "EnemySkillChart: hit types used %s" % sorted(ehits))
    with open(os.path.join(assets, "DataTables", "EnemySkillChart.csv"), encoding="utf-8") as f:
        lines = f.read().split("\n")
    col = [snake_to_pascal(h) for h in lines[0].split(",")].index("HitType")
    for ln, line in enumerate(lines[1:], start=2):
        cells = split_line(line)
        if cells and cells[0] and cells[col] == "":
            P("EnemySkillChart line %d: empty hit_type means Summon; write it" % ln)

    # Supplies, dungeon, attendance --------------------------------------------------------------
    paying = {"Gold", "SoulStone", "GameSpeed", "GainGold", "UseAutoSkill"}
    need(len(SU) >= 5, "SuppliesChart: about 5 crates expected")
    for r in SU.values():
        need(r["RewardType"] in paying and r["RewardValue"] > 0, "%s: crate pays nothing" % r.at())
        need(r["Prob"] > 0 and r["IconSize"] > 0, "%s: weight and icon size" % r.at())
    need(len(DU) >= 10, "DungeonChart: about 10 floors expected")
    for i, (k, r) in enumerate(DU.items(), start=1):
        need(k == str(i), "DungeonChart: floor %r out of sequence" % k)
        need(r["Hp"] > 0 and r["RewardSoulStone"] > 0 and r["RewardEnchantStone"] > 0, "%s: hp and rewards" % r.at())
    need(sorted(AT.keys(), key=int) == [str(i) for i in range(1, 16)] if all(k.isdigit() for k in AT) else False,
         "AttendanceChart: keys 1..15 expected")
    for r in AT.values():
        need(r["RewardType"] == "SoulStone" and r["Amount"] > 0, "%s: a claim pays only soul stones" % r.at())

    # Quests -------------------------------------------------------------------------------------
    by_lv = {}
    attr_count = {a: sum(1 for h in hero_attr.values() if a in h) for a in ENUMS["Attr"]}
    start_attrs = [next(iter(hero_attr[h])) for h in START_HEROES if h in hero_attr]
    for q in QU.values():
        by_lv.setdefault(q["Lv"], []).append(q)
        need(q["RewardType"] in paying and q["RewardValue"] > 0, "%s: quest pays nothing" % q.at())
        need(q["Time"] > 0, "%s: duration" % q.at())
        need(1 <= q["NeedGrade"] <= 5, "%s: grade %d" % (q.at(), q["NeedGrade"]))
        need(q["NeedGradeCount"] <= len(q["NeedAttr"]),
             "%s: needs %d heroes but offers %d slots" % (q.at(), q["NeedGradeCount"], len(q["NeedAttr"])))
        for a in set(q["NeedAttr"]):
            need(q["NeedAttr"].count(a) <= attr_count.get(a, 0), "%s: more %s heroes than exist" % (q.at(), a))
    for lv in range(1, 9):
        need(len(by_lv.get(lv, [])) >= 6, "QuestChart: level %d has %d quests, 6 expected" % (lv, len(by_lv.get(lv, []))))
    for q in by_lv.get(1, [])[:QUEST_BOARD]:
        for a in set(q["NeedAttr"]):
            need(q["NeedAttr"].count(a) <= start_attrs.count(a), "%s: first board needs heroes the player lacks" % q.at())

    # Relics and castles -------------------------------------------------------------------------
    relics = [r for r in RE.values() if r["Type"] == "Relic"]
    castles = [r for r in RE.values() if r["Type"] == "Castle"]
    need(len(relics) >= 10 and len(castles) >= 5, "RelicChart: about 10 relics and 5 castles expected")
    need("10011" in RE, "RelicChart: 10011 (automatic level-up) missing")
    if "10011" in RE and RE["10011"]["Effect"] in SE:
        need(SE[RE["10011"]["Effect"]]["EParam2"] == "AutoLvUp", "RelicChart 10011: its effect must grant AutoLvUp")
    for r in RE.values():
        check_ref(r, "Effect", "StatusEffectChart", t, False)
        se_used.setdefault(r["Effect"], []).append(("relic", r["MaxLv"]))
        need(r["PriceCostType"] != "None" and r["Price"] > 0, "%s: cannot be bought" % r.at())
        need(r["MaxLv"] >= 1, "%s: max level" % r.at())
        if r["MaxLv"] > 1:
            need(r["LvUpCostType"] != "None" and r["LvUpCost"] > 0, "%s: cannot level up" % r.at())

    # Equipment ----------------------------------------------------------------------------------
    seen = set()
    for r in EQ.values():
        need(re.fullmatch(r"[1-9]\d*", r["Id"] or "") is not None, "%s: ids are sorted as integers" % r.at())
        k = (r["Type"], r["Grade"], r["Level"])
        need(k not in seen, "%s: duplicate type, grade and level" % r.at())
        seen.add(k)
        for c in ("EquipEffect", "CollectionEffect"):
            check_ref(r, c, "StatusEffectChart", t, False)
            se_used.setdefault(r[c], []).append(("equipment", 0))
        need(r["EnchantCost"] > 0, "%s: enchant cost" % r.at())
        need(r["CostIncRate"] > 0 and abs(r["CostIncRate"] - 1) > 1e-6, "%s: CostIncRate of 1 divides by zero" % r.at())
        if r["Type"] == "Weapon" and r["EquipEffect"] in SE:
            need(abs(SE[r["EquipEffect"]]["LvUpIncRate"] - 1) > 1e-6,
                 "%s: the dungeon grows the weapon effect geometrically; rate 1 divides by zero" % r.at())
    want = {(ty, g, lv) for ty in ("Weapon", "Acc") for g in range(1, 6) for lv in range(1, 6)}
    need(seen == want and len(EQ) == 50, "EquipmentChart: exactly two types x five grades x five levels")
    need(sorted(EL.keys()) == [str(i) for i in range(1, 9)], "EquipmentLvChart: keys 1..8 expected")
    for r in EL.values():
        need(len(r["Probs"]) == 5 and sum(r["Probs"]) > 0, "%s: five grade weights" % r.at())
        need(r["NeedCount"] > 0, "%s: need count" % r.at())

    # Slot power-ups -----------------------------------------------------------------------------
    need(sorted(SP.keys()) == POWER_UP_LEVELS, "SlotPowerUpChart: keys %s expected" % POWER_UP_LEVELS)
    for lv, rows in SP.items():
        types = [r["Type"] for r in rows]
        need(len(types) == len(set(types)), "SlotPowerUpChart %d: a type listed twice is offered twice" % lv)
        need(rows[0]["CostType"] != "None" and rows[0]["Cost"] > 0, "SlotPowerUpChart %d: price" % lv)
        # Worst case before the last power-up: the capped types bought out first.
        power = POWER_UP_LEVELS.index(lv) if lv in POWER_UP_LEVELS else 0
        left, exhausted = power, set()
        for ty, cap in sorted(POWER_UP_CAPS.items(), key=lambda kv: kv[1]):
            if left >= cap:
                left -= cap
                exhausted.add(ty)
        eligible = [ty for ty in set(types) if ty not in exhausted]
        need(len(eligible) >= 2 * POWER_UP_BARS,
             "SlotPowerUpChart %d: %d eligible types in the worst case, a refresh needs %d"
             % (lv, len(eligible), 2 * POWER_UP_BARS))

    # Status effects -----------------------------------------------------------------------------
    con_types, tgt_types, eff_types = set(), set(), set()
    for sid, r in SE.items():
        con_types.add(r["ConType"])
        tgt_types.add(r["TargetType"])
        eff_types.add(r["EffectType"])
        need(sid in se_used, "StatusEffectChart %s: named by no hero, relic, castle or equipment" % sid)
        need(r["EParam1"] in ("Inc", "Dec"), "%s: EParam1 must be Inc or Dec" % r.at())
        need(parse_float(r["EParam5"] or "") is not None, "%s: EParam5 is no number" % r.at())
        if is_geometric(r):
            need(r["LvUpIncRate"] > 0 and abs(r["LvUpIncRate"] - 1) > 1e-6,
                 "%s: geometric effect with LvUpIncRate %s" % (r.at(), r["LvUpIncRate"]))
        if "ce" in sid or "equipment" in sid:
            intended = sid.startswith("ce_") or sid.startswith("equipment")
            need(intended, "%s: id holds 'ce' and would turn hero attack into the attack rate" % r.at())
        tt, et, key = r["TargetType"], r["EffectType"], r["EParam2"]
        if tt == "Hero":
            need(et == "StatChange" and key in ("Atk", "Spd", "CritChance", "CritChance2", "CritDmg", "CritDmg2"),
                 "%s: hero change %s does nothing in play" % (r.at(), key))
            need(r["TParam1"] in ("All", "Attr", "Slot", "Grade"), "%s: hero target %r" % (r.at(), r["TParam1"]))
            if r["TParam1"] == "Attr":
                need(r["TParam2"][0] in ENUMS["Attr"], "%s: attribute %r" % (r.at(), r["TParam2"][0]))
            if r["TParam1"] == "Slot":
                need(all(parse_int(s) in range(1, 6) for s in r["TParam2"]), "%s: slot numbers" % r.at())
            if r["TParam1"] == "Grade":
                need(parse_int(r["TParam3"] or "") is not None, "%s: grade operand" % r.at())
            if key in ("CritChance", "CritChance2"):
                crit_tiers["first" if key == "CritChance" else "second"] = True
        elif tt == "Enemy":
            need(et == "StatChange" and key in ("Hp", "Spd", "Gold"), "%s: enemy change %s" % (r.at(), key))
            if key == "Gold":
                need(r["TParam1"] == "All", "%s: enemy gold changes only with All" % r.at())
            if r["TParam1"] == "Boss" or (r["TParam1"] in ("All", "Normal") and r["TParam2"][0] == "Attr"):
                need(r["TParam3"] in COLOURS, "%s: colour %r" % (r.at(), r["TParam3"]))
        elif tt == "Player":
            allowed = {"Stage": ("AutoLvUp", "LvUpGold", "TouchSkillCool", "AutoSkill", "Moat"),
                       "Ascension": ("StartStage", "Magicite"), "OfflineReward": ("Time", "Amount"),
                       "Quest": ("Reward", "Time")}
            need(key in allowed.get(et, ()), "%s: player change %s/%s does nothing in play" % (r.at(), et, key))
        elif tt == "Minion":
            need(et == "StatChange" and key in ("Atk", "Spd"), "%s: minion change %s" % (r.at(), key))
        else:
            P("%s: target None changes nothing" % r.at())
        ct, c1 = r["ConType"], r["CParam1"]
        if ct == "DeployHero":
            need(c1 in ("Attr", "AttrAll", "Grade", "GradeAvr", "Slot"), "%s: condition %r" % (r.at(), c1))
        if ct == "OwnHero":
            need(c1 in ("Attr", "Grade"), "%s: condition %r" % (r.at(), c1))
        if ct in ("DeployHero", "OwnHero") and c1 in ("Attr", "Grade"):
            need(r["CParam3"] in ("High", "Low", "") and parse_int(r["CParam4"] or "") is not None,
                 "%s: comparison" % r.at())
            if c1 == "Grade":
                need(parse_int(r["CParam2"][0]) is not None, "%s: grade operand" % r.at())
            else:
                need(r["CParam2"][0] in COLOURS, "%s: colour %r" % (r.at(), r["CParam2"][0]))
        if ct == "DeployHero" and c1 == "GradeAvr":
            need(r["CParam3"] in ("High", "Low") and parse_int(r["CParam2"][0]) is not None, "%s: average" % r.at())
        if ct == "DeployHero" and c1 == "Slot":
            need(all(parse_int(s) in range(1, 6) for s in r["CParam2"]), "%s: slot numbers" % r.at())
            need(r["CParam3"] in ("Attr", "Grade"), "%s: slot test" % r.at())
    for sid in se_used:
        if sid not in SE:
            P("StatusEffectChart: %r is named but missing" % sid)
    need(set(ENUMS["SEConType"]) <= con_types, "StatusEffectChart: conditions used %s" % sorted(con_types))
    need({"Hero", "Enemy", "Player", "Minion"} <= tgt_types, "StatusEffectChart: targets used %s" % sorted(tgt_types))
    need(set(ENUMS["SEEffectType"]) - {"None"} <= eff_types, "StatusEffectChart: effects used %s" % sorted(eff_types))
    need(all(crit_tiers.values()), "StatusEffectChart: both critical tiers must be reachable")

    # Asset names --------------------------------------------------------------------------------
    with open(os.path.join(HERE, "asset_names.json"), encoding="utf-8") as f:
        names = json.load(f)
    lists = {k: set(v) for k, v in names.items()}

    def listed(kind, name, where):
        if name and name not in lists[kind]:
            P("%s: %r is not listed under %s in asset_names.json" % (where, name, kind))
        if name and re.search(r"\s", name):
            P("%s: asset name %r holds blanks" % (where, name))

    for r in rows_of(H):
        listed("pool_tags", r["BasicAtkProjectile"], r.at())
        listed("sprites_characters", r["Model"], r.at())
    for r in rows_of(PR):
        listed("pool_tags", r["Model"], r.at())
        listed("sfx", r["BeginSfx"], r.at())
    for r in FX.values():
        listed("pool_tags", r["FxResource"], r.at())
        listed("sfx", r["SoundResource"], r.at())
    for r in rows_of(SK):
        listed("sfx", r["CastSfx"], r.at())
    for r in EN.values():
        listed("pool_tags", "EnemyObj" + r["Shape"], r.at())
        listed("sprites_characters", r["Model"], r.at())
        for prefix in ("Frame_", "Bg_"):
            listed("sprites_characters", "%s%s_%s" % (prefix, r["Shape"], r["Attr"]), r.at())
    for r in MI.values():
        listed("sprites_characters", r["Model"], r.at())
        listed("sprites_characters", "MinionFrame_" + r["Attr"], r.at())
    for r in DU.values():
        listed("sprites_characters", r["AppearEnemy"], r.at())
    for r in ST.values():
        listed("backgrounds", r["Bg"], r.at())
        listed("bgm", r["Bgm"], r.at())
    for r in SU.values():
        listed("sprites_icons", r["Icon"], r.at())
        listed("sprites_icons", r["RewardType"], r.at())
    for r in RE.values():
        listed("sprites_icons", r["Icon"], r.at())
        listed("sprites_icons", r["PriceCostType"], r.at())
        listed("sprites_icons", r["LvUpCostType"], r.at())
    for r in EQ.values():
        listed("sprites_icons", r["Icon"], r.at())
        listed("sprites_icons", "Equipment_Bg_%d" % r["Grade"], r.at())
        listed("sprites_icons", "Equipment_Frame_%d" % r["Grade"], r.at())
    for r in rows_of(SP):
        listed("sprites_icons", r["Type"], r.at())
    for a in ENUMS["Attr"]:
        for s in ("Frame_Circle_", "Bg_Circle_"):
            listed("sprites_characters", s + a, "hero portraits")
    for fixed in ("MinionObj", "Supplies", "Gold", "SoulStone"):
        listed("pool_tags", fixed, "code")
    for fixed in ("se_button_2", "se_enchant_hero_2", "se_rebirth", "se_drop_soulstone", "AppearAngel",
                  "BossWarning", "poly_shoot_arrow", "poly_shoot_magic", "HitFx"):
        listed("sfx", fixed, "code")
    for fixed in ("promotion_005", "Time_for_Battle__30s_Loop"):
        listed("bgm", fixed, "code")

    check_strings(t, names)


HERO_ANCHORS = []


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    args = ap.parse_args()
    with open(os.path.join(HERE, "asset_names.json"), encoding="utf-8") as f:
        HERO_ANCHORS.extend(json.load(f)["hero_anchors"])
    tables = load(args.assets)
    check(tables, args.assets)
    for p in P.items:
        print(p)
    counts = ", ".join("%s %d" % (n, sum(1 for _ in rows_of(t))) for n, t in tables.items())
    print("%d problem(s); rows: %s" % (len(P.items), counts))
    return 1 if P.items else 0


if __name__ == "__main__":
    sys.exit(main())
