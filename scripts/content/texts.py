"""Texts that are not attached to an item or an enemy: spots, rooms, party lines, enemy states,
mastery and mission sentences."""

SPOTS = [
    (("솔방울 둔덕", "Conecrest Knoll"), ("마을 가까이 햇살 좋은 솔숲 언덕. 솔방울을 던지는 작은 짐승들이 산다.",
                                         "Sunny pine knolls near home, where small critters pelt travellers with cones.")),
    (("녹물 채석장", "Rustwater Quarry"), ("물에 잠긴 옛 채석장. 사슬 도적과 녹진드기가 들끓는다.",
                                          "A flooded old quarry, overrun by chain bandits and rust mites.")),
    (("거머리 늪", "Leechwallow Fen"), ("안개가 걷히지 않는 늪. 독과 저림, 삼키는 입이 기다린다.",
                                      "A fen the fog never leaves: venom, numbness and swallowing mouths.")),
    (("잿빛 시계탑", "Ashdial Spire"), ("재에 묻힌 시계 도시. 뒤집힌 인장이 블록을 배신하게 만든다.",
                                      "An ash-buried clock city, where turncoat sigils turn blocks against you.")),
    (("칠흑 우물", "Pitchwell Deep"), ("빛을 마시는 바닥 없는 우물. 리누아스의 등불이 꺼져 가는 까닭이 여기 있다.",
                                     "The bottomless well that drinks the light, and the reason Linuas's lantern is failing.")),
]
LINUAS = ("리누아스", "Linuas")

ROOMS = {
    "Battle": (("전투", "Battle"), None),
    "Event": (("이벤트", "Event"), None),
    "Chest": (("보물 상자", "Chest"), ("제한 시간 안에 표시된 블록을 맞춰 상자를 열자.", "Match the marked blocks before time runs out to open the chest.")),
    "Ore": (("광맥", "Ore Vein"), ("정해진 턴 동안 곡괭이 블록으로 광석을 캐자.", "Mine ore with pickax blocks for a set number of turns.")),
    "Food": (("채집터", "Forage"), ("정해진 턴 동안 채집망 블록으로 먹을거리를 모으자.", "Gather food with net blocks for a set number of turns.")),
    "Boss": (("보스", "Boss"), None),
    "Elite": (("정예", "Elite"), None),
    "Shop": (("노점", "Wayside Stall"), None),
    "Bonfire": (("모닥불", "Bonfire"), None),
}

# Party idle lines (ExpeditionDescriptionType Idle) by talker.
PARTY_LINES = {
    "Shield": [("내 뒤에 서. 아무도 못 지나가.", "Stay behind me. Nothing gets past."),
               ("방패가 무거울수록 마음은 가벼워.", "The heavier the shield, the lighter the heart."),
               ("한결같이, 한 걸음씩.", "Steady. One step at a time.")],
    "Attack1": [("휘익~ 돌아오는 건 부메랑뿐이야!", "Whoosh! Only the boomerang comes back!"),
                ("빨리 끝내고 포도 먹자.", "Let's finish fast and eat grapes."),
                ("저기 반짝이는 거, 내가 먼저 봤어!", "I saw that shiny thing first!")],
    "Attack2": [("쾅! 그게 내 대답이야.", "BOOM. That's my answer."),
                ("화약 냄새가 좋아.", "I like the smell of powder."),
                ("조준은 필요 없어. 크게 쏘면 돼.", "Who needs aim? Just shoot bigger.")],
    "Pickax": [("이 벽 안에 뭔가 있어. 느낌이 와.", "Something's in this wall. I can feel it."),
               ("광석 한 덩이면 등불 하나.", "One lump of ore, one lamp lit."),
               ("도담도담, 차근차근.", "Tap, tap, little by little.")],
    "Grape": [("배고픈 사람? 다 손 들어.", "Who's hungry? Everyone, hands up."),
              ("이 버섯은 먹어도 돼. 아마도.", "This mushroom is edible. Probably."),
              ("모락모락 김 나는 밥이 그립다.", "I miss a bowl of steaming rice.")],
}

