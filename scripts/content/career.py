#!/usr/bin/env python3
"""A whole career in the rate model: every day the village spends what it holds on level-ups
(attacks first, then HP and shield, then the gatherers), buys what a level-up lacks in the
village shop, and sends the party to the furthest open spot (falling back one spot after three
lost runs in a row). Loot is the expected value of each room's reward for the rooms cleared,
plus what the gatherers collect. Prints the day each spot is first cleared and the levels then.
Usage: career.py [careers]"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from estimate import ROUTE, by, expected, table  # noqa: E402
import simulate as S  # noqa: E402

TRACKS = ["Attack1", "Attack2", "MaxHP", "Shield", "MaxShield", "Pickax", "Grape"]
WEIGHT = {"Attack1": 1.0, "Attack2": 1.0, "MaxHP": 1.0, "Shield": 1.0, "MaxShield": 1.0, "Pickax": 0.5, "Grape": 0.5}
TABLE = {"Attack1": "BlockLevelData_Boomerang", "Attack2": "BlockLevelData_Cannon", "Shield": "BlockLevelData_Shield",
         "Pickax": "BlockLevelData_Pickax", "Grape": "BlockLevelData_Grape", "MaxHP": "LevelData_MaxHP",
         "MaxShield": "LevelData_MaxShield"}
MAX_DAYS = 150
SPREAD = 10  # a player keeps the tracks within about ten (weighted) levels of each other


def costs(tables, track, level):
    row = tables[TABLE[track]].get(level)
    if row is None or int(row["itemId_01"]) <= 0:
        return None
    return [(int(row[f"itemId_0{i}"]), int(row[f"itemCount_0{i}"])) for i in (1, 2, 3) if int(row[f"itemId_0{i}"]) > 0]


def affordable(inv, cost):
    return all(inv.get(i, 0) >= n for i, n in cost)


def shop_top_up(inv, cost, prices, stock):
    """Buy from today's stock whatever a level-up lacks, item by item, while coins allow."""
    reserve = dict(cost).get(1, 0)
    for i, n in cost:
        short = n - inv.get(i, 0)
        if i == 1 or short <= 0 or stock.get(i, 0) < short:
            continue
        spend = prices[i] * short
        if inv.get(1, 0) - spend >= reserve:
            inv[1] -= spend
            inv[i] = inv.get(i, 0) + short
            stock[i] -= short


def village(inv, levels, tables, prices, stock):
    while True:
        order = sorted(TRACKS, key=lambda t: levels[t] / WEIGHT[t])
        floor = min(levels[t] / WEIGHT[t] for t in TRACKS)
        for track in order:
            cost = costs(tables, track, levels[track])
            if cost is None or levels[track] / WEIGHT[track] > floor + SPREAD:
                continue
            if not affordable(inv, cost):
                shop_top_up(inv, cost, prices, stock)
            if affordable(inv, cost):
                for i, n in cost:
                    inv[i] -= n
                levels[track] += 1
                break
        else:
            return


