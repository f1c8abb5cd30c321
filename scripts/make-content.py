#!/usr/bin/env python3
"""Writes every table under assets/Data/ and the content text tables under assets/Localization/
from the design in scripts/content/. Run it after changing a number; the files it writes are the
ones the game ships, so commit them together with the change."""
import csv
import io
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "content"))
import items as I  # noqa: E402
import patterns  # noqa: E402
import roster as R  # noqa: E402
import texts as T  # noqa: E402

ROOT = os.path.dirname(HERE)
DATA = os.path.join(ROOT, "assets", "Data")
LOC = os.path.join(ROOT, "assets", "Localization")

SPOT_COUNT = 5
ROOM_COUNT = {1: 7, 2: 9, 3: 10, 4: 11, 5: 12}
COIN, PEARL = 1, 1000
BLOCKS = ["Attack1", "Attack2", "Shield", "Pickax", "Grape"]
ROOM_TYPE_VALUE = {"Battle": 0, "Event": 1, "Chest": 2, "Ore": 3, "Food": 4, "Boss": 5, "Elite": 6,
                   "Shop": 7, "Bonfire": 8}
BLOCK_VALUE = {b: i for i, b in enumerate(BLOCKS)}

texts = {}  # localization file -> list of (key, ko, en)


# ------------------------------------------------------------------ writers
def cell(value):
    if isinstance(value, bool):
        return "True" if value else "False"
    if isinstance(value, float):
        if value.is_integer():
            return str(int(value))
        return repr(round(value, 4))
    if isinstance(value, (list, tuple)):
        return '"[' + ",".join(cell(v) for v in value) + ']"'
    text = str(value)
    if "," in text or '"' in text:
        raise ValueError("a data cell may not hold a comma or quote: " + text)
    return text


def write_table(name, header, rows):
    path = os.path.join(DATA, name + ".csv")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(",".join(header) + "\n")
        for row in rows:
            f.write(",".join(cell(row[h]) for h in header) + "\n")


def write_json(name, obj):
    path = os.path.join(DATA, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=2)
        f.write("\n")


def dictionary(pairs):
    """A dictionary in a stored table: an object keyed by the key's text (id or enum name), in order."""
    return {str(k): v for k, v in pairs}


def text(file, key, ko_en):
    texts.setdefault(file, []).append((key, ko_en[0], ko_en[1]))
    return key


def write_texts():
    for file, rows in texts.items():
        buf = io.StringIO()
        w = csv.writer(buf, lineterminator="\n")
        w.writerow(["Key", "Korean", "English"])
        for row in rows:
            w.writerow(row)
        with open(os.path.join(LOC, file + ".csv"), "w", encoding="utf-8", newline="") as f:
            f.write(buf.getvalue())


# ------------------------------------------------------------------ spots and rooms
def common_ore(s): return 100 + s - 1
def uncommon_ore(s): return 100 + s
def common_food(s): return 200 + s - 1
def uncommon_food(s): return 200 + s
def rare(s): return 1000 + s


def make_spots():
    rows = []
    for s in range(1, SPOT_COUNT + 1):
        name, desc = T.SPOTS[s - 1]
        rows.append(dict(id=s, name=text("Spot", f"Spot/Name_{s}", name), scene=f"Spot{s}", ingame_shop_id=s,
                         ore_common=common_ore(s), ore_uncommon=uncommon_ore(s), food_common=common_food(s),
                         food_uncommon=uncommon_food(s), rare=rare(s), rooms=f"Room/EnvSet_{s}",
                         BGM=f"Sound/BGM/Spot{s}"))
        text("Spot", f"Spot/Desc_{s}", desc)
    text("Spot", "Spot/Name_0", T.LINUAS)
    for room, (name, desc) in T.ROOMS.items():
        text("Spot", f"Room/{room}_Name", name)
        if desc:
            text("Spot", f"Room/{room}_Desc", desc)
    write_table("SpotList", ["id", "name", "scene", "ingame_shop_id", "ore_common", "ore_uncommon", "food_common",
                             "food_uncommon", "rare", "rooms", "BGM"], rows)


# Which normals each room fields (last room: the boss); one new enemy at a time.
ROSTER_BY_ROOM = {
    1: [(2, [101]), (3, [101, 102]), (6, [101, 102, 103])],
    2: [(2, [202]), (4, [201, 202]), (8, [201, 202, 203])],
    3: [(2, [302]), (4, [302, 303]), (9, [301, 302, 303])],
    4: [(2, [401]), (4, [401, 403]), (10, [401, 402, 403])],
    5: [(3, [501, 502]), (6, [501, 502, 503]), (11, [501, 502, 503, 504])],
}


def room_npcs(s, r):
    for last, npcs in ROSTER_BY_ROOM[s]:
        if r <= last:
            return npcs
    return [100 * s + 21]


