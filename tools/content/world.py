"""The world of Emberdeck as data: every card, recipe, bag, door, task and achievement.

Numbers live here; every text the player reads lives in the per-language files
(text_en.py, text_zh.py, ...), keyed by the same ids. gen_content.py turns both into
the JSON tables the game loads.
"""

# ---------------------------------------------------------------------------
# Card classes (encyclopedia categories and the idea filter).
BUILDING, PEOPLE, RESOURCE, IDEA, FOOD, CREATURE, PLACE = 1, 2, 3, 4, 5, 6, 7
HIDDEN = 0  # never shown in the encyclopedia (the gold coin never lies on the table)

# ---------------------------------------------------------------------------
# Cards. Fields: id, stack, priority, class, sell, food, cost, blood, attack speed,
# damage "a,b" or "0", hit percent. A sell price of -1 marks a card that cannot be sold.
# For food, priority is the eating order (highest eaten first: eat what spoils first);
# for people, the order in which they eat (highest first: babies, then the trained);
# for the two warding circles it is the number of extra places on the table.


def card(cid, stack=0, prio=0, cls=RESOURCE, sell=1, food=0, cost=0, blood=0, aspeed=0.0,
         dmg="0", hit=0.0):
    return dict(id=cid, stack=stack, prio=prio, cls=cls, sell=sell, food=food, cost=cost,
                blood=blood, aspeed=aspeed, dmg=dmg, hit=hit)


