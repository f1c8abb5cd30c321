#!/usr/bin/env python3
"""A rate model of whole expeditions, to check the intent of the numbers: can a new profile win
spot 1, and is spot 5 at the expected levels a real challenge? It is not the game: the board is a
stream of matched power (RATE power a second, split over the five kinds, shifted towards the
kinds a cancel objective demands), enemies run their attack patterns from assets/Data/Enemy,
curses cost a share of that stream for their duration, and the party's HP, shield, stamina drain,
bonfires and potions follow the tables. Usage: simulate.py [runs]"""
import csv
import json
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "assets", "Data")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from estimate import ROUTE, by, table, ints  # noqa: E402

RATE = 2.25        # matched power per second over all kinds (a typical player)
GROUP = 3.0         # power of a typical match group (one hit)
FOCUS = 0.6         # share of the stream the player can steer to one demanded kind
TURN = 1.2          # seconds per turn
KINDS = ["Attack1", "Attack2", "Shield", "Pickax", "Grape"]
# Share of the power stream a curse costs while it lasts, and how long it lasts (s) per unit.
CURSE_COST = {"Curse_Stone": (0.10, 3.0), "Curse_StoneBomb": (0.10, 6.0), "ChangeBlock_Stone": (0.12, 6.0),
              "ChangeBlock_Lock": (0.10, 5.0), "ChangeBlock_Pollution": (0.10, 4.0), "Blackening": (0.25, 1.0),
              "빈대소환": (0.08, 5.0)}


class Party:
    def __init__(self, levels, tables):
        self.levels = levels
        row = lambda name, level: tables[name][level]  # noqa: E731
        self.max_hp = float(row("LevelData_MaxHP", levels["MaxHP"])["MaxHP"])
        self.max_shield = float(row("LevelData_MaxShield", levels["MaxShield"])["MaxShield"])
        self.damage = {k: row(f"BlockLevelData_{t}", levels[k]) for k, t in
                       zip(KINDS, ["Boomerang", "Cannon", "Shield", "Pickax", "Grape"])}
        self.hp = self.max_hp
        self.shield = 0.3 * self.max_shield
        self.potions = 1

    def value(self, kind):
        r = self.damage[kind]
        crit = min(float(r["criticalChance"]), 100) / 100
        return float(r["damage"]) * (1 + crit * (float(r["criticalDamage"]) - 1))


class Enemy:
    def __init__(self, npc, balance, rng):
        self.asset = json.load(open(os.path.join(DATA, "Enemy", f"Npc_{npc['id']}.json"), encoding="utf-8"))
        self.max_hp = self.hp = float(npc["hp"]) * float(balance["npcHp"])
        self.max_shield = float(npc["shield"]) * float(balance["npcShield"])
        self.shield = 0.0
        self.attack = self.origin = float(npc["attack"]) * float(balance["npcAttack"])
        self.defence = float(npc["defence"]) + float(balance["npcDefence"])
        self.rng = rng
        self.last = {id(s): -(s["cooltime"] - s["prevCooltime"]) for s in self.all_states()}
        self.combo = None
        self.absorb_combo = None

    def all_states(self):
        a = self.asset
        return a["attackStates"] + a["comboStates"] + ([a["deathState"]] if a["deathState"] else [])

    def usable(self, now):
        ratio = self.hp / self.max_hp
        out = []
        for s in self.asset["attackStates"]:
            if now - self.last[id(s)] < s["cooltime"]:
                continue
            if s["useHpRatio"]:
                v, op = s["hpRatioValue"], s["hpRatioInequality"]
                ok = {"LessThan": ratio < v, "GreaterThan": ratio > v, "LessThanEqual": ratio <= v,
                      "GreaterThanEqual": ratio >= v, "Equal": ratio == v}[op]
                if not ok:
                    continue
            out.append(s)
        return out

    def pick(self, now):
        if self.combo is not None:
            s, self.combo = self.combo, None
            return s
        states = self.usable(now)
        if not states:
            return None
        return self.rng.choices(states, weights=[s["ratio"] for s in states])[0]

    def take(self, damage):
        amount = max(0.0, damage - self.defence)
        if amount < self.shield:
            self.shield -= amount
        else:
            self.hp -= amount - self.shield
            self.shield = 0.0


def objective_power(state, balance, rng):
    add_kinds, add_count = int(balance["addBlockKinds"]), int(balance["addBlockCount"])
    count = lambda c, k: max(1, int(c / (k + 1) * rng.uniform(1, 2)))  # noqa: E731
    if state["cancelType"] == "Random":
        kinds = state["cancelBlockKinds"] + add_kinds
        return kinds, kinds * count(state["cancelBlockCount"] + add_count, kinds)
    if state["cancelType"] == "Specific":
        kinds = len({e["blockType"] for e in state["cancelSpecificBlocks"]})
        return kinds, sum(count(e["count"] + int(1.2 * add_count), kinds) for e in state["cancelSpecificBlocks"])
    return 5, count(int(1.5 * (state["cancelBlockCount"] + add_count)), 1)


