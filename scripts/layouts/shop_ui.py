# Writes the VillageShopUI window layout: python3 scripts/layouts/shop_ui.py assets/UI/BaseUI/VillageShopUI.json
import sys; sys.path.insert(0, __import__("os").path.dirname(__file__))
from layout_kit import *
def product(name, pos, size, wide):
    w, h = size
    if wide:
        onsale = [tl("Image", "itemIcon", (16, 20), (104, 104), preserveAspect=True),
                  text("textName", (136, 10), (300, 46), fs=32, color="goldLight", bold=True, wrap=False),
                  text("textLeft", (136, 56), (300, 36), fs=24, color="textDim", wrap=False),
                  tl("Slider", "buyCount", (136, 104), (300, 44), min=0, max=1, value=0, wholeNumbers=True),
                  text("textCount", (452, 10), (104, 46), txt="x0", fs=28, color="text", wrap=False, align="right"),
                  tl("Image", "coinIcon", (568, 14), (36, 36), image="Art/Item/Item_1", preserveAspect=True),
                  text("textPrice", (604, 10), (72, 46), txt="0", fs=28, color="goldLight", wrap=False),
                  button("buyButton", (452, 92), (220, 64), key="VillageShop/Buy", color="emerald")]
    else:
        onsale = [tl("Image", "itemIcon", (12, 12), (80, 80), preserveAspect=True),
                  text("textName", (100, 8), (228, 44), fs=28, color="goldLight", bold=True, wrap=False),
                  text("textLeft", (100, 52), (228, 34), fs=22, color="textDim", wrap=False),
                  tl("Slider", "buyCount", (16, 104), (304, 40), min=0, max=1, value=0, wholeNumbers=True),
                  text("textCount", (16, 150), (110, 40), txt="x0", fs=26, color="text", wrap=False),
                  tl("Image", "coinIcon", (150, 154), (32, 32), image="Art/Item/Item_1", preserveAspect=True),
                  text("textPrice", (188, 150), (136, 40), txt="0", fs=26, color="goldLight", wrap=False),
                  button("buyButton", (16, 196), (304, 56), key="VillageShop/Buy", color="emerald")]
    soldout = [tl("Image", "itemIcon", (16, 16) if wide else (12, 12), (104, 104) if wide else (80, 80), preserveAspect=True, alpha=0.35),
               text("textName", (136, 10) if wide else (100, 8), (300, 46) if wide else (228, 44), fs=28, color="textDim", wrap=False),
               text("textLeft", (136, 56) if wide else (100, 52), (1, 1), fs=10, color="clear", wrap=False, active=False),
               text("soldOut", (0, 0), (w, h), key="VillageShop/SoldOut", fs=40, color="crimsonLight", bold=True, align="center", wrap=False)]
    waiting = [text("notInStock", (0, 0), (w, h), key="VillageShop/NotInStock", fs=30, color="textDim", align="center")]
    return tl("Panel", name, pos, size, color="panelLight", radius=22, borderColor="slateLight", borderWidth=2, children=[
        {"kind": "ChildSelector", "name": "stockState", "stretch": [0, 0, 0, 0], "children": [
            {"kind": "Widget", "name": "viewNotInStock", "stretch": [0, 0, 0, 0], "children": waiting},
            {"kind": "Widget", "name": "viewInStock", "stretch": [0, 0, 0, 0], "children": onsale},
            {"kind": "Widget", "name": "viewSoldOut", "stretch": [0, 0, 0, 0], "children": soldout}]}])
normal = []
for i, n in enumerate(["normalFoodProduct", "normalOreProduct", "highRankFoodProduct", "highRankOreProduct"]):
    normal.append(product(n, ((i % 2) * 348, (i // 2) * 272), (340, 262), False))
frame = tl("Panel", "Frame", (0, 192), (720, 934), color="panel", children=[
    text("textTitle", (24, 16), (520, 56), key="VillageShop/Title", fs=40, color="goldLight", bold=True, wrap=False),
    close_button(0),
    text("textNextStockDay", (24, 76), (672, 40), txt="", fs=26, color="textDim", wrap=False),
    text("rareLabel", (24, 120), (400, 40), key="VillageShop/Rare", fs=28, color="glow", bold=True, wrap=False),
    product("rareProduct", (16, 162), (688, 168), True),
    text("normalLabel", (24, 340), (400, 40), key="VillageShop/Normal", fs=28, color="goldLight", bold=True, wrap=False),
    tl("Widget", "normalRoot", (16, 384), (688, 540), children=normal),
    text("noMoreSell", (16, 384), (688, 400), key="VillageShop/AllSoldOut", fs=32, color="textDim", align="center", active=False),
])
save(sys.argv[1], {"onlyOne": True, "children": [frame]})