CARDS = [
    # special cards
    card(0, cls=PEOPLE, sell=0),                      # the fallen (dead person card)
    card(1, prio=4, cls=PEOPLE, sell=-1, cost=1),     # baby (eats first)
    card(2, cls=HIDDEN, sell=1),                      # gold coin: adds one gold, never a card
    card(3, cls=RESOURCE, sell=-1),                   # coin purse (gold box)
    card(5, prio=6, cls=BUILDING, sell=2),            # warding circle: +6 places
    card(6, prio=15, cls=BUILDING, sell=5),           # great warding circle: +15 places
    card(7, cls=CREATURE, sell=-1),                   # rift (monster door)
    card(8, cls=BUILDING, sell=-1),                   # pedlar's cart (travel shop)
    card(10, cls=BUILDING, sell=4),                   # shrine of return (revive altar)
    card(12, cls=RESOURCE, sell=2),                   # sealed chest
    # people
    card(1000, prio=1, cls=PEOPLE, sell=-1, cost=2, blood=10, aspeed=1.5, dmg="1,2", hit=75),
    card(1001, prio=3, cls=PEOPLE, sell=-1, cost=3, blood=12, aspeed=1.2, dmg="3,5", hit=85),
    card(1002, prio=2, cls=PEOPLE, sell=-1, cost=2, blood=12, aspeed=1.1, dmg="2,3", hit=85),
    card(1003, prio=3, cls=PEOPLE, sell=-1, cost=3, blood=20, aspeed=1.4, dmg="2,5", hit=80),
    card(1004, prio=2, cls=PEOPLE, sell=-1, cost=2, blood=16, aspeed=1.2, dmg="2,4", hit=80),
    # food
    card(2000, stack=1, prio=9, cls=FOOD, sell=1, food=1),   # wild grapes
    card(2001, stack=1, prio=3, cls=FOOD, sell=3, food=4),   # roast meat
    card(2002, stack=1, prio=8, cls=FOOD, sell=1, food=2),   # raw meat
    card(2003, stack=1, prio=9, cls=FOOD, sell=1, food=1),   # mushroom
    card(2004, stack=1, prio=7, cls=FOOD, sell=1, food=1),   # egg
    card(2005, stack=1, prio=8, cls=FOOD, sell=1, food=2),   # goat milk
    card(2006, stack=1, prio=8, cls=FOOD, sell=1, food=2),   # fish
    card(2007, stack=1, prio=6, cls=FOOD, sell=1, food=1),   # apple
    card(2008, stack=1, prio=2, cls=FOOD, sell=3, food=4),   # bread
    card(2009, stack=1, prio=1, cls=FOOD, sell=5, food=7),   # hearty stew
    card(2010, stack=1, prio=1, cls=FOOD, sell=2, food=2),   # honey (keeps for ever)
    card(2011, stack=1, prio=3, cls=FOOD, sell=3, food=4),   # grilled fish
    # buildings
    card(3000, cls=BUILDING, sell=2),   # hearth
    card(3001, cls=BUILDING, sell=3),   # sawpit
    card(3002, cls=BUILDING, sell=4),   # house
    card(3004, cls=BUILDING, sell=5),   # forge
    card(3005, cls=BUILDING, sell=4),   # kiln
    card(3006, cls=BUILDING, sell=6),   # mill
    card(3011, cls=BUILDING, sell=4),   # animal pen
    card(3012, cls=BUILDING, sell=6),   # market
    card(3013, cls=BUILDING, sell=8),   # dawn beacon: the settlement's great work
    # base resources: piles to gather from, and raw materials
    card(4000, stack=1, cls=RESOURCE, sell=0),   # old tree (pile)
    card(4001, stack=1, cls=RESOURCE, sell=1),   # wood
    card(4002, stack=1, cls=RESOURCE, sell=0),   # wild vine (pile)
    card(4003, cls=RESOURCE, sell=1),            # soil
    card(4004, stack=1, cls=RESOURCE, sell=0),   # boulder (pile)
    card(4005, stack=1, cls=RESOURCE, sell=1),   # stone
    card(4006, stack=1, cls=RESOURCE, sell=0),   # reed bed (pile)
    card(4007, stack=1, cls=RESOURCE, sell=0),   # fibre
    card(4008, stack=1, cls=RESOURCE, sell=0),   # clay bank (pile)
    card(4009, stack=1, cls=RESOURCE, sell=1),   # clay
    card(4010, stack=1, cls=RESOURCE, sell=0),   # iron vein (pile)
    card(4011, stack=1, cls=RESOURCE, sell=2),   # iron ore
    card(4012, stack=1, cls=RESOURCE, sell=1),   # wheat
    card(4013, stack=1, cls=RESOURCE, sell=0),   # wheat field (pile)
    card(4014, stack=1, cls=RESOURCE, sell=0),   # herb patch (pile)
    card(4015, stack=1, cls=RESOURCE, sell=0),   # sapling: planted in soil, it grows an old tree
    # higher resources: worked materials, tools and treasures
    card(5001, stack=1, cls=RESOURCE, sell=2),   # holly wood
    card(5002, stack=1, cls=RESOURCE, sell=1),   # twine
    card(5003, stack=1, cls=RESOURCE, sell=2),   # holly staff
    card(5004, stack=1, cls=RESOURCE, sell=2),   # plank
    card(5005, stack=1, cls=RESOURCE, sell=4),   # iron ingot
    card(5006, stack=1, cls=RESOURCE, sell=6),   # ember shard
    card(5007, stack=1, cls=RESOURCE, sell=2),   # brick
    card(5008, stack=1, cls=RESOURCE, sell=12),  # ember heart
    card(5009, stack=1, cls=RESOURCE, sell=1),   # flour
    card(5010, cls=RESOURCE, sell=5),            # ember wand
    card(5011, stack=1, cls=RESOURCE, sell=3),   # iron key
    card(5012, cls=RESOURCE, sell=3),            # hunting bow
    card(5013, cls=RESOURCE, sell=5),            # iron spear
    card(5014, stack=1, cls=RESOURCE, sell=2),   # hide
    card(5015, stack=1, cls=RESOURCE, sell=2),   # wolfsbane
    card(5016, stack=1, cls=RESOURCE, sell=1),   # healing herb
    # places to explore
    card(6000, cls=PLACE, sell=2),   # whispering wood
    card(6001, cls=PLACE, sell=2),   # stony hills
    card(6002, cls=PLACE, sell=2),   # reed marsh
    card(6003, cls=PLACE, sell=4),   # fallen watchtower
    card(6004, cls=PLACE, sell=5),   # ember deep
    # animals (they never fight back; hunting one drops what its death row says)
    card(7000, cls=CREATURE, sell=1, blood=3),    # hen
    card(7001, cls=CREATURE, sell=2, blood=6),    # goat
    card(7002, cls=CREATURE, sell=1, blood=2),    # hare
    card(7003, cls=CREATURE, sell=1, blood=2),    # bee swarm
    card(7004, cls=CREATURE, sell=2, blood=10),   # wild boar
    card(7005, cls=CREATURE, sell=2, blood=8),    # red deer
    # creatures of the Long Night
    card(8001, cls=CREATURE, sell=-1, blood=6, aspeed=2.0, dmg="1,2", hit=70),    # ash slug
    card(8002, cls=CREATURE, sell=-1, blood=5, aspeed=1.2, dmg="1,2", hit=65),    # dusk bat
    card(8003, cls=CREATURE, sell=-1, blood=40, aspeed=2.2, dmg="4,7", hit=70),   # hill troll
    card(8004, cls=CREATURE, sell=-1, blood=12, aspeed=1.6, dmg="2,3", hit=80),   # bog witch
    card(8005, cls=CREATURE, sell=-1, blood=16, aspeed=1.4, dmg="2,3", hit=75),   # werewolf
    card(8006, cls=CREATURE, sell=-1, blood=10, aspeed=1.4, dmg="1,3", hit=75),   # cave spider
    card(8007, cls=CREATURE, sell=-1, blood=22, aspeed=1.6, dmg="2,4", hit=75),   # marsh serpent
    card(8008, cls=CREATURE, sell=-1, blood=120, aspeed=1.8, dmg="6,10", hit=85),  # the boss
    card(8009, cls=CREATURE, sell=-1, blood=60, aspeed=1.6, dmg="3,6", hit=80),    # cinder drake
]

