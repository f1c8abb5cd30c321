#!/usr/bin/env python3
"""Writes the event scripts (assets/EventGraph/*.json) and their texts (assets/Localization/Events.csv)
from the compact descriptions below. Every script: start, title, premise, a question; each choice
is a chain of effect nodes ending in an end node (or a fight or the shop). A failure port leads
to an excuse text and the end unless the chain names its own way."""
import csv, json, os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
rows = [("System/BattleSaveBroken", "진행 중이던 탐험 기록이 손상되어 이어할 수 없습니다.",
         "The saved expedition is damaged and cannot be continued."),
        ("Event/Next", "다음", "Next")]

def text(key, ko, en):
    rows.append((key, ko, en))
    return key

FAIL_PORT = {"EventNode_HPRestore": "fail", "EventNode_RandomItem": "fail",
             "EventNode_CheckPowerBlocks": "fail", "EventNode_BlockRemovePower": "notEnoughPower"}

class Script:
    def __init__(self, file, tag, title, intro, question):
        self.file, self.tag, self.nodes, self.n = file, tag, [], 0
        self.k = lambda s: f"Event/{tag}/{s}"
        start = self.add({"type": "EventNode_Start"})
        t = self.add({"type": "EventNode_InfoTitle", "localTitle": text(self.k("Title"), *title)})
        i = self.add({"type": "EventNode_Text", "localTerms": text(self.k("Intro"), *intro)})
        self.select = self.add({"type": "EventNode_Select", "localTerms": text(self.k("Question"), *question), "selections": []})
        start["next"], t["next"], i["next"] = t["id"], i["id"], self.select["id"]
        self.end = None

    def add(self, node):
        node = dict(id=self.n, **node)
        self.n += 1
        self.nodes.append(node)
        return node

    def end_node(self):
        if self.end is None:
            self.end = self.add({"type": "EventNode_End"})
        return self.end["id"]

    def chain(self, steps, prefix):
        """steps: list of (type, fields, (ko, en) or None, fail) -> first node id."""
        first, prev = None, None
        for i, (kind, fields, words, fail) in enumerate(steps):
            node = {"type": kind, **fields}
            if words:
                node["localTerms"] = text(self.k(f"{prefix}_{i}"), *words)
            if kind in FAIL_PORT:
                fk = "localFail" if kind in ("EventNode_HPRestore", "EventNode_RandomItem") else \
                     "failMsg" if kind == "EventNode_CheckPowerBlocks" else "notEnoughPowerMsg"
                node[fk] = text(self.k(f"{prefix}_{i}_Fail"), *FAILS[kind])
            node = self.add(node)
            if kind in FAIL_PORT:
                if fail is None:
                    excuse = self.add({"type": "EventNode_Text", "localTerms": text(self.k(f"{prefix}_{i}_Excuse"), *EXCUSE)})
                    excuse["next"] = self.end_node()
                    node[FAIL_PORT[kind]] = excuse["id"]
                else:
                    node[FAIL_PORT[kind]] = self.chain(fail, f"{prefix}_{i}F")
            if prev is not None:
                prev["next"] = node["id"]
            first = node["id"] if first is None else first
            prev = node
        if prev["type"] not in ("EventNode_Battle", "EventNode_Shop", "EventNode_End"):
            prev["next"] = self.end_node()
        return first

    def choice(self, name, words, steps):
        target = self.chain(steps, name) if steps else self.end_node()
        self.select["selections"].append({"name": name, "localTerms": text(self.k(f"Choice_{name}"), *words), "next": target})

    def write(self):
        with open(os.path.join(ROOT, "assets", "EventGraph", self.file + ".json"), "w", encoding="utf-8") as f:
            json.dump({"nodes": self.nodes}, f, ensure_ascii=False, indent=1)
            f.write("\n")

