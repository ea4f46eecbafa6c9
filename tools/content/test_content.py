#!/usr/bin/env python3
"""Tests of the content generator and its check: the committed files pass, the output is
deterministic, and each kind of fault the check exists for is reported.

    python3 tools/content/test_content.py
"""

import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

from gamedata import check, output  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))


def _find_group(body, name):
    for holder in body["subgroups"]:
        (sub_name, sub_body), = holder.items()
        if sub_name == name:
            return body, holder, sub_body
        found = _find_group(sub_body, name)
        if found:
            return found
    return None


def _items(doc, group):
    return _find_group(doc["groups"][0]["ROOT"], group)[2]["items"]


def _item(doc, group, item_id):
    return next(it for it in _items(doc, group) if it["id"] == item_id)


# Mutations of the configuration, each with the problem the check must report.
def drop_group(doc):
    parent, holder, _ = _find_group(doc["groups"][0]["ROOT"], "SLOTS")
    parent["subgroups"].remove(holder)


def drop_rifleman(doc):
    items = _items(doc, "PLAYER_TROOPS")
    items.remove(_item(doc, "PLAYER_TROOPS", 56))


def reward_unknown_id(doc):
    _item(doc, "LOCATION_1_MISSIONS", 1003)["data"]["C"]["r"].append({"99999": 5})


def drop_mission(doc):
    items = _items(doc, "LOCATION_1_MISSIONS")
    items.remove(_item(doc, "LOCATION_1_MISSIONS", 1017))


def misname_mission(doc):
    _item(doc, "LOCATION_1_MISSIONS", 1007)["name"] = "CAMPAIGN_7"


def crate_draws_too_many(doc):
    _item(doc, "CRATES", 291)["data"]["C"]["nri"] = 9


def crate_gives_pack_twice(doc):
    _item(doc, "CRATES", 292)["data"]["C"]["rnd"].append({"106": 1})


def hire_in_fuel(doc):
    _item(doc, "PLAYER_TROOPS", 57)["data"]["C"]["hc"] = {"257": 5}


def quest_on_uncounted_goal(doc):
    _item(doc, "QUEST_ITEMS", 3002)["data"]["C"]["lqg"] = {"713": 3}


def location_rank_out_of_reach(doc):
    _item(doc, "LOCATIONS", 449)["data"]["C"]["ur"] = 28


def max_count_twice(doc):
    uc = next(it for it in _items(doc, "GAME_CONFIGS") if it["name"] == "MAX_UNITS_COUNTS")["data"]["C"]["uc"]
    uc.append(dict(uc[0]))


def unit_without_price(doc):
    del _item(doc, "PLAYER_TROOPS", 58)["data"]["C"]["c"]


def grenade_needs_hiring(doc):
    _item(doc, "SPECIAL_WEAPONS", 195)["data"]["C"]["hc"] = {"148": 50}


def garrison_in_missing_trench(doc):
    _item(doc, "LOCATION_1_MISSIONS", 1006)["data"]["T"]["t3u"] = [{"56": 1}]


def boss_level_without_rank(doc):
    _item(doc, "BOSSES", 554)["data"]["C"]["lvlu"].pop()


def truck_with_hire_price(doc):
    _item(doc, "TRUCKS", 261)["data"]["C"]["hc"] = {"148": 3000}


def rank_one_above_zero(doc):
    _items(doc, "PLAYER_LEVEL")[0]["data"]["C"]["rxp"] = 10


CONFIG_CASES = [
    (drop_group, "group SLOTS of the load order is missing"),
    (drop_rifleman, "fixed id 56 is missing"),
    (reward_unknown_id, "id 99999 names no item"),
    (drop_mission, "campaign mission 17 is missing"),
    (misname_mission, "not found by the name the game builds"),
    (crate_draws_too_many, "draws 9 of"),
    (crate_gives_pack_twice, "can give one item twice"),
    (hire_in_fuel, "cost type 257 cannot be paid"),
    (quest_on_uncounted_goal, "nothing in the game counts"),
    (location_rank_out_of_reach, "location 449 opens at rank 28"),
    (max_count_twice, "occurs twice"),
    (unit_without_price, "unit 58 of the unit list has no price"),
    (grenade_needs_hiring, "unit 195 must be in the first deck"),
    (garrison_in_missing_trench, "trench 3 does not exist"),
    (boss_level_without_rank, "no rank is given for boss level"),
    (rank_one_above_zero, "rank 1 must start at 0"),
    (truck_with_hire_price, "truck 261 must need no hiring"),
]