# ---------------------------------------------------------------------------
# Recipes. Ingredient lists are {card id: count}; pools are {card id: weight}.
PERSON = 1000

# Person production (persons plus exactly these cards). Row 1 is the house with a baby:
# two persons in a house raise a child; each output is a new house with the baby on it.
MAN_HIGH = [
    # id, persons, ingredients, pool, amount (999: explore without end), seconds per card
    (1, 2, {3002: 1}, {1: 1}, 1, 60.0),
    (2, 1, {5001: 1}, {5003: 1}, 1, 12.0),                 # holly staff
    (3, 1, {4007: 2}, {5002: 1}, 1, 12.0),                 # twine
    (4, 1, {4001: 2}, {5004: 1}, 2, 15.0),                 # two planks
    (5, 1, {5001: 1, 5002: 1, 5003: 1}, {5: 1}, 1, 30.0),  # warding circle
    (6, 1, {4001: 1, 4005: 2}, {3000: 1}, 1, 20.0),        # hearth
    (7, 1, {4005: 1, 5004: 2}, {3002: 1}, 1, 40.0),        # house
    (8, 1, {4001: 3, 4005: 1}, {3001: 1}, 1, 30.0),        # sawpit
    (9, 1, {4005: 3, 4011: 1}, {3004: 1}, 1, 40.0),        # forge
    (10, 1, {4005: 1, 4009: 3}, {3005: 1}, 1, 30.0),       # kiln
    (11, 1, {4005: 2, 5004: 3}, {3006: 1}, 1, 40.0),       # mill: wood and stone, no kiln needed
    (12, 1, {4001: 3, 5002: 1}, {3011: 1}, 1, 30.0),       # animal pen
    (13, 1, {5004: 3, 5007: 2}, {3012: 1}, 1, 45.0),       # market
    (14, 1, {4001: 1, 5002: 1}, {5012: 1}, 1, 15.0),       # hunting bow
    (15, 1, {4001: 1, 5005: 1}, {5013: 1}, 1, 20.0),       # iron spear
    (16, 1, {4005: 3, 5006: 1}, {10: 1}, 1, 45.0),         # shrine of return
    (17, 1, {5003: 1, 5006: 2, 5007: 2}, {6: 1}, 1, 60.0),  # great warding circle
    # exploring a place: one person, without end
    (18, 1, {6000: 1}, {4001: 4, 2003: 3, 2007: 3, 4000: 1, 5001: 2, 7002: 1, 4006: 1,
                        4015: 1, 10000: 1}, 999, 30.0),
    (19, 1, {6001: 1}, {4005: 5, 4004: 2, 4011: 2, 4010: 1, 2: 2, 8001: 1}, 999, 30.0),
    (20, 1, {6002: 1}, {2006: 4, 4007: 3, 4009: 3, 4008: 1, 5016: 2, 5015: 1, 8001: 1},
     999, 30.0),
    (21, 1, {6003: 1}, {2: 5, 12: 1, 5011: 1, 10000: 2, 5004: 2, 8002: 2}, 999, 35.0),
    (22, 1, {6004: 1}, {4011: 4, 5006: 1, 4005: 3, 8006: 1, 8002: 1, 12: 1}, 999, 40.0),
    # The late game's goal: bricks, iron and an ember heart raise the dawn beacon. A person
    # who tends it keeps it lit without end, and its light draws people and food home.
    (23, 1, {5005: 2, 5007: 3, 5008: 1}, {3013: 1}, 1, 90.0),
    (24, 1, {3013: 1}, {1000: 2, 1004: 1, 2009: 3, 2008: 2}, 999, 90.0),
]

