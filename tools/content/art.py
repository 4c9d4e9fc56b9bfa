"""Card pictures: one Noto Color Emoji code point (hex) and the colour of the disc behind it.

Single code points only (no joiner sequences), so every picture is one glyph of the font;
where one exists, a code point that shows as an emoji by default.
Idea cards all share the picture of the generic idea id 10000.
"""

SPECIAL = "#D9CFEA"
PERSON = "#F6E3C0"
FOOD = "#DCEDB9"
BUILDING = "#EDD3BD"
BASE = "#E3D7D2"
HIGH = "#D0E0F2"
PLACE = "#C9E2D5"
ANIMAL = "#F3E4CF"
MONSTER = "#E8C4C9"
IDEA = "#FBF0C6"

CARDS = {
    0: ("1FAA6", SPECIAL),     # headstone
    1: ("1F476", PERSON),      # baby
    2: ("1FA99", SPECIAL),     # coin
    3: ("1F45B", SPECIAL),     # purse
    5: ("1F52F", SPECIAL),     # six-pointed star with a dot
    6: ("1F31F", SPECIAL),     # glowing star
    7: ("1F300", MONSTER),     # cyclone: the rift
    8: ("1F6D2", SPECIAL),     # cart
    10: ("1F6D0", SPECIAL),    # place of worship
    12: ("1F9F0", SPECIAL),    # chest
    1000: ("1F9D1", PERSON),   # person
    1001: ("1F9D9", PERSON),   # mage
    1002: ("1F9DD", PERSON),   # elf: the hunter
    1003: ("1F482", PERSON),   # guard
    1004: ("1F9D4", PERSON),   # bearded person
    2000: ("1F347", FOOD),     # grapes
    2001: ("1F356", FOOD),     # meat on bone
    2002: ("1F969", FOOD),     # cut of meat
    2003: ("1F344", FOOD),     # mushroom
    2004: ("1F95A", FOOD),     # egg
    2005: ("1F95B", FOOD),     # glass of milk
    2006: ("1F41F", FOOD),     # fish
    2007: ("1F34E", FOOD),     # apple
    2008: ("1F35E", FOOD),     # bread
    2009: ("1F372", FOOD),     # pot of food
    2010: ("1F36F", FOOD),     # honey pot
    2011: ("1F362", FOOD),     # skewer
    3000: ("1F525", BUILDING),  # fire
    3001: ("1FA9A", BUILDING),  # saw
    3002: ("1F3E0", BUILDING),  # house
    3004: ("1F528", BUILDING),  # hammer
    3005: ("1F3FA", BUILDING),  # amphora: the kiln
    3006: ("1F3A1", BUILDING),  # wheel: the mill
    3011: ("1F6D6", BUILDING),  # hut: the pen
    3012: ("1F3EA", BUILDING),  # shop
    4000: ("1F333", BASE),     # deciduous tree
    4001: ("1FAB5", BASE),     # wood
    4002: ("1F33F", BASE),     # herb sprig: the vine
    4003: ("1FAB4", BASE),     # potted plant: soil to plant in
    4004: ("1FAA8", BASE),     # rock: the boulder
    4005: ("1F94C", BASE),     # curling stone: stone
    4006: ("1F38B", BASE),     # bamboo: reeds
    4007: ("1F9F5", BASE),     # thread
    4008: ("1F7EB", BASE),     # brown square: the clay bank
    4009: ("1F7E4", BASE),     # brown circle: clay
    4010: ("1F9F2", BASE),     # magnet: the iron vein
    4011: ("1F311", BASE),     # dark moon: ore
    4012: ("1F33E", BASE),     # sheaf of rice: wheat
    4013: ("1F33B", BASE),     # sunflower: the field
    4014: ("1F340", BASE),     # four-leaf clover
    5001: ("1F343", HIGH),     # leaves in the wind: holly
    5002: ("1FAA2", HIGH),     # knot
    5003: ("1F9AF", HIGH),     # cane: the staff
    5004: ("1F4CF", HIGH),     # ruler: the plank
    5005: ("1F529", HIGH),     # nut and bolt: iron
    5006: ("1F536", HIGH),     # orange diamond: ember shard
    5007: ("1F9F1", HIGH),     # brick
    5008: ("1F496", HIGH),     # sparkling heart
    5009: ("1F963", HIGH),     # bowl: flour
    5010: ("1FA84", HIGH),     # magic wand
    5011: ("1F511", HIGH),     # key
    5012: ("1F3F9", HIGH),     # bow and arrow
    5013: ("1F531", HIGH),     # trident: the spear
    5014: ("1F9E5", HIGH),     # coat: hide
    5015: ("1F940", HIGH),     # wilted flower: wolfsbane
    5016: ("1F331", HIGH),     # seedling: herb
    6000: ("1F332", PLACE),    # evergreen tree: the wood
    6001: ("1F5FB", PLACE),    # mountain: the hills
    6002: ("1F438", PLACE),    # frog: the marsh
    6003: ("1F3F0", PLACE),    # castle: the watchtower
    6004: ("1F30B", PLACE),    # volcano: the glowing deep
    7000: ("1F414", ANIMAL),   # chicken
    7001: ("1F410", ANIMAL),   # goat
    7002: ("1F407", ANIMAL),   # rabbit
    7003: ("1F41D", ANIMAL),   # bee
    7004: ("1F417", ANIMAL),   # boar
    7005: ("1F98C", ANIMAL),   # deer
    8001: ("1F40C", MONSTER),  # snail
    8002: ("1F987", MONSTER),  # bat
    8003: ("1F479", MONSTER),  # ogre
    8004: ("1F9B9", MONSTER),  # cloaked villain: the witch
    8005: ("1F43A", MONSTER),  # wolf
    8006: ("1F577", MONSTER),  # spider
    8007: ("1F40D", MONSTER),  # snake
    8008: ("1F47F", MONSTER),  # imp
    10000: ("1F4A1", IDEA),    # light bulb: every idea
}

BAGS = {
    1: ("1F392", "#EAD8C6"),   # backpack
    2: ("1F4E6", "#F0E3C8"),   # package
    3: ("1F9FA", "#DDE3C6"),   # basket
    4: ("1F5FA", "#CFE0EA"),   # map
    5: ("1F381", "#F1CFCE"),   # gift
}

GOODS = {
    100: ("1F48E", "#D3E5F5"),  # gem
    101: ("1F45D", "#D3E5F5"),  # pouch
    102: ("1F4B0", "#D3E5F5"),  # money bag
    103: ("1F451", "#D3E5F5"),  # crown
    104: ("1F4A0", "#D3E5F5"),  # diamond with a dot
    105: ("1F6AB", "#F5D3D2"),  # no entry: no adverts
}