FAILS = {
    "EventNode_HPRestore": ("그럴 기력이 남아 있지 않다.", "You have no strength left for that."),
    "EventNode_RandomItem": ("가방에 넣을 자리가 없다.", "There is no room left in the pack."),
    "EventNode_CheckPowerBlocks": ("내줄 만큼 강한 블록이 없다.", "No block is strong enough to offer."),
    "EventNode_BlockRemovePower": ("내줄 만큼 강한 블록이 없다.", "No block is strong enough to offer."),
}
EXCUSE = ("아쉽지만 그냥 길을 떠난다.", "A pity. You move on.")

def S(kind, words=None, fail=None, **fields):
    return (kind, fields, words, fail)

def fight(ko="싸움이 시작된다!", en="A fight begins!"):
    return S("EventNode_Battle", (ko, en))

OK = ("좋아, 다시 길을 나선다.", "Good. Back on the road.")

def hp(r, words=OK, fail=None):
    return S("EventNode_HPRestore", words, fail, restoreHpRatio=r)

def reward(rid, words=("챙길 것을 챙긴다.", "You take what there is.")):
    return S("EventNode_ItemReward", words, rewardID=rid)

def randomitem(items, words=("무언가 손에 잡힌다.", "Something comes to hand.")):
    return S("EventNode_RandomItem", words, itemList=[{"itemType": t, "ratio": r} for t, r in items])

def remove(n, words=("블록의 빛이 빠져나간다.", "The light drains out of a block."), fail=None):
    return S("EventNode_BlockRemovePower", words, fail, count=n)

def specified(block, power):
    return S("EventNode_BlockEnhanceSpecified", ("블록의 힘이 {0}에서 {1}(으)로 올랐다.", "A block's power rose from {0} to {1}."),
             blockType=block, addPower=power)

def pick(power):
    return ("EventNode_BlockEnhance", {"addPower": power,
             "localEnhanceCompleted": text("Event/Pick/Done", "블록의 힘이 {0}에서 {1}(으)로 올랐다.", "The block's power rose from {0} to {1}."),
             "localInvalidBlock": text("Event/Pick/None", "더 강해질 수 있는 블록이 없다. 길을 떠난다.", "No block can grow stronger. You move on.")},
            ("강화할 블록을 고르세요. (+{0})", "Choose a block to strengthen. (+{0})"), None)

def simple(kind, ko, en, **fields):
    return S(kind, (ko, en), **fields)

scripts = []
def script(*a):
    s = Script(*a)
    scripts.append(s)
    return s

s = script("Event_Merchandiser", "Merchant", ("등짐 할매", "Granny Packsack"),
           ("키의 두 배나 되는 짐을 진 할머니가 쪼그려 앉아 있다. 빛나는 것이라면 뭐든 바꿔 준단다.",
            "A peddler squats under a pack twice her height. She trades for anything that glows."),
           ("무엇을 할까?", "What will you do?"))
s.choice("Browse", ("물건을 본다", "Browse"), [S("EventNode_Shop")])
s.choice("Sell", ("빛나는 블록을 판다", "Sell a glowing block"),
         [remove(1), randomitem([("HP_Restore_Great", 2), ("Thunder", 1), ("Frozen", 1)])])
s.choice("Leave", ("지나간다", "Move on"), [])

s = script("Event_Encounter with the unknown", "Unknown", ("안개 속 형체", "Shape in the Mist"),
           ("무언가 커다란 것이 등불 너머에서 숨을 쉰다. 아직 마음을 정하지 않은 듯하다.",
            "Something large breathes past the lamplight. It has not decided yet."),
           ("어떻게 할까?", "What will you do?"))
s.choice("Closer", ("다가간다", "Step closer"), [fight()])
s.choice("Circle", ("돌아서 간다", "Circle around"), [hp(-0.08, ("가시덤불에 긁혔다.", "Thorns scratch you."), fail=[fight()]), reward(901, ("벗겨진 비늘을 줍는다.", "You pick up shed scales."))])
s.choice("Still", ("가만히 있는다", "Hold still"), [simple("EventNode_BlockLock", "숨죽인 사이 블록 몇 개가 굳었다.", "While you hold your breath, some blocks lock.", count=3)])

