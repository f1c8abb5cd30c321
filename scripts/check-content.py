#!/usr/bin/env python3
"""Checks the shipped content: every table has the columns the game binds, every id a table refers
to exists, and every text key has a Korean and an English text. Prints one line per fault
(file:line: message) and exits 1 when there is any. The game's own checker (--check-data) is the
authority; this script is the designer's quick look while editing."""
import csv
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "assets", "Data")
LOC = os.path.join(ROOT, "assets", "Localization")
faults = []

COLUMNS = {
    "SpotList": "id name scene ingame_shop_id ore_common ore_uncommon food_common food_uncommon rare rooms BGM",
    "BalanceData": "id staminaSpentSpeed npcHp npcShield npcAttack npcAttackCooltime npcDefence knockBackLimit "
                   "chestBlockKinds chestBlockCount resourceCollectTime addBlockKinds addBlockCount chestTime "
                   "resourceCollectTurn",
    "ResourceMatchingRatio": "Spot roomType boomerang cannon shield pick net",
    "NpcList": "id npcType hp shield attack attackSpeed knockBackLimit defence prefabId sizeMin sizeMax sizeDefault "
               "sizeUI habitats name desc",
    "NpcPrefabs": "id prefab",
    "DescriptionNPC": "npcId type desc",
    "DescriptionExpedition": "type talker desc",
    "ItemBlocks": "itemType ratio value value2 duration",
    "IngameShopData": "shopId itemType ratio priceBlock pricePowerMin pricePowerMax",
    "OutgameShopData_NormalItems": "levelSectionMin levelSectionMax normalFoodItemId normalOreItemId "
                                   "highRankFoodItemId highRankOreItemId normalItemCountMin normalItemCountMax "
                                   "highRankItemCountMin highRankItemCountMax stockPeriod",
    "OutgameShopData_RareItems": "spot itemList countMin countMax",
    "RewardData": "id itemId groupId groupRatio dropRatio minCount maxCount",
    "RewardBalanceData": "id coin common uncommon rare",
    "RoomTypeRewardList": "spot roomType rewardId",
    "MasteryData": "type level value itemId_01 itemCount_01 itemId_02 itemCount_02 requireMasteryLevel",
    "Mission": "id spot groupId type condition value1 rewardId",
}
COSTS = "level itemId_01 itemCount_01 itemId_02 itemCount_02 itemId_03 itemCount_03"
for t in ("Boomerang", "Cannon", "Shield", "Pickax", "Grape"):
    COLUMNS[f"BlockLevelData_{t}"] = COSTS + " damage criticalChance criticalDamage"
COLUMNS["LevelData_MaxHP"] = COSTS + " MaxHP"
COLUMNS["LevelData_MaxShield"] = COSTS + " MaxShield"
for s in range(1, 6):
    COLUMNS[f"Spot_{s}"] = "roomId npcList eliteList balanceId rewardBalanceId"

SPLIT = re.compile(r',(?=(?:[^"]*"[^"]*")*(?![^"]*"))')
ROOM_TYPES = "Battle Event Chest Ore Food Boss Elite Shop Bonfire".split()
BLOCKS = "Attack1 Attack2 Shield Pickax Grape".split()
NPC_TYPES = "Slime Beast Birds Devil Human HumanB Insect Lizzard".split()
ITEM_BLOCKS = ("HP_Restore HP_Restore_Great Fire Thunder Frozen Cleanse Bomb Bomb_Attack1 Bomb_Attack2 Bomb_Shield "
               "Bomb_Pickax Bomb_Net 양산형Cleanse 망치 방패소환 뒤섞기").split()
SHOP_TYPES = ("아이템슬롯확장 회복포션 회복포션_대 스크롤_화염 스크롤_번개 스크를_빙결 스크롤_정화 블럭폭탄 "
              "스크롤_양산형정화 스크롤_망치 스크롤_방패소환 스크롤_뒤섞기").split()
MASTERY = ("ItemSlot BlockMaxPower ShieldStartRatio ShieldKeepRaio DecreaseCancelCount IncreaseFood IncreaseOre "
           "IncreaseCoin IncreaseCoinSell").split()
MISSIONS = ("몬스터제거 자원획득 자원판매 지역탐험 RoomPlay RoomClear BlockPower ComboCount FeverTime UseItem SkillCancel "
            "BlockMatching").split()
