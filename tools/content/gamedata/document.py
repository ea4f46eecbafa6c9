"""Assembles the configuration document and lists the texts it shows to the player."""

from . import campaign, economy, ids, progression, units
from .records import group, sub
from .units import scene_item


def scene_items_group():
    subgroups = [sub(group(name, [scene_item(u) for u in entries])) for name, entries in units.all_units()]
    return group("SCENE_ITEMS", [], subgroups)


def missions_group():
    campaign_groups = [sub(group(name, items)) for name, items in campaign.campaign_mission_items()]
    return group("MISSIONS", [], [
        sub(group("CAMPAIGN_MISSIONS", [], campaign_groups)),
        sub(group("BOSS_MISSIONS", campaign.boss_mission_items())),
    ])


def build_document():
    root_subgroups = [
        sub(group("RESOURCE_ITEMS", progression.resource_items())),
        sub(group("BOOSTER_PACKS", progression.booster_items())),
        sub(group("BOOSTER_2X_ATTACK_LEVELS", progression.booster_level_items(ids.BOOSTER_ATTACK_LEVEL_BASE))),
        sub(group("BOOSTER_2X_PRODUCTION_LEVELS",
                  progression.booster_level_items(ids.BOOSTER_PRODUCTION_LEVEL_BASE))),
        sub(group("BOOSTER_SHIELD_LEVELS", progression.booster_level_items(ids.BOOSTER_SHIELD_LEVEL_BASE))),
        sub(scene_items_group()),
        sub(group("PLAYER_LEVEL", progression.player_level_items())),
        sub(group("UNIT_LEVEL", progression.unit_level_items())),
        sub(group("BOSS_LEVEL", progression.boss_level_items())),
        sub(missions_group()),
        sub(group("TUTORIALS", campaign.tutorial_items())),
        sub(group("MARKET", economy.market_items())),
        sub(group("DAILY_REWARDS", economy.daily_reward_items())),
        sub(group("LOCAL_NOTIFICATION", economy.notification_items())),
        sub(group("DIALOGUES", campaign.dialogue_items())),
        sub(group("BOSSES", campaign.boss_items())),
        sub(group("LOCATIONS", campaign.location_items())),
        sub(group("GAME_CONFIGS", progression.game_config_items())),
        sub(group("PROJECTILES", campaign.projectile_items())),
        sub(group("SHOP", economy.shop_items())),
        sub(group("CRATES", economy.crate_items())),
        sub(group("OTHER_GAMES", economy.other_games_items())),
        sub(group("SLOTS", economy.slot_items())),
        sub(group("QUEST_ITEMS", economy.quest_items())),
        sub(group("QUEST_STREAKS", economy.streak_items())),
        sub(group("SPIN_WHEELS", economy.spin_wheel_items())),
        sub(group(ids.UNLOCK_ITEM_GROUP, economy.unlock_items())),
    ]
    return {"groups": [group("ROOT", [], root_subgroups)]}


def walk(document):
    """Yields (group name, item) for every item, in document pre-order."""
    def visit(name, body):
        for entry in body["items"]:
            yield name, entry
        for holder in body["subgroups"]:
            (sub_name, sub_body), = holder.items()
            for pair in visit(sub_name, sub_body):
                yield pair
    root = document["groups"][0]["ROOT"]
    return visit("ROOT", root)


def subtree_groups(document):
    """group name -> the root group name of the load order whose subtree holds it (or itself)."""
    out = {}

    def visit(name, body, top):
        out[name] = top
        for holder in body["subgroups"]:
            (sub_name, sub_body), = holder.items()
            visit(sub_name, sub_body, top if top != "ROOT" else sub_name)

    visit("ROOT", document["groups"][0]["ROOT"], "ROOT")
    return out


def _is_text(value):
    return isinstance(value, str) and value.strip() and not value.strip().isdigit()


def display_texts(document):
    """Every text of the configuration that a label shows, as the label holds it."""
    tops = subtree_groups(document)
    texts = []

    def add(value):
        if _is_text(value):
            texts.append(value.replace("%", " "))

    for name, entry in walk(document):
        top = tops[name]
        c = entry.get("data", {}).get("C", {})
        if top in ("SCENE_ITEMS", "BOOSTER_PACKS", "SHOP", "OTHER_GAMES", "LOCAL_NOTIFICATION"):
            add(c.get("n"))
            add(c.get("dsc"))
            add(c.get("ctrt"))
        elif top in ("RESOURCE_ITEMS", "BOSSES", "MARKET", "DAILY_REWARDS", ids.UNLOCK_ITEM_GROUP):
            add(c.get("n"))
        elif top == "LOCATIONS":
            add(c.get("n", "")[campaign.LOCATION_NAME_PREFIX:])
        elif top == "QUEST_ITEMS":
            add(c.get("dsc"))
        elif top == "DIALOGUES":
            for line in c.get("dsc", "").replace("\\n", "\n").split(","):
                add(line.replace("\n", ""))
    seen = set()
    out = []
    for t in texts:
        if t.lower() not in seen:
            seen.add(t.lower())
            out.append(t)
    return out