# Enemy state names and descriptions (EnemyStateInfo) by AttackType and SkillType.
ATTACK_STATES = {
    "NormalAttack": (("할퀴기", "Strike"), ("보통 공격. 보호막이 먼저 받아 낸다.", "A plain attack; the shield takes it first.")),
    "StrongAttack": (("강타", "Heavy Blow"), ("강한 공격. 표시된 블록을 맞춰 막자.", "A heavy attack; match the marked blocks to stop it.")),
}
SKILL_STATES = {
    "DamageUP": (("분노", "Rage"), ("적의 공격력이 오른다. 막지 않으면 계속 쌓인다.", "The enemy's attack rises, and keeps stacking if not stopped.")),
    "Curse_Stone": (("돌비", "Pebble Rain"), ("떨어지는 블록 사이에 돌을 섞는다.", "Mixes stones into the falling blocks.")),
    "Curse_StoneBomb": (("화약 심기", "Powder Plant"), ("블록에 화약을 심는다. 시간이 다 되면 그 블록과 이웃이 돌이 된다.", "Packs blocks with powder; when the count runs out they and their neighbours turn to stone.")),
    "ChangeBlock_Stone": (("굳히기", "Petrify"), ("보드의 블록 몇 개를 돌로 바꾼다.", "Turns some blocks on the board to stone.")),
    "ChangeBlock_Lock": (("사슬", "Chains"), ("블록 몇 개를 사슬로 묶어 움직이지 못하게 한다.", "Chains some blocks so they cannot move.")),
    "ChangeBlock_Pollution": (("독액", "Venom"), ("블록을 독으로 물들인다. 독 블록은 힘을 쓰지 못하고, 턴마다 파티를 해치며 번진다.", "Poisons blocks: they lend no power, hurt the party every turn and spread.")),
    "Shield": (("껍질", "Carapace"), ("적이 보호막을 두른다.", "The enemy raises a shield.")),
    "Paralysis": (("저림", "Numbing"), ("동료 하나가 몇 턴 동안 저려서 그 블록을 맞춰도 행동하지 않는다.", "Numbs one member for a few turns: matching their blocks does nothing.")),
    "Paralysis_Infinite": (("끝없는 저림", "Endless Numbing"), ("동료 하나가 정화될 때까지 저려서 행동하지 않는다.", "Numbs one member until cleansed.")),
    "BlockAbsorb": (("삼키기", "Swallow"), ("맞춘 블록을 삼킨다. 삼킨 블록이 다음 목표가 된다.", "Swallows matched blocks; they become the next target.")),
    "Hacking": (("역인장", "Turncoat Sigil"), ("한 종류의 블록이 파티를 거스르게 한다.", "Turns one block kind against the party.")),
    "Blackening": (("잿빛 장막", "Ash Veil"), ("보드의 색을 가린다.", "Veils the colours of the board.")),
    "빈대소환": (("진드기 풀기", "Loose the Mites"), ("블록에 진드기를 붙인다. 진드기는 턴마다 힘을 빨아 먹는다.", "Sets mites on blocks; each turn they drain one power.")),
}
BUFFS = {
    "ElectricShock": (("감전", "Shocked"), ("받는 피해가 1.5배가 된다.", "Takes 1.5 times damage.")),
    "Frozen": (("빙결", "Frozen"), ("움직이지 못한다.", "Cannot move.")),
    "DamageUP": (("분노", "Enraged"), ("공격력이 올랐다.", "Attack is raised.")),
    "BlockAbsorb": (("삼키는 중", "Swallowing"), ("맞춘 블록을 삼키고 있다.", "Swallowing matched blocks.")),
    "흑화": (("잿빛 장막", "Ash Veil"), ("보드가 잿빛으로 가려졌다.", "The board is veiled in ash.")),
}

MASTERY = {
    "ItemSlot": (("가방 정리", "Pack Sorting"), ("아이템 슬롯이 {0}칸 더 열린다.", "{0} more item slots are unlocked.")),
    "BlockMaxPower": (("한계 돌파", "Limit Break"), ("블록의 최대 힘이 {0}이 된다.", "Blocks reach up to {0} power.")),
    "ShieldStartRatio": (("준비된 방패", "Ready Shield"), ("첫 방의 보호막: 최대 보호막 × {0:F2}", "First-room shield: maximum shield × {0:F2}")),
    "ShieldKeepRaio": (("방패 간수", "Shield Care"), ("다음 전투로 가져가는 보호막: 현재 보호막 × {0:F2}", "Shield carried into the next fight: current shield × {0:F2}")),
    "DecreaseCancelCount": (("약점 간파", "Read the Tell"), ("막기에 필요한 블록 수: × (1 − {0:F2})", "Blocks needed to cancel: × (1 − {0:F2})")),
    "IncreaseFood": (("풍성한 채집", "Bountiful Forage"), ("모으는 먹을거리: × (1 + {0:F2})", "Food gathered: × (1 + {0:F2})")),
    "IncreaseOre": (("깊은 채굴", "Deep Mining"), ("캐는 광석: × (1 + {0:F2})", "Ore mined: × (1 + {0:F2})")),
    "IncreaseCoin": (("동전 줍기", "Coin Sense"), ("얻는 코인: × (1 + {0:F2})", "Coins found: × (1 + {0:F2})")),
    "IncreaseCoinSell": (("흥정", "Haggling"), ("팔 때 받는 코인: × (1 + {0:F2})", "Coins from selling: × (1 + {0:F2})")),
}