SKILLS = ("DamageUP Curse_Stone Curse_StoneBomb ChangeBlock_Stone ChangeBlock_Lock ChangeBlock_Pollution Shield "
          "Paralysis Paralysis_Infinite BlockAbsorb Hacking Blackening 빈대소환").split()


def fault(where, message):
    faults.append(f"{where}: {message}")


class Row(dict):
    def __init__(self, file, line, cells):
        super().__init__(cells)
        self.where = f"assets/Data/{file}.csv:{line}"

    def int(self, column):
        try:
            return int(self[column])
        except (KeyError, ValueError):
            fault(self.where, f"column {column} is not an integer: {self.get(column)!r}")
            return None

    def ints(self, column):
        return [int(v) for v in re.split(r"[,\[\]]", self.get(column, "")) if v]


def read_table(name):
    path = os.path.join(DATA, name + ".csv")
    if not os.path.exists(path):
        fault(f"assets/Data/{name}.csv", "missing table")
        return []
    raw = open(path, encoding="utf-8", newline="").read()
    if "\r" in raw:
        fault(f"assets/Data/{name}.csv", "line breaks must be LF only")
    lines = raw.split("\n")
    header = SPLIT.split(lines[0])
    if header != COLUMNS[name].split():
        fault(f"assets/Data/{name}.csv:1", f"header {header} differs from {COLUMNS[name].split()}")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        cells = SPLIT.split(line)
        if not cells or cells[0] == "":
            continue
        if "\\" in line:
            fault(f"assets/Data/{name}.csv:{number}", "a backslash would be deleted by the reader")
        if len(cells) != len(header):
            fault(f"assets/Data/{name}.csv:{number}", f"{len(cells)} cells under {len(header)} columns")
        rows.append(Row(name, number, {h: c.strip('"') for h, c in zip(header, cells)}))
    return rows


def read_texts():
    keys = {}
    for file in sorted(os.listdir(LOC)):
        if not file.endswith(".csv"):
            continue
        with open(os.path.join(LOC, file), encoding="utf-8", newline="") as f:
            rows = list(csv.reader(f))
        if rows[0][:3] != ["Key", "Korean", "English"]:
            fault(f"assets/Localization/{file}:1", "header must be Key,Korean,English")
        for number, row in enumerate(rows[1:], start=2):
            where = f"assets/Localization/{file}:{number}"
            if len(row) < 3 or not row[1].strip() or not row[2].strip():
                fault(where, f"key {row[0] if row else '?'} lacks a Korean or English text")
            if row and row[0] in keys:
                fault(where, f"key {row[0]} is also in {keys[row[0]]}")
            if row:
                keys[row[0]] = file
    return keys


def need(where, ok, message):
    if not ok:
        fault(where, message)


def check_key(where, keys, key):
    need(where, key in keys, f"text key {key!r} has no translation")


def read_json(name):
    path = os.path.join(DATA, name + ".json")
    try:
        return json.load(open(path, encoding="utf-8"))
    except (OSError, ValueError) as e:
        fault(f"assets/Data/{name}.json", f"cannot read: {e}")
        return None


def pairs(dictionary):
    """A stored dictionary is an object keyed by the key's text; numeric keys come back as ints."""
    return [(int(k) if k.lstrip("-").isdigit() else k, v) for k, v in dictionary.items()]


def check_items(keys):
    table = read_json("ItemTableData")
    items = {}
    for item_id, info in pairs(table["items"]):
        where = f"assets/Data/ItemTableData.json item {item_id}"
        items[item_id] = info
        for k in ("name", "desc"):
            check_key(where, keys, info[k])
        if info["tip"]:
            check_key(where, keys, info["tip"])
        need(where, info["itemType"] in ("Assets", "ItemSlotItem"), "bad itemType")
        if info["itemType"] == "ItemSlotItem":
            need(where, info["blockItemType"] in ITEM_BLOCKS, "bad blockItemType")
    for fixed in (1, 100, 200, 1000):
        need("assets/Data/ItemTableData.json", fixed in items, f"fixed item {fixed} missing")
    return items


