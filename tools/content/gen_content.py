#!/usr/bin/env python3
"""Writes Emberdeck's configuration tables (data/Cfg/**) and the card picture manifest
(data/Art/CardArt.json) from world.py and the six language files.

Run from anywhere:  python3 tools/content/gen_content.py [--check]
--check only validates and reports; nothing is written. The game never runs this script:
the JSON it writes is committed next to it.
"""
import importlib
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CFG = os.path.join(ROOT, "data", "Cfg")

import world  # noqa: E402
import art  # noqa: E402

LANGS = [("English", "en"), ("Chinese", "zh"), ("French", "fr"), ("Arabic", "ar"),
         ("Spanish", "es"), ("Japanese", "ja")]

problems = []


def problem(msg):
    problems.append(msg)


# ---------------------------------------------------------------------------
# Text forms of the values (every value in a table is a JSON string).
def i(v):
    return str(int(v))


def r(v):
    return repr(float(v))


def amounts_plus(d):
    """Ingredient list: 1001x2+1002x1, sorted by card id."""
    return "+".join(f"{k}x{d[k]}" for k in sorted(d)) if d else "0"


def amounts_comma(d):
    """Seed or output list: 1001%3,1002%1, sorted by card id."""
    return ",".join(f"{k}%{d[k]}" for k in sorted(d)) if d else "0"


def write(rel, rows):
    path = os.path.join(CFG, rel + ".json")
    for row in rows:
        for k, v in row.items():
            if not isinstance(v, str):
                problem(f"{rel}: {row.get('ID')} {k} is not a string")
    if "--check" in sys.argv:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------------------
CARD_IDS = {c["id"] for c in world.CARDS}
IDEA_OF = {idea: made for made, idea, _ in world.TREE}


def card_ref(where, cid, allow_nothing=False, allow_idea=True):
    if allow_nothing and cid < 0:
        return
    if allow_idea and cid == 10000:
        return
    if cid not in CARD_IDS:
        problem(f"{where}: card {cid} does not exist")


def idea_cards():
    # One idea card per tree entry; its Priority is the entry it teaches.
    rows = []
    for made, idea, _ in world.TREE:
        rows.append(dict(id=idea, stack=0, prio=made, cls=world.IDEA, sell=0, food=0, cost=0,
                         blood=0, aspeed=0.0, dmg="0", hit=0.0))
    return rows


ALL_CARDS = world.CARDS + idea_cards()
CARD_IDS |= {c["id"] for c in ALL_CARDS}


def language_independent():
    write("人工高级制造配置表", [
        dict(ID=i(rid), NeedPerson=i(n), BorrowList=amounts_plus(b), OutCardPool=amounts_comma(p),
             OutAmount=i(a), OutSpaceTime=r(t))
        for rid, n, b, p, a, t in world.MAN_HIGH])
    write("人工低级制造配置表", [
        dict(ID=i(rid), NeedPerson="1", Borrow=i(b), OutCardPool=amounts_comma(p), OutAmount=i(a),
             OutSpaceTime=r(t))
        for rid, b, p, a, t in world.MAN_LOW])
    write("商店配置表", [
        dict(ID=i(sid), Price=r(price), NormalAmount=i(n), FreeAmount=i(free), Info=info)
        for sid, price, n, free, info in world.STORE])
    write("怪物入口配置表", [
        dict(ID=i(did), Year=i(y), MonsterAmount=i(n), WaitTime=r(t), MonsterSeed=amounts_comma(s))
        for did, y, n, t, s in world.DOORS])
    write("成就奖励配置表", [
        dict(ID=i(rid), GotStar=i(s), RewardStone=i(st)) for rid, s, st in world.ACHIEVE_REWARDS])
    write("指定卡包配置表", [
        dict(ID=i(sid), CardList=",".join(i(c) for c in lst)) for sid, lst in world.START_CARDS])
    tid, begin, space, cost, chance, seed = world.TRAVEL_SHOP
    write("旅行推车配置表", [dict(ID=i(tid), BeginYear=i(begin), SpaceYear=i(space), CostGold=i(cost),
                               RandomValue=r(chance), CardsSeed=amounts_comma(seed))])
    write("组合创新配置表", [
        dict(ID=i(cid), IdList=amounts_plus(lst), NewID=i(new), WaitTime=r(t))
        for cid, lst, new, t in world.COMBINE])
    write("组合消失出新卡配置表", [
        dict(ID=i(cid), CardList=f"{a},{b}", NewCard=amounts_comma(p))
        for cid, (a, b), p in world.COMBINE_DESTROY])
    write("自动产出配置表", [
        dict(ID=i(aid), Maker=i(m), Out=i(o), SpaceTime=r(t)) for aid, m, o, t in world.AUTO_MADE])
    write("非人工制造配置表", [
        dict(ID=i(nid), Maker=i(m), MatList=amounts_plus(mat), OutCard=i(o), OutAmount=i(a),
             WaitTime=r(t))
        for nid, m, mat, o, a, t in world.NOT_MAN])
    write("非人类死亡配置表", [
        dict(ID=i(cid), OutIdList=amounts_comma(p), OutAmount=i(a)) for cid, p, a in world.NOT_MAN_DIE])
    tree_ids = [made for made, _, _ in world.TREE]
    rows = []
    for made, _, children in world.TREE:
        parents = [m for m, _, ch in world.TREE if made in ch and m != made]
        rows.append(dict(ID=i(made), ChildCardsIdList=amounts_plus(children),
                         ParentCardsIdList="%".join(i(p) for p in parents) if parents else "None"))
    write("卡牌合成树配置表", rows)
    return tree_ids


