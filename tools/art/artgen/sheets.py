"""Frames to a sprite sheet and its description.

The description is the pixel-sheet format the renderers read: "frames" (an array in frame order,
each {"frame": {x, y, w, h}} with y counted from the top of the picture) and "meta" with "size"
(the picture's size) and "frameTags" (named inclusive frame ranges, "Idle" first). Every frame has
one size. The other "meta" keys are the template values the game builds the renderer from:

  image, enemyImage   the picture of the player's side and of the enemy's (same layout)
  maskImage, enemyMaskImage
                      the gas mask of each side's figures, frame by frame (same layout): the pixels
                      the mask changes, drawn over the frame while the unit wears it
  fps, pixelsPerUnit  frame rate of every range; art pixels per world unit
  pivot               the frame point that stands on the item's position (its feet), from the top-left
  gunPoint            the muzzle in the firing frame, from the frame's top-left (when the piece fires)
  loopDeathAnimation  whether the death range loops
  blend, loop         for effects: "additive" or "alpha"; whether the sequence repeats

Each state takes one row of the sheet, so frame positions read at a glance.
"""

import json

from .raster import Canvas

STATE_ORDER = ["Idle", "Run", "Attack", "Shake", "Die", "DieBack", "Play"]


def layout(states, fw, fh):
    """(tags, frame rects, sheet size) for {state: [frames]} in STATE_ORDER."""
    tags, rects = [], []
    names = [s for s in STATE_ORDER if s in states] + sorted(s for s in states if s not in STATE_ORDER)
    width = max(len(states[s]) for s in names) * fw
    for row, name in enumerate(names):
        first = len(rects)
        for i in range(len(states[name])):
            rects.append((i * fw, row * fh, fw, fh))
        tags.append({"name": name, "from": first, "to": len(rects) - 1})
    return tags, rects, (width, len(names) * fh)


def paint(states, rects, size):
    sheet = Canvas(*size)
    k = 0
    names = [s for s in STATE_ORDER if s in states] + sorted(s for s in states if s not in STATE_ORDER)
    for name in names:
        for f in states[name]:
            x, y, w, h = rects[k]
            if f.w != w or f.h != h:
                raise ValueError("frame %d of %s is %dx%d, not %dx%d" % (k, name, f.w, f.h, w, h))
            sheet.blit(f, x, y)
            k += 1
    return sheet


def description(tags, rects, size, meta):
    doc = {"frames": [{"frame": {"x": x, "y": y, "w": w, "h": h}} for x, y, w, h in rects],
           "meta": dict(meta)}
    doc["meta"]["size"] = {"w": size[0], "h": size[1]}
    doc["meta"]["frameTags"] = tags
    order = ["image", "enemyImage", "maskImage", "enemyMaskImage", "size", "frameTags", "fps", "pixelsPerUnit", "pivot", "gunPoint",
             "loopDeathAnimation", "blend", "loop"]
    doc["meta"] = {k: doc["meta"][k] for k in order if k in doc["meta"]}
    return doc


def text(doc):
    """The description as text: one frame or tag per line, so diffs stay readable."""
    lines = ["{", ' "frames": [']
    frames = doc["frames"]
    for i, f in enumerate(frames):
        lines.append("  " + json.dumps(f, separators=(", ", ": ")) + ("," if i < len(frames) - 1 else ""))
    lines.append(" ],")
    lines.append(' "meta": {')
    meta = doc["meta"]
    keys = list(meta)
    for i, k in enumerate(keys):
        end = "," if i < len(keys) - 1 else ""
        if k == "frameTags":
            lines.append('  "frameTags": [')
            for j, t in enumerate(meta[k]):
                lines.append("   " + json.dumps(t, separators=(", ", ": ")) + ("," if j < len(meta[k]) - 1 else ""))
            lines.append("  ]" + end)
        else:
            lines.append("  %s: %s%s" % (json.dumps(k), json.dumps(meta[k], separators=(", ", ": ")), end))
    lines.append(" }")
    lines.append("}")
    return "\n".join(lines) + "\n"


def point(p):
    return None if p is None else {"x": int(round(p[0])), "y": int(round(p[1]))}
