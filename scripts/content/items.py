"""The item catalogue: resources, currencies, spot rares and battle items, with their texts."""

# Resources by tier k: ore 100+k, food 200+k; village price / sell price.
TIER_PRICES = [(10, 3), (25, 8), (60, 20), (140, 45), (300, 100), (600, 200)]

ORES = [
    (("거친 광석", "Rough Ore"), ("마을 둘레 어디서나 캐는 흔한 광석. 무엇을 고치든 먼저 이것부터 필요하다.",
                                 "Common ore dug anywhere around the village; every repair starts with it.")),
    (("녹철", "Rustiron"), ("녹물 채석장의 붉은 쇳덩이. 녹을 털어 내면 단단한 무쇠가 나온다.",
                           "Red iron from the Rustwater Quarry. Knock the rust off and it is good hard iron.")),
    (("늪철", "Bog Iron"), ("늪 바닥에서 건져 낸 검푸른 쇠. 가볍고 물러 보이지만 잘 휘지 않는다.",
                           "Blue-black iron fished from the fen floor; light, and stubborn to bend.")),
    (("태엽황동", "Clockbrass"), ("잿빛 시계탑의 톱니를 녹여 만든 황동. 아직도 가끔 째깍거린다.",
                                 "Brass melted from the Ashdial Spire's gears. It still ticks now and then.")),
    (("어스름은", "Duskilver"), ("빛이 거의 닿지 않는 곳에서만 굳는 은. 희미한 빛을 머금는다.",
                                "Silver that only sets where light barely reaches; it holds a faint glow.")),
    (("칠흑석", "Pitchstone"), ("칠흑 우물의 벽에서 떼어 낸 돌. 빛을 빨아들일 만큼 검다.",
                               "Stone broken from the Pitchwell's walls, black enough to drink light.")),
]
FOODS = [
    (("들포도", "Wild Grape"), ("둔덕 덤불에 주렁주렁 열리는 작은 포도. 마을 사람 모두의 주식이다.",
                               "Small grapes that hang from every knoll bramble; the whole village lives on them.")),
    (("굴버섯", "Cave Cap"), ("채석장 갱도에서 자라는 버섯. 구우면 고기 맛이 난다.",
                             "A mushroom that grows in the quarry shafts; roasted, it tastes of meat.")),
    (("연뿌리", "Fen Lotus Root"), ("늪 연꽃의 뿌리. 아삭하고 달아서 오래 걸어도 힘이 난다.",
                                   "Root of the fen lotus, crisp and sweet; good for long marches.")),
    (("재무화과", "Ember Fig"), ("잿더미 속에서도 익는 무화과. 먹으면 속이 따뜻해진다.",
                                "A fig that ripens even in ash. It warms you from the inside.")),
    (("우물달 꿀", "Wellmoon Honey"), ("우물 벽에 사는 벌이 모은 꿀. 달빛처럼 희게 빛난다.",
                                      "Honey of the bees on the well walls, pale as moonlight.")),
    (("칠흑 송로", "Pitch Truffle"), ("우물 가장 깊은 곳에서만 나는 송로. 한 조각으로 하루를 버틴다.",
                                     "A truffle found only at the very bottom of the well; one slice feeds you for a day.")),
]
# Spot rares 1001-1005: price, sell price, names, descriptions.
RARES = [
    (1500, 400, ("호박 솔방울", "Amber Cone"), ("송진왕의 왕관에서 떨어진 솔방울. 둔덕을 넘을 준비가 되었다는 증표다.",
                                               "A cone fallen from the Resin King's crown: proof you are ready to leave the knoll.")),
    (3500, 900, ("녹슨 인장", "Rusted Seal"), ("옛 채석장 조합의 인장. 대장장이들이 귀한 쇠를 내줄 때 이것을 받는다.",
                                             "The old quarry guild's seal; smiths ask for it before parting with good metal.")),
    (8000, 2000, ("늪의 눈", "Fen Eye"), ("늪의 어미가 지켜 온 맑은 구슬. 들여다보면 안개 너머가 보인다.",
                                        "A clear orb the Mire Mother guarded. Look into it and you see past the fog.")),
    (16000, 4000, ("멈춘 태엽", "Stilled Mainspring"), ("멈춘 시각의 주교가 품고 있던 태엽. 감으면 잠깐 시간이 다시 흐른다.",
                                                      "The mainspring the Bishop kept. Wind it and time moves again, briefly.")),
    (32000, 8000, ("꺼지지 않는 심지", "Undying Wick"), ("우물 바닥에서도 타오르던 심지. 마을 등불을 되살릴 마지막 열쇠.",
                                                       "A wick that burned even at the bottom of the well: the last key to the village lantern.")),
]

