# Writes the MissionUI window layout: python3 scripts/layouts/mission_ui.py assets/UI/BaseUI/MissionUI.json
import sys; sys.path.insert(0, __import__("os").path.dirname(__file__))
from layout_kit import *
slots = []
for i in range(3):
    def view(n, done):
        ch = [text("textMission", (24, 14), (430, 96), fs=30, color="text"),
              text("textProgress", (462, 60), (132, 56), txt="0/0", fs=28, color="goldLight", align="right", bold=True, wrap=False)]
        if done: ch.append(text("doneStamp", (462, 10), (132, 48), key="Missions/Complete", fs=28, color="glow", align="right", bold=True, wrap=False))
        return {"kind": "Widget", "name": n, "stretch": [0, 0, 0, 0], "children": ch}
    slot = button(f"missionSlot{i+1}", (24, 110 + i * 172), (612, 156), color="slate", selectedColor="white", highlightedColor="white", children=[
        tl("Panel", "selectMark", (0, 18), (10, 120), color="goldLight", radius=5, raycast=False, active=False),
        {"kind": "ChildSelector", "name": "views", "stretch": [0, 0, 0, 0], "children": [view("inProgress", False), view("completed", True)]},
        text("textEmpty", (24, 0), (564, 156), key="Missions/Empty", fs=28, color="textDim", align="center"),
        {"kind": "Panel", "name": "objectNew", "anchor": [0, 0], "pivot": [0.5, 0.5], "pos": [16, 12], "size": [80, 34], "color": "crimsonLight", "radius": 17, "raycast": False, "active": False,
         "children": [{"kind": "Text", "name": "Label", "localKey": "Missions/New", "fontSize": 22, "bold": True, "stretch": [2, 0, 2, 2]}]},
    ])
    slots.append(slot)
select = tl("Panel", "MissionSelectInfo", (24, 640), (612, 376), color="panelLight", radius=22, borderColor="slateLight", borderWidth=2, children=[
    text("selectHint", (20, 0), (572, 376), key="Missions/SelectHint", fs=30, color="textDim", align="center"),
    text("selectText", (20, 14), (572, 100), fs=32, color="text", bold=True),
    text("rewardLabel", (20, 122), (572, 40), key="Missions/Reward", fs=26, color="textDim", wrap=False),
    item_count("reward1", (20, 168)),
    item_count("reward2", (310, 168)),
    button("dropButton", (20, 278), (268, 80), key="Missions/Drop", color="crimson"),
    button("completeButton", (324, 278), (268, 80), key="Missions/Claim", color="emerald"),
])
save(sys.argv[1], window(slots + [select], title_key="Missions/Title"))
