"""The tumbling die: renders a rounded cube frame by frame, and writes its atlas and skeleton.

"n0" throws it up, "n1" to "n6" land it on that value, and "n7" is the die at rest on a corner.
"""

import json
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

NAME = "dice_10000"
CELL = 100  # a frame's side in points, room for the cube's diagonal
HALF, ROUNDING = 32.0, 11.0
OVERSAMPLING = 2
COLUMNS = 10
THROW_SECONDS, THROW_FRAMES = 0.42, 12
LANDING_SECONDS, LANDING_FRAMES = 0.56, 11

IVORY, SHADE = np.array([255, 254, 250]), np.array([150, 134, 190])
INK, RED = np.array([58, 36, 102]), np.array([201, 38, 43])
LIGHT = np.array([-0.3, 0.45, 0.84])

# Each face's axis and side; opposite faces add up to seven.
FACES = {1: (2, 1), 6: (2, -1), 2: (1, 1), 5: (1, -1), 3: (0, 1), 4: (0, -1)}
PIP_STEP, PIP_RADIUS = 14.5, 5.6
DIAGONAL = [(-1, -1), (1, 1)]
CORNERS = DIAGONAL + [(-1, 1), (1, -1)]


def pips(value):
    return [(0, 0)] * (value % 2) + [[], DIAGONAL, CORNERS, CORNERS + [(-1, 0), (1, 0)]][value // 2]


def turn(axis, degrees):
    x, y, z = np.array(axis) / np.linalg.norm(axis)
    cross, angle = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]]), np.radians(degrees)
    return np.eye(3) + np.sin(angle) * cross + (1 - np.cos(angle)) * cross @ cross


def axis_and_angle(rotation):
    axis = (rotation - rotation.T)[[2, 0, 1], [1, 2, 0]]
    return axis, np.degrees(np.arccos(np.clip((np.trace(rotation) - 1) / 2, -1, 1)))


def showing(value):
    """The cube with that face to the viewer, tipped so that its lower side shows."""
    about, degrees = {1: (0, 0), 6: (0, 180), 2: (0, 90), 5: (0, -90), 3: (1, -90), 4: (1, 90)}[value]
    return turn([1, 0, 0], -9) @ turn(np.eye(3)[about], degrees)


def beyond_core(points):
    return np.sign(points) * np.maximum(np.abs(points) - (HALF - ROUNDING), 0)


def render(rotation):
    """Marches a ray through each pixel, in the cube's own space."""
    side = CELL * OVERSAMPLING
    across = ((np.arange(side) + 0.5) / OVERSAMPLING - CELL / 2).astype(np.float32)
    x, y = np.meshgrid(across, -across)
    rotation = rotation.astype(np.float32)
    points = np.stack([x, y, np.full_like(x, CELL / 2)], -1) @ rotation
    for _ in range(20):
        gap = np.linalg.norm(beyond_core(points), axis=-1) - ROUNDING
        points -= np.minimum(gap, CELL)[..., None] * rotation[2]

    normals = beyond_core(points)
    normals /= np.linalg.norm(normals, axis=-1, keepdims=True)
    light = np.clip(normals @ rotation.T @ LIGHT * 1.17, 0, 1)[..., None]
    colour = SHADE + (IVORY - SHADE) * light
    for value, (axis, sign) in FACES.items():
        on_face = normals[..., axis] * sign > 0.9
        flat = np.delete(points, axis, -1)
        for pip in pips(value):
            reach = np.linalg.norm(flat - np.array(pip) * PIP_STEP, axis=-1)
            inside = on_face & (reach < PIP_RADIUS * (1.6 if value == 1 else 1))
            colour[inside] = (RED if value == 1 else INK) * (0.7 + 0.3 * light[inside])
    picture = np.dstack([colour, (gap < 0.3) * 255]).astype(np.uint8)
    return Image.fromarray(picture).resize((CELL, CELL), Image.LANCZOS)


def shadow():
    picture = Image.new("RGBA", (CELL, CELL), (18, 12, 60, 0))
    ImageDraw.Draw(picture).rounded_rectangle([17, 24, CELL - 17, CELL - 10], 18, (18, 12, 60, 130))
    return picture.filter(ImageFilter.GaussianBlur(4))


def animation(seconds, regions, heights):
    """The die shows `regions` in turn, and passes through `heights`, 0 on the table to 1 at the top."""

    def track(at_rest, rise):
        step = seconds / max(len(heights) - 1, 1)
        return [[round(i * step, 4), round(at_rest + rise * h, 3)] for i, h in enumerate(heights)]

    frames = [[round(i * seconds / len(regions), 4), name] for i, name in enumerate(regions)]
    return {
        "duration": seconds,
        "bones": {"die": {"y": track(0, 20), "scaleX": track(1, 0.22), "scaleY": track(1, 0.22)}},
        "slots": {"shadow": {"region": [[0, "shadow"]], "opacity": track(1, -0.6)}, "die": {"region": frames}},
    }


def main(folder):
    at_rest = turn([0, 0, 1], -8) @ turn([1, 0, 0], 28) @ turn([0, 1, 0], -36) @ showing(5)
    spin, spun = [1, 0.7, 0.3], 430
    poses = {"n7": [at_rest], "n0": [turn(spin, spun * (i + 1) / THROW_FRAMES) @ at_rest for i in range(THROW_FRAMES)]}
    for value in FACES:
        axis, degrees = axis_and_angle(poses["n0"][-1] @ showing(value).T)
        degrees += 360 if degrees < 90 else -360  # the long way round, so that it really tumbles
        slowing = [(1 - (i + 1) / LANDING_FRAMES) ** 1.8 for i in range(LANDING_FRAMES)]
        poses[f"n{value}"] = [turn(axis, degrees * left) @ showing(value) for left in slowing]

    frames, animations = {"shadow": shadow()}, {}
    timing = {"n7": (0.1, [0]), "n0": (THROW_SECONDS, [0, 0.55, 0.88, 1, 0.95])}
    for name, rotations in poses.items():
        rendered = {f"{name}_{i}": render(rotation) for i, rotation in enumerate(rotations)}
        seconds, heights = timing.get(name, (LANDING_SECONDS, [0.95, 0.6, 0, 0.28, 0.3, 0, 0.08, 0]))
        animations[name] = animation(seconds, list(rendered), heights)
        frames |= rendered

    sheet = Image.new("RGBA", (COLUMNS * CELL, -(-len(frames) // COLUMNS) * CELL))
    atlas = [f"{NAME}.png"]
    for i, (name, frame) in enumerate(frames.items()):
        x, y = i % COLUMNS * CELL, i // COLUMNS * CELL
        sheet.paste(frame, (x, y))
        atlas.append(f"{name} {x} {y} {CELL} {CELL}")
    sheet.save(folder / f"{NAME}.png", compress_level=0)  # stored, as all pictures are, for a quick load
    (folder / f"{NAME}.atlas").write_text("\n".join(atlas) + "\n")

    bones = [{"name": "table"}, {"name": "die", "parent": "table"}]
    slots = [{"name": "shadow", "bone": "table"}, {"name": "die", "bone": "die"}]
    (folder / f"{NAME}.json").write_text(json.dumps({"bones": bones, "slots": slots, "animations": animations}))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