COIN = (("코인", "Coin"), ("리누아스에서 두루 쓰이는 동전. 레벨업과 상점에 쓴다.",
                          "The coin of Linuas, spent on level-ups and in the shop."))
PEARL = (("깨달음 진주", "Insight Pearl"), ("강한 적에게서 얻는 빛나는 진주. 숙련을 익히는 데 쓴다.",
                                          "A glowing pearl taken from strong foes; it pays for mastery."))

# Battle items: ItemBlockType, catalogue id = 500 + value; "Data/ItemBlocks" ratio, value, value2, duration;
# shop entry (IngameShopItemType, ratio, priceBlock, pricePowerMin, pricePowerMax) at spot 1.
BATTLE_ITEMS = [
    dict(type="HP_Restore", value=0, numbers=(30, 0.2, 0, 0), shop=("회복포션", 3, "Grape", 3, 6),
         name=("회복 물약", "Healing Draught"),
         desc=("파티의 체력을 최대 체력의 20%만큼 회복한다.", "Restores 20% of the party's maximum HP."),
         tip=("들포도를 달여 만든 물약. 여행자의 기본 준비물.", "Boiled from wild grapes; every traveller packs one.")),
    dict(type="HP_Restore_Great", value=1, numbers=(8, 0.45, 0, 0), shop=("회복포션_대", 1, "Grape", 6, 9),
         name=("큰 회복 물약", "Great Draught"),
         desc=("파티의 체력을 최대 체력의 45%만큼 회복한다.", "Restores 45% of the party's maximum HP."),
         tip=("보스 앞에 아껴 두자.", "Save it for the boss.")),
    dict(type="Fire", value=2, numbers=(12, 6, 0, 0), shop=("스크롤_화염", 2, "Attack2", 4, 7),
         name=("화염 두루마리", "Flame Scroll"),
         desc=("적에게 두 공격수의 평균 공격력의 6배 피해를 준다.", "Deals 6 times the two attackers' mean damage to the enemy."),
         tip=("적의 방어력과 보호막은 그대로 적용된다.", "The enemy's defence and shield still apply.")),
    dict(type="Thunder", value=3, numbers=(10, 0, 0, 8), shop=("스크롤_번개", 1.5, "Attack1", 4, 7),
         name=("번개 두루마리", "Storm Scroll"),
         desc=("적에게 10의 피해를 주고 8초 동안 감전시킨다. 감전된 적은 1.5배 피해를 받는다.",
               "Deals 10 damage and shocks the enemy for 8 s; a shocked enemy takes 1.5 times damage."),
         tip=("큰 공격을 맞추기 직전에 쓰면 좋다.", "Best used just before a big hit.")),
    dict(type="Frozen", value=4, numbers=(10, 0, 0, 6), shop=("스크를_빙결", 1.5, "Shield", 4, 7),
         name=("빙결 두루마리", "Frost Scroll"),
         desc=("적을 6초 동안 얼려 다음 행동을 멈춘다.", "Freezes the enemy for 6 s, holding its next move."),
         tip=("예고된 공격을 막을 시간이 부족할 때.", "For when a telegraph is about to run out.")),
    dict(type="Cleanse", value=5, numbers=(8, 0, 0, 0), shop=("스크롤_정화", 1, "Pickax", 5, 8),
         name=("정화 두루마리", "Purify Scroll"),
         desc=("보드의 모든 저주와 블록 상태 이상을 없앤다.", "Lifts every curse and block status from the board."),
         tip=("저림, 역인장, 잿빛 장막, 삼키기까지 한 번에.", "Numbing, sigils, ash and swallowing, all at once.")),
    dict(type="Bomb", value=6, numbers=(10, 0, 0, 0), shop=("블럭폭탄", 1.5, "Pickax", 4, 7),
         name=("블록 폭탄", "Block Bomb"),
         desc=("표시된 종류의 블록을 모두 터뜨린다. 슬롯에 있는 동안 종류가 바뀐다.",
               "Breaks every block of the kind shown; the kind cycles while it sits in the slot."),
         tip=("원하는 종류가 보일 때 누르자.", "Tap it when the kind you want comes round.")),
    dict(type="양산형Cleanse", value=11, numbers=(12, 0, 0, 0), shop=("스크롤_양산형정화", 2, "Pickax", 3, 6),
         name=("값싼 정화 부적", "Cheap Purify Charm"),
         desc=("보드의 문제 하나를 무작위로 없앤다.", "Lifts one random problem from the board."),
         tip=("싸지만 무엇이 풀릴지는 모른다.", "Cheap, but you never know which problem goes.")),
    dict(type="망치", value=12, numbers=(8, 0, 0, 0), shop=("스크롤_망치", 1.5, "Pickax", 3, 6),
         name=("돌깨기 망치", "Stonebreaker"),
         desc=("보드의 돌 블록을 모두 부순다.", "Smashes every stone block on the board."),
         tip=("돌비와 화약이 쌓였을 때.", "For boards buried in pebbles and powder.")),
    dict(type="방패소환", value=13, numbers=(10, 10, 0, 0), shop=("스크롤_방패소환", 1.5, "Shield", 3, 6),
         name=("방패 부르기", "Shieldcall"),
         desc=("방패 블록 10개만큼의 보호막을 얻는다.", "Gains the shield of ten shield blocks."),
         tip=("강타가 예고되었는데 막을 블록이 없을 때.", "When a heavy blow is coming and no block can stop it.")),
    dict(type="뒤섞기", value=14, numbers=(6, 0, 0, 0), shop=("스크롤_뒤섞기", 1, "Grape", 3, 5),
         name=("뒤섞기 두루마리", "Shuffle Scroll"),
         desc=("보드의 블록을 뒤섞는다.", "Shuffles the blocks on the board."),
         tip=("막힌 보드를 푼다.", "Unjams a stuck board.")),
]
# The bomb's other kinds exist for the slot's cycle only: never drawn at random.
BOMB_KINDS = ["Bomb_Attack2", "Bomb_Shield", "Bomb_Pickax", "Bomb_Net"]

SLOT_EXPANSION = dict(shop=("아이템슬롯확장", 1.5, "Shield", 4, 7),
                      name=("가방 끈", "Extra Strap"),
                      desc=("잠긴 아이템 슬롯 하나를 연다.", "Unlocks one locked item slot."))

# Slot items in reward groups, with their groupRatio (cheap healing and shields more often).
REWARD_SLOT_WEIGHTS = {500: 3, 501: 1, 502: 2, 503: 1, 504: 1, 505: 1, 506: 1, 511: 2, 512: 1, 513: 2, 514: 1}

BLOCK_NAMES = {
    "Attack1": ("부메랑", "Boomerang"), "Attack2": ("대포", "Cannon"), "Shield": ("방패", "Shield"),
    "Pickax": ("곡괭이", "Pickax"), "Grape": ("채집망", "Net"),
}