s = script("Event_Inn", "Inn", ("졸음 국자 여관", "The Drowsy Ladle"),
           ("비뚤어진 여관이 아직 스튜를 판다. 매트리스는 좋지 않은 쪽으로 유명하다.",
            "A crooked inn still serves stew. Its mattresses are famous for the wrong reason."),
           ("어디서 쉴까?", "Where will you rest?"))
s.choice("Warm", ("따뜻한 방", "Warm room"), [hp(0.25, ("푹 쉬었다.", "You rest well.")), simple("EventNode_BlockVindae", "빈대가 따라왔다!", "Bedbugs came along!", count=2)])
s.choice("Loft", ("다락 침대", "Loft bed"), [hp(0.4, ("깊이 잠들었다.", "You sleep deeply.")), simple("EventNode_BlockVindae", "빈대가 잔뜩 따라왔다!", "A swarm of bedbugs came along!", count=5)])
s.choice("Stew", ("스튜만 먹는다", "Just the stew"), [hp(0.1, ("따뜻한 스튜로 기운을 차렸다.", "Warm stew restores you."))])

s = script("Event_BlackSmith", "Smith", ("길가 대장간", "Roadside Forge"),
           ("길가에 떠돌이 대장간이 빛난다. 대장장이가 무기 하나를 벼려 주겠단다.",
            "A travelling forge glows by the road. The smith will temper one weapon."),
           ("무엇을 맡길까?", "What will you hand over?"))
s.choice("Boomerang", ("부메랑", "Boomerang"), [specified("Attack1", 3)])
s.choice("Cannon", ("대포", "Cannon"), [specified("Attack2", 3)])
s.choice("Pick", ("알아서 골라 주세요", "You pick"), [pick(2)])

s = script("Event_PurificationFountain", "Fountain", ("맑은 솟음샘", "Clearspring"),
           ("돌을 비출 만큼 맑은 물이 솟는다. 너무 많이 마시면 눈앞이 어지럽다.",
            "Water bubbles up clean enough to light the stones. Drinking deep makes the eyes swim."),
           ("어떻게 할까?", "What will you do?"))
s.choice("Bathe", ("몸을 씻는다", "Bathe"), [simple("EventNode_Cleanse", "저주가 씻겨 나갔다.", "The curses wash away."), hp(0.1)])
s.choice("Flask", ("병에 담는다", "Fill a flask"), [simple("EventNode_Item", "정화 두루마리를 얻었다.", "You got a Purify Scroll.", itemType="Cleanse")])
s.choice("Drink", ("실컷 마신다", "Drink deep"), [simple("EventNode_MaxHP", "몸에 힘이 넘친다.", "Strength fills you.", addRatio=0.08), simple("EventNode_Blackening", "눈앞이 캄캄해진다!", "Your sight goes dark!", count=15)])

s = script("Event_Knight'sCorpse", "Scout", ("쓰러진 척후병", "The Fallen Scout"),
           ("리누아스의 척후병이 나무에 기대 쓰러져 있다. 짐은 그대로고, 방패는 찌그러졌지만 멀쩡하다.",
            "A Linuas scout lies against a tree, pack still on. His shield is dented but whole."),
           ("어떻게 할까?", "What will you do?"))
s.choice("Search", ("짐을 뒤진다", "Search"), [randomitem([("HP_Restore", 3), ("Fire", 2), ("방패소환", 2)])])
s.choice("Shield", ("방패를 챙긴다", "Take the shield"), [simple("EventNode_MaxShield", "방패가 든든하다.", "The shield feels sturdy.", addRatio=0.1), simple("EventNode_BlockPollution", "방패에 묻은 오물이 번진다!", "Filth on the shield spreads!", count=2, turn=4)])
s.choice("Bury", ("묻어 준다", "Bury him"), [reward(902, ("무덤 곁에서 작은 꾸러미를 찾았다.", "By the grave you find a small bundle."))])