def check_item_blocks(keys):
    rows = read_table("ItemBlocks")
    csv_types = {r["itemType"] for r in rows}
    for r in rows:
        need(r.where, r["itemType"] in ITEM_BLOCKS, f"unknown item block {r['itemType']}")
    stored = read_json("ItemBlocks")
    stored_types = {k for k, _ in pairs(stored["datas"])}
    for kind, info in pairs(stored["datas"]):
        check_key(f"assets/Data/ItemBlocks.json {kind}", keys, info["name"])
        check_key(f"assets/Data/ItemBlocks.json {kind}", keys, info["desc"])
    need("assets/Data/ItemBlocks.json", stored_types == csv_types, f"types differ: {stored_types ^ csv_types}")
    return csv_types


def check_levels(items):
    for name in [n for n in COLUMNS if "Level" in n]:
        rows = read_table(name)
        need(f"assets/Data/{name}.csv", [r.int("level") for r in rows] == list(range(1, len(rows) + 1)),
             "levels must run 1, 2, 3 ... without gaps")
        for r in rows:
            for slot in ("01", "02", "03"):
                item = r.int(f"itemId_{slot}")
                if item and item > 0:
                    need(r.where, item in items, f"cost item {item} is not in the catalogue")


def check_spots(keys, items, npcs, shops):
    spots = read_table("SpotList")
    balance = {r.int("id") for r in read_table("BalanceData")}
    reward_balance = {r.int("id") for r in read_table("RewardBalanceData")}
    for spot in spots:
        check_key(spot.where, keys, spot["name"])
        for column in ("ore_common", "ore_uncommon", "food_common", "food_uncommon", "rare"):
            need(spot.where, spot.int(column) in items, f"{column} {spot[column]} is not in the catalogue")
        need(spot.where, spot.int("ingame_shop_id") in shops, f"shop {spot['ingame_shop_id']} has no stock")
        rooms = read_table(f"Spot_{spot['id']}")
        need(spot.where, [r.int("roomId") for r in rooms] == list(range(1, len(rooms) + 1)), "room ids with gaps")
        for r in rooms:
            need(r.where, r.ints("npcList") and r.ints("eliteList"), "every room needs npcs and elites")
            for npc in r.ints("npcList") + r.ints("eliteList"):
                need(r.where, npc in npcs, f"npc {npc} has no row in NpcList")
            need(r.where, r.int("balanceId") in balance, f"balance {r['balanceId']} has no row")
            need(r.where, r.int("rewardBalanceId") in reward_balance, f"reward balance {r['rewardBalanceId']} has no row")
    ratios = read_table("ResourceMatchingRatio")
    for spot in spots:
        have = {r["roomType"] for r in ratios if r["Spot"] == spot["id"]}
        need("assets/Data/ResourceMatchingRatio.csv", set(ROOM_TYPES) <= have, f"spot {spot['id']} lacks {set(ROOM_TYPES) - have}")
    return {s.int("id") for s in spots}


def check_npcs(keys):
    rows = read_table("NpcList")
    prefabs = {r.int("id"): r["prefab"] for r in read_table("NpcPrefabs")}
    for r in rows:
        need(r.where, r["npcType"] in NPC_TYPES, f"bad npcType {r['npcType']}")
        check_key(r.where, keys, r["name"])
        check_key(r.where, keys, r["desc"])
        need(r.where, r.int("prefabId") in prefabs, f"prefab {r['prefabId']} has no row")
    for npc_id, prefab in prefabs.items():
        check_enemy_asset(prefab)
    return {r.int("id") for r in rows}


def check_enemy_asset(prefab):
    name = prefab[len("Data/"):]
    asset = read_json(name)
    if asset is None:
        return
    where = f"assets/Data/{name}.json"
    combos = asset["comboStates"]
    for state in asset["attackStates"] + combos + ([asset["deathState"]] if asset["deathState"] else []):
        if state["hasComboState"]:
            need(where, 0 <= state["comboIndex"] < len(combos), f"combo index {state['comboIndex']} out of range")
        if state["kind"] == "Skill":
            need(where, state["skillType"] in SKILLS, f"unknown skill {state['skillType']}")
        for entry in state["cancelSpecificBlocks"]:
            need(where, entry["blockType"] in BLOCKS, f"bad cancel block {entry['blockType']}")
        if state["isCancelable"] and state["cancelType"] == "Random":
            # Room rows add up to one kind; a random objective can name at most the five base kinds.
            need(where, 1 <= state["cancelBlockKinds"] <= 4, f"random objective of {state['cancelBlockKinds']} kinds")
        if state["useCancelCombo"]:
            need(where, state["isCancelable"] and state["comboCount"] >= 2, "a cancel combo needs an objective and 2+ steps")
        if state["useHpRatio"]:
            need(where, 0 < state["hpRatioValue"] <= 1, f"HP condition {state['hpRatioValue']} outside (0, 1]")
        need(where, state["attackDuringTime"] > 0 and state["cooltime"] > 0, "telegraph and cool-down must be positive")