class Workspace:
    """A copy of the committed content files in a temporary work tree."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="content-check-")
        shutil.copytree(os.path.join(REPO, "assets"), os.path.join(self.root, "assets"))

    def path(self, rel):
        return os.path.join(self.root, rel)

    def edit_config(self, mutate):
        with open(self.path(output.CONFIG_PATH), encoding="utf-8") as f:
            doc = json.load(f)
        mutate(doc)
        with open(self.path(output.CONFIG_PATH), "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False)

    def problems(self):
        # A changed file is also out of date; that finding is not what these tests look for.
        return [p for p in check.run(self.root) if "out of date" not in p]

    def close(self):
        shutil.rmtree(self.root)


class ContentTest(unittest.TestCase):
    def test_committed_files_pass_the_check(self):
        self.assertEqual(check.run(REPO), [])

    def test_output_is_deterministic(self):
        self.assertEqual(output.all_files(), output.all_files())

    def test_config_faults_are_reported(self):
        for mutate, expected in CONFIG_CASES:
            with self.subTest(mutate.__name__):
                ws = Workspace()
                try:
                    ws.edit_config(mutate)
                    problems = ws.problems()
                    self.assertTrue(any(expected in p for p in problems),
                                    "%s: expected %r in %r" % (mutate.__name__, expected, problems))
                finally:
                    ws.close()

    def test_wave_and_table_faults_are_reported(self):
        cases = [
            ("assets/_wave_config/7.txt", lambda t: t.replace("\n]}", ",\n" + json.dumps(
                {"id": 56, "offensiveness": 0.5, "timestamp": 999}) + "\n]}"), "must end with its one repeat node"),
            ("assets/_wave_config/8.txt", lambda t: t[:-10], "does not parse"),
            ("assets/_wave_config/9.txt", lambda t: t.replace('"trench": 3', '"trench": 9', 1),
             "outside the stage's 3 trenches"),
            ("assets/_wave_config/12.txt", lambda t: t.replace('"id": 56', '"id": 4242', 1), "no scene item"),
            (output.TABLE_PATH, lambda t: "\n".join(l for l in t.split("\n") if not l.startswith("Rifleman,")),
             "'Rifleman' has no translation row"),
            (output.TABLE_PATH, lambda t: t + "\nOne,Two", "has 2 cells"),
        ]
        for rel, change, expected in cases:
            with self.subTest(rel + " " + expected):
                ws = Workspace()
                try:
                    with open(ws.path(rel), encoding="utf-8") as f:
                        text = f.read()
                    changed = change(text)
                    self.assertNotEqual(changed, text, "the case changed nothing")
                    with open(ws.path(rel), "w", encoding="utf-8") as f:
                        f.write(changed)
                    problems = ws.problems()
                    self.assertTrue(any(expected in p for p in problems),
                                    "expected %r in %r" % (expected, problems))
                finally:
                    ws.close()

    def test_a_stale_or_missing_wave_file_is_reported(self):
        ws = Workspace()
        try:
            os.remove(ws.path("assets/_wave_config/1.txt"))
            with open(ws.path("assets/_wave_config/999.txt"), "w") as f:
                f.write('{"nodes": []}')
            problems = check.run(ws.root)
            self.assertTrue(any("wave graph 1 is missing" in p for p in problems), problems)
            self.assertTrue(any("999.txt is not made by the generator" in p for p in problems), problems)
        finally:
            ws.close()


if __name__ == "__main__":
    unittest.main()
