"""Interface pictures: resource, booster and crate icons (64x64, drawn at 32 and doubled), unit
thumbnails (the idle frame on a framed tile) and avatars (a head-and-shoulders crop), both 128x128,
the tutorial cards' pictures, location pictures, shop tiles and the cross-promotion pictures.

All of them sit on the theme's colours (its header blue for frames, dark slate panels)."""

import math

from . import palette, shade
from .effects import blob, keep, smoke_shade
from .raster import Canvas, mix
from .shade import Painter

U = palette.UI


def _tone(ramp, i):
    return ramp[max(0, min(3, i))]


def icon(draw, side="player", size=32, scale=2, outline=True):
    pt = Painter(size, size)
    draw(pt)
    return shade.shade(pt.c, side, outline=outline).scaled(scale)


_TILES = {}


def tile(w, h, accent=None, radius=6, inner=None):
    """A framed tile: a 2-pixel rim in the theme's blue around a dark panel that lightens upward."""
    key = (w, h, accent, radius, inner)
    if key not in _TILES:
        _TILES[key] = _tile(w, h, accent, radius, inner)
    return _TILES[key].copy()


def _tile(w, h, accent, radius, inner):
    cv = Canvas(w, h)
    top, bottom = inner or (U["panel_light"], U["panel_dark"])
    rim = accent or U["frame"]
    for y in range(h):
        for x in range(w):
            cx = min(x, w - 1 - x)
            cy = min(y, h - 1 - y)
            if cx < radius and cy < radius and math.hypot(radius - cx - 0.5, radius - cy - 0.5) > radius:
                continue
            edge = cx < 3 or cy < 3
            if edge:
                c = U["frame_light"] if (cy < 3 and y < h // 2) or (cx < 3 and x < w // 2 and cy >= 3) else rim
                if cx == 0 or cy == 0 or math.hypot(radius - cx - 0.5, radius - cy - 0.5) > radius - 1 and cx < radius and cy < radius:
                    c = U["frame_dark"]
            else:
                t = y / float(h - 1)
                c = top if keep(x, y, 1 - t) else bottom
            cv.set(x, y, c)
    return cv


def place(dst, src, cx, cy):
    dst.blit(src, int(cx - src.w / 2), int(cy - src.h / 2))


def fit_scale(frame, box_w, box_h):
    """The frame cut to its drawn pixels, at the largest whole scale that fits the box."""
    b = frame.bounds()
    if b is None:
        return 1, frame
    x0, y0, x1, y1 = b
    crop = frame.crop(x0, y0, x1 - x0 + 1, y1 - y0 + 1)
    if crop.w > box_w or crop.h > box_h:
        # Too big even at its own size (the largest bosses): every d-th pixel, a whole step down.
        d = max(-(-crop.w // box_w), -(-crop.h // box_h))
        small = Canvas(crop.w // d, crop.h // d)
        for y in range(small.h):
            for x in range(small.w):
                small.px[y * small.w + x] = crop.px[(y * d + d // 2) * crop.w + x * d + d // 2]
        return 1, small
    k = max(1, min(box_w // crop.w, box_h // crop.h))
    return k, crop.scaled(k)


def thumbnail(frame):
    """The unit's idle frame, cropped and scaled to fill a 128x128 framed tile."""
    cv = tile(128, 128)
    k, pic = fit_scale(frame, 120, 104)
    # a ground shadow under the unit
    for x in range(int(64 - pic.w * 0.4), int(64 + pic.w * 0.4)):
        for y in range(112, 116):
            if keep(x, y, 0.5):
                cv.set(x, y, U["panel_dark"])
    cv.blit(pic, 64 - pic.w // 2, 114 - pic.h)
    return cv


def avatar(frame, portrait_box=None):
    """A soldier's head and shoulders (the top of the idle frame, 4 times the size), or a machine
    whole, on a gold-rimmed tile."""
    cv = tile(128, 128, accent=U["gold"][1], inner=(mix(U["frame"], U["panel"], 0.5), U["panel_dark"]))
    if portrait_box is None:
        _, pic = fit_scale(frame, 116, 100)
        cv.blit(pic, 64 - pic.w // 2, 110 - pic.h)
    else:
        x, y, w, h = portrait_box
        crop = frame.crop(x, y, w, h)
        k = max(1, min(112 // w, 112 // h))
        pic = crop.scaled(k)
        cv.blit(pic, 64 - pic.w // 2, 124 - pic.h)
    # keep the rim on top of the picture
    rim = tile(128, 128, accent=U["gold"][1], inner=(None, None))
    for i, v in enumerate(rim.px):
        px, py = i % 128, i // 128
        if v is not None and (min(px, 127 - px) < 3 or min(py, 127 - py) < 3):
            cv.px[i] = v
    return cv


# ---- the resource and booster icons ----

def coin(pt, ramp="coin", cx=16, cy=16, r=12):
    pt.next()
    pt.c.disc(cx, cy, r, pt.cell(ramp, 0))
    pt.next()
    pt.c.disc(cx, cy, r - 3, pt.cell(ramp, -1))
    pt.next()
    star(pt, cx, cy, r - 5, ramp, 1)


def star(pt, cx, cy, r, ramp, tone=0):
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    pt.c.poly(pts, pt.cell(ramp, tone))


def d_coin(pt):
    coin(pt)


def d_courage(pt):
    pt.next()
    pt.c.poly([(10, 2), (16, 2), (18, 12), (12, 12)], pt.cell("red", 0))
    pt.c.poly([(16, 2), (22, 2), (20, 12), (14, 12)], pt.cell("red", -1))
    pt.next()
    pt.c.rect(12, 4, 8, 2, pt.cell("white", 0))
    pt.next()
    pt.c.disc(16, 20, 9, pt.cell("courage", 0))
    pt.next()
    star(pt, 16, 20, 7, "courage", 1)


def d_rage(pt):
    pt.next()
    pts = [(16, 2), (20, 10), (26, 8), (24, 18), (27, 26), (16, 30), (5, 26), (8, 18), (6, 8), (12, 10)]
    pt.c.poly(pts, pt.cell("rage", 0))
    pt.next()
    pt.c.poly([(16, 12), (20, 20), (16, 27), (12, 20)], pt.cell("flame", 1))


def d_xp(pt):
    for k in range(3):
        pt.next()
        y = 6 + k * 7
        pt.c.poly([(4, y + 4), (16, y - 2), (28, y + 4), (28, y + 9), (16, y + 3), (4, y + 9)], pt.cell("xp", 1 - k))


def d_fuel(pt):
    pt.next()
    pt.c.poly([(6, 8), (20, 8), (26, 14), (26, 29), (6, 29)], pt.cell("fuel", 0))
    pt.next()
    pt.c.rect(9, 3, 8, 5, pt.cell("fuel", -1))
    pt.c.rect(11, 4, 4, 3, None) if False else None
    pt.next()
    pt.c.line(9, 13, 22, 26, pt.cell("fuel", 1))
    pt.c.line(22, 13, 9, 26, pt.cell("fuel", 1))
    pt.next()
    pt.c.rect(21, 5, 4, 4, pt.cell("metal", 1))


def banknote(pt, x, y, w=22, h=12):
    pt.next()
    pt.c.rect(x, y, w, h, pt.cell("cash", 0))
    pt.next()
    pt.c.rect(x + 2, y + 2, w - 4, h - 4, pt.cell("cash", 1))
    pt.next()
    pt.c.disc(x + w / 2.0, y + h / 2.0, h / 2.0 - 2, pt.cell("cash", -1))


def d_cash(pt):
    banknote(pt, 6, 16)
    banknote(pt, 4, 11)
    banknote(pt, 7, 6)


def d_real_cash(pt):
    pt.next()
    pt.c.poly([(16, 4), (28, 12), (16, 29), (4, 12)], pt.cell("purple", 0))
    pt.next()
    pt.c.poly([(16, 4), (22, 12), (16, 29), (10, 12)], pt.cell("purple", 1))
    pt.next()
    pt.c.poly([(4, 12), (28, 12), (22, 8), (10, 8)], pt.cell("purple", 2))


def d_token(pt):
    pt.next()
    pt.c.ellipse(16, 16, 10, 13, pt.cell("metal", 1))
    pt.next()
    pt.c.ellipse(16, 16, 7, 10, pt.cell("steel", 1))
    pt.next()
    pt.c.disc(16, 6, 2, pt.cell("dark"))
    pt.next()
    pt.c.line(11, 17, 15, 21, pt.cell("cash", 1))
    pt.c.line(15, 21, 22, 12, pt.cell("cash", 1))
    pt.c.line(11, 18, 15, 22, pt.cell("cash", 1))
    pt.c.line(15, 22, 22, 13, pt.cell("cash", 1))


def arrow_up(pt, cx, y0, ramp="cash"):
    pt.next()
    pt.c.poly([(cx, y0), (cx + 7, y0 + 7), (cx + 3, y0 + 7), (cx + 3, y0 + 13), (cx - 3, y0 + 13),
               (cx - 3, y0 + 7), (cx - 7, y0 + 7)], pt.cell(ramp, 1))


def d_booster_production(pt):
    coin(pt, "courage", 13, 18, 10)
    arrow_up(pt, 23, 2)


def d_booster_shield(pt):
    pt.next()
    pt.c.poly([(5, 5), (16, 2), (27, 5), (26, 17), (16, 29), (6, 17)], pt.cell("xp", 0))
    pt.next()
    pt.c.poly([(9, 8), (16, 6), (23, 8), (22, 16), (16, 24), (10, 16)], pt.cell("xp", 1))
    pt.next()
    pt.c.rect(15, 8, 2, 14, pt.cell("white", 1))
    pt.c.rect(10, 13, 12, 2, pt.cell("white", 1))


def d_booster_attack(pt):
    for k, (x0, x1) in enumerate(((6, 24), (24, 6))):
        pt.next()
        pt.c.capsule((x0, 26), (x1, 6), 3.2, 2.4, pt.cell("brass", k))
        pt.next()
        tip = (x1 + (1 if x1 > x0 else -1) * 1.5, 4.5)
        pt.c.disc(tip[0], tip[1], 2.2, pt.cell("metal", 1))
    pt.next()
    pt.c.disc(16, 16, 4, pt.cell("rage", 1))


def helmet(pt, cx, cy, ramp="paint", r=7):
    pt.next()
    pt.c.ellipse(cx, cy, r, r * 0.75, pt.cell(ramp, 0))
    pt.next()
    pt.c.rect(int(cx - r - 2), int(cy + r * 0.4), int(2 * r + 4), 2, pt.cell(ramp, -1))


def d_booster_reinforcement(pt):
    helmet(pt, 9, 18, r=5)
    helmet(pt, 23, 18, r=5)
    helmet(pt, 16, 14, r=6)
    pt.next()
    pt.c.rect(22, 2, 3, 10, pt.cell("cash", 1))
    pt.c.rect(18, 6, 11, 3, pt.cell("cash", 1))


def crate(pt, wood="wood", band="metal", open_=False, glow=None):
    if open_:
        pt.next()
        pt.c.poly([(4, 6), (28, 4), (26, 10), (6, 12)], pt.cell(wood, 1))
    pt.next()
    pt.c.rect(4, 12, 24, 16, pt.cell(wood, 0))
    pt.next()
    for x in (4, 25):
        pt.c.rect(x, 12, 3, 16, pt.cell(band, 1))
    pt.next()
    pt.c.rect(4, 19, 24, 2, pt.cell(band, 0))
    if not open_:
        pt.next()
        pt.c.rect(3, 9, 26, 4, pt.cell(wood, 1))
        pt.next()
        pt.c.rect(14, 10, 4, 5, pt.cell(band, 2))
    elif glow:
        pt.next()
        pt.c.poly([(8, 12), (24, 12), (30, 0), (2, 0)], pt.cell(glow, 2))


def d_crate(wood, band):
    return lambda pt: crate(pt, wood, band)


def d_crate_open(pt):
    crate(pt, "wood", "brass", open_=True, glow="flame")


def plane(pt, cx, cy, span=14, ramp="paint", bomber=False, side="player"):
    """A propeller plane seen from the side and a little above, nose to the right: `span` is half
    the fuselage's length."""
    L = span
    thick = max(2.6, L * (0.34 if bomber else 0.26))
    # far wing, behind the fuselage
    pt.next()
    pt.c.ellipse(cx - L * 0.05, cy - thick * 0.55, L * 0.42, thick * 0.42, pt.cell(ramp, -1))
    # tailplane and fin
    pt.next()
    pt.c.ellipse(cx - L * 0.82, cy - thick * 0.15, L * 0.2, thick * 0.3, pt.cell(ramp, -1))
    pt.next()
    pt.c.poly([(cx - L * 0.95, cy - thick * 0.2), (cx - L * 0.62, cy - thick * 0.2), (cx - L * 0.8, cy - thick * 1.5),
               (cx - L * 0.98, cy - thick * 1.5)], pt.cell(ramp, 0))
    # fuselage: thick at the engine, tapering to the tail
    pt.next()
    pt.c.capsule((cx - L, cy), (cx + L * 0.75, cy), thick * 0.55, thick, pt.cell(ramp, 0))
    pt.next()
    pt.c.capsule((cx + L * 0.62, cy), (cx + L * 0.92, cy), thick * 1.05, thick * 0.9, pt.cell("metal", 0))
    # canopy
    pt.next()
    pt.c.ellipse(cx + L * 0.18, cy - thick * 0.55, L * 0.2, thick * 0.4, pt.cell("glass", 1))
    # near wing, in front of the fuselage, and its shadow line
    pt.next()
    pt.c.ellipse(cx + L * 0.08, cy + thick * 0.45, L * 0.5, thick * 0.4, pt.cell(ramp, 1))
    if bomber:
        for k in (-1, 1):
            pt.next()
            pt.c.ellipse(cx + L * 0.08 + k * L * 0.28, cy + thick * 0.6, L * 0.11, thick * 0.32, pt.cell("metal", 0))
        pt.next()
        pt.c.rect(int(cx - L * 0.3), int(cy + thick * 0.35), int(L * 0.4), 2, pt.cell("metal", -1))
    # the roundel
    pt.next()
    from .machines import emblem
    emblem(pt, cx - L * 0.45, cy, side)
    # propeller hub
    pt.next()
    pt.c.disc(cx + L * 0.95, cy, max(1.2, thick * 0.25), pt.cell("brass", 1))


def d_bomber(pt):
    plane(pt, 15, 14, span=13, bomber=True)


# ---- tutorial pictures ----

def hand(pt, cx, cy):
    pt.next()
    pt.c.ellipse(cx, cy + 6, 6, 7, pt.cell("skin", 0))
    pt.next()
    pt.c.capsule((cx - 1, cy + 2), (cx - 1, cy - 10), 3.4, 3.0, pt.cell("skin", 1))
    pt.next()
    pt.c.rect(int(cx - 5), int(cy + 12), 11, 4, pt.cell("xp", 0))


def d_swipe(pt):
    hand(pt, 32, 34)
    for sx in (-1, 1):
        pt.next()
        x = 32 + sx * 18
        pt.c.poly([(x + sx * 8, 22), (x, 15), (x, 19), (x - sx * 8, 19), (x - sx * 8, 25), (x, 25), (x, 29)],
                  pt.cell("white", 1))


def d_drag(pt):
    pt.next()
    pt.c.rect(6, 6, 20, 20, pt.cell("xp", -1))
    helmet(pt, 16, 16, r=6)
    pt.next()
    for k in range(6):
        pt.c.set(26 + k * 3, 26 + k * 2, pt.cell("white", 1))
    hand(pt, 44, 40)


def d_big(draw):
    def d(pt):
        from .shade import Painter
        sub = Painter(32, 32)
        draw(sub)
        for i, v in enumerate(sub.c.px):
            if v is not None:
                x, y = i % 32, i // 32
                for dy in range(2):
                    for dx in range(2):
                        pt.c.set(x * 2 + dx, y * 2 + dy, v)
        pt.part = max(pt.part, sub.part)
    return d


ICONS = {
    "coin_icon": d_coin, "courage_points_icon": d_courage, "rage_points_icon": d_rage, "xp_icon": d_xp,
    "fuel_icon": d_fuel, "cash_icon": d_cash, "real_cash_icon": d_real_cash,
    "quest_streak_token_icon": d_token, "booster_production_icon": d_booster_production,
    "booster_shield_icon": d_booster_shield, "booster_attack_icon": d_booster_attack,
    "booster_reinforcement_icon": d_booster_reinforcement,
    "crate_wood": d_crate("wood", "metal"), "crate_silver": d_crate("steel", "paintwhite"),
    "crate_gold": d_crate("brass", "coin"), "crate_military_icon": d_crate("paint", "metal"),
    "crate_legendary_icon": d_crate("purple", "coin"), "crate_booster_icon": d_crate("xp", "paintwhite"),
    "crate_open": d_crate_open, "item_thumb_bomber": d_bomber,
}

CARDS = {"swipe_thumb": (d_swipe, 64), "drag_n_drop_thumb": (d_drag, 64),
         "courage_resource_thumb": (d_big(d_courage), 64), "rage_points_resource_thumb": (d_big(d_rage), 64)}


def icons():
    out = {name: icon(d) for name, d in ICONS.items()}
    for name, (d, size) in CARDS.items():
        out[name] = icon(d, size=size, scale=2)
    out["notif_icon_small"] = notification_small()
    out["notif_icon_large"] = notification_large()
    return out


def notification_small():
    """24x24 white silhouette (the notification area tints it)."""
    cv = Canvas(24, 24)
    w = (255, 255, 255, 255)
    cv.ellipse(12, 12, 9, 6.5, w)
    cv.rect(0, 13, 24, 3, w)
    for y in range(13, 24):
        for x in range(24):
            if y > 15:
                cv.set(x, y, None)
    cv.rect(10, 17, 4, 4, w)
    return cv


def notification_large():
    pt = Painter(64, 64)

    def d(p):
        helmet(p, 32, 30, r=18)
        p.next()
        p.c.capsule((10, 54), (54, 12), 3, 2.4, p.cell("wood", 0))
        p.next()
        p.c.capsule((54, 54), (10, 12), 3, 2.4, p.cell("wood", 1))
    d(pt)
    pic = shade.shade(pt.c, "player").scaled(2)
    cv = tile(128, 128)
    cv.blit(pic, 0, 0)
    return cv


# ---- shop tiles and promotion pictures ----

def pile(draw_one, n, spots):
    def d(pt):
        for x, y in spots[:n]:
            draw_one(pt, x, y)
    return d


def coin_at(pt, x, y):
    coin(pt, "coin", x, y, 8)


def note_at(pt, x, y):
    banknote(pt, int(x - 11), int(y - 6))


def can_at(pt, x, y):
    pt.next()
    pt.c.poly([(x - 8, y - 8), (x + 4, y - 8), (x + 8, y - 4), (x + 8, y + 10), (x - 8, y + 10)], pt.cell("fuel", 0))
    pt.next()
    pt.c.rect(int(x - 6), int(y - 12), 6, 4, pt.cell("fuel", -1))
    pt.next()
    pt.c.line(x - 5, y - 4, x + 5, y + 7, pt.cell("fuel", 1))
    pt.c.line(x + 5, y - 4, x - 5, y + 7, pt.cell("fuel", 1))


SPOTS = [(32, 44), (20, 40), (44, 40), (26, 30), (38, 30), (32, 20)]


def shop_tiles():
    out = {}
    for n, count in ((1, 2), (2, 4), (3, 6)):
        out["shop_coins_%d" % n] = pile(coin_at, count, SPOTS)
        out["shop_cash_%d" % n] = pile(note_at, count, [(32, 46), (30, 40), (34, 34), (30, 28), (34, 22), (32, 16)])
    for n, count in ((1, 1), (2, 3)):
        out["shop_fuel_%d" % n] = pile(can_at, count, [(32, 38), (20, 40), (44, 40)])

    def deal(k):
        def d(pt):
            sub = [(24, 40), (40, 40), (32, 28)][:k]
            for i, (x, y) in enumerate(sub):
                coin(pt, "coin", x, y, 8)
            pt.next()
            star(pt, 48, 14, 11, "rage", 1)
        return d
    for k in (1, 2, 3):
        out["shop_deal_%d" % k] = deal(k)

    def no_ads(pt):
        pt.next()
        pt.c.rect(12, 14, 40, 28, pt.cell("metal", 0))
        pt.next()
        pt.c.rect(15, 17, 34, 22, pt.cell("glass", 0))
        pt.next()
        pt.c.rect(24, 42, 16, 4, pt.cell("metal", -1))
        pt.next()
        pt.c.disc(32, 30, 20, pt.cell("red", 0))
        pt.c.disc(32, 30, 16, None)
        pt.next()
        pt.c.capsule((20, 42), (44, 18), 4, 4, pt.cell("red", 0))

    def combo(pt):
        sub = Painter(32, 32)
        d_booster_shield(sub)
        for i, v in enumerate(sub.c.px):
            if v is not None:
                pt.c.set(i % 32 + 16, i // 32 + 2, v)
        pt.part = sub.part + 1
        coin(pt, "courage", 16, 44, 10)
        pt.next()
        star(pt, 46, 44, 11, "rage", 1)

    def paint_kit(pt):
        pt.next()
        pt.c.rect(12, 24, 24, 26, pt.cell("steel", 0))
        pt.next()
        pt.c.ellipse(24, 24, 12, 4, pt.cell("paint", 1))
        pt.next()
        pt.c.capsule((40, 50), (50, 14), 3.4, 3.4, pt.cell("wood", 0))
        pt.next()
        pt.c.rect(46, 8, 8, 8, pt.cell("accent", 1))

    def pack(theme):
        def d(pt):
            helmet(pt, 24, 34, r=12)
            pt.next()
            if theme == "frozen":
                for a in range(0, 180, 30):
                    dx, dy = math.cos(math.radians(a)) * 12, math.sin(math.radians(a)) * 12
                    pt.c.line(46 - dx, 16 - dy, 46 + dx, 16 + dy, pt.cell("ice", 2))
            else:
                pt.c.disc(46, 18, 12, pt.cell("steel", 0))
                pt.next()
                for a in range(0, 360, 45):
                    pt.c.disc(46 + math.cos(math.radians(a)) * 11, 18 + math.sin(math.radians(a)) * 11, 3,
                              pt.cell("steel", 1))
                pt.next()
                pt.c.disc(46, 18, 5, pt.cell("rage", 1))
        return d

    out["shop_no_ads"] = no_ads
    out["shop_booster_combo"] = combo
    out["shop_paint_kit"] = paint_kit
    out["shop_pack_frozen_front"] = pack("frozen")
    out["shop_pack_iron_storm"] = pack("iron")
    result = {}
    for name, d in out.items():
        pic = icon(d, size=64, scale=2)
        cv = tile(128, 128)
        cv.blit(pic, 0, 0)
        result[name] = cv
    return result


def promos(backdrop_views):
    """The two cross-promoted games, two pictures each (256x128)."""
    out = {}
    # Trench Tactics: a squad on a board of squares.
    for n in (1, 2):
        cv = tile(256, 128, accent=U["gold"][1])
        for y in range(8, 120):
            for x in range(8, 248):
                sq = ((x - 8) // 20 + (y - 8) // 20 + n) % 2
                cv.set(x, y, (70, 86, 52, 255) if sq else (84, 100, 62, 255))
        pt = Painter(128, 64)
        for k in range(3 if n == 1 else 4):
            helmet(pt, 30 + k * 22, 30 + (k % 2) * 8, r=7)
        pic = shade.shade(pt.c, "player").scaled(2)
        cv.blit(pic, 0, 0)
        out["promo_trench_tactics_%d" % n] = cv
    # Sky Aces: planes over clouds.
    for n in (1, 2):
        cv = tile(256, 128, accent=U["gold"][1])
        sky = backdrop_views["sky"].crop(100 * n, 10, 240, 112)
        cv.blit(sky, 8, 8)
        pt = Painter(128, 64)
        plane(pt, 44, 26, span=14)
        if n == 2:
            plane(pt, 90, 40, span=11, ramp="accent")
        pic = shade.shade(pt.c, "player").scaled(2)
        cv.blit(pic, 0, 0)
        out["promo_sky_aces_%d" % n] = cv
    return out


def location_thumb(view):
    """A 256x144 window onto the location's backdrop, framed."""
    cv = tile(256, 144)
    crop = view.crop(60, 100, 250, 138)
    cv.blit(crop, 3, 3)
    frame = tile(256, 144)
    for i, v in enumerate(frame.px):
        x, y = i % 256, i // 256
        if v is not None and (min(x, 255 - x) < 3 or min(y, 143 - y) < 3):
            cv.px[i] = v
        elif v is None:
            cv.px[i] = None
    return cv


# The mission nodes of a map page, in art pixels from the top-left corner; the game places its nodes
# on the same points (src/windows/MainMenuWindowTemplate.cpp, kNodePoints).
MAP_NODES = [(52, 150), (112, 104), (174, 156), (236, 100), (298, 150),
             (360, 96), (422, 152), (484, 102), (546, 154), (604, 104)]


def _trail_points(nodes, step=1.0):
    """Points every `step` pixels along a smooth curve through the nodes (Catmull-Rom)."""
    pts = [nodes[0]] + list(nodes) + [nodes[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        n = int(math.hypot(p2[0] - p1[0], p2[1] - p1[1]) / step) + 1
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            x = 0.5 * (2 * p1[0] + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * (2 * p1[1] + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    out.append(nodes[-1])
    return out


def mission_map(view):
    """One page of the campaign map (640x240): the location's landscape, dimmed a little so the nodes
    stand out, with a dashed trail of trodden earth from node to node and a dug-in pad under each."""
    cv = view.crop(0, 96, 640, 240)
    for i, v in enumerate(cv.px):
        if v is None:
            v = (40, 44, 36, 255)
        y = i // 640
        dim = 0.78 + 0.1 * (y / 239.0)
        cv.px[i] = (int(v[0] * dim), int(v[1] * dim), int(v[2] * dim), 255)
    edge, earth, dash = (44, 36, 26, 255), (120, 98, 66, 255), (236, 222, 184, 255)
    trail = _trail_points(MAP_NODES)
    for x, y in trail:
        cv.disc(int(round(x)), int(round(y)), 3, edge)
    for x, y in trail:
        cv.disc(int(round(x)), int(round(y)), 2, earth)
    for k, (x, y) in enumerate(trail):
        if k % 9 < 4:
            cv.set(int(round(x)), int(round(y)), dash)
    for x, y in MAP_NODES:
        cv.ellipse(x, y + 16, 20, 6, edge)
        cv.ellipse(x, y + 15, 17, 4, (78, 64, 46, 255))
    return cv