def check_lines(keys, npcs):
    for r in read_table("DescriptionNPC"):
        need(r.where, r.int("npcId") in npcs, f"npc {r['npcId']} has no row")
        need(r.where, r["type"] in ("Spawn", "Idle", "Death"), f"bad type {r['type']}")
        check_key(r.where, keys, r["desc"])
    for r in read_table("DescriptionExpedition"):
        need(r.where, r["type"] == "Idle" and r["talker"] in BLOCKS, "bad type or talker")
        check_key(r.where, keys, r["desc"])


def check_shops(items):
    shops = {}
    for r in read_table("IngameShopData"):
        need(r.where, r["itemType"] in SHOP_TYPES, f"unknown shop item {r['itemType']}")
        need(r.where, r["priceBlock"] in BLOCKS, f"bad price block {r['priceBlock']}")
        need(r.where, r.int("pricePowerMin") <= r.int("pricePowerMax"), "price range reversed")
        shops.setdefault(r.int("shopId"), []).append(r["itemType"])
    for shop, entries in shops.items():
        need("assets/Data/IngameShopData.csv", len([e for e in entries if e != "아이템슬롯확장"]) >= 3,
             f"shop {shop} needs three goods besides the slot expansion")
    covered = set()
    for r in read_table("OutgameShopData_NormalItems"):
        covered |= set(range(r.int("levelSectionMin"), r.int("levelSectionMax") + 1))
        for c in ("normalFoodItemId", "normalOreItemId", "highRankFoodItemId", "highRankOreItemId"):
            need(r.where, r.int(c) in items, f"{c} {r[c]} is not in the catalogue")
    need("assets/Data/OutgameShopData_NormalItems.csv", set(range(1, 101)) <= covered, "levels 1-100 not all covered")
    for r in read_table("OutgameShopData_RareItems"):
        for item in r.ints("itemList"):
            need(r.where, item in items, f"item {item} is not in the catalogue")
    return set(shops)


def check_rewards(items, spots):
    rewards = {}
    for r in read_table("RewardData"):
        need(r.where, r.int("itemId") in items, f"item {r['itemId']} is not in the catalogue")
        need(r.where, r.int("minCount") <= r.int("maxCount"), "count range reversed")
        rewards.setdefault(r.int("id"), set()).add(r.int("groupId"))
    for r in read_table("RoomTypeRewardList"):
        need(r.where, r["roomType"] in ROOM_TYPES, f"bad room type {r['roomType']}")
        need(r.where, r.int("spot") in spots, f"spot {r['spot']} has no row")
        rid = r.int("rewardId")
        need(r.where, rid <= 0 or rid in rewards, f"reward {rid} has no row")
    for rid in (901, 902, 903, 904, 905, 911, 912, 913, 914, 915):
        need("assets/Data/RewardData.csv", rid in rewards, f"event reward {rid} missing")
    return rewards


def check_mastery(items):
    levels = {}
    for r in read_table("MasteryData"):
        need(r.where, r["type"] in MASTERY, f"bad mastery {r['type']}")
        levels.setdefault(r["type"], []).append(r.int("level"))
        for slot in ("01", "02"):
            item = r.int(f"itemId_{slot}")
            need(r.where, item == 0 or item in items, f"cost item {item} is not in the catalogue")
    for kind in MASTERY:
        got = levels.get(kind, [])
        need("assets/Data/MasteryData.csv", got == list(range(len(got))) and got, f"{kind} levels must run 0, 1, 2 ...")


# The mastery tree's prerequisites (the tree graph lives with the mastery window).
MASTERY_PREV = {"ItemSlot": None, "ShieldStartRatio": "ItemSlot", "IncreaseOre": "ItemSlot",
                "ShieldKeepRaio": "ShieldStartRatio", "IncreaseFood": "IncreaseOre",
                "DecreaseCancelCount": "ShieldKeepRaio", "IncreaseCoin": "IncreaseFood",
                "BlockMaxPower": "DecreaseCancelCount", "IncreaseCoinSell": "IncreaseCoin"}