def cancel_time(state, balance, rng, rate):
    """Seconds the player needs to meet the objective (all steps of a cancel combo)."""
    steps = state["comboCount"] if state["useCancelCombo"] else 1
    total = 0.0
    for _ in range(steps):
        kinds, power = objective_power(state, balance, rng)
        steer = 1.0 if kinds >= 5 else min(1.0, FOCUS + 0.2 * (kinds - 1))
        total += power / (rate * steer)
    return total * rng.uniform(0.8, 1.3)


def fight(party, enemy, balance, rng, stamina):
    now, curse_until, curse_cost = 0.0, 0.0, 0.0
    absorbed = 0.0
    while enemy.hp > 0 and party.hp > 0:
        state = enemy.pick(now)
        wait = 1.0 if state is None else 1.0
        telegraph = 0.0 if state is None else state["attackDuringTime"]
        span = wait + telegraph
        rate = RATE * (1 - (curse_cost if now < curse_until else 0))
        cancelled = False
        if state is not None and absorbed and state is enemy.absorb_combo:
            # The objective is what was swallowed: at least the skill's count, of one kind.
            need = absorbed / (rate * FOCUS) * rng.uniform(0.8, 1.3)
            cancelled, absorbed = need <= telegraph, 0.0
        elif state is not None and state["isCancelable"]:
            need = cancel_time(state, balance, rng, rate)
            cancelled = need <= telegraph
        # The stream while idle and telegraphing: attacks land, the shield grows, HP drains.
        focus_loss = 0.5 if (state is not None and state["isCancelable"]) else 0.0
        attack_power = rate * span * 0.4 * (1 - focus_loss * telegraph / span)
        hits = attack_power / GROUP
        per_hit = GROUP * (party.value("Attack1") + party.value("Attack2")) / 2
        for _ in range(int(hits)):
            enemy.take(per_hit)
        enemy.take(per_hit * (hits - int(hits)))
        party.shield = min(party.max_shield, party.shield + rate * span * 0.2 * party.value("Shield"))
        party.hp -= stamina * span
        now += span
        if enemy.hp <= 0:
            break
        if state is None:
            continue
        enemy.last[id(state)] = now
        if cancelled:
            continue
        if state["kind"] == "Attack":
            damage = enemy.attack * state["damageRatio"]
            through = damage - party.shield
            party.shield = max(0.0, party.shield - damage)
            if through > 0:
                party.hp -= through
            if state["hasComboState"]:
                enemy.combo = enemy.asset["comboStates"][state["comboIndex"]]
            continue
        skill = state["skillType"]
        if skill == "DamageUP":
            enemy.attack += enemy.origin * state["skillValue"]
        elif skill == "Shield":
            enemy.shield = min(enemy.max_shield, enemy.shield + enemy.max_hp * state["skillValue"])
        elif skill in ("Paralysis", "Hacking"):
            curse_cost, curse_until = 0.2, now + TURN * max(1, state["skillDuration"])
        elif skill == "Paralysis_Infinite":
            curse_cost, curse_until = 0.2, now + 1e9
        elif skill == "BlockAbsorb":
            absorbed = state["skillValue"]
            if state["hasComboState"]:
                enemy.combo = enemy.absorb_combo = enemy.asset["comboStates"][state["comboIndex"]]
        elif skill in CURSE_COST:
            cost, seconds = CURSE_COST[skill]
            length = seconds * max(1.0, state["count"] or state["skillDuration"]) ** 0.5
            curse_cost, curse_until = cost, now + length
    if party.hp > 0 and enemy.asset["deathState"]:
        state = enemy.asset["deathState"]
        rate = RATE * (1 - (curse_cost if now < curse_until else 0))
        if not (state["isCancelable"] and cancel_time(state, balance, rng, rate) <= state["attackDuringTime"]):
            if state["kind"] == "Attack":
                damage = enemy.attack * state["damageRatio"]
                party.hp -= max(0.0, damage - party.shield)
    return now