# Gathering: one person on a pile of equal cards harvests each card `amount` times.
MAN_LOW = [
    # id, pile card, pool, harvests per card, seconds per harvest
    (1, 4002, {2000: 1}, 3, 10.0),              # wild vine -> grapes (the tutorial needs 3)
    (2, 4000, {4001: 5, 5001: 2}, 5, 10.0),     # old tree -> wood, now and then holly
    (3, 4004, {4005: 5, 4011: 1}, 4, 12.0),     # boulder -> stone, now and then ore
    (4, 4006, {4007: 1}, 3, 8.0),               # reed bed -> fibre
    (5, 4008, {4009: 1}, 5, 10.0),              # clay bank -> clay
    (6, 4010, {4011: 1}, 3, 15.0),              # iron vein -> iron ore
    (7, 4013, {4012: 1}, 3, 10.0),              # wheat field -> wheat
    (8, 4014, {5016: 3, 5015: 1}, 2, 10.0),     # herb patch -> herbs, rarely wolfsbane
]

# Production without persons: the maker stays, the materials are used up.
NOT_MAN = [
    # id, maker, materials, out card, out amount, seconds
    (1, 4003, {2000: 1}, 4002, 2, 60.0),    # a grape planted in soil grows two vines
    (2, 4003, {4012: 1}, 4013, 1, 90.0),    # wheat sown in soil grows a field
    (16, 4003, {4015: 1}, 4000, 1, 120.0),  # a sapling in soil grows an old tree: wood for good
    (3, 3002, {1: 1}, 1000, 1, 90.0),       # a child grows up in its house
    (4, 3000, {2002: 1}, 2001, 1, 20.0),    # hearth: roast meat
    (5, 3000, {2006: 1}, 2011, 1, 20.0),    # hearth: grilled fish
    (6, 3000, {5009: 1}, 2008, 1, 25.0),    # hearth: bread
    (7, 3000, {2002: 1, 2003: 1, 5016: 1}, 2009, 1, 30.0),  # hearth: hearty stew
    (8, 3001, {4001: 2}, 5004, 3, 40.0),    # sawpit: planks, one more than by hand
    (9, 3004, {4011: 2, 4001: 1}, 5005, 1, 40.0),  # forge: iron ingot
    (10, 3004, {5005: 1}, 5011, 1, 30.0),   # forge: iron key
    (11, 3005, {4009: 2}, 5007, 2, 40.0),   # kiln: bricks
    (12, 3006, {4012: 2}, 5009, 2, 30.0),   # mill: flour
    (13, 3011, {7000: 2}, 7000, 3, 90.0),   # pen: hens breed
    (14, 3011, {7001: 2}, 7001, 3, 120.0),  # pen: goats breed
    (15, 3011, {7002: 2}, 7002, 3, 90.0),   # pen: hares breed
]

# Combining: the whole stack (persons too) turns into one new card.
COMBINE = [
    # id, stack, new card, seconds
    (1, {5001: 1, 5003: 2}, 5010, 10.0),    # ember wand (the tutorial's magic tool)
    (2, {1000: 1, 5010: 1}, 1001, 15.0),    # a settler takes up the wand: emberwright
    (3, {1000: 1, 5012: 1}, 1002, 10.0),    # hunter
    (4, {1000: 1, 5013: 1}, 1003, 10.0),    # warden
]

# Two lone cards dropped on each other vanish into a new card.
COMBINE_DESTROY = [
    # id, (card a, card b), pool
    (1, (8005, 5015), {1004: 1}),                                      # wolfsbane lifts the curse
    (2, (12, 5011), {2: 6, 5006: 3, 5005: 3, 10000: 3, 5008: 1, 1000: 1}),  # key opens the chest
]

# Cards that produce on their own, wherever they lie.
AUTO_MADE = [
    # id, maker, out, seconds
    (1, 7000, 2004, 90.0),   # hen lays an egg
    (2, 7001, 2005, 90.0),   # goat gives milk
    (3, 7003, 2010, 90.0),   # bees make honey
]

