"""Turns the roster's compact attack notation into StateCondition records (field names as the
battle code reads them from an enemy asset)."""
import re

SKILLS = ["DamageUP", "Curse_Stone", "Curse_StoneBomb", "ChangeBlock_Stone", "ChangeBlock_Lock",
          "ChangeBlock_Pollution", "Shield", "Paralysis", "Paralysis_Infinite", "BlockAbsorb", "Hacking",
          "Blackening", "빈대소환"]
BLOCKS = ["Attack1", "Attack2", "Shield", "Pickax", "Grape"]
HP_OPS = [("<=", "LessThanEqual"), (">=", "GreaterThanEqual"), ("<", "LessThan"), (">", "GreaterThan")]


def base_state():
    return dict(ratio=1.0, useHpRatio=False, hpRatioInequality="LessThan", hpRatioValue=0.0, trigger="",
                prevCooltime=0.0, cooltime=11.0, attackDuringTime=3.0, useWarning=False, isCancelable=False,
                cancelType="Random", cancelBlockKinds=0, cancelBlockCount=0, cancelSpecificBlocks=[],
                useCancelCombo=False, comboCount=0, hasComboState=False, comboIndex=-1)


def _head(token, state):
    m = re.fullmatch(r"(NA|SA)([0-9.]*)", token)
    if m:
        state.update(kind="Attack", attackType="NormalAttack" if m.group(1) == "NA" else "StrongAttack",
                     isAbsobable=False, damageRatio=float(m.group(2) or 1))
        state["trigger"] = "Trigger_" + state["attackType"]
        return
    if token not in SKILLS:
        raise ValueError("unknown attack head " + token)
    state.update(kind="Skill", skillType=token, skillValue=0.0, count=0, skillDuration=1.0)
    state["trigger"] = "Trigger_Skill"


def _specific(text):
    entries = []
    for part in text.split(","):
        block, count = part.split()
        if block not in BLOCKS:
            raise ValueError("unknown block " + block)
        entries.append(dict(blockType=block, count=int(count)))
    return entries


NUMERIC = {"cd": "cooltime", "t": "attackDuringTime", "p": "prevCooltime", "r": "ratio",
           "d": "skillDuration", "v": "skillValue"}


def _option(token, state):
    if token == "abs":
        state["isAbsobable"] = True
    elif token == "w":
        state["useWarning"] = True
    elif re.fullmatch(r"C\d", token):
        state.update(hasComboState=True, comboIndex=int(token[1:]))
    elif re.fullmatch(r"x\d+", token):
        state.update(useCancelCombo=True, comboCount=int(token[1:]))
    elif re.fullmatch(r"Any\d+", token):
        state.update(isCancelable=True, cancelType="Anything", cancelBlockCount=int(token[3:]))
    elif re.fullmatch(r"n\d+", token):
        state["count"] = int(token[1:])
    else:
        for prefix, inequality in HP_OPS:
            if token.startswith(prefix):
                state.update(useHpRatio=True, hpRatioInequality=inequality, hpRatioValue=float(token[len(prefix):]))
                return
        m = re.fullmatch(r"(cd|t|p|r|d|v)([0-9.]+)", token)
        if not m:
            raise ValueError("unknown option " + token)
        state[NUMERIC[m.group(1)]] = float(m.group(2))


def parse(text):
    """One entry of the notation -> a StateCondition record."""
    state = base_state()
    named = re.search(r"Sp\[([^\]]*)\]", text)
    if named:
        state.update(isCancelable=True, cancelType="Specific", cancelSpecificBlocks=_specific(named.group(1)))
        text = text.replace(named.group(0), "")
    rnd = re.search(r"R(\d+)/(\d+)", text)
    if rnd:
        state.update(isCancelable=True, cancelType="Random", cancelBlockKinds=int(rnd.group(1)),
                     cancelBlockCount=int(rnd.group(2)))
        text = text.replace(rnd.group(0), "")
    tokens = text.split()
    _head(tokens[0], state)
    for token in tokens[1:]:
        _option(token, state)
    return state
