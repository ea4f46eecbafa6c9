# -*- coding: utf-8 -*-
"""Validates the committed content files the way the game will read them.

It reads the files from disk (not from the description), so it also catches a hand edit, and it
compares them with what the generator makes now. Every problem is one line of text.
"""

import json
import math
import os
import re
import struct

from . import campaign, ids, output

LOCATION_TYPES = {"LOCATION_1", "LOCATION_2", "LOCATION_3", "LOCATION_4", "COLDWAR", "INTENSE_WW"}
DIFFICULTIES = {"EASY", "MEDIUM", "HARD", "NIGHTMARE"}
GROUP_NAME = re.compile(r"^[A-Z][A-Z0-9_]*$")


def _f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


class Catalogue:
    """The configuration as the game's catalogue sees it: groups, items in pre-order, subtrees."""

    def __init__(self, doc, problems):
        self.p = problems
        self.items = []  # (group, item)
        self.subgroups = {}
        self.parent = {}
        self._walk(doc)
        self.by_id = {}
        for g, it in self.items:
            self.by_id.setdefault(it["id"], (g, it))

    def _walk(self, doc):
        groups = doc.get("groups") if isinstance(doc, dict) else None
        if not isinstance(groups, list) or not groups or not isinstance(groups[0], dict) or \
                "ROOT" not in groups[0]:
            self.p.append("the document needs \"groups\" whose first element holds \"ROOT\"")
            return
        seen = set()

        def visit(name, body, ancestors):
            if name in seen:
                self.p.append("group %s occurs twice" % name)
                return
            seen.add(name)
            if not GROUP_NAME.match(name):
                self.p.append("group name %r is not upper case with underscores" % name)
            if not isinstance(body, dict) or not isinstance(body.get("items"), list) or \
                    not isinstance(body.get("subgroups"), list):
                self.p.append("group %s needs \"items\" and \"subgroups\" lists" % name)
                return
            self.subgroups[name] = []
            for entry in body["items"]:
                if not isinstance(entry, dict) or not isinstance(entry.get("id"), int) or \
                        not isinstance(entry.get("name"), str):
                    self.p.append("an item of %s lacks an integer \"id\" or a \"name\": %r" % (name, entry))
                    continue
                if "data" in entry and not isinstance(entry["data"], dict):
                    self.p.append("item %d: \"data\" is not an object" % entry["id"])
                    continue
                self.items.append((name, entry))
            for holder in body["subgroups"]:
                if not isinstance(holder, dict) or not holder:
                    self.p.append("a subgroup entry of %s is not a one-key object" % name)
                    continue
                sub_name = next(iter(holder))
                if sub_name in ancestors or sub_name == name:
                    self.p.append("group %s repeats the name of an ancestor" % sub_name)
                    continue
                self.subgroups[name].append(sub_name)
                self.parent[sub_name] = name
                visit(sub_name, holder[sub_name], ancestors | {name})

        visit("ROOT", groups[0]["ROOT"], set())

    def subtree(self, group):
        names = {group}
        stack = [group]
        while stack:
            for s in self.subgroups.get(stack.pop(), []):
                names.add(s)
                stack.append(s)
        return [it for g, it in self.items if g in names]

    def own(self, group):
        return [it for g, it in self.items if g == group]

    def ids_in(self, group):
        return {it["id"] for it in self.subtree(group)}


def C(it):
    return it.get("data", {}).get("C", {})


def section(it, key):
    return it.get("data", {}).get(key, {})


def _key(entry):
    if not isinstance(entry, dict) or len(entry) != 1:
        return None
    k = next(iter(entry))
    return int(k) if re.match(r"^-?\d+$", k) else None