def todays_stock(levels, progress, rng):
    """The village shop's stock: the lowest level's tier and the next, and one rare product."""
    lowest = min(levels[t] for t in ("Attack1", "Attack2", "Shield", "Pickax", "Grape"))
    tier = min(lowest // 10, 4)
    stock = {100 + tier: rng.randint(80, 150), 200 + tier: rng.randint(80, 150),
             101 + tier: rng.randint(15, 30), 201 + tier: rng.randint(15, 30)}
    spot = min(progress, 5)
    rare = rng.choice([1000 + k for k in range(1, spot + 1)] + [1000])
    stock[rare] = stock.get(rare, 0) + rng.randint(1, 3)
    return stock


def source_spot(item):
    """The furthest spot that pays an item: tier k resources drop at spots k and k+1, rare k at spot k."""
    if item in (1, 1000):
        return None
    if item > 1000:
        return item - 1000
    return min(item % 100 + 1, 5)


def farm_spot(inv, levels, tables, progress):
    """When the lowest track is blocked by an item the furthest spot no longer pays, farm where it drops."""
    low = min(TRACKS, key=lambda t: levels[t] / WEIGHT[t])
    cost = costs(tables, low, levels[low]) or []
    spots = [source_spot(i) for i, n in cost if inv.get(i, 0) < n and source_spot(i)]
    spots = [sp for sp in spots if sp < progress]
    return min(spots) if spots else None


def loot(spot, rooms_cleared, won, fighting, levels, tables, reward_tables):
    rewards, reward_balance, room_rewards = reward_tables
    kinds = {1: "coin", 100 + spot - 1: "co", 200 + spot - 1: "cf", 100 + spot: "uo", 200 + spot: "uf",
             1000 + spot: "rare", 1000: "pearl"}
    ids = {"coin": 1, "co": 100 + spot - 1, "cf": 200 + spot - 1, "uo": 100 + spot, "uf": 200 + spot,
           "rare": 1000 + spot, "pearl": 1000}
    got = {}
    route = ROUTE[spot].split()
    for number, room in enumerate(route[:rooms_cleared], start=1):
        rid = room_rewards.get((spot, room), 0)
        if rid > 0:
            share = 0.5 if room == "Event" else 1.0
            row = dict(reward_balance[100 * spot + number])
            row["co"] = row["cf"] = row["common"]
            row["uo"] = row["uf"] = row["uncommon"]
            for k, v in expected(rewards, rid, row, kinds.get).items():
                got[ids[k]] = got.get(ids[k], 0) + share * v
        if room in ("Ore", "Food"):
            gather = "Pickax" if room == "Ore" else "Grape"
            amount = 14 * 3 * 0.6 * float(tables[TABLE[gather]][levels[gather]]["damage"]) * 2.0
            key = 100 + spot - 1 if room == "Ore" else 200 + spot - 1
            got[key] = got.get(key, 0) + amount
    for gather, key in (("Pickax", 100 + spot - 1), ("Grape", 200 + spot - 1)):
        got[key] = got.get(key, 0) + fighting * 0.5 * float(tables[TABLE[gather]][levels[gather]]["damage"]) * 0.5
    return {k: int(v) for k, v in got.items()}


def career(tables, reward_tables, prices, rng):
    inv = {1: 20000, 100: 600, 200: 600}
    levels = {t: 1 for t in TRACKS}
    progress, losses, cleared_on = 1, 0, {}
    for day in range(1, MAX_DAYS + 1):
        if day % 2 == 1:  # restocks every 1-3 days
            stock = todays_stock(levels, progress, rng)
        village(inv, levels, tables, prices, stock)
        spot = progress if losses < 3 or progress == 1 else progress - 1
        spot = min(spot, farm_spot(inv, levels, tables, progress) or spot)
        party_levels = {k: levels[k] for k in TRACKS}
        won, reached, fighting = S.expedition(spot, party_levels, tables, rng)
        rooms_cleared = reached if won else reached - 1
        for k, v in loot(spot, rooms_cleared, won, fighting, levels, tables, reward_tables).items():
            inv[k] = inv.get(k, 0) + v
        if won and spot == progress:
            cleared_on[spot] = (day, dict(levels))
            progress, losses = progress + 1, 0
            if progress > 5:
                return cleared_on
        elif not won and spot == progress:
            losses += 1
        elif won:
            losses = 0
    return cleared_on


def main():
    careers = int(sys.argv[1]) if len(sys.argv) > 1 else 20
    tables = {name: by(table(name), "level") for name in TABLE.values()}
    tables["NpcList"] = by(table("NpcList"), "id")
    tables["BalanceData"] = by(table("BalanceData"), "id")
    reward_tables = (table("RewardData"), by(table("RewardBalanceData"), "id"),
                     {(int(r["spot"]), r["roomType"]): int(r["rewardId"]) for r in table("RoomTypeRewardList")})
    import json
    items = json.load(open(os.path.join(S.DATA, "ItemTableData.json"), encoding="utf-8"))["items"]
    prices = {int(k): v["price"] for k, v in items.items() if int(k) in range(100, 106) or int(k) in range(200, 206)}
    prices.update({int(k): v["price"] for k, v in items.items() if 1001 <= int(k) <= 1005})
    rng = random.Random(3)
    days = {s: [] for s in range(1, 6)}
    finals = []
    for _ in range(careers):
        result = career(tables, reward_tables, prices, rng)
        for s, (day, levels) in result.items():
            days[s].append((day, levels))
        finals.append(result.get(5, (None, None))[0])
    print("| spot | careers that clear it | mean day of first clear | mean attack / HP / shield / gather levels then |")
    print("|---|---|---|---|")
    for s in range(1, 6):
        got = days[s]
        if not got:
            print(f"| {s} | 0 | - | - |")
            continue
        mean_day = sum(d for d, _ in got) / len(got)
        lv = lambda k: sum(l[k] for _, l in got) / len(got)  # noqa: E731
        print(f"| {s} | {len(got)}/{careers} | {mean_day:.1f} | {lv('Attack1'):.0f} / {lv('MaxHP'):.0f} / "
              f"{lv('MaxShield'):.0f} / {lv('Pickax'):.0f} |")


if __name__ == "__main__":
    main()
