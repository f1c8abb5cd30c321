#!/usr/bin/env python3
"""Draws the tutorial pages' pictures (assets/Art/Tutorial/*.svg): flat shapes with a dark
outline in the game's palette. Run it again after changing a picture here."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Art", "Tutorial")
OL = "#1A1520"
C = {"a1": "#E24A33", "a2": "#F5A623", "sh": "#3478F6", "pk": "#A0A0AB", "gr": "#B266D6",
     "gold": "#C8A15A", "glow": "#FFD54A", "text": "#EDE3CC", "panel": "#2F2A3D", "crim": "#7A2431",
     "em": "#2F6B4F", "sky": "#2B2350", "ground": "#4F6D3D", "ember": "#FF7A2A", "stone": "#6E6870"}
W, H = 560, 400


def svg(body, bg=C["sky"]):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}" width="{W}" height="{H}">\n'
            f'  <rect x="0" y="0" width="{W}" height="{H}" rx="18" fill="{bg}"/>\n{body}</svg>\n')


def block(x, y, s, kind, mark=False, power=None):
    col = C[kind]
    out = ""
    if mark:
        out += f'  <rect x="{x-6}" y="{y-6}" width="{s+12}" height="{s+12}" rx="{s*0.24}" fill="none" stroke="{C["glow"]}" stroke-width="5"/>\n'
    out += f'  <rect x="{x}" y="{y}" width="{s}" height="{s}" rx="{s*0.18}" fill="{col}" stroke="{OL}" stroke-width="4"/>\n'
    cx, cy, r = x + s / 2, y + s / 2, s * 0.22
    icon = {"a1": f'<path d="M{cx-r} {cy+r} Q{cx} {cy-2*r} {cx+r} {cy+r}" fill="none" stroke="{C["text"]}" stroke-width="{s*0.1}" stroke-linecap="round"/>',
            "a2": f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{OL}"/>',
            "sh": f'<path d="M{cx} {cy-r*1.3} L{cx+r} {cy-r*0.8} L{cx+r} {cy} Q{cx+r} {cy+r} {cx} {cy+r*1.4} Q{cx-r} {cy+r} {cx-r} {cy} L{cx-r} {cy-r*0.8} Z" fill="{C["text"]}"/>',
            "pk": f'<path d="M{cx-r*1.3} {cy-r*0.6} Q{cx} {cy-r*1.6} {cx+r*1.3} {cy-r*0.6} M{cx} {cy-r} L{cx} {cy+r*1.4}" fill="none" stroke="{OL}" stroke-width="{s*0.1}" stroke-linecap="round"/>',
            "gr": "".join(f'<circle cx="{cx+dx*r*0.7}" cy="{cy+dy*r*0.7}" r="{r*0.45}" fill="{C["text"]}"/>' for dx, dy in ((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)))}[kind]
    out += "  " + icon + "\n"
    if power:
        out += f'  <circle cx="{x+s-6}" cy="{y+8}" r="{s*0.2}" fill="{C["gold"]}" stroke="{OL}" stroke-width="3"/>\n'
        out += "".join(f'  <rect x="{x+s-6-s*0.09+i*s*0.07}" y="{y+8-s*0.08}" width="{s*0.04}" height="{s*0.16}" fill="{OL}"/>\n' for i in range(min(power, 3)))
    return out


def board(rows, marks=(), x0=120, y0=70, s=46, gap=6):
    kinds = {"1": "a1", "2": "a2", "s": "sh", "p": "pk", "g": "gr"}
    out = f'  <rect x="{x0-14}" y="{y0-14}" width="{len(rows[0])*(s+gap)+22}" height="{len(rows)*(s+gap)+22}" rx="16" fill="{C["panel"]}" stroke="{OL}" stroke-width="4"/>\n'
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            out += block(x0 + c * (s + gap), y0 + r * (s + gap), s, kinds[ch], (c, r) in marks)
    return out


def arrow(x1, y1, x2, y2, col=C["glow"]):
    return (f'  <line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{OL}" stroke-width="12" stroke-linecap="round"/>\n'
            f'  <line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{col}" stroke-width="6" stroke-linecap="round"/>\n'
            f'  <circle cx="{x2}" cy="{y2}" r="10" fill="{col}" stroke="{OL}" stroke-width="4"/>\n')


def enemy(cx, cy, r, col="#6E9E44"):
    return (f'  <ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r*0.8}" fill="{col}" stroke="{OL}" stroke-width="5"/>\n'
            f'  <circle cx="{cx-r*0.35}" cy="{cy-r*0.15}" r="{r*0.14}" fill="{C["text"]}" stroke="{OL}" stroke-width="3"/>\n'
            f'  <circle cx="{cx+r*0.35}" cy="{cy-r*0.15}" r="{r*0.14}" fill="{C["text"]}" stroke="{OL}" stroke-width="3"/>\n'
            f'  <path d="M{cx-r*0.3} {cy+r*0.3} Q{cx} {cy+r*0.5} {cx+r*0.3} {cy+r*0.3}" fill="none" stroke="{OL}" stroke-width="4"/>\n')


def bar(x, y, w, fill, col):
    return (f'  <rect x="{x}" y="{y}" width="{w}" height="22" rx="11" fill="{C["panel"]}" stroke="{OL}" stroke-width="4"/>\n'
            f'  <rect x="{x+3}" y="{y+3}" width="{(w-6)*fill}" height="16" rx="8" fill="{col}"/>\n')


def badge(cx, cy, r, col, inner=""):
    return f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{col}" stroke="{OL}" stroke-width="5"/>\n' + inner


def mark(cx, cy, kind, size, col=C["text"]):
    """A sign drawn as shapes (no font in a picture): "!", "?" or a coin's "$" ring."""
    r = size / 2
    if kind == "!":
        return (f'  <rect x="{cx-r*0.18}" y="{cy-r}" width="{r*0.36}" height="{r*1.2}" rx="{r*0.18}" fill="{col}"/>\n'
                f'  <circle cx="{cx}" cy="{cy+r*0.65}" r="{r*0.2}" fill="{col}"/>\n')
    if kind == "?":
        return (f'  <path d="M{cx-r*0.5} {cy-r*0.45} Q{cx-r*0.5} {cy-r} {cx} {cy-r} Q{cx+r*0.55} {cy-r} {cx+r*0.55} {cy-r*0.45} Q{cx+r*0.55} {cy-r*0.05} {cx} {cy+r*0.1} L{cx} {cy+r*0.3}" fill="none" stroke="{col}" stroke-width="{r*0.3}" stroke-linecap="round" stroke-linejoin="round"/>\n'
                f'  <circle cx="{cx}" cy="{cy+r*0.75}" r="{r*0.18}" fill="{col}"/>\n')
    return (f'  <circle cx="{cx}" cy="{cy}" r="{r*0.7}" fill="none" stroke="{col}" stroke-width="{r*0.18}"/>\n'
            f'  <rect x="{cx-r*0.12}" y="{cy-r*0.45}" width="{r*0.24}" height="{r*0.9}" rx="{r*0.1}" fill="{col}"/>\n')


