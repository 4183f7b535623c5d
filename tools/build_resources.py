"""Turns the sources under Resources/ into the files that the game loads.

    name.svg       becomes name.png, one pixel to the point
    name.svg.j2    a Jinja template; each {% call picture(name, width, height) %} becomes a PNG, and
                   those with atlas=True are also packed into the folder's pictures.png and .atlas
    name.gen.py    is run with the folder to write into, for sounds, flags and tables
    _name          a shared source such as the art kit; it yields nothing itself
    anything else  is copied

What a source yields lands in the source's own folder below the output root.
"""

import hashlib
import io
import json
import math
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import jinja2
from PIL import Image

SVG_FRAME = (
    '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
    'width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>'
)


def stored_png(image):
    """A PNG with no filter and no compression, which loads several times as fast as a packed one."""

    def chunk(kind, content):
        checksum = zlib.crc32(kind + content)
        return struct.pack(">I", len(content)) + kind + content + struct.pack(">I", checksum)

    pixels, stride = image.convert("RGBA").tobytes(), image.width * 4
    rows = b"".join(b"\0" + pixels[at : at + stride] for at in range(0, len(pixels), stride))
    header = struct.pack(">IIBBBBB", *image.size, 8, 6, 0, 0, 0)  # 8 bits a channel, RGBA
    chunks = [chunk(b"IHDR", header), chunk(b"IDAT", zlib.compress(rows, 0)), chunk(b"IEND", b"")]
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunks)


def rasterise(svg, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    drawn = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True)
    image = Image.open(io.BytesIO(drawn.stdout)).convert("RGBA")
    target.write_bytes(stored_png(image))
    return image


# Pictures packed into an atlas start on multiples of this and are ringed by as many copies of their edge
# pixels, so that a copy halved up to four times, and filtered, shows each as it shows on its own.
ATLAS_STEP = 16
ATLAS_WIDTH = 1024


def extruded(image, ring):
    """The image inside a ring of copies of its edge pixels, as a picture on its own is sampled."""
    width, height = image.size
    framed = Image.new("RGBA", (width + 2 * ring, height + 2 * ring))
    framed.paste(image, (ring, ring))
    bands = [
        ((0, 0, width, 1), (width, ring), (ring, 0)),
        ((0, height - 1, width, height), (width, ring), (ring, ring + height)),
        ((0, 0, 1, height), (ring, height), (0, ring)),
        ((width - 1, 0, width, height), (ring, height), (ring + width, ring)),
    ]
    corners = [(0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)]
    bands += [((x, y, x + 1, y + 1), (ring, ring), (x and ring + width, y and ring + height)) for x, y in corners]
    for box, size, place in bands:
        framed.paste(image.crop(box).resize(size, Image.NEAREST), place)
    return framed


def write_atlas(pictures, folder):
    """Packs the pictures, shelf by shelf with the tallest first, into pictures.png and its index."""

    def rounded(length):
        return -(-length // ATLAS_STEP) * ATLAS_STEP

    places, x, y, shelf = {}, 0, 0, 0
    for name, image in sorted(pictures.items(), key=lambda item: (-item[1].height, item[0])):
        width, height = (rounded(side + 2 * ATLAS_STEP) for side in image.size)
        if x + width > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        places[name] = (x + ATLAS_STEP, y + ATLAS_STEP)
        x, shelf = x + width, max(shelf, height)
    right = max(px + pictures[name].width + ATLAS_STEP for name, (px, _) in places.items())
    extent = (rounded(right), y + shelf)
    atlas = Image.new("RGBA", extent)
    lines = ["pictures.png"]
    for name, (px, py) in places.items():
        image = pictures[name]
        atlas.paste(extruded(image, ATLAS_STEP), (px - ATLAS_STEP, py - ATLAS_STEP))
        lines.append(f"{name}.png {px} {py} {image.width} {image.height}")
    (folder / "pictures.png").write_bytes(stored_png(atlas))
    (folder / "pictures.atlas").write_text("\n".join(lines) + "\n")


def render_template(root, source, folder):
    """Renders the pictures; those called with atlas=True also go into the folder's atlas."""
    packed = {}

    def picture(name, width, height, caller, atlas=False):
        image = rasterise(SVG_FRAME.format(width, height, caller()), folder / f"{name}.png")
        if atlas:
            packed[name] = image
        return ""

    templates = jinja2.Environment(
        loader=jinja2.FileSystemLoader(root), undefined=jinja2.StrictUndefined
    )
    templates.globals.update(picture=picture, math=math)
    templates.get_template(str(source.relative_to(root))).render()
    if packed:
        write_atlas(packed, folder)


def convert(root, source, folder):
    if source.name.endswith(".svg.j2"):
        render_template(root, source, folder)
    elif source.suffix == ".svg":
        rasterise(source.read_text(), folder / f"{source.stem}.png")
    elif source.name.endswith(".gen.py"):
        subprocess.run([sys.executable, "-B", source, folder], check=True)
    else:
        shutil.copy(source, folder)


def build(root, source, output):
    """Builds one source and returns the paths that it yielded, relative to the output root."""
    place = source.parent.relative_to(root)
    with tempfile.TemporaryDirectory() as scratch:
        try:
            convert(root, source, Path(scratch))
        except (subprocess.CalledProcessError, jinja2.TemplateError) as error:
            sys.exit(f"{source}:{getattr(error, 'lineno', 1)}: {error}")
        shutil.copytree(scratch, output / place, dirs_exist_ok=True, copy_function=shutil.copy)
        (output / place).chmod(0o755)
        return [str(place / file.relative_to(scratch)) for file in files_below(Path(scratch))]


def files_below(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file())


def fingerprint(source, shared):
    """Changes whenever the source does, or a shared source that it may read."""
    reads_shared = source.name.endswith((".svg.j2", ".gen.py"))
    near = [file for file in shared if reads_shared and may_read(source, file)]
    return hashlib.sha1(b"".join(file.read_bytes() for file in [source, *near])).hexdigest()


def may_read(source, shared_file):
    if source.name.endswith(".svg.j2"):
        return shared_file.name.endswith(".j2")
    return shared_file.parent == source.parent or shared_file.name in source.read_text()


def main(root, output):
    files = files_below(root)
    shared = [file for file in files if file.name.startswith("_")]
    sources = {str(file.relative_to(root)): file for file in files if file not in shared}
    prints = {name: fingerprint(source, shared) for name, source in sources.items()}

    manifest_path = output.with_suffix(".json")
    known = json.loads(manifest_path.read_text()) if manifest_path.exists() else {}
    manifest = {
        name: entry
        for name, entry in known.items()
        if entry["print"] == prints.get(name) and all((output / f).exists() for f in entry["files"])
    }
    stale = [name for name in sources if name not in manifest]
    with ThreadPoolExecutor(8) as pool:
        for name, made in zip(stale, pool.map(lambda n: build(root, sources[n], output), stale)):
            manifest[name] = {"print": prints[name], "files": made}

    wanted = {output / file for entry in manifest.values() for file in entry["files"]}
    for orphan in set(files_below(output)) - wanted:
        orphan.unlink()
    manifest_path.write_text(json.dumps(manifest))


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())