def make_spot_rooms():
    for s in range(1, SPOT_COUNT + 1):
        rows = [dict(roomId=r, npcList=room_npcs(s, r), eliteList=[100 * s + 11], balanceId=100 * s + r,
                     rewardBalanceId=100 * s + r) for r in range(1, ROOM_COUNT[s] + 1)]
        write_table(f"Spot_{s}", ["roomId", "npcList", "eliteList", "balanceId", "rewardBalanceId"], rows)


# ------------------------------------------------------------------ balance
STAMINA = [0.4, 0.6, 0.8, 1.0, 1.1]
CHEST = [(2, 12, 25), (3, 15, 25), (3, 18, 28), (4, 22, 30), (4, 26, 30)]  # kinds, count, seconds
COLLECT_TURNS = [12, 12, 14, 14, 16]


def balance_row(s, r):
    n = ROOM_COUNT[s]
    boss = r == n
    depth = 0 if boss else (r - 1) / (n - 2)
    return dict(id=100 * s + r, staminaSpentSpeed=STAMINA[s - 1],
                npcHp=round(1 + 0.3 * depth, 3), npcShield=round(1 + 0.3 * depth, 3),
                npcAttack=round(1 + 0.2 * depth, 3), npcAttackCooltime=0.0,
                npcDefence=float(s if (not boss and r > n / 2) else 0), knockBackLimit=0.0,
                chestBlockKinds=CHEST[s - 1][0], chestBlockCount=CHEST[s - 1][1], resourceCollectTime=0.0,
                addBlockKinds=1 if (s == 5 and r >= 7) else 0, addBlockCount=[0, 0, 0, 1, 1][s - 1],
                chestTime=float(CHEST[s - 1][2]), resourceCollectTurn=COLLECT_TURNS[s - 1])


def make_balance():
    rows = [balance_row(s, r) for s in range(1, SPOT_COUNT + 1) for r in range(1, ROOM_COUNT[s] + 1)]
    write_table("BalanceData", ["id", "staminaSpentSpeed", "npcHp", "npcShield", "npcAttack", "npcAttackCooltime",
                                "npcDefence", "knockBackLimit", "chestBlockKinds", "chestBlockCount",
                                "resourceCollectTime", "addBlockKinds", "addBlockCount", "chestTime",
                                "resourceCollectTurn"], rows)


def make_common():
    write_json("Common", {"commonValues": {"staminaRecoveryRatio": 0.0, "itemRatio": 0.05, "powerBlockItemRatio": 0.05,
                          "startShield": 10.0, "cancelBlockRatio_Anything": 1.5, "cancelBlockRatio_Random": 1.0,
                          "cancelBlockRatio_Specific": 1.2, "usePowerBlockSpawn": False, "useFever": False,
                          "outgameShopStockPeriodMin": 1, "outgameShopStockPeriodMax": 3,
                          "animationPlayHitRatio": 0.5, "hackingRatio": 0.3}})


MATCHING = {"Battle": (0.5, 0.5), "Event": (0.5, 0.5), "Chest": (0.5, 0.5), "Elite": (0.6, 0.6),
            "Boss": (0.8, 0.8), "Ore": (2.0, 0.3), "Food": (0.3, 2.0), "Shop": (0.0, 0.0), "Bonfire": (0.0, 0.0)}


def make_matching():
    rows = [dict(Spot=s, roomType=room, boomerang=0.0, cannon=0.0, shield=0.0, pick=pick, net=net)
            for s in range(1, SPOT_COUNT + 1) for room, (pick, net) in MATCHING.items()]
    write_table("ResourceMatchingRatio", ["Spot", "roomType", "boomerang", "cannon", "shield", "pick", "net"], rows)


# ------------------------------------------------------------------ levels
def block_values(table, x):
    boomerang = 5 + 0.5 * x + 0.01 * x * x
    return {
        "Boomerang": (boomerang, 6 + 0.24 * x, 1.5 + 0.005 * x),
        "Cannon": (1.1 * boomerang, 3 + 0.12 * x, 1.8 + 0.01 * x),
        "Shield": (3 + 0.3 * x + 0.006 * x * x, 3.0, 1.5),
        "Pickax": (2 + 0.25 * x, 5 + 0.1 * x, 2.0),
        "Grape": (2 + 0.25 * x, 5 + 0.1 * x, 2.0),
    }[table]


MAX_LEVEL = 100
TIER_BASE = [30, 45, 65, 90]
MILESTONE_RARE = {9: (1001, 1), 19: (1002, 1), 29: (1003, 1), 39: (1004, 1)}