def check_mastery_reachable():
    """Raising whatever is allowed, every mastery must reach its top level (no requirement locks)."""
    rows = read_table("MasteryData")
    need = {(r["type"], r.int("level")): r.int("requireMasteryLevel") for r in rows}
    top = {}
    for r in rows:
        top[r["type"]] = max(top.get(r["type"], 0), r.int("level"))
    level = {t: 0 for t in top}
    raised = True
    while raised:
        raised = False
        for t in top:
            prev = MASTERY_PREV.get(t)
            if level[t] < top[t] and sum(level.values()) >= need[(t, level[t])] and (not prev or level.get(prev, 0) > 0):
                level[t] += 1
                raised = True
    for t in top:
        if level[t] < top[t]:
            fault("assets/Data/MasteryData.csv", f"{t} gets stuck at level {level[t]} of {top[t]}")


def check_costs_obtainable():
    """Every item a level-up or mastery costs can be found: dropped, sold in the village or a currency."""
    found = {1, 1000}
    found |= {r.int("itemId") for r in read_table("RewardData")}
    for r in read_table("OutgameShopData_NormalItems"):
        found |= {r.int(c) for c in ("normalFoodItemId", "normalOreItemId", "highRankFoodItemId", "highRankOreItemId")}
    for r in read_table("OutgameShopData_RareItems"):
        found |= set(r.ints("itemList"))
    for name in [n for n in COLUMNS if "Level" in n] + ["MasteryData"]:
        for r in read_table(name):
            for slot in ("01", "02", "03"):
                item = r.int(f"itemId_{slot}") if f"itemId_{slot}" in r else 0
                if item and item > 0:
                    need(r.where, item in found, f"cost item {item} is never dropped or sold")


def check_missions(items, npcs, spots, rewards, keys):
    groups = {}
    for r in read_table("Mission"):
        need(r.where, r["type"] in MISSIONS, f"bad mission type {r['type']}")
        rid, cond = r.int("rewardId"), r.int("condition")
        need(r.where, 1 in rewards.get(rid, set()), f"reward {rid} has no group 1")
        kind = r["type"]
        if cond != -1:
            if kind == "몬스터제거":
                need(r.where, cond in npcs, f"npc {cond} has no row")
            elif kind in ("자원획득", "자원판매"):
                need(r.where, cond in items, f"item {cond} is not in the catalogue")
            elif kind == "지역탐험":
                need(r.where, cond in spots, f"spot {cond} has no row")
        groups.setdefault(r.int("spot"), set()).add(r.int("groupId"))
    for spot in spots:
        need("assets/Data/Mission.csv", len(groups.get(spot, ())) >= 3, f"spot {spot} needs three mission groups")


def check_states(keys):
    states = read_json("EnemyStateInfo")
    for part in ("attackStates", "skillStates", "buffIcons"):
        for kind, info in pairs(states[part]):
            check_key(f"assets/Data/EnemyStateInfo.json {kind}", keys, info["name"])
            check_key(f"assets/Data/EnemyStateInfo.json {kind}", keys, info["desc"])
    need("assets/Data/EnemyStateInfo.json", {k for k, _ in pairs(states["skillStates"])} == set(SKILLS),
         "every skill type needs a state info")


def check_fixed_keys(keys):
    for block in BLOCKS:
        check_key("Item/Block", keys, f"Item/Block/{block}")
    for room in ROOM_TYPES:
        check_key("Room", keys, f"Room/{room}_Name")
    for kind in MASTERY:
        check_key("Mastery", keys, f"UI/Mastery/{kind}")
        check_key("Mastery", keys, f"UI/Mastery/Desc_{kind}")


def main():
    keys = read_texts()
    items = check_items(keys)
    check_item_blocks(keys)
    check_levels(items)
    npcs = check_npcs(keys)
    shops = check_shops(items)
    spots = check_spots(keys, items, npcs, shops)
    check_lines(keys, npcs)
    rewards = check_rewards(items, spots)
    check_mastery(items)
    check_mastery_reachable()
    check_costs_obtainable()
    check_missions(items, npcs, spots, rewards, keys)
    check_states(keys)
    check_fixed_keys(keys)
    for line in faults:
        print(line)
    print(f"{len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