def bet(block):
    return ("EventNode_BlockBet", {"blockType": block, "min": -8, "max": 10,
            "local1st": text("Event/Bet/Dice1", "첫 번째 주사위: {0}", "First die: {0}"),
            "local2nd": text("Event/Bet/Dice2", "두 번째 주사위: {0}", "Second die: {0}"),
            **{f"localResult{i+1}": text(f"Event/Bet/Result{i+1}", ko, en) for i, (ko, en) in enumerate([
                ("대박! 합계 {0}. 블록이 크게 강해졌다.", "Jackpot! Total {0}. The block grows much stronger."),
                ("이겼다. 합계 {0}. 블록이 강해졌다.", "A win. Total {0}. The block grows stronger."),
                ("비겼다. 합계 {0}.", "Even. Total {0}."),
                ("졌다. 합계 {0}. 블록이 약해졌다.", "A loss. Total {0}. The block weakens."),
                ("쪽박! 합계 {0}. 블록이 크게 약해졌다.", "Ruin! Total {0}. The block weakens badly.")])}},
            ("주사위가 굴러간다...", "The dice roll..."), None)

s = script("Event_Gambler", "Gambler", ("뼈주사위 노름꾼", "The Bone-Dice Sharp"),
           ("히죽 웃는 노름꾼이 블록 하나의 운명을 걸고 주사위 두 개를 굴리자고 한다.",
            "A grinning gambler rolls two dice for one block's fate."),
           ("무엇을 걸까?", "What will you bet?"))
s.choice("Boomerang", ("부메랑을 건다", "Bet the boomerang"), [bet("Attack1")])
s.choice("Shield", ("방패를 건다", "Bet the shield"), [bet("Shield")])
s.choice("Pass", ("그만둔다", "Pass"), [])

s = script("Event_BloodDonation", "Blood", ("피잉크 서기", "The Blood-Ink Scribe"),
           ("서기가 자원자의 피로 만든 잉크로 지도를 베낀다. 대가로 깨달음을 준다.",
            "A scribe copies maps in ink made from volunteers' blood. She pays in insight."),
           ("얼마나 내줄까?", "How much will you give?"))
s.choice("Little", ("조금", "A little"), [hp(-0.15, ("어지럽지만 견딜 만하다.", "Dizzy, but bearable.")), reward(903)])
s.choice("Plenty", ("듬뿍", "Plenty"), [hp(-0.3, ("눈앞이 핑 돈다.", "The world spins.")), simple("EventNode_MaxHP", "오히려 몸이 단단해졌다.", "Oddly, you feel tougher.", addRatio=0.12), reward(903)])
s.choice("Decline", ("거절한다", "Decline"), [])

s = script("Event_Wishpond", "Wishpond", ("동전 없는 연못", "The Coinless Wishpond"),
           ("연못은 동전을 받지 않는다. 소중한 것만 받는다.", "The pond refuses coins. It takes only what you value."),
           ("무엇을 바칠까?", "What will you offer?"))
s.choice("Power", ("힘을 바친다", "Offer power"), [remove(2), simple("EventNode_BlockEnhanceRandomPower", "가장 강한 블록들이 더 강해졌다.", "Your strongest blocks grow stronger.", addPower=3, count=2)])
s.choice("Luck", ("행운을 빈다", "Wish for luck"), [randomitem([("HP_Restore_Great", 1), ("Thunder", 1), ("Frozen", 1), ("망치", 1)])])
s.choice("Look", ("바라만 본다", "Just look"), [hp(0.08, ("잔잔한 물결에 마음이 놓인다.", "The calm water eases you."))])

s = script("Event_SwampAltar", "Altar", ("가라앉은 제단", "The Sunken Altar"),
           ("반쯤 잠긴 제단이 이끼 아래에서 웅웅거린다. 우상이 노려본다.", "A half-drowned altar hums under moss. An idol stares from it."),
           ("어떻게 할까?", "What will you do?"))
s.choice("Bleed", ("피를 바친다", "Bleed on it"), [hp(-0.2, ("제단이 피를 마신다.", "The altar drinks.")), simple("EventNode_BlockEnhanceRandom", "블록 몇 개가 붉게 빛난다.", "Some blocks glow red.", addPower=2, count=4)])
s.choice("Idol", ("우상을 가져간다", "Take the idol"), [reward(904, ("우상을 손에 넣었다.", "You take the idol.")), simple("EventNode_BlockPollution", "늪물이 번진다!", "Swamp water spreads!", count=3, turn=3), fight("수호자가 깨어났다!", "The guardian wakes!")])
s.choice("Leave", ("떠난다", "Leave"), [])