# What a killed animal or creature leaves (the row id is the card id; -1 is nothing).
NOT_MAN_DIE = [
    (7000, {2002: 1}, 1),
    (7001, {2002: 2, 5014: 1}, 2),
    (7002, {2002: 1}, 1),
    (7003, {2010: 1, -1: 1}, 1),
    (7004, {2002: 3, 5014: 1}, 3),
    (7005, {2002: 2, 5014: 1}, 2),
    (8001, {2: 1, -1: 1}, 2),
    (8002, {2: 1, -1: 2}, 1),
    (8003, {2: 3, 5005: 1, 12: 1}, 3),
    (8004, {10000: 1, 5016: 2, 2: 2}, 2),
    (8005, {5014: 2, 2002: 2}, 2),
    (8006, {5002: 3, 2: 1}, 2),
    (8007, {2: 2, 5006: 1, 2006: 2}, 3),
    (8008, {5008: 2, 12: 1, 2: 2}, 4),
    (8009, {5008: 1, 12: 2, 5006: 2, 2: 3}, 3),   # the drake guards a hoard worth fighting for
]

# ---------------------------------------------------------------------------
# The card tree: every card that can be made, with what it is made of, in the order the
# idea list shows them. Each entry is taught by one idea card (id in the second column).
TREE = [
    # made card, idea card, ingredients
    # The warding circle comes first: the tutorial points at it at the top of the list.
    (5, 10200, {PERSON: 1, 5001: 1, 5002: 1, 5003: 1}),
    (5003, 10101, {PERSON: 1, 5001: 1}),
    (5002, 10102, {PERSON: 1, 4007: 2}),
    (5004, 10103, {PERSON: 1, 4001: 2}),
    (3000, 10104, {PERSON: 1, 4001: 1, 4005: 2}),
    (4002, 10105, {4003: 1, 2000: 1}),
    (2001, 10106, {3000: 1, 2002: 1}),
    (5010, 10107, {5001: 1, 5003: 2}),
    (1001, 10108, {PERSON: 1, 5010: 1}),
    (3002, 10109, {PERSON: 1, 4005: 1, 5004: 2}),
    (1, 10110, {PERSON: 2, 3002: 1}),
    (3001, 10112, {PERSON: 1, 4001: 3, 4005: 1}),
    (3011, 10113, {PERSON: 1, 4001: 3, 5002: 1}),
    (5012, 10114, {PERSON: 1, 4001: 1, 5002: 1}),
    (1002, 10115, {PERSON: 1, 5012: 1}),
    (3004, 10116, {PERSON: 1, 4005: 3, 4011: 1}),
    (5005, 10117, {3004: 1, 4011: 2, 4001: 1}),
    (5013, 10118, {PERSON: 1, 4001: 1, 5005: 1}),
    (1003, 10119, {PERSON: 1, 5013: 1}),
    (5011, 10120, {3004: 1, 5005: 1}),
    (3005, 10121, {PERSON: 1, 4005: 1, 4009: 3}),
    (5007, 10122, {3005: 1, 4009: 2}),
    (4013, 10123, {4003: 1, 4012: 1}),
    (3006, 10124, {PERSON: 1, 4005: 2, 5004: 3}),
    (5009, 10125, {3006: 1, 4012: 2}),
    (2008, 10126, {3000: 1, 5009: 1}),
    (2011, 10127, {3000: 1, 2006: 1}),
    (2009, 10128, {3000: 1, 2002: 1, 2003: 1, 5016: 1}),
    (3012, 10129, {PERSON: 1, 5004: 3, 5007: 2}),
    (10, 10130, {PERSON: 1, 4005: 3, 5006: 1}),
    (6, 10131, {PERSON: 1, 5003: 1, 5006: 2, 5007: 2}),
    (1004, 10132, {8005: 1, 5015: 1}),
    (3013, 10133, {PERSON: 1, 5005: 2, 5007: 3, 5008: 1}),
    (4000, 10134, {4003: 1, 4015: 1}),
]

# Idea categories (kept in the table; the idea list filters by card class instead).
IDEA_GROUPS = [1, 2, 3, 4, 5]

