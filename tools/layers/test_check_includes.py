#!/usr/bin/env python3
"""The include check passes a tree that follows the table and fails on a planted wrong edge."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_includes.py")
TABLE = os.path.join(HERE, "allowed_includes.txt")


def write(root, path, text=""):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        out.write(text)


class IncludeCheckTest(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            src = os.path.join(root, "src")
            for path, text in files.items():
                write(src, path, text)
            return subprocess.run([sys.executable, CHECK, "--src", src, "--table", TABLE],
                                  capture_output=True, text=True)

    def test_downward_edges_pass(self):
        result = self.run_check({
            "platform/engine/Object.h": "",
            "core/GameController.h": '#include "platform/engine/Object.h"\n',
            "doors/Door.cpp": '#include "core/GameController.h"\n#include <vector>\n',
            "app/sim/main.cpp": '#include "RegisterGameTypes.h"\n',
            "RegisterGameTypes.h": "",
        })
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_planted_upward_edge_fails_and_names_the_line(self):
        result = self.run_check({
            "platform/engine/Object.h": '// fine\n#include "core/GameController.h"\n',
            "core/GameController.h": "",
        })
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/platform/engine/Object.h:2: platform/engine may not include core", result.stderr)

    def test_a_circle_between_sibling_subsystems_fails(self):
        result = self.run_check({
            "building/Lift.cpp": '#include "residents/Pee.h"\n',
            "residents/Pee.h": '#include "building/Lift.h"\n',
            "building/Lift.h": "",
        })
        self.assertEqual(result.returncode, 1)
        self.assertIn("building may not include residents", result.stderr)

    def test_a_folder_missing_from_the_table_fails(self):
        result = self.run_check({"gadgets/Thing.cpp": '#include "gadgets/Thing.h"\n', "gadgets/Thing.h": ""})
        self.assertEqual(result.returncode, 1)
        self.assertIn("folder 'gadgets' has no line", result.stderr)

    def test_game_code_never_includes_the_front_ends(self):
        result = self.run_check({"core/Hub.cpp": '#include "app/common/SimTrace.h"\n', "app/common/SimTrace.h": ""})
        self.assertEqual(result.returncode, 1)
        self.assertIn("core may not include app/common", result.stderr)

    def test_a_game_header_reaching_the_json_library_fails(self):
        result = self.run_check({
            "platform/engine/Codec.h": "#include <nlohmann/json.hpp>\n",
            "doors/Door.h": '#include "platform/engine/Codec.h"\n',
            "doors/Door.cpp": '#include "platform/engine/Codec.h"\n',
        })
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/doors/Door.h: a game header reaches the JSON library: "
                      "doors/Door.h > platform/engine/Codec.h > nlohmann/json.hpp", result.stderr)
        self.assertNotIn("Door.cpp", result.stderr)


if __name__ == "__main__":
    unittest.main()
