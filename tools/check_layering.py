"""Fails on an include that points the wrong way, or that lets a library out of the engine."""

import re
import sys
from fnmatch import fnmatch
from pathlib import Path

ALLOW_LIST = "tools/back_edges.txt"
INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)')
LIBRARY = re.compile(r"SDL|GL(ES\d?)?/|EGL/|pango/|cairo|curl/|boost/(beast|asio)|litehtml")

# A folder of Classes/ may include itself and those of a lower rank.
RANKS = {"core/": 0, "Hall/": 1, "Games/common/": 2, "Games/Ludo/": 3, "Games/Domino/": 3}


def layer(path):
    return next((folder for folder in RANKS if path.startswith(folder)), None)


def points_back(source, header):
    own, other = layer(source), layer(header)
    return own and other and own != other and RANKS[other] >= RANKS[own]


def read_allowed(root):
    lines = (line.split("#")[0].split() for line in (root / ALLOW_LIST).read_text().splitlines())
    return [(words[0], header) for words in lines for header in words[1:]]


def complaint(file, is_quoted, header, allowed):
    """What is wrong with one include of `file`, a path from the project's root; None if nothing."""
    top, source = file.split("/", 1)
    if not is_quoted and top != "servers":
        is_exposed = top == "Classes" or (file.endswith(".h") and "/detail/" not in file)
        if is_exposed and LIBRARY.match(header):
            return f"<{header}> belongs in a .cpp file, or a detail/ header, of engine/ or platform/"
    elif header.startswith("../"):
        return f'name "{header}" from its include root'
    elif top == "Classes" and points_back(source, header):
        if not any(fnmatch(source, who) and fnmatch(header, what) for who, what in allowed):
            return (
                f"{layer(source)} may not include {layer(header)}. If this edge is meant, "
                f'add the line "{source} {header}" to {ALLOW_LIST}'
            )
    return None


def complaints(root):
    allowed = read_allowed(root)
    # The servers' include path holds only the rules and the messages; a relative name could leave it.
    for pattern in ("Classes/**/*.h", "Classes/**/*.cpp", "engine/**/*.h", "platform/**/*.h", "servers/**/*.h",
                    "servers/**/*.cpp"):
        for path in sorted(root.glob(pattern)):
            file = str(path.relative_to(root))
            for number, line in enumerate(path.read_text().splitlines(), 1):
                include = INCLUDE.match(line)
                if include and (text := complaint(file, include[1] == '"', include[2], allowed)):
                    yield f"{file}:{number}: error: {text}"


if __name__ == "__main__":
    sys.exit("\n".join(complaints(Path(sys.argv[1]))) or None)