def recipe_makes(made, ingredients):
    """Whether a stack of exactly these cards (1000: any person) makes the card."""
    want = sorted(ingredients.items())

    def key(d):
        return sorted((k, v) for k, v in d.items() if v > 0)
    for _, n, b, p, a, t in world.MAN_HIGH:
        if made in p and key({**b, world.PERSON: b.get(world.PERSON, 0) + n}) == want:
            return True
    for _, b, p, a, t in world.MAN_LOW:
        if made in p and key({world.PERSON: 1, b: 1}) == want:
            return True
    for _, m, mat, o, a, t in world.NOT_MAN:
        if o == made and key({**mat, m: mat.get(m, 0) + 1}) == want:
            return True
    for _, lst, new, t in world.COMBINE:
        if new == made and key(lst) == want:
            return True
    for _, (a, b), p in world.COMBINE_DESTROY:
        if made in p and key({a: 1, b: 1} if a != b else {a: 2}) == want:
            return True
    for _, m, o, t in world.AUTO_MADE:
        if o == made and key({m: 1}) == want:
            return True
    return False


def check_references():
    for rid, n, b, p, a, t in world.MAN_HIGH:
        for c in list(b) + list(p):
            card_ref(f"ManHighMade {rid}", c)
        if sum(p.values()) <= 0:
            problem(f"ManHighMade {rid}: empty pool")
    for rid, b, p, a, t in world.MAN_LOW:
        for c in [b] + list(p):
            card_ref(f"ManLowMade {rid}", c)
    for did, y, n, t, s in world.DOORS:
        for c in s:
            card_ref(f"MonsterDoor {did}", c, allow_idea=False)
            if not 8000 <= c <= 8999:
                problem(f"MonsterDoor {did}: {c} is not a monster")
    years = [y for _, y, _, _, _ in world.DOORS]
    if 18 not in years:
        problem("MonsterDoor: no rift in year 18 for the tutorial")
    if [d[0] for d in world.DOORS] != list(range(1, len(world.DOORS) + 1)):
        problem("MonsterDoor: ids must be 1..N")
    for sid, lst in world.START_CARDS:
        for c in lst:
            card_ref(f"StartCards {sid}", c, allow_idea=False)
    for c in world.TRAVEL_SHOP[5]:
        card_ref("TravelShop 1", c)
    for cid, lst, new, t in world.COMBINE:
        for c in list(lst) + [new]:
            card_ref(f"CombineNew {cid}", c, allow_idea=False)
    for cid, pair, p in world.COMBINE_DESTROY:
        for c in list(pair) + list(p):
            card_ref(f"CombineDestroyNew {cid}", c)
    for aid, m, o, t in world.AUTO_MADE:
        card_ref(f"AutoMade {aid}", m, allow_idea=False)
        card_ref(f"AutoMade {aid}", o, allow_idea=False)
    for nid, m, mat, o, a, t in world.NOT_MAN:
        for c in [m, o] + list(mat):
            card_ref(f"NotManMade {nid}", c, allow_idea=False)
        if m in mat:
            problem(f"NotManMade {nid}: maker {m} listed as material too")
    dead = {c for c, _, _ in world.NOT_MAN_DIE}
    for c in ALL_CARDS:
        if 7000 <= c["id"] <= 8999 and c["id"] not in dead:
            problem(f"NotManDie: {c['id']} has no death row")
    for cid, p, a in world.NOT_MAN_DIE:
        for c in p:
            card_ref(f"NotManDie {cid}", c, allow_nothing=True)
    for made, idea, ch in world.TREE:
        card_ref(f"CardTree {made}", made, allow_idea=False)
        for c in ch:
            card_ref(f"CardTree {made}", c, allow_idea=False)
    for made, idea, ch in world.TREE:
        if not recipe_makes(made, ch):
            problem(f"CardTree {made}: no recipe makes it from {ch}; a player following it gets nothing")
    if 5 not in [m for m, _, _ in world.TREE] or IDEA_OF.get(10200) != 5:
        problem("CardTree: entry 5 must be taught by idea 10200")
    if [b[0] for b in world.BAGS] != list(range(1, len(world.BAGS) + 1)):
        problem("CardBag: ids must be 1..N in order")
    for bid, price, tasks, normal, na, special, sa in world.BAGS:
        for c in list(normal) + list(special):
            card_ref(f"CardBag {bid}", c)
        if sum(normal.values()) <= 0:
            problem(f"CardBag {bid}: empty normal pool")
    if world.BAGS[0][1] > 3:
        problem("CardBag 1 must cost at most 3 gold (the tutorial sells cards worth 3)")
    newbie = [t[0] for t in world.TASKS if t[0] < 200]
    if newbie != list(range(100, 100 + len(newbie))) or len(newbie) > 18:
        problem("Task: the newbie chain must be consecutive ids from 100, at most 18")
    if {t[1] for t in world.TASKS} != set(range(1, 20)):
        problem("Task: not every task type 1..19 is used")
    if {a[1] for a in world.ACHIEVES} != set(range(1, 9)):
        problem("Achieve: not every achievement type 1..8 is used")
    for aid, at, target, vals in world.ACHIEVES:
        if len(vals) != 3 or not vals[0] < vals[1] < vals[2]:
            problem(f"Achieve {aid}: thresholds must be three and ascending")
        if target:
            card_ref(f"Achieve {aid}", target, allow_idea=False)
    for k, aid in enumerate(range(500, 507)):
        row = [a for a in world.ACHIEVES if a[0] == aid]
        if not row or row[0][1] != 3 or row[0][2] != 8001 + k:
            problem(f"Achieve {aid}: must count kills of monster {8001 + k}")
    for tid, tt, target, val in world.TASKS:
        if tt in (1, 2, 3, 8, 9) and target:
            card_ref(f"Task {tid}", target, allow_idea=False)
    # The tutorial's needs.
    low = {b: (p, a) for _, b, p, a, _ in world.MAN_LOW}
    if low.get(4002) != ({2000: 1}, 3):
        problem("Tutorial step 1: a settler on 4002 must make exactly three 2000")
    grape = next(c for c in ALL_CARDS if c["id"] == 2000)
    settler = next(c for c in ALL_CARDS if c["id"] == 1000)
    if 3 * grape["food"] < settler["cost"]:
        problem("Tutorial step 1: three grapes must feed one settler")
    sell = {c["id"]: c["sell"] for c in ALL_CARDS}
    if sell[5002] + sell[5003] != 3 or 3 in (sell[5002], sell[5003]):
        problem("Tutorial step 3: 5002 and 5003 must sell for 3 together")
    high = {tuple(sorted(b.items())): (n, p, a) for _, n, b, p, a, _ in world.MAN_HIGH}
    if high.get(((5001, 1),)) != (1, {5003: 1}, 1):
        problem("Tutorial step 2: a settler on 5001 must leave exactly 5003")
    if high.get(((5001, 1), (5002, 1), (5003, 1))) != (1, {5: 1}, 1):
        problem("Tutorial step 8: a settler on 5001+5002+5003 must make card 5")
    comb = {tuple(sorted(l.items())): n for _, l, n, _ in world.COMBINE}
    if comb.get(((5001, 1), (5003, 2))) != 5010:
        problem("Tutorial step 6: 5001 on 5003+5003 must make 5010")
    if comb.get(((1000, 1), (5010, 1))) != 1001:
        problem("Tutorial step 7: 1000 with 5010 must make 1001")
    if not any(8005 in pair for _, pair, _ in world.COMBINE_DESTROY):
        problem("CombineDestroyNew: a row with the wolf 8005 is needed")
    if not any(12 in pair for _, pair, _ in world.COMBINE_DESTROY):
        problem("CombineDestroyNew: a row with the chest 12 is needed")
    if world.MAN_HIGH[0][0] != 1 or world.MAN_HIGH[0][2] != {3002: 1}:
        problem("ManHighMade row 1 must be the house 3002")