def house(x, y, w, col):
    return (f'  <rect x="{x}" y="{y}" width="{w}" height="{w*0.8}" fill="{col}" stroke="{OL}" stroke-width="4"/>\n'
            f'  <path d="M{x-10} {y} L{x+w/2} {y-w*0.6} L{x+w+10} {y} Z" fill="{C["crim"]}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <rect x="{x+w*0.38}" y="{y+w*0.4}" width="{w*0.24}" height="{w*0.4}" fill="{C["glow"]}" stroke="{OL}" stroke-width="3"/>\n')


def lantern(cx, cy, bright):
    glow = f'  <circle cx="{cx}" cy="{cy}" r="{110 if bright else 40}" fill="{C["glow"]}" opacity="{0.35 if bright else 0.15}"/>\n'
    return (glow + f'  <rect x="{cx-10}" y="{cy+40}" width="20" height="150" fill="{C["stone"]}" stroke="{OL}" stroke-width="4"/>\n'
            f'  <rect x="{cx-30}" y="{cy-40}" width="60" height="80" rx="10" fill="{C["glow"] if bright else "#8C6D3A"}" stroke="{OL}" stroke-width="5"/>\n'
            f'  <path d="M{cx-40} {cy-40} L{cx} {cy-75} L{cx+40} {cy-40} Z" fill="{C["crim"]}" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>\n')


