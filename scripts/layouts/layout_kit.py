# Small helpers the village window layout scripts share (widgets placed from the top-left, texts that fit).
# Helpers for writing window layouts.
import json
def tl(kind, name, pos, size, **kw):
    d = {"kind": kind, "name": name, "anchor": [0, 0], "pivot": [0, 0], "pos": list(pos), "size": list(size)}
    d.update(kw); return d
def text(name, pos, size, key=None, txt=None, fs=30, color="text", align="left", bold=False, wrap=True, valign="middle", **kw):
    d = tl("Text", name, pos, size, fontSize=fs, color=color, align=align, verticalAlign=valign, wrap=wrap, bestFit=True, minFontSize=max(14, fs-12), **kw)
    if bold: d["bold"] = True
    if key: d["localKey"] = key
    if txt is not None: d["text"] = txt
    return d
def button(name, pos, size, key=None, color="slate", fs=30, children=None, **kw):
    d = tl("ButtonEx", name, pos, size, color=color, radius=20, borderColor="slateLight", borderWidth=2, **kw)
    ch = list(children or [])
    if key: ch.append({"kind": "Text", "name": "Label", "localKey": key, "fontSize": fs, "bold": True, "bestFit": True, "minFontSize": 16, "stretch": [8, 0, 8, 0]})
    d["children"] = ch; return d
def close_button(x):
    return {"kind": "ButtonEx", "name": "CloseButton", "anchor": [1, 0], "pivot": [1, 0], "pos": [-16, 14], "size": [68, 68],
            "color": "slate", "radius": 34, "borderColor": "slateLight", "borderWidth": 2,
            "children": [{"kind": "Text", "name": "Label", "text": "×", "fontSize": 46, "bold": True, "stretch": [0, 0, 0, 4]}]}
def item_count(name, pos, size=(260, 76), fs=30, **kw):
    return tl("Widget", name, pos, size, children=[
        tl("Image", "imageIcon", (0, 2), (72, 72), preserveAspect=True),
        text("textCount", (82, 0), (size[0]-82, size[1]), txt="0", fs=fs, color="goldLight", bold=True, wrap=False)], **kw)
def window(children, frame_size=(660, 1040), title_key=None):
    frame = {"kind": "Panel", "name": "Frame", "size": list(frame_size), "color": "panel", "radius": 30,
             "borderColor": "panelBorder", "borderWidth": 3, "shadow": True,
             "children": [text("textTitle", (28, 18), (frame_size[0]-140, 72), key=title_key, fs=42, color="goldLight", bold=True, wrap=False), close_button(0)] + children}
    return {"onlyOne": True, "children": [{"kind": "Panel", "name": "Dim", "stretch": [0, 0, 0, 0], "color": "overlay"}, frame]}
def save(path, d):
    with open(path, "w") as f: json.dump(d, f, ensure_ascii=False, indent=1); f.write("\n")