def expedition(spot, levels, tables, rng):
    party = Party(levels, tables)
    npcs, balance = tables["NpcList"], tables["BalanceData"]
    rooms = by(table(f"Spot_{spot}"), "roomId")
    fighting = 0.0
    for number, room in enumerate(ROUTE[spot].split(), start=1):
        row, b = rooms[number], balance[100 * spot + number]
        if room == "Bonfire":
            party.hp = min(party.max_hp, party.hp + 0.3 * party.max_hp)
            continue
        if room in ("Shop", "Event", "Ore", "Food"):
            if room == "Shop":
                party.potions += 1
            continue
        if room == "Chest":
            party.hp -= float(b["staminaSpentSpeed"]) * float(b["chestTime"]) * 0.6
            continue
        pool = ints(row["eliteList"]) if room == "Elite" else ints(row["npcList"])
        enemy = Enemy(npcs[rng.choice(pool)], b, rng)
        party.shield *= 0.2
        fighting += fight(party, enemy, b, rng, float(b["staminaSpentSpeed"]))
        while party.hp < 0.35 * party.max_hp and party.potions > 0 and party.hp > 0:
            party.potions -= 1
            party.hp += 0.2 * party.max_hp
        if party.hp <= 0:
            return False, number, fighting
    return True, len(rooms), fighting


BUILDS = {
    "new profile, all L1": (1, dict(Attack1=1, Attack2=1, Shield=1, Pickax=1, Grape=1, MaxHP=1, MaxShield=1)),
    "spot 1, day-1 upgrades": (1, dict(Attack1=4, Attack2=4, Shield=2, Pickax=1, Grape=1, MaxHP=3, MaxShield=2)),
    "spot 2 at L10": (2, dict(Attack1=10, Attack2=10, Shield=6, Pickax=4, Grape=4, MaxHP=8, MaxShield=6)),
    "spot 3 at L20": (3, dict(Attack1=20, Attack2=20, Shield=16, Pickax=10, Grape=10, MaxHP=16, MaxShield=16)),
    "spot 4 at L30": (4, dict(Attack1=30, Attack2=30, Shield=24, Pickax=18, Grape=18, MaxHP=24, MaxShield=24)),
    "spot 5 at L40": (5, dict(Attack1=40, Attack2=40, Shield=32, Pickax=24, Grape=24, MaxHP=32, MaxShield=32)),
    "spot 5 at L30": (5, dict(Attack1=30, Attack2=30, Shield=24, Pickax=18, Grape=18, MaxHP=24, MaxShield=24)),
}


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 400
    tables = {name: by(table(name), "level") for name in
              ["LevelData_MaxHP", "LevelData_MaxShield"] + [f"BlockLevelData_{t}" for t in
                                                             ["Boomerang", "Cannon", "Shield", "Pickax", "Grape"]]}
    tables["NpcList"] = by(table("NpcList"), "id")
    tables["BalanceData"] = by(table("BalanceData"), "id")
    print("| build | spot | clears | mean room reached on a loss | mean fighting s |")
    print("|---|---|---|---|---|")
    for name, (spot, levels) in BUILDS.items():
        rng = random.Random(7)
        results = [expedition(spot, levels, tables, rng) for _ in range(runs)]
        wins = sum(1 for ok, _, _ in results if ok)
        losses = [room for ok, room, _ in results if not ok]
        reached = f"{sum(losses) / len(losses):.1f}" if losses else "-"
        seconds = sum(t for _, _, t in results) / runs
        print(f"| {name} | {spot} | {100 * wins / runs:.0f} % | {reached} | {seconds:.0f} |")
    print()
    print_cancel_chances()



def cancel_chances(samples=400):
    """Chance of meeting each cancel objective in time, in the room where it is hardest."""
    rng = random.Random(11)
    balance = by(table("BalanceData"), "id")
    out = []
    for npc in sorted(by(table("NpcList"), "id")):
        spot = npc // 100
        asset = json.load(open(os.path.join(DATA, "Enemy", f"Npc_{npc}.json"), encoding="utf-8"))
        n = len(table(f"Spot_{spot}"))
        b = balance[100 * spot + (n if npc % 100 == 21 else n - 1)]
        states = asset["attackStates"] + asset["comboStates"] + ([asset["deathState"]] if asset["deathState"] else [])
        for st in states:
            if st["isCancelable"] and not (st.get("skillType") is None and _after_absorb(asset, st)):
                hits = sum(cancel_time(st, b, rng, RATE) <= st["attackDuringTime"] for _ in range(samples))
                out.append((npc, st.get("skillType") or st["attackType"], st["cancelType"],
                            st["comboCount"] if st["useCancelCombo"] else 1, st["attackDuringTime"], hits / samples))
    return out


def _after_absorb(asset, state):
    """A combo that follows a BlockAbsorb skill cancels on the absorbed blocks, not on its own objective."""
    return any(s.get("skillType") == "BlockAbsorb" and s["hasComboState"] and
               asset["comboStates"][s["comboIndex"]] is state for s in asset["attackStates"])


def print_cancel_chances():
    print("| npc | entry | objective | steps | telegraph s | cancelled in time |")
    print("|---|---|---|---|---|---|")
    for npc, name, kind, steps, t, p in cancel_chances():
        print(f"| {npc} | {name} | {kind} | {steps} | {t:.0f} | {100 * p:.0f} % |")


if __name__ == "__main__":
    main()
