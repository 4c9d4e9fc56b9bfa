#!/usr/bin/env python3
"""The layer check on small trees made for each case: what it must refuse and what it must let be."""
import os
import subprocess
import sys
import tempfile
import unittest

LAYERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "layers")

CASES = [  # (name, {path below src: text}, the problem it must report or None)
    ("a rule includes the view", {
        "game/rules/economy/Clock.cpp": '#include "game/view/economy/Hud.h"\n',
        "game/view/economy/Hud.h": ""},
     'src/game/rules/economy/Clock.cpp:1: the rules layer includes "game/view/economy/Hud.h" '
     'of the view layer'),
    ("the save includes the kit", {
        "game/save/Keeper.cpp": '\n#include "game/kit/Button.h"\n', "game/kit/Button.h": ""},
     'src/game/save/Keeper.cpp:2: the save layer includes "game/kit/Button.h" of the kit layer'),
    ("the view includes the root", {
        "game/view/start/Start.cpp": '#include "game/Game.h"\n', "game/Game.h": ""},
     'src/game/view/start/Start.cpp:1: the view layer includes "game/Game.h" of the game layer'),
    ("two classes of one layer include each other", {
        "game/kit/Button.cpp": '#include "game/kit/Label.h"\n',
        "game/kit/Label.cpp": '#include "game/kit/Button.h"\n',
        "game/kit/Button.h": "", "game/kit/Label.h": ""},
     "src/game/kit/Button and src/game/kit/Label include each other"),
    ("SDL outside the drawing", {"game/kit/Button.cpp": "#include <SDL.h>\n"},
     "src/game/kit/Button.cpp:1: <SDL.h> belongs in engine/render/ or engine/backend/ only"),
    ("an update nobody asks for", {
        "game/kit/Spin.h": "struct Spin { void Update() override; };\n", "game/kit/Spin.cpp": ""},
     "src/game/kit/Spin.h: overrides Update() but never calls WantsUpdate(), so the world never "
     "calls it"),
    ("a class split over files and a class it includes include each other", {
        "game/kit/Button.h": "class Button {\n};\n", "game/kit/Label.h": "class Label {\n};\n",
        "game/kit/Label.cpp": '#include "game/kit/Button.h"\n',
        "game/kit/ButtonClick.cpp": '#include "game/kit/Label.h"\nvoid Button::Click() {}\n'},
     "the classes src/game/kit/Button and src/game/kit/Label include each other (counting the "
     "files that define their members)"),
    ("three classes round a loop", {
        "game/kit/A.cpp": '#include "game/kit/B.h"\n', "game/kit/B.cpp": '#include "game/kit/C.h"\n',
        "game/kit/C.cpp": '#include "game/kit/A.h"\n',
        "game/kit/A.h": "", "game/kit/B.h": "", "game/kit/C.h": ""},
     "3 classes include each other round a loop: src/game/kit/A src/game/kit/B src/game/kit/C"),
    ("a folder of the rules includes one the order puts above it", {
        "docs/architecture.md": "Inside src/game/rules/, lowest first: table, economy.\n",
        "game/rules/table/Deck.cpp": '#include "game/rules/economy/Gold.h"\n',
        "game/rules/economy/Gold.h": ""},
     "src/game/rules/table includes src/game/rules/economy, which docs/architecture.md puts "
     "above it (or does not order)"),
    ("what the list of standing ones names passes, a new one beside it does not", {
        "tools/layers-known": "pair game/kit/Button game/kit/Label\n"
                              "tangle game/kit/A game/kit/B game/kit/C game/kit/D\n"
                              "upward rules/table rules/economy\n",
        "docs/architecture.md": "Inside src/game/rules/, lowest first: table, economy.\n",
        "game/rules/table/Deck.cpp": '#include "game/rules/economy/Gold.h"\n',
        "game/rules/economy/Gold.h": "",
        "game/kit/A.cpp": '#include "game/kit/B.h"\n', "game/kit/B.cpp": '#include "game/kit/C.h"\n',
        "game/kit/C.cpp": '#include "game/kit/A.h"\n',
        "game/kit/A.h": "", "game/kit/B.h": "", "game/kit/C.h": "",
        "game/kit/Button.h": "class Button {\n};\n", "game/kit/Label.h": "class Label {\n};\n",
        "game/kit/Knob.h": "class Knob {\n};\n",
        "game/kit/Label.cpp": '#include "game/kit/Button.h"\n#include "game/kit/Knob.h"\n',
        "game/kit/ButtonClick.cpp": '#include "game/kit/Label.h"\nvoid Button::Click() {}\n'
                                    'void Knob::Turn() {}\n'},
     "the classes src/game/kit/Knob and src/game/kit/Label include each other (counting the "
     "files that define their members)"),
    ("downward and one-way includes pass", {
        "docs/architecture.md": "Inside src/game/rules/, lowest first: economy, table.\n",
        "game/rules/table/Deck.cpp": '#include "game/rules/economy/Clock.h"\n',
        "game/view/economy/Hud.cpp": '#include "game/rules/economy/Clock.h"\n'
                                     '#include "game/kit/Button.h"\n#include "game/core/Ids.h"\n',
        "game/rules/economy/Clock.cpp": '#include "game/save/Keeper.h"\n'
                                        '#include "game/rules/economy/Clock.h"\n',
        "game/kit/Spin.h": "struct Spin { Spin() { WantsUpdate(); } void Update() override; };\n",
        "app/Main.cpp": '#include "game/Game.h"\n'},
     None),
]


def write(root, files):
    """Files below src/, but for the docs and the tools beside it."""
    for rel, text in files.items():
        path = os.path.join(root if rel.startswith(("docs/", "tools/")) else
                            os.path.join(root, "src"), rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


class LayersTest(unittest.TestCase):
    def test_cases(self):
        for name, files, problem in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                src = os.path.join(root, "src")
                write(root, files)
                run = subprocess.run([sys.executable, LAYERS, src], capture_output=True, text=True)
                if problem is None:
                    self.assertEqual((run.returncode, run.stdout), (0, ""))
                else:
                    self.assertEqual(run.returncode, 1)
                    self.assertEqual(run.stdout.splitlines(), [problem])

    def test_the_list_only_shrinks(self):
        """A listed pair that is gone is named on stderr, to be struck; the figures count."""
        with tempfile.TemporaryDirectory() as root:
            write(root, {"tools/layers-known": "pair game/kit/Button game/kit/Label\n",
                         "game/kit/Button.h": "class Button {\n};\n"})
            run = subprocess.run([sys.executable, LAYERS, "--figures", os.path.join(root, "src")],
                                 capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stdout), (0, ""))
            self.assertIn("no longer found, strike it from tools/layers-known: pair "
                          "game/kit/Button game/kit/Label", run.stderr)
            self.assertIn("layers: 0 class pairs (by Class:: definitions), 0 by file name; "
                          "0 tangles of no classes; 0 folder pairs; 0 upward folder includes",
                          run.stderr)


if __name__ == "__main__":
    unittest.main()