MISSION_TEXTS = {
    "Mission/AnythingMonster": ("몬스터 {0}마리 처치", "Defeat {0} monsters"),
    "Mission/MonsterKill": ("{0} {1}마리 처치", "Defeat {0} ×{1}"),
    "Mission/AnythingCollect": ("자원 {0}개 획득", "Gain {0} resources"),
    "Mission/CollectResources": ("{0} {1}개 획득", "Gain {1} {0}"),
    "Mission/AnythingSell": ("자원 {0}개 판매", "Sell {0} resources"),
    "Mission/SellResources": ("{0} {1}개 판매", "Sell {1} {0}"),
    "Mission/AnythingAreaPlay": ("탐험 {0}회", "Go on {0} expeditions"),
    "Mission/AreaPlay": ("{0} 탐험 {1}회", "Explore {0} {1} times"),
    "Mission/AnythingRoomPlay": ("방 {0}개 진행", "Play {0} rooms"),
    "Mission/RoomPlay": ("{0} 방 {1}개 진행", "Play {1} {0} rooms"),
    "Mission/AnythingRoomClear": ("방 {0}개 클리어", "Clear {0} rooms"),
    "Mission/RoomClear": ("{0} 방 {1}개 클리어", "Clear {1} {0} rooms"),
    "Mission/AnythingBlockPower": ("한 탐험에서 블록 힘 {0} 달성", "Reach block power {0} in one expedition"),
    "Mission/BlockPower": ("한 탐험에서 {0} 블록 힘 {1} 달성", "Reach {0} power {1} in one expedition"),
    "Mission/ComboCount": ("{0}콤보 {1}회 달성", "Reach a {0}-combo {1} times"),
    "Mission/FeverTime": ("피버 {0}초 넘기기", "Keep a fever over {0} s"),
    "Mission/AnythingUseItem": ("아이템 {0}회 사용", "Use items {0} times"),
    "Mission/UseItem": ("{0} {1}회 사용", "Use {0} {1} times"),
    "Mission/SkillCancel": ("적의 공격 {0}회 막기", "Cancel {0} enemy attacks"),
    "Mission/AnythingBlockMatching": ("블록 {0}개 맞추기", "Match {0} blocks"),
    "Mission/BlockMatching": ("{0} 블록 {1}개 맞추기", "Match {1} {0} blocks"),
}

MASTERY_WINDOW = {
    "UI/Mastery/LockedMastery": ("아직 배우지 않았다.", "Not learned yet."),
    "UI/Mastery/Info_NeedTotalMasteryPoint": ("숙련 레벨 합계가 {0} 이상이어야 한다.", "Needs {0} mastery levels in total."),
    "UI/Mastery/Info_NeedPrevMastery": ("{0}을(를) Lv{1} 이상 배워야 한다.", "Learn {0} to Lv{1} first."),
}

# Stat lines of the level-up window; {0} is the row's value.
STATS = {
    "Code/Stat/BlockDamage": ("힘 1당 공격력 {0:F1}", "Damage per power {0:F1}"),
    "Code/Stat/BlockCriticalDamage": ("치명타 피해 ×{0:F2}", "Critical damage ×{0:F2}"),
    "Code/Stat/BlockCriticalChance": ("치명타 확률 {0:F1}%", "Critical chance {0:F1}%"),
    "Code/Stat/BlockShield": ("힘 1당 보호막 {0:F1}", "Shield per power {0:F1}"),
    "Code/Stat/BlockCollect": ("힘 1당 채집량 {0:F1}", "Gathered per power {0:F1}"),
    "Code/Stat/MaxHP": ("최대 체력 {0:N0}", "Max HP {0:N0}"),
    "Code/Stat/MaxShield": ("최대 보호막 {0:N0}", "Max shield {0:N0}"),
}

# Messages of the expedition shop and of event rewards.
SHOP = {
    "Event/Shop/NotEnoughBlock": ("값을 치를 만큼 힘이 센 블록이 없다.", "No block on the board has the power to pay."),
    "Event/Shop/NoEmptySlot": ("빈 아이템 슬롯이 없다.", "There is no empty item slot."),
    "Event/Shop/NoUnlockedSlot": ("더 열 수 있는 슬롯이 없다.", "There is no locked slot left to open."),
    "Event/ItemReward": ("{0} ×{1} 획득", "Got {0} ×{1}"),
}

