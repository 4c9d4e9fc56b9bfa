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
    ("downward and one-way includes pass", {
        "game/view/economy/Hud.cpp": '#include "game/rules/economy/Clock.h"\n'
                                     '#include "game/kit/Button.h"\n#include "game/core/Ids.h"\n',
        "game/rules/economy/Clock.cpp": '#include "game/save/Keeper.h"\n'
                                        '#include "game/rules/economy/Clock.h"\n',
        "game/kit/Spin.h": "struct Spin { Spin() { WantsUpdate(); } void Update() override; };\n",
        "app/Main.cpp": '#include "game/Game.h"\n'},
     None),
]


class LayersTest(unittest.TestCase):
    def test_cases(self):
        for name, files, problem in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                src = os.path.join(root, "src")
                for rel, text in files.items():
                    os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
                    with open(os.path.join(src, rel), "w", encoding="utf-8") as f:
                        f.write(text)
                run = subprocess.run([sys.executable, LAYERS, src], capture_output=True, text=True)
                if problem is None:
                    self.assertEqual((run.returncode, run.stdout), (0, ""))
                else:
                    self.assertEqual(run.returncode, 1)
                    self.assertEqual(run.stdout.splitlines(), [problem])


if __name__ == "__main__":
    unittest.main()