# ---------------------------------------------------------------------------
# Card bags, in the order of the HUD row (ids 1, 2, 3 ...). Six buttons.
BAGS = [
    # id, price, tasks needed, normal pool, normal draws, special pool, special draws
    (1, 3, 0, {4000: 3, 4002: 3, 4004: 3, 4006: 2, 4001: 2, 4005: 2, 2000: 3, 2: 2}, 3,
     {10101: 2, 10102: 2, 10103: 2, 10104: 2, 10105: 2, 10134: 2}, 1),
    (2, 6, 3, {4001: 3, 4005: 3, 4008: 2, 4006: 2, 4003: 2, 7000: 2, 2000: 3, 4002: 2,
               4012: 1, 1000: 1}, 4,
     {10106: 2, 10109: 2, 10110: 1, 10112: 2, 10113: 2, 10121: 2, 10122: 2,
      10200: 1}, 1),
    (3, 10, 8, {7000: 3, 7001: 2, 7002: 3, 7003: 2, 7004: 2, 7005: 2, 4014: 2, 2002: 3,
                4010: 1, 6000: 2, 4015: 2, 5002: 2, 4006: 1}, 4,
     {10114: 2, 10115: 2, 10116: 2, 10117: 2, 10118: 2, 10119: 2, 10127: 2, 10128: 2}, 1),
    (4, 15, 14, {6000: 2, 6001: 2, 6002: 2, 6003: 1, 6004: 1, 4010: 2, 12: 2, 5011: 1,
                 4008: 2, 4012: 3, 8002: 1, 10: 1, 4015: 2}, 4,
     {10120: 2, 10123: 2, 10124: 2, 10125: 2, 10126: 2, 10129: 2, 10132: 1}, 1),
    (5, 30, 20, {5006: 2, 5001: 3, 5005: 3, 12: 2, 1000: 1, 5: 1, 5015: 2, 2009: 2, 4014: 2,
                 5007: 2, 4013: 2, 4008: 1,
                 10000: 2}, 5,
     {10107: 2, 10108: 2, 10130: 2, 10131: 2, 10200: 2}, 2),
    # The late bag: what the deep branches and the dawn beacon are built of, for the gold a
    # grown settlement earns and has nothing else to spend on.
    (6, 35, 22, {5007: 4, 5004: 2, 5005: 3, 5006: 2, 5008: 1, 4008: 1, 4013: 1, 5009: 2,
                 2008: 2, 5: 1}, 4,
     {10121: 2, 10122: 2, 10124: 2, 10125: 2, 10126: 2, 10129: 2, 10131: 2, 10133: 2}, 1),
]

# Fixed card sets: 1 is the starting bundle of a new game, 2 the first Satchel bought.
START_CARDS = [
    (1, [1000, 1000, 3, 4002, 4002, 4000, 4000, 4004, 2000, 2000, 4003, 4003]),
    (2, [4006, 5001, 4000, 10101]),
]

# Rifts, by year. After the last row a rift opens every sixth year with the last row.
DOORS = [
    # id, year, monsters, countdown seconds, monster pool
    (1, 3, 1, 45.0, {8001: 3, 8002: 2}),
    (2, 5, 2, 45.0, {8001: 2, 8002: 2, 8006: 1}),
    (3, 8, 1, 40.0, {8002: 2, 8006: 2, 8004: 1}),
    (4, 11, 2, 40.0, {8006: 3, 8005: 1, 8004: 1}),
    (5, 14, 2, 40.0, {8005: 2, 8004: 2, 8007: 1}),
    (6, 18, 2, 40.0, {8003: 1, 8007: 1}),   # the tutorial's rift: both kill a lone settler
    (7, 21, 2, 35.0, {8005: 2, 8004: 1, 8007: 1}),
    (8, 25, 1, 60.0, {8008: 1}),             # the Lord of the Long Night
    # After him the night grows: more of his creatures each time, and he comes back among them.
    # The cinder drake comes with them, and leaves its hoard to whoever kills it.
    (9, 28, 3, 45.0, {8005: 2, 8007: 2, 8003: 1, 8009: 1}),
    (10, 31, 2, 60.0, {8008: 2, 8003: 1, 8009: 1}),
    (11, 34, 4, 45.0, {8005: 2, 8007: 2, 8003: 2, 8009: 2}),
    (12, 37, 3, 60.0, {8008: 1, 8003: 1, 8007: 1, 8009: 1}),
    (13, 40, 4, 60.0, {8008: 1, 8003: 2, 8007: 1, 8009: 2}),
    (14, 43, 5, 60.0, {8008: 2, 8003: 2, 8005: 1, 8009: 2}),  # then every 6 years
]