def nodes(points, lines, current=0, nxt=()):
    out = ""
    for a, b in lines:
        (x1, y1), (x2, y2) = points[a], points[b]
        out += f'  <line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{OL}" stroke-width="10"/>\n'
        out += f'  <line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{C["gold"]}" stroke-width="5" stroke-dasharray="10 8"/>\n'
    for i, (x, y) in enumerate(points):
        col = C["glow"] if i == current else (C["em"] if i in nxt else C["panel"])
        out += badge(x, y, 26, col)
    return out


STONE_FIELD = '  <rect x="0" y="300" width="560" height="100" fill="#4F6D3D"/>\n'
BOARD = ["12sg1p2", "s12gp1s", "g1s2g1p", "ps12sg2", "2gps1s1"]
ART = {
    "DefaultBlockMatch": board(["12sg1p2", "s1sg2ps", "g2p1gps", "ps12sg2", "2gps1p1"], {(1, 0), (1, 1), (2, 2)}) + arrow(250, 175, 220, 175),
    "BlockDescription": "".join(block(30 + i * 104, 150, 90, k) for i, k in enumerate(("a1", "a2", "sh", "pk", "gr"))),
    "BattleHudInfo": enemy(280, 120, 70) + bar(150, 30, 260, 0.7, C["a1"]) + bar(80, 300, 400, 0.8, C["em"]) + bar(80, 340, 400, 0.4, C["sh"]),
    "BlockPower": "".join(block(60 + i * 70, 170, 60, "a1", True) for i in range(4)) + arrow(350, 200, 400, 200) + block(420, 150, 100, "a1", power=4),
    "DefenceAndCancel": enemy(150, 150, 80, "#A85A32") + badge(260, 80, 30, C["crim"], mark(260, 80, "!", 40)) + board(["s1", "1s"], {(0, 0), (1, 1)}, 340, 120, 70, 10),
    "EnemyAttack": enemy(200, 180, 100, "#A85A32") + "".join(f'  <line x1="{380}" y1="{180}" x2="{380+70*dx}" y2="{180+70*dy}" stroke="{C["ember"]}" stroke-width="12" stroke-linecap="round"/>\n' for dx, dy in ((1, 0), (0.7, 0.7), (0.7, -0.7), (0, 1), (0, -1))) + block(240, 300, 80, "sh"),
    "AreaMap": nodes([(80, 200), (220, 110), (220, 290), (360, 110), (360, 290), (490, 200)], [(0, 1), (0, 2), (1, 3), (2, 4), (3, 5), (4, 5)], 0, (1, 2)) + arrow(120, 150, 190, 115),
    "AreaMap_Question": nodes([(100, 220), (260, 140), (260, 300)], [(0, 1), (0, 2)], 0, (1, 2)) + badge(460, 90, 50, C["gold"], mark(460, 90, "?", 56, OL)),
    "AreaMap_RoomInfo": "".join(badge(70 + i * 70, 200, 28, col) for i, col in enumerate((C["a1"], C["crim"], C["glow"], C["gold"], C["pk"], C["gr"], C["em"], C["ember"]))),
    "EventRoom_Ore": STONE_FIELD + "".join(f'  <path d="M{x} 300 L{x+40} {300-h} L{x+80} 300 Z" fill="{C["stone"]}" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>\n' for x, h in ((60, 120), (200, 180), (360, 100))) + block(410, 120, 100, "pk"),
    "EventRoom_Food": STONE_FIELD + "".join(f'  <circle cx="{180+dx*30}" cy="{180+dy*30}" r="26" fill="{C["gr"]}" stroke="{OL}" stroke-width="4"/>\n' for dx, dy in ((-1, 0), (1, 0), (0, 1), (-2, -1), (0, -1), (2, -1), (0, 2))) + block(380, 120, 100, "gr"),
    "EventRoom_Chest": f'  <rect x="120" y="170" width="220" height="150" rx="14" fill="#8C6D3A" stroke="{OL}" stroke-width="6"/>\n  <path d="M120 190 Q230 90 340 190 Z" fill="{C["gold"]}" stroke="{OL}" stroke-width="6"/>\n  <rect x="210" y="200" width="40" height="50" rx="6" fill="{C["glow"]}" stroke="{OL}" stroke-width="4"/>\n' + badge(440, 130, 60, C["panel"], f'  <line x1="440" y1="130" x2="440" y2="90" stroke="{C["text"]}" stroke-width="8" stroke-linecap="round"/>\n  <line x1="440" y1="130" x2="470" y2="140" stroke="{C["text"]}" stroke-width="8" stroke-linecap="round"/>\n'),
    "SlotItem": "".join(f'  <rect x="{80+i*140}" y="200" width="110" height="110" rx="18" fill="{C["panel"]}" stroke="{OL}" stroke-width="5"/>\n' for i in range(3)) + f'  <path d="M115 230 L145 230 L145 250 Q170 270 160 295 L100 295 Q90 270 115 250 Z" fill="{C["a1"]}" stroke="{OL}" stroke-width="4"/>\n' + arrow(130, 120, 130, 190),
    "FirstVillage": STONE_FIELD + house(60, 220, 100, "#A89F8C") + house(380, 230, 90, "#A89F8C") + lantern(280, 130, True),
    "Menu_Enhance": block(200, 140, 160, "sh") + arrow(430, 300, 430, 110, C["em"]),
    "Menu_Shop": f'  <rect x="130" y="160" width="300" height="170" fill="#8C6D3A" stroke="{OL}" stroke-width="6"/>\n  <path d="M110 160 L450 160 L420 90 L140 90 Z" fill="{C["crim"]}" stroke="{OL}" stroke-width="6" stroke-linejoin="round"/>\n' + badge(280, 250, 50, C["gold"], mark(280, 250, "$", 60, OL)),
    "Menu_Encyclopedia": f'  <path d="M80 90 L280 120 L480 90 L480 330 L280 360 L80 330 Z" fill="{C["text"]}" stroke="{OL}" stroke-width="6" stroke-linejoin="round"/>\n  <line x1="280" y1="120" x2="280" y2="360" stroke="{OL}" stroke-width="5"/>\n' + enemy(180, 220, 60) + "".join(f'  <line x1="320" y1="{170+i*40}" x2="440" y2="{165+i*40}" stroke="{C["pk"]}" stroke-width="8" stroke-linecap="round"/>\n' for i in range(4)),
    "Menu_Mastery": nodes([(280, 320), (180, 220), (380, 220), (120, 110), (280, 110), (440, 110)], [(0, 1), (0, 2), (1, 3), (1, 4), (2, 5)], 0, (1, 2)),
    "WorldMap": f'  <path d="M40 300 Q120 120 260 160 Q400 60 520 200 Q480 360 280 340 Q100 380 40 300 Z" fill="{C["ground"]}" stroke="{OL}" stroke-width="6"/>\n' + nodes([(110, 280), (190, 200), (290, 230), (380, 150), (460, 250)], [(0, 1), (1, 2), (2, 3), (3, 4)], 0, (1,)),
    "Intro": "".join(f'  <circle cx="{x}" cy="{y}" r="3" fill="{C["text"]}"/>\n' for x, y in ((60, 50), (150, 90), (420, 40), (500, 110), (330, 70))) + STONE_FIELD + house(70, 230, 90, "#6E6870") + house(400, 240, 80, "#6E6870") + lantern(280, 140, False),
    "Ending": STONE_FIELD + house(70, 230, 90, "#A89F8C") + house(400, 240, 80, "#A89F8C") + lantern(280, 140, True) + "".join(f'  <line x1="280" y1="80" x2="{280+150*dx}" y2="{80-60*dy}" stroke="{C["glow"]}" stroke-width="6" stroke-linecap="round"/>\n' for dx, dy in ((-1, 0.3), (1, 0.3), (-0.5, 1), (0.5, 1))),
}
BG = {"FirstVillage": "#6E4470", "Ending": "#6E4470", "Intro": "#14121C", "EventRoom_Ore": "#3A3548", "EventRoom_Food": "#3A3548"}

os.makedirs(OUT, exist_ok=True)
for name, body in ART.items():
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg(body, BG.get(name, C["sky"])))
