#!/usr/bin/env python3
"""Back-of-envelope balance figures from the shipped tables: the party's damage per second against
enemy HP per spot, enemy hits against party HP, and coin income per expedition against level
costs. Reads assets/Data/ so the figures follow the data. Output is the tables in
assets/Data/README.md."""
import csv
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "assets", "Data")

# Attack level the party is expected to bring to each spot, and the HP / shield track (~0.8 of it).
REF_LEVEL = {1: 3, 2: 10, 3: 20, 4: 30, 5: 40}
HP_LEVEL = {1: 2, 2: 8, 3: 16, 4: 24, 5: 32}
# Matched power per second of one block kind: five kinds share ~2.5 power per second of play.
POWER_PER_SECOND = 0.5
# A typical route through each spot's graphs (room type by room number).
ROUTE = {
    1: "Battle Event Chest Elite Shop Bonfire Boss",
    2: "Battle Ore Battle Elite Event Battle Elite Bonfire Boss",
    3: "Battle Food Chest Elite Shop Battle Elite Battle Bonfire Boss",
    4: "Battle Chest Elite Shop Event Elite Food Battle Elite Bonfire Boss",
    5: "Battle Chest Elite Ore Battle Elite Bonfire Battle Elite Event Bonfire Boss",
}


def table(name):
    with open(os.path.join(DATA, name + ".csv"), encoding="utf-8") as f:
        return list(csv.DictReader(f))


def by(rows, key):
    return {int(r[key]): r for r in rows}


def per_second(spot, boomerang, cannon):
    level = REF_LEVEL[spot]
    a1 = float(boomerang[level]["damage"])
    a2 = float(cannon[level]["damage"])
    return POWER_PER_SECOND * (a1 + a2), a1, a2


def ints(cell):
    return [int(v) for v in cell.strip('"[]').split(",") if v]


def fights(spot, npcs, balance, dps, hit):
    rows = table(f"Spot_{spot}")
    n = len(rows)
    out = []
    for r in (rows[0], rows[n // 2], rows[-2], rows[-1]):
        b = balance[int(r["balanceId"])]
        for npc in ints(r["npcList"])[-1:] + (ints(r["eliteList"]) if r is rows[-2] else []):
            e = npcs[npc]
            hp = float(e["hp"]) * float(b["npcHp"])
            defence = float(e["defence"]) + float(b["npcDefence"])
            loss = defence / hit  # share of a 3-power hit the defence eats
            seconds = hp / (dps * (1 - loss))
            out.append((int(r["roomId"]), npc, hp, defence, seconds, float(e["attack"]) * float(b["npcAttack"])))
    return out


def expected(rewards, rid, balance_row, items_kind):
    total = {}
    groups = {}
    for r in rewards:
        if int(r["id"]) == rid:
            groups.setdefault(int(r["groupId"]), []).append(r)
    for entries in groups.values():
        drop = min(1.0, float(entries[-1]["dropRatio"]))
        weight = sum(float(e["groupRatio"]) for e in entries)
        for e in entries:
            share = drop * float(e["groupRatio"]) / weight
            count = (int(e["minCount"]) + int(e["maxCount"])) / 2
            kind = items_kind(int(e["itemId"]))
            if kind:
                ratio = float(balance_row[kind]) if kind in balance_row else 1.0
                total[kind] = total.get(kind, 0) + share * count * ratio
    return total


def income(spot, rewards, reward_balance, room_rewards):
    kinds = {1: "coin", 100 + spot - 1: "common", 200 + spot - 1: "common", 100 + spot: "uncommon",
             200 + spot: "uncommon", 1000 + spot: "rare", 1000: "pearl"}
    total = {}
    for number, room in enumerate(ROUTE[spot].split(), start=1):
        rid = room_rewards.get((spot, room), 0)
        if room == "Event":
            rid = room_rewards[(spot, "Event")]  # about half the events end in a fight
        if rid <= 0:
            continue
        got = expected(rewards, rid, reward_balance[100 * spot + number], kinds.get)
        share = 0.5 if room == "Event" else 1.0
        for k, v in got.items():
            total[k] = total.get(k, 0) + share * v
    return total


def level_cost(rows, start, end):
    return sum(int(r["itemCount_01"]) for r in rows if start <= int(r["level"]) < end)


def main():
    boomerang = by(table("BlockLevelData_Boomerang"), "level")
    cannon = by(table("BlockLevelData_Cannon"), "level")
    hp_table = by(table("LevelData_MaxHP"), "level")
    npcs = by(table("NpcList"), "id")
    balance = by(table("BalanceData"), "id")
    rewards = table("RewardData")
    reward_balance = by(table("RewardBalanceData"), "id")
    room_rewards = {(int(r["spot"]), r["roomType"]): int(r["rewardId"]) for r in table("RoomTypeRewardList")}
    print("| spot | attack L | dps | room | enemy | HP | defence | seconds to kill | hit | hit % of max HP |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for spot in range(1, 6):
        dps, a1, a2 = per_second(spot, boomerang, cannon)
        hit = 3 * (a1 + a2) / 2
        max_hp = float(hp_table[HP_LEVEL[spot]]["MaxHP"])
        for room, npc, hp, defence, seconds, attack in fights(spot, npcs, balance, dps, hit):
            print(f"| {spot} | {REF_LEVEL[spot]} | {dps:.1f} | {room} | {npc} | {hp:.0f} | {defence:.0f} | "
                  f"{seconds:.0f} | {attack:.0f} | {100 * attack / max_hp:.1f} |")
    print()
    print("| spot | coins | common ore+food | uncommon | rare | pearls | coins for attacks to next ref. level |")
    print("|---|---|---|---|---|---|---|")
    rows = table("BlockLevelData_Boomerang")
    for spot in range(1, 6):
        got = income(spot, rewards, reward_balance, room_rewards)
        nxt = REF_LEVEL.get(spot + 1, 50)
        cost = 2 * level_cost(rows, REF_LEVEL[spot], nxt)
        print(f"| {spot} | {got.get('coin', 0):.0f} | {got.get('common', 0):.0f} | {got.get('uncommon', 0):.0f} | "
              f"{got.get('rare', 0):.2f} | {got.get('pearl', 0):.2f} | {cost} (L{REF_LEVEL[spot]}→L{nxt}) |")



if __name__ == "__main__":
    main()