# The pedlar's cart: from year 2, every year, 70 % chance; 6 gold a card. It sells
# what a young settlement cannot make yet, each pick worth its price: a settler now and
# then, ideas, a hearty stew, worked iron and ember, chests, beasts and the shrine of return;
# and what a grown one runs short of: old trees for wood, warding circles for room.
TRAVEL_SHOP = (1, 2, 1, 6, 70.0, {1000: 2, 10000: 3, 2009: 3, 5005: 2, 5006: 2, 5011: 1, 12: 2,
                                  5013: 1, 7001: 2, 7000: 1, 10: 1, 4008: 2, 4013: 2,
                                  5007: 2, 7002: 1, 4000: 2, 5: 2})

# Store: real-money offers of magic stones; 105 removes the adverts.
STORE = [
    # id, price, stones, bonus stones, info (kept, never shown)
    (100, 0.99, 30, 0, "Pinch of magic stones"),
    (101, 4.99, 160, 10, "Pouch of magic stones"),
    (102, 9.99, 330, 40, "Sack of magic stones"),
    (103, 19.99, 680, 120, "Chest of magic stones"),
    (104, 49.99, 1750, 400, "Hoard of magic stones"),
    (105, 3.99, 50, 0, "Remove adverts, with a gift of magic stones"),
]

# Star rewards: stars needed, magic stones given.
ACHIEVE_REWARDS = [(1, 3, 5), (2, 10, 10), (3, 20, 15), (4, 35, 20), (5, 50, 30), (6, 66, 50)]

# ---------------------------------------------------------------------------
# Tasks: id, type, target card, value. Ids below 200 are the guided newbie chain
# (consecutive, 100 to 117); the first digit of an id is its group.
TASKS = [
    (100, 1, 3, 1),        # open the starting bundle (the coin purse comes out)
    (101, 2, 2000, 5),     # have 5 bunches of grapes at once
    (102, 1, 4001, 1),     # fell the old tree for wood
    (103, 6, 0, 1),        # sell a card
    (104, 7, 0, 1),        # buy the Settler's Satchel
    (105, 19, 0, 1),       # plant grapes in soil
    (106, 4, 0, 5),        # hold 5 gold
    (107, 7, 0, 2),        # buy the Homestead Crate
    (108, 11, 0, 1),       # open the ideas tab
    (109, 12, 0, 1),       # pin an idea to the table
    (110, 1, 3002, 1),     # build a house
    (111, 1, 1, 1),        # a baby is born
    (112, 18, 0, 1),       # carve a holly staff
    (113, 1, 5002, 1),     # twist twine
    (114, 1, 3000, 1),     # build a hearth
    (115, 10, 0, 2),       # know 2 ideas
    (116, 5, 0, 3),        # reach year 3
    (117, 13, 0, 1),       # defeat a creature of the night
    (200, 2, 1000, 3),     # 3 settlers at once
    (201, 3, 2000, 8),     # 8 food cards at once
    (202, 1, 3011, 1),     # animal pen
    (203, 1, 2001, 1),     # roast meat
    (204, 1, 3012, 1),     # market
    (205, 17, 0, 1),       # sell at the market
    (206, 7, 0, 3),        # buy the Hunter's Bundle
    (207, 4, 0, 20),       # hold 20 gold
    (208, 5, 0, 5),        # reach year 5
    (209, 3, 3000, 4),     # 4 buildings at once
    (300, 1, 5, 1),        # warding circle
    (301, 1, 1001, 1),     # emberwright
    (302, 10, 0, 5),       # 5 ideas
    (303, 1, 3004, 1),     # forge
    (304, 1, 5005, 1),     # iron ingot
    (305, 1, 1003, 1),     # warden
    (306, 10, 0, 12),      # 12 ideas
    (308, 7, 0, 4),        # buy the Explorer's Map Case
    (309, 1, 10, 1),       # shrine of return
    # The bread chain, step by step, in the order a player takes it; then the kiln,
    # whose bricks the market, the great circle and the dawn beacon are built of.
    (312, 1, 4013, 1),     # wheat field
    (313, 1, 3006, 1),     # mill
    (314, 1, 5009, 1),     # flour
    (307, 1, 2008, 1),     # bread
    (310, 1, 3005, 1),     # kiln
    (311, 1, 5007, 1),     # brick
    (400, 9, 6000, 1),     # explore the whispering wood
    (401, 9, 6001, 1),     # explore the stony hills
    (402, 9, 6002, 1),     # explore the reed marsh
    (403, 9, 6003, 1),     # explore the fallen watchtower
    (404, 9, 6004, 1),     # explore the ember deep
    (405, 14, 0, 1),       # open a sealed chest
    (406, 16, 0, 1),       # buy from the pedlar
    (407, 1, 1002, 1),     # hunter
    (408, 2, 7000, 3),     # 3 hens at once
    (409, 7, 0, 5),        # buy the Ember Reliquary
    (500, 8, 8001, 1),     # kill an ash slug
    (501, 8, 8002, 1),     # kill a dusk bat
    (502, 8, 8006, 1),     # kill a cave spider
    (503, 8, 8004, 1),     # kill a bog witch
    (504, 8, 8005, 1),     # kill a werewolf
    (505, 15, 0, 1),       # lift a werewolf's curse
    (506, 8, 8003, 1),     # kill a hill troll
    (507, 8, 8007, 1),     # kill a marsh serpent
    (508, 8, 8008, 1),     # defeat the Lord of the Long Night
    (509, 5, 0, 10),       # reach year 10
    (510, 5, 0, 20),       # reach year 20
    (511, 8, 8009, 1),     # slay a cinder drake
    (512, 1, 3013, 1),     # light the dawn beacon: the late game's goal
]
TASK_GROUPS = [1, 2, 3, 4, 5]