def fights_check():
    """The tutorial's rigged fights: every strike hits, so only the damage counts."""
    cards = {c["id"]: c for c in ALL_CARDS}

    def hits_to_kill(att, vic):
        lo = int(cards[att]["dmg"].split(",")[0])
        hi = int(cards[att]["dmg"].split(",")[1])
        return -(-cards[vic]["blood"] // lo), -(-cards[vic]["blood"] // hi)

    year18 = next(d for d in world.DOORS if d[1] == 18)
    for m in year18[4]:
        worst_monster, _ = hits_to_kill(m, 1000)
        _, best_person = hits_to_kill(1000, m)
        if worst_monster >= best_person:
            problem(f"Tutorial step 4: monster {m} might not kill settler 1000")
    worst_boss, _ = hits_to_kill(8008, 1001)
    _, best_mage = hits_to_kill(1001, 8008)
    if worst_boss >= best_mage:
        problem("Tutorial step 10: the boss might not kill 1001")


PLACEHOLDER_OK = re.compile(r"\d")


def language_tables(lang, code, tree_ids):
    t = importlib.import_module("text_" + code)
    where = f"[{lang}]"
    names = {}
    rows = []
    for c in ALL_CARDS:
        cid = c["id"]
        if cid in IDEA_OF:
            made = IDEA_OF[cid]
            base = t.CARDS.get(made, ("?", ""))[0]
            name = t.IDEA_NAME.format(base)
            desc = t.IDEA_DESC.format(base)
        else:
            if cid not in t.CARDS:
                problem(f"{where} card {cid} has no text")
                continue
            name, desc = t.CARDS[cid]
        names[cid] = name
        rows.append(dict(ID=i(cid), IsCanStack=i(c["stack"]), Priority=i(c["prio"]), Name=name,
                         Class=i(c["cls"]), SellGold=i(c["sell"]), ProvideFood=i(c["food"]),
                         CostFood=i(c["cost"]), Blood=i(c["blood"]), AttackSpeed=r(c["aspeed"]),
                         DamageRange=c["dmg"], HitPercent=r(c["hit"]), Desc=desc))
    base = f"Language/{lang}/"
    write(base + "卡牌基础配置表", rows)
    bag_rows = []
    for bid, price, tasks, normal, na, special, sa in world.BAGS:
        if bid not in t.BAGS:
            problem(f"{where} bag {bid} has no name")
        bag_rows.append(dict(ID=i(bid), Name=t.BAGS.get(bid, ""), NeedGold=i(price),
                             TaskAmount=i(tasks), NormalOutList=amounts_comma(normal),
                             NormalOutAmount=i(na), SpecialList=amounts_comma(special),
                             SpecialAmount=i(sa)))
    write(base + "卡包配置表", bag_rows)
    for g in world.TASK_GROUPS:
        if g not in t.TASK_GROUPS:
            problem(f"{where} task group {g} has no name")
    write(base + "任务组配置表", [dict(ID=i(g), Name=t.TASK_GROUPS.get(g, "")) for g in world.TASK_GROUPS])
    task_rows = []
    for tid, tt, target, val in world.TASKS:
        if tid not in t.TASKS:
            problem(f"{where} task {tid} has no text")
        if int(str(tid)[0]) not in world.TASK_GROUPS:
            problem(f"task {tid}: no group {str(tid)[0]}")
        # (Arabic says "two" with the dual form of the noun, without a digit.)
        dual = code == "ar" and val == 2
        if tt in (2, 3, 4, 5, 10) and not dual and str(val) not in t.TASKS.get(tid, ""):
            problem(f"{where} task {tid}: the text does not say the amount {val}")
        task_rows.append(dict(ID=i(tid), Name=t.TASKS.get(tid, ""), TaskType=i(tt),
                              TargetCard=i(target), TaskValue=i(val)))
    write(base + "任务配置表", task_rows)
    write(base + "主意分类配置表", [dict(ID=i(g), Name=t.IDEA_GROUPS[g]) for g in world.IDEA_GROUPS])
    write(base + "卡牌百科分类配置表", [dict(ID=i(k), Name=t.CLASSES[k]) for k in range(1, 8)])
    ach_rows = []
    for aid, at, target, vals in world.ACHIEVES:
        if aid not in t.ACHIEVES:
            problem(f"{where} achievement {aid} has no text")
            continue
        title, name = t.ACHIEVES[aid]
        if "{0}" not in name:
            problem(f"{where} achievement {aid}: description lacks {{0}}")
        ach_rows.append(dict(ID=i(aid), Title=title, Name=name, AchieveType=i(at),
                             TargetCard=i(target), AchieveValueList=";".join(i(v) for v in vals)))
    write(base + "成就配置表", ach_rows)
    en = importlib.import_module("text_en")
    for wid in en.UI:
        if wid not in t.UI:
            problem(f"{where} UI word {wid} is missing")
    for wid, word in t.UI.items():
        need = world.UI_PLACEHOLDERS.get(wid)
        if need:
            rest = word.replace(need, "", 1)
            if need not in word or PLACEHOLDER_OK.search(rest):
                problem(f"{where} UI word {wid} must hold '{need}' once and no other digit")
    write(base + "界面文字配置表", [dict(ID=i(k), Word=t.UI[k]) for k in sorted(t.UI)])
    write(base + "成就组配置表", [dict(ID=i(g), Name=t.ACHIEVE_GROUPS[g]) for g in world.ACHIEVE_GROUPS])
    for wid in world.TUTORIAL_WORDS:
        if wid not in t.TUTORIAL:
            problem(f"{where} tutorial word {wid} is missing")
    write(base + "新手教程文字配置表", [dict(ID=i(k), Word=t.TUTORIAL[k]) for k in sorted(t.TUTORIAL)])
    return names


def manifest():
    """The picture manifest: sections named after the resource paths the game loads
    ("Card/{id}", "CardBag/{id}", "GoodsItem/{id}", "Title/1"), each picture an icon
    in its ink colour inside the frame of its kind."""
    def entry(art_entry):
        icon, frame, ink = art_entry
        for name, folder in ((icon, "Icons"), (frame, "Frames")):
            if not os.path.isfile(os.path.join(ROOT, "data", "Art", folder, name + ".svg")):
                problem(f"art: data/Art/{folder}/{name}.svg is missing (tools/art-icons extracts icons)")
        return {"icon": icon, "frame": frame, "ink": ink}

    cards = {}
    for c in ALL_CARDS:
        cid = c["id"]
        key = IDEA_OF.get(cid) and 10000 or cid
        if key not in art.CARDS:
            problem(f"art: card {cid} has no picture")
            continue
        cards[str(cid)] = entry(art.CARDS[key])
    cards["10000"] = entry(art.CARDS[10000])
    seen = {}
    for cid, v in cards.items():
        if int(cid) >= 10000:
            continue
        if v["icon"] in seen:
            problem(f"art: cards {seen[v['icon']]} and {cid} share the icon {v['icon']}")
        seen[v["icon"]] = cid
    out = {"_comment": "Generated by tools/content/gen_content.py from tools/content/art.py; "
                       "do not edit by hand.",
           "Card": cards,
           "CardBag": {str(k): entry(v) for k, v in art.BAGS.items()},
           "GoodsItem": {str(k): entry(v) for k, v in art.GOODS.items()},
           "Effect": {str(k): entry(v) for k, v in art.EFFECTS.items()},
           "Title": {"1": entry(art.TITLE_ART)}}
    for bid, *_ in world.BAGS:
        if bid not in art.BAGS:
            problem(f"art: bag {bid} has no picture")
    for sid, *_ in world.STORE:
        if sid not in art.GOODS:
            problem(f"art: store offer {sid} has no picture")
    if "--check" in sys.argv:
        return
    path = os.path.join(ROOT, "data", "Art", "CardArt.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(out, f, ensure_ascii=False, indent=1)
        f.write("\n")


def ui_word_list():
    """tools/content/UI_WORDS.md: every UI word id with its English text, for the code."""
    en = importlib.import_module("text_en")
    lines = ["# UI words", "",
             "Generated by gen_content.py. Every id of the UI word table with its English text.",
             "Ids 8, 111, 113, 114, 115 and 117 hold the placeholder the code replaces",
             "(`100/223`, `1`, `2`, `2`, `2`, `3`); no other digit appears in them.", "",
             "| id | English |", "|---|---|"]
    lines += [f"| {k} | {v} |" for k, v in sorted(en.UI.items())]
    if "--check" in sys.argv:
        return
    with open(os.path.join(HERE, "UI_WORDS.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    check_references()
    fights_check()
    tree_ids = language_independent()
    for lang, code in LANGS:
        try:
            language_tables(lang, code, tree_ids)
        except ModuleNotFoundError:
            problem(f"[{lang}] text_{code}.py is missing")
    manifest()
    ui_word_list()
    for p in problems:
        print("problem:", p)
    print(f"{len(ALL_CARDS)} cards, {len(world.TASKS)} tasks, {len(world.ACHIEVES)} achievements, "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