def level_costs(level, uses_ore):
    """Row `level` pays level -> level + 1: coins, the track's primary resource, the other one."""
    if level >= MAX_LEVEL:
        return dict(itemId_01=0, itemCount_01=0, itemId_02=0, itemCount_02=0, itemId_03=0, itemCount_03=0)
    tier = min(level // 10, 4)
    if level >= 40:
        primary = 120 + 2 * (level - 40)
        second_tier, second = 5, primary // 10
    else:
        j = level - 10 * tier if tier > 0 else level - 1
        primary = int(round(TIER_BASE[tier] * (1 + 0.1 * j)))
        second_tier, second = tier, primary // 2
    ore, food = (100, 200)
    first_id = (ore if uses_ore else food) + tier
    second_id = (food if uses_ore else ore) + second_tier
    if level % 10 == 9:
        second_id, second = MILESTONE_RARE.get(level, (1005, 2))
    return dict(itemId_01=COIN, itemCount_01=70 * (level + 4), itemId_02=first_id, itemCount_02=primary,
                itemId_03=second_id, itemCount_03=second)


COST_HEADER = ["itemId_01", "itemCount_01", "itemId_02", "itemCount_02", "itemId_03", "itemCount_03"]


def make_levels():
    block_tables = {"Boomerang": True, "Cannon": True, "Shield": False, "Pickax": True, "Grape": False}
    for table, uses_ore in block_tables.items():
        rows = []
        for level in range(1, MAX_LEVEL + 1):
            damage, chance, crit = block_values(table, level - 1)
            rows.append(dict(level=level, **level_costs(level, uses_ore), damage=round(damage, 2),
                             criticalChance=round(chance, 2), criticalDamage=round(crit, 3)))
        write_table(f"BlockLevelData_{table}", ["level"] + COST_HEADER + ["damage", "criticalChance", "criticalDamage"],
                    rows)
    hp = [dict(level=L, **level_costs(L, False), MaxHP=round(400 + 26 * (L - 1) + 0.65 * (L - 1) ** 2, 1))
          for L in range(1, MAX_LEVEL + 1)]
    write_table("LevelData_MaxHP", ["level"] + COST_HEADER + ["MaxHP"], hp)
    shield = [dict(level=L, **level_costs(L, False), MaxShield=round(60 + 5 * (L - 1) + 0.1 * (L - 1) ** 2, 1))
              for L in range(1, MAX_LEVEL + 1)]
    write_table("LevelData_MaxShield", ["level"] + COST_HEADER + ["MaxShield"], shield)


# ------------------------------------------------------------------ items
def item_info(item_id, names, desc, tip, item_type="Assets", block="None", price=1, sell=1):
    return item_id, {
        "icon": f"Art/Item/Item_{item_id}",
        "name": text("Item", f"Item/Name_{item_id}", names),
        "desc": text("Item", f"Item/Desc_{item_id}", desc),
        "tip": text("Item", f"Item/Tip_{item_id}", tip) if tip else "",
        "itemType": item_type, "blockItemType": block, "price": price, "sellPrice": sell,
    }




def resource_tip(tier):
    if tier == 0:
        return ("어디서나 캐고 모은다. 솔방울 둔덕에서 가장 많이 나온다.", "Found everywhere; most plentiful at Conecrest Knoll.")
    if tier == 5:
        return ("칠흑 우물에서만 가끔 얻는다.", "Only found, and rarely, at Pitchwell Deep.")
    here, nxt = T.SPOTS[tier][0], T.SPOTS[tier - 1][0]
    return (f"{here[0]}에서 많이, {nxt[0]}에서 조금 얻는다.", f"Plentiful at {here[1]}; a little at {nxt[1]}.")


def make_items():
    entries = [item_info(COIN, *I.COIN, ("적을 쓰러뜨리고 상자를 열면 얻는다.", "Dropped by foes and found in chests."),
                         price=1, sell=1)]
    for tier in range(6):
        price, sell = I.TIER_PRICES[tier]
        tip = resource_tip(tier)
        entries.append(item_info(100 + tier, *I.ORES[tier], tip, price=price, sell=sell))
    for tier in range(6):
        price, sell = I.TIER_PRICES[tier]
        entries.append(item_info(200 + tier, *I.FOODS[tier], resource_tip(tier), price=price, sell=sell))
    for i, item in enumerate(I.BATTLE_ITEMS):
        entries.append(item_info(500 + item["value"], item["name"], item["desc"], item["tip"], "ItemSlotItem",
                                 item["type"], 0, 0))
    entries.append(item_info(PEARL, *I.PEARL, ("정예와 보스, 어려운 미션에서 얻는다.", "Won from elites, bosses and hard missions."),
                             price=2000, sell=200))
    for s, (price, sell, names, desc) in enumerate(I.RARES, start=1):
        entries.append(item_info(1000 + s, names, desc, (f"{T.SPOTS[s - 1][0][0]}의 보물. 10레벨마다 레벨업에 필요하다.",
                                                         f"Treasure of {T.SPOTS[s - 1][0][1]}; every tenth level-up asks for it."),
                                 price=price, sell=sell))
    entries.sort(key=lambda e: e[0])
    write_json("ItemTableData", {"items": dictionary(entries)})
    for block, names in I.BLOCK_NAMES.items():
        text("Item", f"Item/Block/{block}", names)
    text("Item", "Item/Consumables/ItemSlot", I.SLOT_EXPANSION["name"])
    text("Item", "Item/Consumables/ItemSlot_desc", I.SLOT_EXPANSION["desc"])
    return {e[0] for e in entries}


def make_item_blocks():
    rows = [dict(itemType=it["type"], ratio=float(it["numbers"][0]), value=float(it["numbers"][1]),
                 value2=float(it["numbers"][2]), duration=float(it["numbers"][3])) for it in I.BATTLE_ITEMS]
    rows += [dict(itemType=kind, ratio=0.0, value=0.0, value2=0.0, duration=0.0) for kind in I.BOMB_KINDS]
    write_table("ItemBlocks", ["itemType", "ratio", "value", "value2", "duration"], rows)
    presentation = []
    for it in I.BATTLE_ITEMS:
        presentation.append((it["type"], block_presentation(it["type"], 500 + it["value"])))
    for kind in I.BOMB_KINDS:
        presentation.append((kind, block_presentation(kind, 506)))
    write_json("ItemBlocks", {"datas": dictionary(presentation)})


def block_presentation(kind, item_id):
    return {"icon": f"Art/Items/{kind}", "useSound": f"Sound/Item/{kind}",
            "name": f"Item/Name_{item_id}", "desc": f"Item/Desc_{item_id}",
            "particle": f"Effect/Item/{kind}", "useEffect": "Effect/Item/SlotUse"}


def make_ingame_shop():
    rows = []
    for s in range(1, SPOT_COUNT + 1):
        entries = [I.SLOT_EXPANSION["shop"]] + [it["shop"] for it in I.BATTLE_ITEMS]
        for shop_type, ratio, block, low, high in entries:
            if s == 1 and shop_type in ("스크롤_정화", "스크롤_양산형정화"):
                continue
            rows.append(dict(shopId=s, itemType=shop_type, ratio=float(ratio), priceBlock=block,
                             pricePowerMin=low + s - 1, pricePowerMax=min(high + s - 1, 11)))
    write_table("IngameShopData", ["shopId", "itemType", "ratio", "priceBlock", "pricePowerMin", "pricePowerMax"],
                rows)
    # A shop entry shows the icon of the battle item it sells (assets/Art/Items/{ItemBlockType}.svg).
    icons = [(I.SLOT_EXPANSION["shop"][0], "Art/Items/ItemSlot")] + [
        (it["shop"][0], f"Art/Items/{it['type']}") for it in I.BATTLE_ITEMS]
    write_json("IngameShopData", {"itemIcons": dictionary(icons),
                                  "bombIcons": [f"Art/Items/{k}" for k in ["Bomb"] + I.BOMB_KINDS]})


def make_outgame_shop():
    bands = [(1, 9, 0), (10, 19, 1), (20, 29, 2), (30, 39, 3), (40, 100, 4)]
    normal = [dict(levelSectionMin=lo, levelSectionMax=hi, normalFoodItemId=200 + t, normalOreItemId=100 + t,
                   highRankFoodItemId=201 + t, highRankOreItemId=101 + t, normalItemCountMin=80,
                   normalItemCountMax=150, highRankItemCountMin=15, highRankItemCountMax=30, stockPeriod=2)
              for lo, hi, t in bands]
    write_table("OutgameShopData_NormalItems",
                ["levelSectionMin", "levelSectionMax", "normalFoodItemId", "normalOreItemId", "highRankFoodItemId",
                 "highRankOreItemId", "normalItemCountMin", "normalItemCountMax", "highRankItemCountMin",
                 "highRankItemCountMax", "stockPeriod"], normal)
    # Every rare up to the current spot stays on sale, so a track that lags behind can still pass
    # its milestone rows after the party has moved on.
    rare_rows = [dict(spot=s, itemList=[rare(k) for k in range(1, s + 1)] + [PEARL], countMin=1, countMax=3)
                 for s in range(1, SPOT_COUNT + 1)]
    write_table("OutgameShopData_RareItems", ["spot", "itemList", "countMin", "countMax"], rare_rows)


# ------------------------------------------------------------------ enemies
def make_npcs():
    rows, prefabs, lines = [], [], []
    for e in R.ENEMIES:
        attacks = [patterns.parse(a) for a in e["attacks"]]
        has_shield_skill = any(a.get("skillType") == "Shield" for a in attacks)
        size = (1.4, 1.6) if e.get("boss") else (1.1, 1.3) if e.get("elite") else (0.8, 1.1)
        rows.append(dict(id=e["id"], npcType=e["type"], hp=float(e["hp"]),
                         shield=float(round(e["hp"] * (0.25 if has_shield_skill else 0.2))),
                         attack=float(e["attack"]), attackSpeed=0.0, knockBackLimit=0.0, defence=float(e["defence"]),
                         prefabId=e["id"], sizeMin=size[0], sizeMax=size[1], sizeDefault=e["sizeDefault"],
                         sizeUI=1.0, habitats=[e["id"] // 100],
                         name=text("Enemy", f"Npc/Name_{e['id']}", e["name"]),
                         desc=text("Enemy", f"Npc/Desc_{e['id']}", e["desc"])))
        prefabs.append(dict(id=e["id"], prefab=f"Data/Enemy/Npc_{e['id']}"))
        write_json(f"Enemy/Npc_{e['id']}", enemy_asset(e, attacks))
        for kind in ("Spawn", "Idle", "Death"):
            said = [e["lines"][kind]] + ([R.EXTRA_IDLE[e["id"]]] if kind == "Idle" and e["id"] in R.EXTRA_IDLE else [])
            for n, line in enumerate(said, start=1):
                key = text("Npc", f"Npc/Line_{e['id']}_{kind}_{n}", line)
                lines.append(dict(npcId=e["id"], type=kind, desc=key))
    write_table("NpcList", ["id", "npcType", "hp", "shield", "attack", "attackSpeed", "knockBackLimit", "defence",
                            "prefabId", "sizeMin", "sizeMax", "sizeDefault", "sizeUI", "habitats", "name", "desc"],
                rows)
    write_table("NpcPrefabs", ["id", "prefab"], prefabs)
    write_table("DescriptionNPC", ["npcId", "type", "desc"], lines)
    return {e["id"] for e in R.ENEMIES}


def enemy_asset(e, attacks):
    return {"npcId": e["id"], "figure": f"Art/Enemy/Npc_{e['id']}", "idleWaitTime": 1.0,
            "kind": "EnemyBoss" if e.get("boss") else "EnemyBase",
            "attackStates": attacks,
            "comboStates": [patterns.parse(c) for c in e.get("combos", [])],
            "deathState": patterns.parse(e["death"]) if e.get("death") else None}


def make_party_lines():
    rows = []
    for talker, lines in T.PARTY_LINES.items():
        for n, line in enumerate(lines, start=1):
            rows.append(dict(type="Idle", talker=talker, desc=text("Npc", f"Expedition/Idle_{talker}_{n}", line)))
    write_table("DescriptionExpedition", ["type", "talker", "desc"], rows)


def make_enemy_states():
    def info(prefix, name, pair):
        (names, desc) = pair
        return {"name": text("Enemy", f"EnemyState/{prefix}Name_{name}", names),
                "desc": text("Enemy", f"EnemyState/{prefix}Desc_{name}", desc),
                "image": f"Art/EnemyState/{name}"}
    write_json("EnemyStateInfo", {
        "attackStates": dictionary([(k, info("", k, v)) for k, v in T.ATTACK_STATES.items()]),
        "skillStates": dictionary([(k, info("", k, v)) for k, v in T.SKILL_STATES.items()]),
        "buffIcons": dictionary([(k, info("Buff", k, v)) for k, v in T.BUFFS.items()]),
    })


# ------------------------------------------------------------------ rewards
F = [1, 2.5, 4.5, 7, 10]          # coin multiplier by spot
M = [1, 1.5, 2, 2.75, 3.5]        # resource multiplier by spot


def make_reward_balance():
    rows = []
    for s in range(1, SPOT_COUNT + 1):
        n = ROOM_COUNT[s]
        for r in range(1, n + 1):
            d = 1 + 0.5 * (r - 1) / (n - 1)
            rows.append(dict(id=100 * s + r, coin=round(F[s - 1] * d, 3), common=round(M[s - 1] * d, 3),
                             uncommon=round(M[s - 1] * d, 3), rare=1.0))
    write_table("RewardBalanceData", ["id", "coin", "common", "uncommon", "rare"], rows)


class Rewards:
    def __init__(self):
        self.rows = []

    def group(self, reward_id, group_id, entries, drop=1.0):
        """entries: (itemId, min, max, groupRatio)."""
        for item_id, low, high, ratio in entries:
            self.rows.append(dict(id=reward_id, itemId=item_id, groupId=group_id, groupRatio=float(ratio),
                                  dropRatio=float(drop), minCount=low, maxCount=high))

    def slot_items(self, reward_id, group_id, drop):
        self.group(reward_id, group_id, [(i, 1, 1, w) for i, w in I.REWARD_SLOT_WEIGHTS.items()], drop)


def spot_rewards(rw, s):
    co, cf, uo, uf, rr = common_ore(s), common_food(s), uncommon_ore(s), uncommon_food(s), rare(s)
    battle, event, chest, boss, elite = (100 * s + 10 * ROOM_TYPE_VALUE[k] for k in
                                         ("Battle", "Event", "Chest", "Boss", "Elite"))
    rw.group(battle, 1, [(COIN, 150, 250, 1)])
    rw.group(battle, 2, [(co, 20, 30, 1), (cf, 20, 30, 1)], 0.8)
    rw.group(battle, 3, [(uo, 3, 5, 1), (uf, 3, 5, 1)], 0.25)
    rw.slot_items(battle, 4, 0.12)
    rw.group(event, 1, [(COIN, 200, 300, 1)])
    rw.group(event, 2, [(co, 25, 35, 1), (cf, 25, 35, 1)], 0.8)
    rw.slot_items(event, 3, 0.3)
    rw.group(chest, 1, [(COIN, 300, 500, 1)])
    rw.group(chest, 2, [(co, 40, 60, 1)])
    rw.group(chest, 3, [(cf, 40, 60, 1)])
    rw.group(chest, 4, [(uo, 8, 12, 1), (uf, 8, 12, 1)], 0.5)
    rw.slot_items(chest, 5, 0.5)
    # A chest may hold any spot's rare up to this one, the current one most often.
    rw.group(chest, 6, [(rare(k), 1, 1, 2 if k == s else 1) for k in range(1, s + 1)], 0.3)
    rw.group(elite, 1, [(COIN, 500, 700, 1)])
    rw.group(elite, 2, [(co, 40, 60, 1)])
    rw.group(elite, 3, [(cf, 40, 60, 1)])
    rw.group(elite, 4, [(uo, 10, 15, 1), (uf, 10, 15, 1)], 0.7)
    rw.group(elite, 5, [(rr, 1, 1, 1)], 0.5)
    rw.group(elite, 6, [(PEARL, 1, 1, 1)], 0.3)
    rw.slot_items(elite, 7, 0.4)
    rw.group(boss, 1, [(COIN, 1800, 2200, 1)])
    rw.group(boss, 2, [(co, 100, 140, 1)])
    rw.group(boss, 3, [(cf, 100, 140, 1)])
    rw.group(boss, 4, [(uo, 15, 25, 1)])
    rw.group(boss, 5, [(uf, 15, 25, 1)])
    rw.group(boss, 6, [(rr, 1, 2, 1)])
    # The second rare is the previous spot's: tracks that fell behind still find their milestone rare.
    rw.group(boss, 7, [(rare(max(1, s - 1)), 1, 1, 1)], 0.5)
    rw.group(boss, 8, [(PEARL, s + 1, s + 1, 1)])
    return {"Battle": battle, "Event": event, "Chest": chest, "Boss": boss, "Elite": elite,
            "Ore": 0, "Food": 0, "Shop": 0, "Bonfire": 0}


def event_rewards(rw):
    rw.group(901, 1, [(COIN, 100, 200, 1)])
    rw.slot_items(901, 2, 0.3)
    rw.group(902, 1, [(COIN, 150, 250, 1)])
    rw.slot_items(902, 2, 0.6)
    rw.group(903, 1, [(PEARL, 1, 1, 1)], 0.5)
    rw.group(903, 2, [(COIN, 100, 150, 1)])
    rw.group(904, 1, [(PEARL, 1, 1, 1)])
    rw.slot_items(904, 2, 0.5)
    rw.group(905, 1, [(PEARL, 1, 1, 1)], 0.4)
    rw.group(905, 2, [(COIN, 150, 250, 1)])
    for s in range(1, SPOT_COUNT + 1):
        rw.group(910 + s, 1, [(COIN, 400, 600, 1)], 0.5)
        rw.group(910 + s, 2, [(PEARL, 1, 1, 1)], 0.15)


MISSION_SIZE_REWARD = {"S": 1, "M": 2, "L": 3}


def mission_rewards(rw, s):
    f, m = F[s - 1], M[s - 1]
    rid = 700 + 10 * s
    rw.group(rid + 1, 1, [(COIN, int(1000 * f), int(1000 * f), 1)])
    rw.group(rid + 1, 2, [(common_food(s), int(50 * m), int(50 * m), 1)])
    rw.group(rid + 2, 1, [(COIN, int(2000 * f), int(2000 * f), 1)])
    rw.group(rid + 2, 2, [(PEARL, 1, 1, 1)])
    rw.group(rid + 3, 1, [(COIN, int(4000 * f), int(4000 * f), 1)])
    rw.group(rid + 3, 2, [(PEARL, 2, 2, 1)])


def make_rewards():
    rw = Rewards()
    lists = []
    for s in range(1, SPOT_COUNT + 1):
        ids = spot_rewards(rw, s)
        lists += [dict(spot=s, roomType=room, rewardId=ids[room]) for room in ROOM_TYPE_VALUE]
    event_rewards(rw)
    for s in range(1, SPOT_COUNT + 1):
        mission_rewards(rw, s)
    write_table("RewardData", ["id", "itemId", "groupId", "groupRatio", "dropRatio", "minCount", "maxCount"], rw.rows)
    write_table("RoomTypeRewardList", ["spot", "roomType", "rewardId"], lists)


# ------------------------------------------------------------------ mastery
MASTERY_VALUES = [
    ("ItemSlot", [0, 1, 2, 3, 4], 0), ("ShieldStartRatio", [0.3, 0.45, 0.6, 0.8, 1.0], 1),
    ("IncreaseOre", [0, 0.1, 0.2, 0.35, 0.5], 1), ("ShieldKeepRaio", [0.2, 0.35, 0.5, 0.65], 2),
    ("IncreaseFood", [0, 0.1, 0.2, 0.35, 0.5], 2), ("DecreaseCancelCount", [0, 0.1, 0.2, 0.3], 3),
    ("IncreaseCoin", [0, 0.1, 0.2, 0.3], 3), ("BlockMaxPower", [10, 15, 20, 30, 45, 60], 4),
    ("IncreaseCoinSell", [0, 0.05, 0.1, 0.15], 4),
]
PEARL_COST = [1, 3, 5, 8, 12]


# A row's requirement counts the mastery's own levels (+ level), so it only gates the first step
# into a deeper tree row and can never lock a mastery halfway.
def make_mastery():
    rows = []
    for kind, values, tree_row in MASTERY_VALUES:
        top = len(values) - 1
        for level, value in enumerate(values):
            last = level == top
            rows.append(dict(type=kind, level=level, value=cell(value),
                             itemId_01=0 if last else PEARL, itemCount_01=0 if last else PEARL_COST[level],
                             itemId_02=0 if last else COIN, itemCount_02=0 if last else 5000 * (level + 1),
                             requireMasteryLevel=0 if last else 3 * tree_row + level))
        name, desc = T.MASTERY[kind]
        text("Mastery", f"UI/Mastery/{kind}", name)
        text("Mastery", f"UI/Mastery/Desc_{kind}", desc)
    for key, pair in T.MASTERY_WINDOW.items():
        text("Mastery", key, pair)
    write_table("MasteryData", ["type", "level", "value", "itemId_01", "itemCount_01", "itemId_02", "itemCount_02",
                                "requireMasteryLevel"], rows)


# ------------------------------------------------------------------ missions
def mission_rows(s):
    i = s - 1
    first, elite = [101, 202, 302, 401, 501][i], 100 * s + 11
    attack = BLOCK_VALUE["Attack2" if s in (2, 4) else "Attack1"]
    matching = BLOCK_VALUE["Grape" if s in (2, 4) else "Shield"]
    return [  # n, group, type, condition, value1, size
        (1, 1, "몬스터제거", first, [5, 6, 6, 7, 8][i], "S"),
        (2, 1, "몬스터제거", -1, [10, 12, 14, 16, 18][i], "S"),
        (3, 2, "몬스터제거", elite, [1, 2, 2, 2, 3][i], "M"),
        (4, 3, "자원획득", common_ore(s), [1000, 1800, 2500, 3500, 4500][i], "S"),
        (5, 3, "자원획득", common_food(s), [750, 1300, 1900, 2600, 3400][i], "S"),
        (6, 4, "지역탐험", s, [2, 2, 3, 3, 3][i], "M"),
        (7, 4, "RoomClear", ROOM_TYPE_VALUE["Chest"], [2, 2, 3, 3, 4][i], "S"),
        (8, 5, "ComboCount", [5, 6, 7, 8, 9][i], [2, 3, 3, 3, 3][i], "S"),
        (9, 5, "BlockPower", attack, [4, 6, 8, 9, 10][i], "M"),
        (10, 5, "FeverTime", [3, 5, 7, 9, 11][i], 1, "M"),
        (11, 6, "SkillCancel", -1, [4, 6, 8, 10, 12][i], "S"),
        (12, 6, "UseItem", -1, [2, 3, 3, 4, 4][i], "S"),
        (13, 7, "BlockMatching", matching, [120, 180, 240, 300, 360][i], "S"),
        (14, 7, "자원판매", -1, [50, 100, 150, 200, 250][i], "S"),
        (15, 8, "RoomClear", ROOM_TYPE_VALUE["Boss"], 1, "L"),
    ]


def make_missions():
    rows = []
    for s in range(1, SPOT_COUNT + 1):
        for n, group, kind, condition, value1, size in mission_rows(s):
            rows.append(dict(id=100 * s + n, spot=s, groupId=10 * s + group, type=kind, condition=condition,
                             value1=value1, rewardId=700 + 10 * s + MISSION_SIZE_REWARD[size]))
    write_table("Mission", ["id", "spot", "groupId", "type", "condition", "value1", "rewardId"], rows)
    for key, pair in T.MISSION_TEXTS.items():
        text("Mission", key, pair)


# ------------------------------------------------------------------ events
EVENT_BLACK_LISTS = {
    1: ["야바위2", "야바위3", "야바위4", "야바위5", "대장간잃은대장장이2", "대장간잃은대장장이3", "늪속의제단", "칠흑의벌레"],
    2: ["야바위1", "야바위3", "야바위4", "야바위5", "대장간잃은대장장이2", "대장간잃은대장장이3", "칠흑의벌레"],
    3: ["야바위1", "야바위2", "야바위4", "야바위5", "대장간잃은대장장이1", "대장간잃은대장장이3", "칠흑의벌레"],
    4: ["야바위1", "야바위2", "야바위3", "야바위5", "대장간잃은대장장이1", "대장간잃은대장장이2"],
    5: ["야바위1", "야바위2", "야바위3", "야바위4", "대장간잃은대장장이1", "대장간잃은대장장이2"],
}


def make_event_data():
    write_json("BattleEventData", {"blackList": [{"spotId": s, "blackList": names}
                                                 for s, names in EVENT_BLACK_LISTS.items()]})


BLOCK_COLOURS = {"Attack1": [1.0, 0.55, 0.15, 1.0], "Attack2": [0.9, 0.2, 0.25, 1.0], "Shield": [0.2, 0.5, 0.95, 1.0],
                 "Pickax": [0.95, 0.82, 0.25, 1.0], "Grape": [0.6, 0.3, 0.85, 1.0], "Item": [1.0, 1.0, 1.0, 1.0],
                 "Stone": [0.55, 0.55, 0.55, 1.0]}
BLOCK_STATUSES = ["Lock", "Paralysis", "Pollution", "Hacking", "StoneBomb", "빈대"]


def make_presentation():
    """The two presentation tables: pictures, colours and effects by name (the art lives under Art/ and Effect/)."""
    images = [(kind, {"image": f"Art/Blocks/{kind}", "imagePowerUp": f"Art/Blocks/{kind}_Power",
                      "breakEffect": f"Effect/Block/Break_{kind}", "breakEffectPower": f"Effect/Block/BreakPower_{kind}",
                      "powerUpEffect": "Effect/Block/PowerUp", "color": colour,
                      "trail": f"Effect/Block/Trail_{kind}", "trailPower": f"Effect/Block/TrailPower_{kind}"})
              for kind, colour in BLOCK_COLOURS.items()]
    statuses = [(st, {"baseEffect": f"Effect/BlockStatus/{st}", "endEffect": f"Effect/BlockStatus/{st}_End"})
                for st in BLOCK_STATUSES]
    write_json("PuzzleBlocks", {"blockImages": dictionary(images), "blockStatus": dictionary(statuses),
                                "trail": {"commonTrail": "Effect/Block/Trail", "pollutionTrail": "Effect/Block/Trail_Pollution"},
                                "statusTargetEffect": "Effect/Block/StatusTarget", "hintEffect": "Effect/Block/Hint"})
    write_json("BattleEffectData", {
        "boomerangAttack": "Effect/Battle/BoomerangHit", "cannonAttack": "Effect/Battle/CannonHit",
        "expeditionHit": "Effect/Battle/PartyHit", "expeditionLock": "Effect/Battle/PartyLock",
        "monsterAttack": "Effect/Battle/MonsterAttack", "monsterDeath": "Effect/Battle/MonsterDeath",
        "monsterDeathAttack": "Effect/Battle/MonsterDeathAttack",
        "monsterSkill": dictionary([(k, f"Effect/Battle/Skill_{k}") for k in T.SKILL_STATES])})


def make_game_texts():
    for key, pair in T.STATS.items():
        text("LevelUp", key, pair)
    for key, pair in T.SHOP.items():
        text("Shop", key, pair)
    for n, pair in enumerate(T.GAME_TIPS):
        text("Tip", f"UI/GameTip/{n}", pair)
    for key, (name, desc) in T.achievements().items():
        text("Achievement", f"Achievement/Name_{key}", name)
        text("Achievement", f"Achievement/Desc_{key}", desc)


def main():
    make_common()
    make_game_texts()
    make_presentation()
    make_spots()
    make_spot_rooms()
    make_balance()
    make_matching()
    make_levels()
    make_items()
    make_item_blocks()
    make_ingame_shop()
    make_outgame_shop()
    make_npcs()
    make_party_lines()
    make_enemy_states()
    make_reward_balance()
    make_rewards()
    make_mastery()
    make_missions()
    make_event_data()
    write_texts()


if __name__ == "__main__":
    main()
