#!/usr/bin/env python3
"""Balance sheet of Emberdeck's content, computed from world.py.

    python3 tools/content/balance.py

Prints what one year of 180 game seconds yields from each source of food and gold, what
people eat, what the card bags are worth against their price, what the starting bundle
gives in year 1, and how the rifts of the first years compare with the settlers' strength.
Numbers are expectations (weights turned into probabilities); fights use the spacing of
the fight loops: a line strike every AttackSpeed + 0.1 + AttackSpeed seconds. It also looks
for loops that make gold or food from nothing: a bag worth more than its price at the market
(for a new player and for a returning one who knows every idea), the pedlar's goods worth their
price at the market, the animal pen's young, and reviving; it exits 1 when it finds one.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import world  # noqa: E402

YEAR = 180.0
CARD = {c["id"]: c for c in world.CARDS}
FOOD = {cid: c["food"] for cid, c in CARD.items()}
SELL = {cid: max(c["sell"], 0) for cid, c in CARD.items()}
SELL[2] = 1  # a gold coin is one gold
SELL[10000] = 0
FOOD[10000] = 0


def expect(pool, table):
    total = sum(w for w in pool.values())
    return sum(table.get(c, 0) * w for c, w in pool.items() if c >= 0) / total


def dps(cid):
    c = CARD[cid]
    lo, hi = (int(x) for x in c["dmg"].split(","))
    return (lo + hi) / 2 * c["hit"] / 100 / (2 * c["aspeed"] + 0.1)


def main():
    loops = []  # what pays for itself: the content must have none
    print(f"One year: {YEAR:.0f} s of game time.\n")
    print("People eat per year: " + ", ".join(
        f"{CARD[p]['id']}={CARD[p]['cost']}" for p in (1000, 1001, 1002, 1003, 1004, 1)))

    print("\nGathering (one settler on one pile card):")
    for rid, pile, pool, n, t in world.MAN_LOW:
        secs = n * t
        print(f"  {pile}: {n} harvests in {secs:.0f} s -> food {n * expect(pool, FOOD):.1f}, "
              f"sell value {n * expect(pool, SELL):.1f} gold")

    print("\nFarming on soil (the soil stays; a settler harvests the grown pile):")
    for nid, maker, mat, out, amount, t in world.NOT_MAN:
        if maker != 4003:
            continue
        low = next(r for r in world.MAN_LOW if r[1] == out)
        crops = low[3] * expect(low[2], {k: 1 for k in low[2]})
        per_year = YEAR / t
        print(f"  plant {list(mat)} -> {amount}x{out} every {t:.0f} s: {per_year * amount:.1f} piles "
              f"a year, {crops:.0f} crops each, {per_year * (amount * crops - 1):.1f} crops a year "
              f"after replanting, {per_year * amount * low[3] * low[4]:.0f} s of settler work")

    print("\nCooking (maker stays; material in, food out):")
    for nid, maker, mat, out, amount, t in world.NOT_MAN:
        if FOOD.get(out, 0) > 0:
            food_in = sum(FOOD.get(c, 0) * k for c, k in mat.items())
            print(f"  {maker}: {mat} -> {amount}x{out} in {t:.0f} s: food {food_in} -> "
                  f"{amount * FOOD[out]}")

    print("\nAnimals (no work, no food eaten):")
    for aid, maker, out, t in world.AUTO_MADE:
        print(f"  {maker} -> {out} every {t:.0f} s: food {YEAR / t * FOOD[out]:.1f} a year")

    print("\nExploring (one settler, without end):")
    for rid, n, borrow, pool, amount, t in world.MAN_HIGH:
        if amount != 999:
            continue
        place = list(borrow)[0]
        cards = YEAR / t
        monsters = sum(w for c, w in pool.items() if 8000 <= c <= 8999) / sum(pool.values())
        print(f"  {place}: {cards:.1f} cards a year, food {cards * expect(pool, FOOD):.1f}, "
              f"sell value {cards * expect(pool, SELL):.1f}, monsters {cards * monsters:.2f}")

    print("\nCard bags (expected worth of the contents against the price, for a new player who knows no "
          "idea and for a returning one who knows them all: a known idea leaves a bag's special "
          "draws, and with no other candidate there is no special card; the market pays twice "
          "the sell price, gold coins count once):")
    market = {cid: (1 if cid == 2 else 2 * v) for cid, v in SELL.items()}
    for bid, price, tasks, normal, na, special, sa in world.BAGS:
        food = na * expect(normal, FOOD)
        print(f"  bag {bid}: {price} gold, unlocked after {tasks} tasks, {na}+{sa} cards, "
              f"food {food:.1f}")
        for who, known in (("new", False), ("returning", True)):
            left = {c: w for c, w in special.items() if not (known and c >= 10000)}
            draws = sa if left else 0
            gold = na * expect(normal, SELL) + (draws * expect(left, SELL) if draws else 0)
            at_market = na * expect(normal, market) + (draws * expect(left, market) if draws else 0)
            flag = ""
            if at_market > price:
                flag = "  <-- pays for itself at the market"
                loops.append(f"bag {bid} ({who} player)")
            print(f"    {who:>9} player: sell value {gold:.1f}, at the market {at_market:.1f}{flag}")

    pack = dict(world.START_CARDS)[1]
    people = [c for c in pack if 1000 <= c < 2000]
    need = sum(CARD[c]["cost"] for c in people)
    food_now = sum(FOOD.get(c, 0) for c in pack)
    vines = sum(3 for c in pack if c == 4002)
    print(f"\nStarting bundle: {len(pack)} cards, {len(people)} settlers eating {need} a year; "
          f"food {food_now} on the cards plus {vines} from its vines = {food_now + vines} "
          f"in year 1; the soil adds about 2 vines (6 grapes) a year from then on.")

    print("\nRifts (settler line fight: settlers strike the creature, it strikes one of them):")
    settler = dps(1000)
    print(f"  a settler deals {settler:.2f} damage/s and has {CARD[1000]['blood']} hit points")
    for did, year, n, t, seed in world.DOORS:
        total = sum(seed.values())
        hp = n * sum(CARD[m]["blood"] * w for m, w in seed.items()) / total
        hurt = n * sum(dps(m) * w for m, w in seed.items()) / total
        print(f"  year {year:2d}: {n} creatures, {hp:.0f} hit points, {hurt:.2f} damage/s; "
              f"{int(hp / (3 * settler)) + 1} s for 3 settlers, who take "
              f"{hp / (3 * settler) * hurt:.0f} damage meanwhile")

    tid, begin, space, cost, chance, pool = world.TRAVEL_SHOP
    total = sum(pool.values())
    share = {c: w / total for c, w in pool.items()}
    goods = sum(SELL[c] * p for c, p in share.items() if c not in (1000, 10000))
    at_market = sum(market[c] * p for c, p in share.items() if c not in (1000, 10000))
    food = sum(FOOD.get(c, 0) * p for c, p in share.items())
    flag = ""
    if at_market >= cost:
        flag = "  <-- the pedlar and the market make money"
        loops.append("the pedlar and the market")
    print(f"\nTravel shop: from year {begin}, every {space} years at {chance:.0f} %, "
          f"{cost} gold a card: goods worth {goods:.1f} gold ({at_market:.1f} at the market) and "
          f"{food:.1f} food a pick, a settler {share.get(1000, 0) * 100:.0f} % and an idea "
          f"{share.get(10000, 0) * 100:.0f} % of picks{flag}")

    # Breeding in the pen: two animals in, more out; the young are worth their meat (cooked,
    # when the death row leaves raw meat) or their price at the market.
    print("\nThe animal pen (two animals in, the young out; gold and food a year from the gain):")
    die = {r[0]: r for r in world.NOT_MAN_DIE}
    for nid, maker, mat, out, amount, t in world.NOT_MAN:
        if maker != 3011:
            continue
        gain = (amount - sum(mat.values())) * YEAR / t
        row = die.get(out)
        meat = row[2] * expect(row[1], FOOD) if row else 0
        cooked = meat * FOOD[2001] / FOOD[2002]
        money = gain * market[out]
        print(f"  {out}: {gain:.1f} young a year, {gain * cooked:.1f} food cooked or {money:.1f} gold "
              f"at the market, for a settler's {YEAR / t:.1f} drops a year")
        if gain * cooked > 12:
            loops.append(f"the pen's {out} as food")
        if money > 12:
            loops.append(f"the pen's {out} as gold")

    # Reviving: a fallen person comes back for an advert or magic stones, never for gold, and
    # no person can be sold.
    people = [c for c in CARD if 1000 <= c < 2000]
    sold = [c for c in people if CARD[c]["sell"] >= 0]
    print(f"\nReviving: persons that sell: {sold or 'none'}; a fallen person sells for "
          f"{SELL[0]} gold")
    if sold or SELL[0] > 0:
        loops.append("reviving for gold")

    print("\nLoops: " + (", ".join(loops) if loops else "none"))
    return 1 if loops else 0

if __name__ == "__main__":
    sys.exit(main())