for spot in range(1, 6):
    stake = [1, 1, 2, 2, 3][spot - 1]
    s = script(f"Event_CupsAndBalls_Spot{spot}", f"Cups{spot}", ("세 컵 놀음", "Three Cups"),
               ("날쌘손 미루가 컵 세 개를 섞는다. 판돈은 블록의 힘이다.", "Miru Quickhands shuffles three cups. The stake is block power."),
               ("어느 컵일까?", "Which cup?"))
    s.choice("Side", ("왼쪽이나 오른쪽 컵", "Left or right cup"), [remove(stake, ("판돈을 건다.", "You place the stake.")), reward(910 + spot, ("맞혔다!", "You guessed right!"))])
    s.choice("Middle", ("가운데 컵", "Middle cup"), [remove(stake, ("판돈을 건다.", "You place the stake.")), simple("EventNode_Text", "당연히 비어 있다.", "Empty, of course.")])
    s.choice("Cheat", ("속임수를 따진다", "Call the cheat"), [fight("미루의 패거리가 덤빈다!", "Miru's gang attacks!")])
    s.choice("Watch", ("구경만 한다", "Watch"), [])

s = script("Event_LostBlackSmith1", "Byeori1", ("벼리의 잿더미", "Byeori's Ashes"),
           ("벼리가 불탄 대장간 곁에 앉아 있다. 약탈자들이 모루를 가져갔다.", "Byeori sits by her burnt forge. Looters took her anvil."),
           ("어떻게 할까?", "What will you do?"))
s.choice("Chase", ("약탈자를 쫓는다", "Chase the looters"), [fight()])
s.choice("Lend", ("가장 좋은 블록을 빌려준다", "Lend your best block"), [remove(1), specified("Attack1", 2), specified("Attack2", 2)])
s.choice("Comfort", ("위로한다", "Comfort her"), [hp(0.05, ("벼리가 희미하게 웃는다.", "Byeori smiles faintly."))])

s = script("Event_LostBlackSmith2", "Byeori2", ("떠돌이 모루", "The Wandering Anvil"),
           ("벼리가 늪지에서 주워 온 모루를 두드린다. 값은 공정하다.", "Byeori hammers on a salvaged anvil in the fen. Her prices are fair."),
           ("무엇을 부탁할까?", "What will you ask for?"))
s.choice("Commission", ("주문한다", "Commission"), [S("EventNode_CheckPowerBlocks", ("벼리가 블록을 살핀다.", "Byeori looks over your blocks."), count=1), pick(3)])
s.choice("Buy", ("물건을 산다", "Buy"), [S("EventNode_Shop")])
s.choice("Wave", ("손을 흔든다", "Wave"), [])

s = script("Event_LostBlackSmith3", "Byeori3", ("다시 타는 화덕", "The Forge Rekindled"),
           ("첨탑의 그림자 아래 벼리의 새 대장간이 섰다. 빚을 갚겠단다.", "Her new forge stands in the Spire's shadow. She owes you."),
           ("무엇을 부탁할까?", "What will you ask for?"))
s.choice("Armour", ("갑옷을 손본다", "Rework the armour"), [simple("EventNode_MaxShield", "갑옷이 단단해졌다.", "The armour is sturdier.", addRatio=0.15), simple("EventNode_BlockEnhanceRandomPower", "강한 블록이 더 강해졌다.", "Strong blocks grow stronger.", addPower=2, count=2)])
s.choice("Special", ("특별 주문", "Special order"), [remove(2), simple("EventNode_Item", "돌깨기 망치를 받았다.", "You got a Stonebreaker.", itemType="망치"), simple("EventNode_Item", "방패 부르기를 받았다.", "You got a Shieldcall.", itemType="방패소환")])
s.choice("Thanks", ("고맙다고 한다", "Say thanks"), [])