class Checker:
    def __init__(self, repo):
        self.repo = repo
        self.p = []

    # -- helpers -----------------------------------------------------------------------------------

    def bad(self, msg):
        self.p.append(msg)

    def imap(self, value, where):
        """Reads an integer map; reports malformed entries; returns [(key, value)]."""
        if value is None:
            return []
        if not isinstance(value, list):
            self.bad("%s: an integer map must be a list of one-key objects" % where)
            return []
        out, seen = [], set()
        for entry in value:
            k = _key(entry)
            if k is None:
                self.bad("%s: entry %r is not a one-key object with a numeric key" % (where, entry))
                continue
            if k in seen:
                self.bad("%s: key %d occurs twice" % (where, k))
            seen.add(k)
            v = entry[str(k)]
            if not isinstance(v, (int, float)) or isinstance(v, bool):
                self.bad("%s: the value of %d is not a number" % (where, k))
                continue
            out.append((k, v))
        return out

    def cost(self, value, where, allowed):
        if value is None:
            return None
        k = _key(value)
        if k is None:
            self.bad("%s: a cost must be a one-key object with a resource id" % where)
            return None
        if k not in allowed:
            self.bad("%s: cost type %d cannot be paid here (allowed: %s)" % (where, k, sorted(allowed)))
        amount = value[str(k)]
        if not isinstance(amount, (int, float)) or amount < 0:
            self.bad("%s: cost amount %r is not a non-negative number" % (where, amount))
        return k, amount

    def exists(self, item_id, where):
        if item_id not in self.cat.by_id:
            self.bad("%s: id %d names no item of the configuration" % (where, item_id))
            return False
        return True

    def rewards(self, value, where, creditable=ids.CREDITABLE):
        for k, v in self.imap(value, where):
            if self.exists(k, where) and k not in creditable:
                self.bad("%s: reward %d is nothing the collect-rewards window can credit" % (where, k))
            if v <= 0:
                self.bad("%s: reward %d has no positive count" % (where, k))

    # -- the checks --------------------------------------------------------------------------------

    def run(self):
        path = os.path.join(self.repo, output.CONFIG_PATH)
        try:
            with open(path, encoding="utf-8") as f:
                self.doc = json.load(f)
        except (OSError, ValueError) as e:
            self.bad("cannot read %s: %s" % (output.CONFIG_PATH, e))
            return self.p
        self.cat = Catalogue(self.doc, self.p)
        self.check_groups()
        self.check_fixed_ids()
        self.check_game_configs()
        self.check_resources_and_levels()
        self.check_scene_items()
        self.check_markets()
        self.check_locations_and_missions()
        self.check_bosses()
        self.check_tutorials_dialogues_projectiles()
        self.check_shop_crates_slots()
        self.check_calendar_quests_notifications()
        self.check_spin_wheels()
        self.check_references()
        self.check_translations()
        self.check_waves()
        self.check_up_to_date()
        return self.p

    def check_groups(self):
        for g in ids.LOAD_ORDER_GROUPS:
            if g not in self.cat.subgroups:
                self.bad("group %s of the load order is missing" % g)
        seen = {}
        for g, it in self.cat.items:
            if it["id"] in seen:
                self.bad("id %d is used twice (%s and %s)" % (it["id"], seen[it["id"]], g))
            seen[it["id"]] = g

    def check_fixed_ids(self):
        for group, wanted in ids.FIXED_IDS.items():
            have = self.cat.ids_in(group)
            for i in wanted:
                if i not in have:
                    self.bad("fixed id %d is missing from group %s" % (i, group))
        for b in ids.BOSSES:
            if b not in self.cat.ids_in("BOSSES"):
                self.bad("boss %d is missing" % b)

    def check_game_configs(self):
        own = {it["name"]: it for it in self.cat.own("GAME_CONFIGS")}
        for name in ids.GAME_CONFIG_NAMES:
            if name not in own:
                self.bad("GAME_CONFIGS lacks the item %s" % name)
                continue
            c = C(own[name])
            if name == "MAX_UNITS_COUNTS":
                if not isinstance(c.get("uc"), list):
                    self.bad("MAX_UNITS_COUNTS needs the list \"uc\"")
                    continue
                for k, v in self.imap(c["uc"], "MAX_UNITS_COUNTS"):
                    if k not in self.cat.ids_in("SCENE_ITEMS"):
                        self.bad("MAX_UNITS_COUNTS names %d, which is no scene item" % k)
                    if v < 1 or v != int(v):
                        self.bad("MAX_UNITS_COUNTS gives %d the maximum %r" % (k, v))
            elif not isinstance(c.get("v"), (int, float)):
                self.bad("GAME_CONFIGS item %s has no number at data.C.v" % name)
        if C(own.get("MISSIONS_COUNT", {})).get("v") != ids.CAMPAIGN_LAST_MISSION:
            self.bad("MISSIONS_COUNT is not the number of campaign missions")

    def check_resources_and_levels(self):
        res = {it["id"]: C(it) for it in self.cat.subtree("RESOURCE_ITEMS")}
        courage, fuel = res.get(ids.COURAGE, {}), res.get(ids.FUEL, {})
        for key in ("mx", "pr", "pdt"):
            if not courage.get(key, 0) > 0:
                self.bad("courage points need a positive %s" % key)
            if not fuel.get(key, 0) > 0:
                self.bad("fuel needs a positive %s" % key)
        if not res.get(ids.RAGE, {}).get("mx", 0) > 0:
            self.bad("rage points need a positive max")
        ranks = [C(it).get("rxp") for it in self.cat.subtree("PLAYER_LEVEL")]
        if not ranks or ranks[0] != 0:
            self.bad("rank 1 must start at 0 experience (a player below every rank would get the top one)")
        if any(not isinstance(a, int) or not isinstance(b, int) or b <= a for a, b in zip(ranks, ranks[1:])):
            self.bad("the experience of the ranks must rise strictly")
        for group, top in (("UNIT_LEVEL", 19), ("BOSS_LEVEL", None)):
            levels = self.cat.subtree(group)
            if not levels or (group == "BOSS_LEVEL" and len(levels) < 2):
                self.bad("%s needs records" % group)
            if top and len(levels) > top:
                self.bad("%s has %d records; the truck price table stops at level %d" % (group, len(levels), top))
            for n, it in enumerate(levels, start=1):
                if it["name"] != "LEVEL_%d" % n:
                    self.bad("%s record %d must be named LEVEL_%d (the level is read from the name)" %
                             (group, it["id"], n))
                if group == "UNIT_LEVEL":
                    self.cost(C(it).get("c"), "unit level %d" % n, {ids.COINS, ids.CASH})
                    self.rewards(C(it).get("r"), "unit level %d" % n)
        for group in ("BOOSTER_2X_ATTACK_LEVELS", "BOOSTER_2X_PRODUCTION_LEVELS", "BOOSTER_SHIELD_LEVELS"):
            levels = self.cat.subtree(group)
            if len(levels) != 10:
                self.bad("%s needs 10 levels (a booster's level runs to 10)" % group)
            for it in levels:
                self.cost(C(it).get("c"), "%s %s" % (group, it["name"]), {ids.COINS, ids.CASH})
        packs = {it["id"]: C(it) for it in self.cat.subtree("BOOSTER_PACKS")}
        for pack_id, c in packs.items():
            um = c.get("um", 99999)
            if not 1 <= um <= ids.CAMPAIGN_LAST_MISSION:
                self.bad("booster pack %d unlocks at mission %r, outside the campaign" % (pack_id, um))
            if c.get("dmx", 0) < c.get("d", 0):
                self.bad("booster pack %d lasts less at level 10 than at level 0" % pack_id)

    def check_scene_items(self):
        scene = {it["id"]: it for it in self.cat.subtree("SCENE_ITEMS")}
        self.scene = scene
        projectiles = {it["id"]: C(it) for it in self.cat.subtree("PROJECTILES")}
        specials = {ids.GAS, ids.AIRCRAFT, ids.BOMBER, ids.GRENADE, ids.ARTILLERY, ids.LANDMINE,
                    ids.TIME_BOMB, ids.GAS_MASK}
        for i, it in scene.items():
            c, a, w, si, npc = C(it), section(it, "A"), section(it, "W"), section(it, "SI"), section(it, "NPC")
            where = "scene item %d (%s)" % (i, it["name"])
            if not isinstance(it.get("data", {}).get("R"), dict):
                self.bad("%s has no render section" % where)
            for key in ("c",):
                if key in c:
                    self.cost(c[key], where + " price", {ids.COURAGE, ids.RAGE})
            if "hc" in c:
                self.cost(c["hc"], where + " hire", {ids.COINS, ids.CASH})
            self.rewards(c.get("hr"), where + " hire rewards")
            gains = self.imap(c.get("gr"), where + " yield")
            for k, _ in gains:
                if k not in (ids.COURAGE, ids.RAGE):
                    self.bad("%s yields %d; a kill can only yield courage or rage" % (where, k))
            if i in specials and gains:
                self.bad("%s is a weapon and must yield nothing when it expires" % where)
            if "atv" in a:
                parts = a["atv"].split(":")
                if len(parts) != 3:
                    self.bad("%s: \"atv\" needs three parts" % where)
                elif int(parts[2]) <= 0:
                    self.bad("%s: \"atv\" needs a positive number of cycles" % where)
            if i in (ids.AIRCRAFT, ids.BOMBER, ids.ARTILLERY) and "atv" not in a:
                self.bad("%s runs a strike and needs \"atv\" with its number of shots" % where)
            if a.get("ip"):
                lp = _key(a.get("lp"))
                if lp not in projectiles:
                    self.bad("%s fires projectile %r, which has no record" % (where, lp))
                if not a.get("sar", 0) > 0:
                    self.bad("%s fires projectiles and needs a blast radius" % where)
            if a.get("rh") and a.get("ct", 0) > 0:
                self.bad("%s runs and hits; a cooldown would walk it out of its trench" % where)
            if c.get("gd", 0) < 0:
                self.bad("%s has a negative guard distance" % where)
            if a.get("hp", 0) > 0 and i not in specials and not a.get("hs", 0) > 0 and i != ids.TIME_BOMB:
                self.bad("%s deals damage but has no hit speed" % where)
            if w.get("s", 0) <= 0 and w.get("iw"):
                self.bad("%s walks but has no speed" % where)
            if "ri" in si:
                for k, _ in self.imap(si["ri"], where + " requirement"):
                    self.exists(k, where + " requirement")
            if c.get("dd") and c.get("drffu") and not si.get("r", 0) > 0:
                self.bad("%s is dropped within a range of the front but has no radius" % where)
            for k, _ in self.imap(npc.get("uu"), where + " enemy levels"):
                if k not in self.cat.ids_in("UNIT_LEVEL"):
                    self.bad("%s: enemy level record %d is no unit level" % (where, k))
            self.imap(a.get("aaf"), where + " affinity")
        for i, c in projectiles.items():
            if not c.get("s", 0) > 0:
                self.bad("projectile %d needs a positive speed" % i)
            if not c.get("pn"):
                self.bad("projectile %d names no template" % i)
        mask = C(scene.get(ids.GAS_MASK, {}))
        if not section(scene.get(ids.GAS_MASK, {}), "SI").get("d", 0) > 0 or "c" not in mask:
            self.bad("the gas mask needs a price and a duration")

    def market(self, list_id):
        for it in self.cat.subtree("MARKET"):
            if it["id"] == list_id:
                entries = self.imap(C(it).get("il"), "market list %d" % list_id)
                positions = sorted(pos for _, pos in entries)
                if positions != list(range(len(entries))):
                    self.bad("market list %d: positions must be 0 to %d, each once" % (list_id, len(entries) - 1))
                return [i for i, _ in sorted(entries, key=lambda e: e[1])]
        self.bad("market list %d is missing" % list_id)
        return []

    def check_markets(self):
        kinds = {
            ids.MARKET_UNITS: "SCENE_ITEMS", ids.MARKET_TRUCKS: "SCENE_ITEMS", ids.MARKET_ENEMIES: "SCENE_ITEMS",
            ids.MARKET_BOSSES: "BOSSES", ids.MARKET_BOOSTERS: "BOOSTER_PACKS",
            ids.MARKET_SEVEN_DAYS: "DAILY_REWARDS", ids.MARKET_OTHER_GAMES: "OTHER_GAMES",
            ids.MARKET_SLOTS: "SLOTS", ids.MARKET_QUESTS: "QUEST_ITEMS",
            ids.MARKET_SHOP_CASH: "SHOP", ids.MARKET_SHOP_CRATES: "SHOP", ids.MARKET_SHOP_DEALS: "SHOP",
            ids.MARKET_SHOP_SPECIAL: "SHOP", ids.MARKET_SHOP_BOOSTERS: "SHOP", ids.MARKET_SHOP_COINS_FUEL: "SHOP",
        }
        self.lists = {}
        for list_id, group in kinds.items():
            entries = self.market(list_id)
            self.lists[list_id] = entries
            have = self.cat.ids_in(group)
            for e in entries:
                if e not in have:
                    self.bad("market list %d holds %d, which is no item of %s" % (list_id, e, group))
            if not entries:
                self.bad("market list %d is empty" % list_id)
        levels = len(self.cat.subtree("UNIT_LEVEL"))
        for e in self.lists[ids.MARKET_UNITS]:
            it = self.scene.get(e)
            if not it:
                continue
            if "c" not in C(it):
                self.bad("unit %d of the unit list has no price in battle" % e)
            if levels == 0:
                self.bad("unit %d of the unit list has no upgrade levels" % e)
        if ids.GAS_MASK not in self.lists[ids.MARKET_UNITS]:
            self.bad("the gas mask must sit in the unit list")
        # The first deck: units unlocked at rank 1 that need no hiring (the first mission's tutorial
        # needs the soldier and the grenade).
        start = [e for e in self.lists[ids.MARKET_UNITS] if e != ids.GAS_MASK and e in self.scene and
                 not C(self.scene[e]).get("iv") and C(self.scene[e]).get("ur", 1) <= 1 and
                 "hc" not in C(self.scene[e])]
        for needed in (ids.RIFLEMAN, ids.GRENADE):
            if needed not in start[:3]:
                self.bad("unit %d must be in the first deck (unlocked at rank 1, no hire price, among the first "
                         "three of list 159)" % needed)
        # Units that shop offers grant: each grant must leave the promised unit usable at once.
        for unit in (ids.PILLBOX, ids.SPY, ids.MORTAR_TEAM):
            if "hc" not in C(self.scene.get(unit, {})):
                self.bad("unit %d is granted by a flag and a hire; it needs a hire price" % unit)
        if "hc" in C(self.scene.get(ids.SHERMAN, {})):
            self.bad("the M4 Sherman (408) is granted by its flag alone; it must need no hiring")
        if C(self.scene.get(ids.MARK_V, {})).get("ur", 1) != 0:
            self.bad("the Mark V (295) is granted by a hire; it must be unlocked from the start (0 wins)")
        if C(self.scene.get(ids.BOMBER, {})).get("ur", 1) > 1:
            self.bad("the bomber (411) is granted by a hire; it must be unlocked at rank 1")
        if not C(self.scene.get(ids.TIGER, {})).get("iv"):
            self.bad("the Tiger (263) must be a vehicle")
        for e in self.lists[ids.MARKET_TRUCKS]:
            if not C(self.scene.get(e, {})).get("iv"):
                self.bad("truck %d must be a vehicle" % e)
            if "hc" in C(self.scene.get(e, {})):
                self.bad("truck %d must need no hiring (its panel would hire it under the upgrade label)" % e)
        if ids.SUPPLY_TRUCK not in self.lists[ids.MARKET_TRUCKS] or \
                C(self.scene.get(ids.SUPPLY_TRUCK, {})).get("ur", 1) != 0:
            self.bad("truck 259 must be in list 260 and unlocked from the start")
        if len(self.lists[ids.MARKET_SEVEN_DAYS]) != 7:
            self.bad("the daily-reward calendar needs exactly seven days")
        for e in self.lists[ids.MARKET_ENEMIES]:
            rank = section(self.scene.get(e, {}), "NPC").get("ur", 1)
            if rank > 30:
                self.bad("enemy unit %d can never be used (its enemy rank is %d)" % (e, rank))
        for e in self.lists[ids.MARKET_BOOSTERS]:
            if e not in (ids.PRODUCTION_2X, ids.SHIELD, ids.ATTACK_2X, ids.REINFORCEMENT):
                self.bad("booster list 451 holds %d, which is no booster pack" % e)

    def check_locations_and_missions(self):
        locs = {it["id"]: C(it) for it in self.cat.subtree("LOCATIONS")}
        order = [ids.LOC_LOCATION_1, ids.LOC_COLDWAR, ids.LOC_INTENSE_WAR, ids.LOC_LOCATION_2,
                 ids.LOC_LOCATION_3, ids.LOC_LOCATION_4]
        expected_starts = [1, 71, 101, 151, 201, 251]
        nxt = 1
        for loc_id, start in zip(order, expected_starts):
            c = locs.get(loc_id)
            if not c:
                continue
            if c.get("lt") not in LOCATION_TYPES:
                self.bad("location %d has the unknown type %r" % (loc_id, c.get("lt")))
            if c.get("sm") != nxt or c.get("sm") != start:
                self.bad("location %d must start at mission %d" % (loc_id, start))
            if not c.get("em", 0) >= c.get("sm", 1):
                self.bad("location %d ends before it starts" % loc_id)
            nxt = c.get("em", 0) + 1
            if len(c.get("n", "")) <= campaign.LOCATION_NAME_PREFIX:
                self.bad("location %d: the name needs its %d-character prefix" %
                         (loc_id, campaign.LOCATION_NAME_PREFIX))
            if not c.get("sf") or not c.get("evtn"):
                self.bad("location %d needs its wins key and unlock key" % loc_id)
            if c.get("ur", 0) > 0:
                self.cost(c.get("c"), "location %d" % loc_id, {ids.COINS, ids.CASH})
        if nxt - 1 != ids.CAMPAIGN_LAST_MISSION:
            self.bad("the locations end at mission %d, not %d" % (nxt - 1, ids.CAMPAIGN_LAST_MISSION))
        keys = [c.get("sf") for c in locs.values()] + [c.get("evtn") for c in locs.values()]
        if len(set(keys)) != len(keys):
            self.bad("the locations' preference keys must all differ")
        # Every campaign mission exists once, under its name, in its location's range.
        missions = {}
        for it in self.cat.subtree("MISSIONS"):
            m = re.match(r"^CAMPAIGN_(\d+)$", it["name"])
            if m:
                n = int(m.group(1))
                name = "CAMPAIGN_%02d" % n if n < 10 else "CAMPAIGN_%d" % n
                if name != it["name"]:
                    self.bad("mission %s is not found by the name the game builds (%s)" % (it["name"], name))
                if n in missions:
                    self.bad("campaign mission %d exists twice" % n)
                missions[n] = it
        self.missions = missions
        for n in range(1, ids.CAMPAIGN_LAST_MISSION + 1):
            if n not in missions:
                self.bad("campaign mission %d is missing" % n)
        for n, it in missions.items():
            self.check_mission(it, "campaign mission %d" % n, n)
        # Reachable in order: each location's rank is reached by the experience of the first wins
        # of every mission before it (other experience only comes on top).
        ranks = [C(it)["rxp"] for it in self.cat.subtree("PLAYER_LEVEL") if "rxp" in C(it)]
        xp = 0
        for loc_id in order:
            c = locs.get(loc_id, {})
            start = c.get("sm", 1)
            rank = sum(1 for r in ranks if r <= xp)
            if c.get("ur", 0) > rank:
                self.bad("location %d opens at rank %d, but a player who won every mission before it has rank %d"
                         % (loc_id, c.get("ur"), rank))
            for n in range(start, c.get("em", start - 1) + 1):
                if n in missions:
                    xp += self.paid(missions[n], n, ids.XP)
        last = 0
        for loc_id in order:
            ur = locs.get(loc_id, {}).get("ur", 0)
            if ur < last:
                self.bad("location %d opens at a lower rank than the one before it" % loc_id)
            last = ur

    def paid(self, mission, n, resource):
        stored = 0
        for k, v in self.imap(C(mission).get("r"), "mission %d" % n):
            if k == resource:
                v = int(v)
                stored = int(math.ceil(_f32(_f32(_f32(float(v)) * _f32(0.8)) + _f32(float(v))))) \
                    if k in (ids.COINS, ids.XP) else v
        if n >= 151:
            return int(math.ceil(_f32(stored / _f32(1.8))))
        return stored

    def check_mission(self, it, where, number=None):
        c, t = C(it), section(it, "T")
        if c.get("dff", "MEDIUM") not in DIFFICULTIES:
            self.bad("%s: unknown difficulty %r" % (where, c.get("dff")))
        for key in ("wt", "wrt", "wml"):
            if key in c and c[key] and ":" not in c[key]:
                self.bad("%s: range text %s needs a \":\"" % (where, key))
        if not c.get("pn") or not c.get("bgpn"):
            self.bad("%s names no stage or backdrop" % where)
        trenches = campaign.trench_count(number) if number else campaign.BOSS_STAGE_TRENCHES
        for key, value in t.items():
            m = re.match(r"^t(\d+)(u|sc)$", key)
            if m:
                k = int(m.group(1))
                if k > 4:
                    self.bad("%s: trench key %s is never read (trench keys stop at index 4)" % (where, key))
                if k >= trenches:
                    self.bad("%s: trench %d does not exist on its stage (%d trenches)" % (where, k, trenches))
                if m.group(2) == "u":
                    for unit, count in self.imap(value, where + " " + key):
                        self.exists(unit, where + " " + key)
            elif key == "hot":
                for part in value.split(","):
                    halves = part.split(":")
                    if len(halves) != 2 or not halves[0].isdigit() or not 1 <= int(halves[0]) <= 10:
                        self.bad("%s: holding-trench part %r is not trench:seconds with trench 1 to 10" %
                                 (where, part))
                    elif int(halves[0]) > trenches:
                        self.bad("%s: holds trench %s, which its stage does not have" % (where, halves[0]))
            else:
                self.bad("%s: unknown trench key %s" % (where, key))
        self.rewards(c.get("r"), where + " rewards")
        self.rewards(c.get("sr"), where + " replay rewards")
        if number and not c.get("r"):
            self.bad("%s pays nothing for a first win" % where)

    def check_bosses(self):
        levels = [it["id"] for it in self.cat.subtree("BOSS_LEVEL")]
        missions = self.cat.ids_in("MISSIONS")
        boss_list = self.lists.get(ids.MARKET_BOSSES, [])
        for it in self.cat.subtree("BOSSES"):
            c = C(it)
            where = "boss %d" % it["id"]
            if not ids.CAMPAIGN_LAST_MISSION < it["id"] <= 1000:
                self.bad("%s: a boss id names its wave graph and must lie between %d and 1000" %
                         (where, ids.CAMPAIGN_LAST_MISSION + 1))
            unit = _key(c.get("lu"))
            if unit not in self.scene:
                self.bad("%s drops %r, which is no scene item" % (where, unit))
            mission = _key(c.get("lm"))
            if mission not in missions:
                self.bad("%s is fought in %r, which is no mission" % (where, mission))
            else:
                self.check_mission(self.cat.by_id[mission][1], where + " mission")
            unlocks = dict(self.imap(c.get("lvlu"), where + " level unlocks"))
            for lvl in levels:
                if lvl not in unlocks:
                    self.bad("%s: no rank is given for boss level %d" % (where, lvl))
            self.rewards(c.get("r"), where + " rewards")
            if it["id"] not in boss_list:
                self.bad("%s is missing from list 223" % where)

    def check_tutorials_dialogues_projectiles(self):
        tutorials = {it["id"]: C(it) for it in self.cat.subtree("TUTORIALS")}
        packs = {it["id"]: C(it) for it in self.cat.subtree("BOOSTER_PACKS")}
        for i, c in tutorials.items():
            if c.get("tm", 0) >= 1 and c.get("evtn") not in ids.TUTORIAL_EVENTS:
                self.bad("tutorial %d names the unknown event %r (it would block the battle)" % (i, c.get("evtn")))
        expected = {ids.TUTORIAL_INTRO: 1, ids.TUTORIAL_DRAG_N_DROP: 2, ids.TUTORIAL_SWIPE: 3,
                    ids.TUTORIAL_BOOSTER: packs.get(ids.REINFORCEMENT, {}).get("um")}
        for i, m in expected.items():
            if tutorials.get(i, {}).get("tm") != m:
                self.bad("tutorial %d must target mission %r" % (i, m))
        if tutorials.get(ids.TUTORIAL_UPGRADES, {}).get("tm", 0) >= 1:
            self.bad("the upgrades tutorial must not be found by a mission")
        for i in (ids.DIALOGUE_PLAYER, ids.DIALOGUE_ENEMY):
            it = self.cat.by_id.get(i)
            lines = C(it[1]).get("dsc", "").split(",") if it else []
            if not lines or any(not line.strip() for line in lines):
                self.bad("dialogue %d needs lines and no empty one" % i)

    def check_shop_crates_slots(self):
        unlock_ids = set(ids.FIXED_IDS[ids.UNLOCK_ITEM_GROUP])
        keys = set()
        shop = {it["id"]: it for it in self.cat.subtree("SHOP")}
        for i, it in shop.items():
            c = C(it)
            where = "shop item %d" % i
            self.cost(c.get("c"), where, {ids.COINS, ids.CASH})
            self.rewards(c.get("r"), where)
            for k, v in self.imap(c.get("g"), where + " gifts"):
                if k not in ids.GIFT_CRATES:
                    self.bad("%s gives %d, which is no gift crate" % (where, k))
            for k, v in self.imap(c.get("lri"), where + " linked items"):
                if k not in ids.GIFT_CRATES and k not in unlock_ids:
                    self.bad("%s links %d, which is neither a crate nor an unlock" % (where, k))
            if not c.get("r") and not c.get("g") and not c.get("lri"):
                self.bad("%s grants nothing" % where)
            if not c.get("id"):
                self.bad("%s has no text id" % where)
            elif c["id"] in keys:
                self.bad("%s repeats the text id %s" % (where, c["id"]))
            keys.add(c.get("id"))
            if c.get("idi") and not c.get("ot", 0) > 0:
                self.bad("%s is a deal without an offer time" % where)
        for i in self.lists.get(ids.MARKET_SHOP_DEALS, []):
            if not C(shop.get(i, {})).get("idi"):
                self.bad("deal list 308 holds %d, which is no deal" % i)
        crate_links = {ids.SHOP_CRATE_SILVER: ids.CRATE_SILVER, ids.SHOP_CRATE_WOOD: ids.CRATE_WOOD,
                       ids.SHOP_CRATE_GOLD: ids.CRATE_GOLD}
        for shop_id, crate in crate_links.items():
            linked = [k for k, _ in self.imap(C(shop.get(shop_id, {})).get("lri"), "shop item %d" % shop_id)]
            if linked != [crate]:
                self.bad("shop item %d must open crate %d" % (shop_id, crate))
        for it in self.cat.subtree("CRATES"):
            c = C(it)
            where = "crate %d" % it["id"]
            guaranteed = self.imap(c.get("grnt"), where)
            random_items = self.imap(c.get("rnd"), where)
            if c.get("nri", 2) > len(random_items):
                self.bad("%s draws %d of %d candidates" % (where, c.get("nri", 2), len(random_items)))
            result = []
            for k, v in guaranteed:
                if k == ids.ATTACK_2X:
                    result += [ids.PRODUCTION_2X, ids.SHIELD, ids.ATTACK_2X, ids.REINFORCEMENT][:int(v)]
                else:
                    result.append(k)
            result += [k for k, _ in random_items]
            if len(result) != len(set(result)):
                self.bad("%s can give one item twice" % where)
            for k in result:
                if k not in ids.CRATE_CREDITABLE:
                    self.bad("%s gives %d, which the crate window does not credit" % (where, k))
            if not c.get("spn"):
                self.bad("%s has no picture" % where)
        trucks = set(self.lists.get(ids.MARKET_TRUCKS, []))
        slots = [it for it in self.cat.subtree("SLOTS")]
        for truck in trucks:
            if not any(dict(self.imap(C(s).get("lul"), "slot")).get(truck, 99) == 0 for s in slots):
                self.bad("truck %d opens no troop slot at level 0" % truck)
        for s in slots:
            for k, v in self.imap(C(s).get("lul"), "slot %d" % s["id"]):
                if k not in trucks:
                    self.bad("slot %d is opened by %d, which is no truck" % (s["id"], k))
                if v > len(self.cat.subtree("UNIT_LEVEL")):
                    self.bad("slot %d needs truck level %d, above the top level" % (s["id"], v))
        for it in self.cat.subtree("OTHER_GAMES"):
            if not C(it).get("gpl"):
                self.bad("other game %d has no store link" % it["id"])

    def check_spin_wheels(self):
        for it in self.cat.subtree("SPIN_WHEELS"):
            where = "spin wheel %d" % it["id"]
            prizes = C(it).get("r")
            self.rewards(prizes, where)
            # Every sector pays: a wheel with fewer prizes would take coins for an empty sector.
            n = len(self.imap(prizes, where))
            if n != ids.SPIN_WHEEL_SECTORS:
                self.bad("%s has %d prizes, not one for each of its %d sectors" % (where, n, ids.SPIN_WHEEL_SECTORS))

    def check_calendar_quests_notifications(self):
        daily = {it["id"]: C(it) for it in self.cat.subtree("DAILY_REWARDS")}
        for day, i in enumerate(self.lists.get(ids.MARKET_SEVEN_DAYS, []), start=1):
            c = daily.get(i, {})
            if c.get("n") != str(day):
                self.bad("calendar day %d must be named %d (the window shows the name as the day)" % (day, day))
            if not c.get("t", 0) > 0 or c.get("t", 0) % 3600:
                self.bad("calendar day %d needs a time of whole hours" % day)
        for i, c in daily.items():
            self.rewards(c.get("r"), "daily reward %d" % i)
            for k, _ in self.imap(c.get("g"), "daily reward %d gifts" % i):
                if k not in ids.GIFT_CRATES:
                    self.bad("daily reward %d gives %d, which is no gift crate" % (i, k))
            for k, _ in self.imap(c.get("lri"), "daily reward %d linked" % i):
                if k != ids.UNLOCK_BOMBER:
                    self.bad("daily reward %d links %d; only 545 (the bomber) is granted" % (i, k))
            if not c.get("r") and not c.get("g") and not c.get("lri"):
                self.bad("daily reward %d gives nothing" % i)
        goals = set(ids.GOALS.values())
        for it in self.cat.subtree("QUEST_ITEMS"):
            c = C(it)
            where = "quest %d" % it["id"]
            lqg = c.get("lqg")
            goal = _key(lqg)
            if goal not in goals:
                self.bad("%s has the unknown goal %r" % (where, goal))
            elif goal in ids.UNCOUNTED_GOALS:
                self.bad("%s counts goal %d, which nothing in the game counts" % (where, goal))
            elif not lqg[str(goal)] >= 1:
                self.bad("%s needs a target of at least 1" % where)
            if c.get("qt", "DAILY") not in ("DAILY", "ACHIEVEMENT"):
                self.bad("%s has the unknown type %r" % (where, c.get("qt")))
            self.rewards(c.get("lri"), where + " rewards")
            if not c.get("dsc"):
                self.bad("%s has no text" % where)
        for it in self.cat.subtree("QUEST_STREAKS"):
            c = C(it)
            reward = self.imap(c.get("r"), "streak %d" % it["id"])
            if not c.get("rt", 0) > 0 or len(reward) != 1:
                self.bad("streak step %d needs its tokens and exactly one reward" % it["id"])
            self.rewards(c.get("r"), "streak %d" % it["id"])
        for it in self.cat.subtree("LOCAL_NOTIFICATION"):
            c = C(it)
            if not c.get("n") or not c.get("dsc") or not isinstance(c.get("t"), (int, float)):
                self.bad("notification %d needs a title, a text and a time" % it["id"])

    def check_references(self):
        """Every id that a reward or cost map names is an item of the configuration."""
        for g, it in self.cat.items:
            data = it.get("data", {})
            for sec in data.values():
                if not isinstance(sec, dict):
                    continue
                for key in ("r", "sr", "g", "hr", "grnt", "rnd", "lri"):
                    if isinstance(sec.get(key), list):
                        for k, _ in self.imap(sec[key], "%s %d %s" % (g, it["id"], key)):
                            self.exists(k, "%s %d %s" % (g, it["id"], key))
                for key in ("c", "hc"):
                    if isinstance(sec.get(key), dict):
                        k = _key(sec[key])
                        if k is not None:
                            self.exists(k, "%s %d %s" % (g, it["id"], key))

    def check_translations(self):
        from . import document, texts
        path = os.path.join(self.repo, output.TABLE_PATH)
        try:
            with open(path, encoding="utf-8") as f:
                table = f.read()
        except OSError as e:
            self.bad("cannot read %s: %s" % (output.TABLE_PATH, e))
            return
        lines = table.split("\n")
        header = lines[0].split(",")
        if len(header) < 4:
            self.bad("the translation table needs the source language and at least three others")
        rows = {}
        for n, line in enumerate(lines[1:], start=2):
            cells = line.split(",")
            if len(cells) != len(header):
                self.bad("translation row %d has %d cells, not %d" % (n, len(cells), len(header)))
                continue
            key = cells[0].replace("^", ",").lower()
            if key in rows:
                self.bad("translation key %r occurs twice" % cells[0])
            if not key.strip() or any(not c.strip() for c in cells):
                self.bad("translation row %d has an empty cell" % n)
            rows[key] = cells
        for text in document.display_texts(self.doc):
            if text.lower() not in rows:
                self.bad("the configuration's text %r has no translation row" % text)
        for text in list(texts.CODE_TEXTS) + list(texts.TUTORIAL_PANEL_TEXTS):
            if text.lower() not in rows:
                self.bad("the game's text %r has no translation row" % text)
        try:
            with open(os.path.join(self.repo, output.LANGUAGES_PATH), encoding="utf-8") as f:
                langs = json.load(f)["languages"]
            if [lang["language"] for lang in langs] != header:
                self.bad("the language list and the table's header disagree")
        except (OSError, ValueError, KeyError) as e:
            self.bad("cannot read %s: %s" % (output.LANGUAGES_PATH, e))

    def check_waves(self):
        folder = os.path.join(self.repo, output.WAVE_DIR)
        names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        numbers = set()
        for name in names:
            m = re.match(r"^(\d+)\.txt$", name)
            if not m or not 1 <= int(m.group(1)) <= 1000:
                self.bad("wave file %s is not named 1.txt to 1000.txt" % name)
                continue
            n = int(m.group(1))
            numbers.add(n)
            try:
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    graph = json.load(f)
            except (OSError, ValueError) as e:
                self.bad("wave file %s does not parse: %s" % (name, e))
                continue
            if not isinstance(graph, dict) or not isinstance(graph.get("nodes"), list):
                self.bad("wave file %s has no \"nodes\" list" % name)
                continue
            self.check_graph(n, graph["nodes"], name)
        for n in list(range(1, 21)) + ids.BOSSES:
            if n not in numbers:
                self.bad("wave graph %d is missing" % n)

    def check_graph(self, number, nodes, name):
        boss = number in ids.BOSSES
        if not boss and number not in self.missions:
            self.bad("wave file %s belongs to no mission" % name)
        trenches = campaign.BOSS_STAGE_TRENCHES if boss else campaign.trench_count(number)
        reinforcements = 0
        for k, node in enumerate(nodes):
            where = "wave %s node %d" % (name, k)
            if not isinstance(node, dict) or not all(key in node for key in ("id", "offensiveness", "timestamp")):
                self.bad("%s lacks \"id\", \"offensiveness\" or \"timestamp\"" % where)
                continue
            if not node.get("isrepeatitem") and not node.get("isreinforcementitem") and node["id"] not in self.scene:
                self.bad("%s drops %r, which is no scene item" % (where, node["id"]))
            if not 0 <= node["offensiveness"] <= 1:
                self.bad("%s: offensiveness outside 0 to 1" % where)
            if not 1 <= node.get("count", 1) <= 25:
                self.bad("%s: count outside 1 to 25" % where)
            if node.get("logicindex", 0) not in range(6) or node.get("waitforindex", 0) not in range(4):
                self.bad("%s: unknown drop logic or wait-for value" % where)
            for flag in ("isrunfromau", "isreinforcementitem", "isrepeatitem"):
                if flag in node and not isinstance(node[flag], bool):
                    self.bad("%s: %s must be a JSON boolean" % (where, flag))
            if node["timestamp"] <= 0:
                t = node.get("trench", 0)
                if not 1 <= t <= trenches:
                    self.bad("%s: opening trench %r outside the stage's %d trenches" % (where, t, trenches))
                elif boss and (t - 1) % 3 != 2:
                    self.bad("%s: trench %d of a boss stage is no enemy trench" % (where, t))
                elif t == 1 and not boss:
                    self.bad("%s: the opening garrison must leave the player's first trench free" % where)
            reinforcements += bool(node.get("isreinforcementitem"))
        if reinforcements > 1:
            self.bad("wave %s has %d reinforcement nodes; only the last would be announced" % (name, reinforcements))
        if not nodes or not nodes[-1].get("isrepeatitem") or sum(bool(n.get("isrepeatitem")) for n in nodes) != 1:
            self.bad("wave %s must end with its one repeat node (a repeat node before others doubles them)" % name)

    def check_up_to_date(self):
        files = output.all_files()
        for path, text in files.items():
            full = os.path.join(self.repo, path)
            try:
                with open(full, encoding="utf-8", newline="") as f:
                    if f.read() != text:
                        self.bad("%s is out of date: run tools/content/generate.py" % path)
            except OSError:
                self.bad("%s is missing: run tools/content/generate.py" % path)
        folder = os.path.join(self.repo, output.WAVE_DIR)
        wanted = {os.path.basename(p) for p in files if p.startswith(output.WAVE_DIR + "/")}
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if name.endswith(".txt") and name not in wanted:
                self.bad("wave file %s is not made by the generator" % name)


def run(repo):
    return Checker(repo).run()
