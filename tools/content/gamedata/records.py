"""Small helpers that spell a configuration item the way the game reads it.

Every item is {"id", "name", "data"}; "data" holds short-key sections ("C", "A", "W", ...). Integer
maps are lists of one-key objects whose key is the id as text, costs and single references are
one-key objects, booleans are the numbers 1 and 0.
"""

UNIT_LEVELS = 19  # size of the shared unit-level table: the top upgrade level of every unit and truck
# (the truck panel offers levels up to 19, so the two agree)
BOSS_LEVELS = 11  # size of the boss-level table; the last record marks a boss as completed


def num(value):
    """A JSON number: whole numbers stay ints, others are rounded to three decimals."""
    if isinstance(value, bool):
        return 1 if value else 0
    if isinstance(value, int):
        return value
    rounded = round(float(value), 3)
    if rounded == int(rounded):
        return int(rounded)
    return rounded


def imap(pairs):
    """An integer map written as a list of one-key objects, in the given order."""
    if isinstance(pairs, dict):
        pairs = list(pairs.items())
    seen = set()
    out = []
    for key, value in pairs:
        if key in seen:
            raise ValueError("integer map names %s twice" % key)
        seen.add(key)
        out.append({str(int(key)): num(value)})
    return out


def cost(resource, amount):
    return {str(int(resource)): num(amount)}


def ref(item_id):
    """A single reference: a one-key object whose key is the id; its value is not read."""
    return {str(int(item_id)): 1}


def item(item_id, name, data=None):
    out = {"id": int(item_id), "name": name}
    if data is not None:
        out["data"] = data
    return out


def group(name, items=None, subgroups=None):
    """A group of the tree: its own items and its subgroups (each a (name, group) pair)."""
    return {name: {"items": list(items or []),
                   "subgroups": [{sub_name: sub[sub_name]} for sub_name, sub in (subgroups or [])]}}


def sub(group_dict):
    """Turns the one-key dict made by group() into a (name, group) pair for a parent's subgroups."""
    (name, _), = group_dict.items()
    return name, group_dict


def level_value(base, top, level, levels, boss=False):
    """The stat of a level as the game computes it: base + (top - base) / levels * (level - b), with
    b = 1 for a boss (its first level is 1) and 0 for a unit (level 0 is the base)."""
    if top == 0:
        top = base
    b = 1 if boss else 0
    return base + (top - base) / float(levels) * (level - b)