# Loading-screen tips, "UI/GameTip/0" to "UI/GameTip/9".
GAME_TIPS = [
    ("적이 공격을 예고하면 표시된 블록을 맞춰 막을 수 있다.", "When an enemy telegraphs an attack, match the marked blocks to cancel it."),
    ("4개, 5개를 한 번에 맞추면 힘이 모인 강한 블록이 남는다.", "Match four or five at once and a stronger block is left behind."),
    ("콤보가 길게 이어지면 피버가 시작되어 공격이 강해진다.", "Keep a combo going long enough and a fever strengthens every attack."),
    ("방패 블록으로 보호막을 쌓아 두면 약한 공격은 체력에 닿지 않는다.", "A banked shield keeps weak attacks off your HP."),
    ("보호막으로 완전히 막아 낸 공격 중에는 공격수 하나를 잠시 강하게 만드는 것이 있다.", "Some attacks, fully blocked by the shield, briefly empower one attacker."),
    ("돌 블록은 옆에서 블록을 맞추면 부서진다.", "Stone blocks break when a match is made next to them."),
    ("싸우는 동안 체력이 조금씩 줄어든다. 오래 끌지 말자.", "HP slowly drains while you fight; don't drag it out."),
    ("노점에서는 코인 대신 블록의 힘으로 값을 치른다.", "Wayside stalls take block power, not coins."),
    ("10레벨마다 레벨업에 그 지역의 보물이 필요하다.", "Every tenth level-up asks for a spot's treasure."),
    ("마을 상점은 가장 낮은 블록 레벨에 맞는 자원을 판다.", "The village shop stocks resources for your lowest block level."),
]

# Achievement titles and descriptions, "Achievement/Name_{id}" and "Achievement/Desc_{id}".
BLOCK_TRACKS = [("Boomerang", "부메랑", "Boomerang"), ("Cannon", "대포", "Cannon"), ("Shield", "방패", "Shield"),
                ("Pickax", "곡괭이", "Pickax"), ("Grape", "채집망", "Net")]
BOOKS = [("BookSlime", "슬라임", "Slimes"), ("BookKranka", "짐승", "Beasts"), ("BookBerd", "새", "Birds"),
         ("BookVill", "악마", "Devils"), ("BookMaru", "사람", "Humans"), ("BookAlma", "태엽족", "Gearfolk"),
         ("BookNaruru", "벌레", "Insects"), ("BookKelkoolian", "파충류", "Reptiles")]


def achievements():
    out = {}
    spot_titles = [("둔덕을 넘어", "Over the Knoll"), ("녹물을 건너", "Across the Rustwater"),
                   ("안개를 헤치고", "Through the Fog"), ("시계를 다시", "Clocks Restarted")]
    for s, title in enumerate(spot_titles, start=1):
        ko, en = SPOTS[s - 1][0]
        out[f"SpotClear{s}"] = (title, (f"{ko}을 정복했다.", f"Cleared {en}."))
    for days in ("100", "150", "200", "300"):
        out[f"SpotClear5_{days}"] = (("등불지기", "Lanternkeeper"),
                                     (f"{days}일 안에 칠흑 우물을 정복했다.", f"Cleared Pitchwell Deep within {days} days."))
    out["SpotClear5_300After"] = (("등불지기", "Lanternkeeper"), ("칠흑 우물을 정복했다.", "Cleared Pitchwell Deep."))
    for n in range(10, 101, 10):
        out[f"Combo{n}"] = ((f"연쇄 {n}", f"Chain {n}"), (f"{n}콤보를 달성했다.", f"Reached a {n}-combo."))
    for key, ko, en in BLOCK_TRACKS:
        out[f"{key}Level50"] = (("숙련", "Seasoned"), (f"{ko} 레벨 50 달성.", f"{en} reached level 50."))
        out[f"{key}Level100"] = (("전설", "Legend"), (f"{ko} 레벨 100 달성.", f"{en} reached level 100."))
        out[f"{key}Power30"] = (("무거운 한 수", "Heavy Hand"), (f"{ko} 블록의 힘 30 달성.", f"A {en} block reached power 30."))
        out[f"{key}Power60"] = (("산을 옮기다", "Mountain Mover"), (f"{ko} 블록의 힘 60 달성.", f"A {en} block reached power 60."))
    for key, ko, en in BOOKS:
        out[key] = ((f"도감 완성: {ko}", f"Bestiary complete: {en}"),
                    (f"{ko} 무리를 모두 세 번 이상 쓰러뜨렸다.", f"Defeated every one of the {en} at least three times."))
    return out
