"""Card pictures: a game-icons icon, the colour it is drawn in, and the frame of its kind.

Every picture is composed by the game from three parts (docs/art-manifest.md): the icon
(data/Art/Icons/<name>.svg, extracted by tools/art-icons), the ink colour of the icon,
and the frame (data/Art/Frames/<frame>.svg) chosen by the card's kind, so a player tells
the kinds apart at a glance. Idea cards all share the picture of the generic idea id 10000.
"""

# Frames, one per kind of card, and two for the shop's things.
PERSON = "person"
FOOD = "food"
RESOURCE = "resource"
BUILDING = "building"
PLACE = "place"
ANIMAL = "animal"
CREATURE = "creature"
BOSS = "boss"
IDEA = "idea"
BAG = "bag"
GOODS = "goods"
TITLE = "title"

CARDS = {
    0: ("tombstone", PERSON, "#5E5A66"),
    1: ("baby-face", PERSON, "#B0603A"),
    2: ("two-coins", RESOURCE, "#C98A12"),
    3: ("shiny-purse", RESOURCE, "#8A4F1C"),
    5: ("rune-stone", BUILDING, "#4A5A8C"),
    6: ("magic-shield", BUILDING, "#2E5FA8"),
    7: ("magic-portal", CREATURE, "#C23B6A"),
    8: ("caravan", PLACE, "#8A5A2B"),
    10: ("fire-shrine", BUILDING, "#C2561E"),
    12: ("locked-chest", RESOURCE, "#7A4A1E"),
    1000: ("farmer", PERSON, "#7A4A24"),
    1001: ("wizard-face", PERSON, "#C2461E"),
    1002: ("bowman", PERSON, "#3F6B2A"),
    1003: ("black-knight-helm", PERSON, "#44506A"),
    1004: ("cowled", PERSON, "#6A4A7A"),
    2000: ("grapes", FOOD, "#6A2E8A"),
    2001: ("ham-shank", FOOD, "#9A3A1E"),
    2002: ("steak", FOOD, "#B0303A"),
    2003: ("mushroom", FOOD, "#A0522D"),
    2004: ("big-egg", FOOD, "#B08A50"),
    2005: ("jug", FOOD, "#5A7A9A"),
    2006: ("circling-fish", FOOD, "#2E6A8A"),
    2007: ("shiny-apple", FOOD, "#C0302A"),
    2008: ("bread", FOOD, "#A0661E"),
    2009: ("cooking-pot", FOOD, "#5A4A3A"),
    2010: ("honey-jar", FOOD, "#C98A12"),
    2011: ("fried-fish", FOOD, "#A0561E"),
    3000: ("fireplace", BUILDING, "#B0401E"),
    3001: ("hand-saw", BUILDING, "#5A5A6A"),
    3002: ("house", BUILDING, "#8A4A2A"),
    3004: ("anvil", BUILDING, "#3A3F4A"),
    3005: ("furnace", BUILDING, "#A04A2A"),
    3006: ("windmill", BUILDING, "#6A5A3A"),
    3011: ("wooden-fence", BUILDING, "#7A5A2A"),
    3012: ("shop", BUILDING, "#2E6A5A"),
    3013: ("lighthouse", BUILDING, "#C2701E"),
    4000: ("oak", RESOURCE, "#3F6B2A"),
    4001: ("log", RESOURCE, "#7A4A24"),
    4002: ("curling-vines", RESOURCE, "#4A7A2A"),
    4003: ("ground-sprout", RESOURCE, "#5A3A1E"),
    4004: ("rock", RESOURCE, "#5A5A60"),
    4005: ("stone-block", RESOURCE, "#6A6A70"),
    4006: ("reed", RESOURCE, "#6A7A2A"),
    4007: ("sewing-string", RESOURCE, "#8A7A4A"),
    4008: ("stone-pile", RESOURCE, "#9A5A3A"),
    4009: ("clay-brick", RESOURCE, "#B0603A"),
    4010: ("minerals", RESOURCE, "#4A4A5A"),
    4011: ("ore", RESOURCE, "#5A4A4A"),
    4012: ("wheat", RESOURCE, "#B08A2A"),
    4013: ("field", RESOURCE, "#8A7A2A"),
    4014: ("high-grass", RESOURCE, "#3F7A3A"),
    4015: ("sprout", RESOURCE, "#4A8A2A"),
    5001: ("wood-stick", RESOURCE, "#B08A5A"),
    5002: ("rope-coil", RESOURCE, "#8A6A3A"),
    5003: ("wizard-staff", RESOURCE, "#7A5A2A"),
    5004: ("planks", RESOURCE, "#9A6A3A"),
    5005: ("metal-bar", RESOURCE, "#4A5A6A"),
    5006: ("fire-gem", RESOURCE, "#D0501E"),
    5007: ("brick-pile", RESOURCE, "#A0402A"),
    5008: ("mineral-heart", RESOURCE, "#C0302A"),
    5009: ("flour", RESOURCE, "#9A8A6A"),
    5010: ("orb-wand", RESOURCE, "#C2461E"),
    5011: ("key", RESOURCE, "#5A5A6A"),
    5012: ("bow-arrow", RESOURCE, "#6A4A24"),
    5013: ("barbed-spear", RESOURCE, "#4A5060"),
    5014: ("animal-hide", RESOURCE, "#8A5A3A"),
    5015: ("spoted-flower", RESOURCE, "#6A3A8A"),
    5016: ("herbs-bundle", RESOURCE, "#3F7A3A"),
    6000: ("forest", PLACE, "#2E5A2A"),
    6001: ("hills", PLACE, "#5A6A3A"),
    6002: ("swamp", PLACE, "#3A5A4A"),
    6003: ("watchtower", PLACE, "#5A4A3A"),
    6004: ("cave-entrance", PLACE, "#A0401E"),
    7000: ("chicken", ANIMAL, "#9A4A1E"),
    7001: ("goat", ANIMAL, "#6A5A4A"),
    7002: ("rabbit", ANIMAL, "#8A6A4A"),
    7003: ("bee", ANIMAL, "#A07A12"),
    7004: ("boar", ANIMAL, "#5A3A2A"),
    7005: ("deer", ANIMAL, "#8A4A24"),
    8001: ("snail", CREATURE, "#B0B0A0"),
    8002: ("bat", CREATURE, "#C08AA0"),
    8003: ("troll", CREATURE, "#8AA06A"),
    8004: ("witch-face", CREATURE, "#9AC060"),
    8005: ("werewolf", CREATURE, "#C0A080"),
    8006: ("spider-alt", CREATURE, "#D05050"),
    8007: ("sea-serpent", CREATURE, "#60A090"),
    8008: ("daemon-skull", BOSS, "#FF5A2A"),
    8009: ("wyvern", CREATURE, "#E07A3A"),
    10000: ("scroll-quill", IDEA, "#5A3A1E"),
}

BAGS = {
    0: ("present", BAG, "#B03A2A"),  # the starting bundle
    1: ("knapsack", BAG, "#7A4A24"),
    2: ("wooden-crate", BAG, "#8A5A2A"),
    3: ("basket", BAG, "#6A5A2A"),
    4: ("treasure-map", BAG, "#2E5A7A"),
    5: ("jeweled-chalice", BAG, "#B03A2A"),
    6: ("open-chest", BAG, "#6A4A2A"),
}

GOODS = {
    100: ("crystal-shine", GOODS, "#3A7AB0"),
    101: ("pouch-with-beads", GOODS, "#3A6AA0"),
    102: ("swap-bag", GOODS, "#2E5A90"),
    103: ("open-treasure-chest", GOODS, "#7A4A1E"),
    104: ("crystal-cluster", GOODS, "#5A3AA0"),
    105: ("cancel", GOODS, "#B0302A"),
}

# Pictures of the table's effects: the coin of the gold burst.
EFFECTS = {
    1: ("crown-coin", "coin", "#8A5A0A"),
}

# The picture beside the game's name on the start screen.
TITLE_ART = ("campfire", TITLE, "#4A1606")