s = script("Event_WormOfPitchBlack", "Worm", ("칠흑의 벌레", "The Pitch Worm"),
           ("살아 있는 어둠 같은 벌레가 보드 위로 똬리를 푼다. 지나간 자리는 빛을 잃는다.",
            "A worm of living dark uncoils over the board. Colour drains behind it."),
           ("어떻게 할까?", "What will you do?"))
s.choice("Face", ("맞선다", "Face it"), [simple("EventNode_Blackening", "보드가 어두워진다!", "The board goes dark!", count=20), fight()])
s.choice("Pass", ("지나가게 둔다", "Let it pass"), [simple("EventNode_BlockVindae", "벌레 새끼들이 남았다.", "Its young stay behind.", count=4), simple("EventNode_Blackening", "보드가 어두워진다!", "The board goes dark!", count=15)])
s.choice("Light", ("빛으로 쫓는다", "Drive it off with light"), [remove(1, fail=[fight()]), reward(905, ("벌레가 남긴 것을 줍는다.", "You pick up what it left."))])

s = script("Event_ShieldAttack", "Rim", ("방패치기 비법", "The Rim-Strike Secret"),
           ("은퇴한 문지기가 한결에게 방패 테두리로 치는 법을 가르쳐 주겠단다.", "A retired gate guard offers to teach Hangyeol to strike with the rim."),
           ("어떻게 할까?", "What will you do?"))
s.choice("Learn", ("배운다", "Learn"), [specified("Shield", 4), simple("EventNode_MaxShield", "방패를 다루는 손이 익숙해졌다.", "The shield sits easier in hand.", addRatio=0.08)])
s.choice("Spar", ("대련한다", "Spar"), [hp(-0.1, ("한 방 맞았다.", "You take a hit.")), simple("EventNode_MaxShield", "방패가 한결 단단해졌다.", "Your guard is much firmer.", addRatio=0.2)])
s.choice("Buckler", ("낡은 방패를 부탁한다", "Ask for her old buckler"), [simple("EventNode_Item", "방패 부르기를 받았다.", "You got a Shieldcall.", itemType="방패소환")])

s = script("Room_Bonfire", "Bonfire", ("모닥불", "Bonfire"),
           ("잉걸불, 주전자, 잠깐의 고요.", "Embers, a kettle, a moment's quiet."), ("하나만 고르세요.", "Choose one."))
s.choice("Rest", ("쉰다", "Rest"), [hp(0.3, ("한숨 돌렸다.", "You catch your breath."))])
s.choice("Sharpen", ("무기를 간다", "Sharpen"), [pick(2)])
s.choice("Tend", ("상처를 돌본다", "Tend wounds"), [simple("EventNode_Cleanse", "저주가 풀렸다.", "The curses lift."), hp(0.12)])

# The wayside stall: title, words, then the shop (no question).
shop = Script.__new__(Script)
shop.file, shop.tag, shop.nodes, shop.n, shop.end = "Room_Shop", "Stall", [], 0, None
shop.k = lambda x: f"Event/Stall/{x}"
a = shop.add({"type": "EventNode_Start"})
b = shop.add({"type": "EventNode_InfoTitle", "localTitle": text("Event/Stall/Title", "노점", "Wayside Stall")})
c = shop.add({"type": "EventNode_Text", "localTerms": text("Event/Stall/Intro", "통 두 개 위에 천막 하나. 주인은 블록의 힘을 받는다.", "A tarp over two barrels. The keeper takes block power.")})
d = shop.add({"type": "EventNode_Shop"})
a["next"], b["next"], c["next"] = b["id"], c["id"], d["id"]
scripts.append(shop)

for s in scripts:
    s.write()
seen, out = set(), []
for r in rows:
    if r[0] not in seen:
        seen.add(r[0])
        out.append(r)
with open(os.path.join(ROOT, "assets", "Localization", "Events.csv"), "w", encoding="utf-8", newline="") as f:
    w = csv.writer(f, lineterminator="\n")
    w.writerow(["Key", "Korean", "English"])
    w.writerows(out)
print(f"{len(scripts)} scripts, {len(out)} texts")