# Achievements: id, type, target card, three thresholds. Group = id // 100. The first
# star of each comes in a player's first hour, the second by about the fifth, the third
# by about the twentieth.
ACHIEVES = [
    (100, 1, 1000, (3, 6, 10)),      # settlers alive at once
    (101, 1, 3002, (1, 3, 5)),       # houses at once
    (102, 6, 0, (15, 25, 40)),       # cards on the table at once
    (103, 5, 0, (10, 30, 60)),       # gold held at once
    (200, 8, 0, (5, 25, 60)),        # years survived
    (201, 1, 1001, (1, 2, 4)),       # emberwrights at once
    (202, 1, 5, (1, 2, 3)),          # warding circles at once
    (300, 2, 6000, (1, 2, 3)),       # whispering woods explored at once
    (301, 2, 6001, (1, 2, 3)),       # stony hills explored at once
    (302, 2, 6002, (1, 2, 3)),       # reed marshes explored at once
    (303, 4, 0, (1, 3, 6)),          # chests opened in one game
    (400, 7, 4002, (5, 25, 80)),     # vines harvested in one game
    (401, 7, 4000, (5, 25, 80)),     # old trees felled in one game
    (402, 7, 4004, (5, 25, 80)),     # boulders broken in one game
    (500, 3, 8001, (3, 10, 25)),     # ash slugs (KuoYu)
    (501, 3, 8002, (3, 10, 25)),     # dusk bats (BianFu)
    (502, 3, 8003, (1, 10, 20)),     # hill trolls (JuGuai)
    (503, 3, 8004, (2, 10, 20)),     # bog witches (WuPo)
    (504, 3, 8005, (2, 10, 20)),     # werewolves (LangRen)
    (505, 3, 8006, (3, 10, 25)),     # cave spiders (JuZhu)
    (506, 3, 8007, (1, 10, 20)),     # marsh serpents (SheGuai)
    (507, 3, 8008, (1, 2, 3)),       # the Lord of the Long Night
    (508, 3, 8009, (1, 3, 6)),       # cinder drakes
]
ACHIEVE_GROUPS = [1, 2, 3, 4, 5]

# Every UI word id the game shows, with what it is for (texts in the language files).
# The digits listed must appear in the text: the code replaces them by numbers.
UI_PLACEHOLDERS = {8: "100/223", 28: "1", 111: "1", 113: "2", 114: "2", 115: "2", 117: "3"}

# Tutorial word ids, by step (the script's table).
TUTORIAL_WORDS = [1000, 1001, 1003, 1100, 1101, 1102, 1103, 1104, 1200, 1201, 1204, 1205,
                  1300, 1301, 1302, 1400, 1401, 1402, 1500, 1501, 1502, 1600, 1601, 1602,
                  1650, 1651, 1653, 1654, 1655, 1700, 1701, 1702, 1703, 1704, 1800, 1801,
                  1900, 2000]
