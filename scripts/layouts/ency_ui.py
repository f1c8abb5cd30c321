# Writes the EncyclopediaUI window layout: python3 scripts/layouts/ency_ui.py assets/UI/BaseUI/EncyclopediaUI.json
import sys; sys.path.insert(0, __import__("os").path.dirname(__file__))
from layout_kit import *
types = ["Slime", "Beast", "Birds", "Devil", "Human", "HumanB", "Insect", "Lizzard"]
cats = [button(f"cat_{t}", ((i % 4) * 172, (i // 4) * 56), (166, 50), key=f"Encyclopedia/Type_{t}", fs=24) for i, t in enumerate(types)]
def pair(part, show, hide_pos, hide_size, hide_key="Encyclopedia/Unknown", fs=28):
    return [show, text(part + "Hide", hide_pos, hide_size, key=hide_key, fs=fs, color="textDim")]
content = []
content += [tl("Image", "monsterImage", (140, 140), (240, 240), pivot=[0.5, 0.5], preserveAspect=True)]
content += pair("name", text("nameShow", (280, 16), (388, 56), fs=36, color="goldLight", bold=True, wrap=False, children=[]), (280, 16), (388, 56), fs=36)
# the shown texts carry the value; the "Show" widget is the text itself
def shown(name, textname, pos, size, fs=28, color="text", valign="middle"):
    return tl("Widget", name, pos, size, children=[text(textname, (0, 0), size, fs=fs, color=color, valign=valign)])
content = [tl("Widget", "stampArea", (20, 20), (240, 240)),
           tl("Image", "monsterImage", (140, 140), (240, 240), pivot=[0.5, 0.5], preserveAspect=True)]
content += [shown("nameShow", "textName", (280, 16), (388, 56), fs=36, color="goldLight"), text("nameHide", (280, 16), (388, 56), key="Encyclopedia/Unknown", fs=36, color="textDim")]
content += [shown("killShow", "textKill", (280, 84), (388, 42)), text("killHide", (280, 84), (388, 42), txt="", color="textDim")]
content += [shown("perfectKillShow", "textPerfectKill", (280, 128), (388, 42)), text("perfectKillHide", (280, 128), (388, 42), txt="", color="textDim")]
content += [shown("sizeShow", "textSize", (280, 172), (388, 42), fs=26), text("sizeHide", (280, 172), (388, 42), txt="", color="textDim")]
content += [shown("descShow", "textDesc", (20, 276), (648, 112), fs=26, valign="top"), text("descHide", (20, 276), (648, 112), key="Encyclopedia/Hidden", fs=26, color="textDim", align="center")]
content += [text("habitatLabel", (20, 396), (310, 38), key="Encyclopedia/Habitat", fs=26, color="goldLight", bold=True, wrap=False),
            shown("habitatShow", "textHabitat", (20, 438), (310, 140), fs=26, valign="top"), text("habitatHide", (20, 438), (310, 60), key="Encyclopedia/Unknown", color="textDim")]
skills = tl("Widget", "skillShow", (350, 438), (318, 150), children=[text(f"skill{i+1}", (0, i * 30), (318, 30), txt="", fs=24, wrap=False) for i in range(5)])
content += [text("skillLabel", (350, 396), (318, 38), key="Encyclopedia/Skill", fs=26, color="goldLight", bold=True, wrap=False),
            skills, text("skillHide", (350, 438), (318, 60), key="Encyclopedia/Unknown", color="textDim")]
page = tl("Panel", "MonsterBookPage", (16, 120), (688, 596), color="panelLight", radius=22, borderColor="slateLight", borderWidth=2, children=[
    tl("Widget", "pageContent", (0, 0), (688, 596), children=content),
    text("emptyPage", (20, 0), (648, 596), key="Encyclopedia/EmptyCategory", fs=30, color="textDim", align="center", active=False)])
monster = {"kind": "Widget", "name": "monsterBook", "stretch": [0, 0, 0, 0], "children": [
    tl("TabButton", "categories", (16, 0), (688, 108), children=cats), page,
    button("prevButton", (16, 726), (200, 52), color="slate", children=[text("textBefore", (0, 0), (200, 52), txt="◀ 0", fs=28, align="center", wrap=False)]),
    button("nextButton", (504, 726), (200, 52), color="slate", children=[text("textAfter", (0, 0), (200, 52), txt="0 ▶", fs=28, align="center", wrap=False)])]}
items = {"kind": "Widget", "name": "slotItemBook", "stretch": [0, 0, 0, 0], "children": [
    tl("ScrollList", "itemList", (16, 0), (688, 776), color="panelLight", radius=22, spacing=8, padding=12)]}
tutorial = {"kind": "Widget", "name": "tutorialBook", "stretch": [0, 0, 0, 0], "children": [
    text("tutorialSoon", (40, 200), (640, 200), key="Encyclopedia/TutorialSoon", fs=30, color="textDim", align="center")]}
tabs = tl("TabButton", "tabs", (16, 80), (688, 60), children=[button(n, (i * 232, 0), (224, 56), key=k, fs=28) for i, (n, k) in enumerate(
    [("tabMonsters", "Encyclopedia/Monsters"), ("tabItems", "Encyclopedia/Items"), ("tabTutorial", "Encyclopedia/Tutorial")])])
frame = tl("Panel", "Frame", (0, 192), (720, 934), color="panel", children=[
    text("textTitle", (24, 16), (520, 56), key="Encyclopedia/Title", fs=40, color="goldLight", bold=True, wrap=False),
    close_button(0), tabs,
    tl("ChildSelector", "contents", (0, 150), (720, 784), children=[monster, items, tutorial])])
template = {"kind": "Widget", "name": "Templates", "active": False, "children": [
    tl("Panel", "SlotItemInfo", (0, 0), (664, 112), color="slate", radius=18, children=[
        tl("Image", "itemIcon", (12, 12), (88, 88), preserveAspect=True),
        text("textName", (116, 8), (532, 40), fs=28, color="goldLight", bold=True, wrap=False),
        text("textDesc", (116, 48), (532, 58), fs=22, color="text")])]}
save(sys.argv[1], {"onlyOne": True, "children": [frame, template]})
