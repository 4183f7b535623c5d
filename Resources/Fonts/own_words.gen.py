"""The few Chinese letters of the game's own words, taken from the system's CJK font into a font of their own.

Those words would otherwise make the text engine open the whole CJK font, five megabytes with some fifty
thousand glyphs, and it reads about two megabytes of it to draw a handful. The small font comes first among
the fonts that words fall back to, so the full one is opened only for letters that it lacks, as a player's
name may have.
"""

import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection

SOURCE = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
FAMILY = "Quontaplay Own Words"
# Every letter of the game's own words that the Noto fonts lack: the hall's failed profile change, the
# match screen's own seat and its stake, the offline game's random die and the result panel's way back.
LETTERS = "修改个人信息失败" "我" "：" "随机" "返回"


def main(folder):
    font = TTCollection(SOURCE).fonts[0]
    options = subset.Options()
    # Its text is drawn from unhinted outlines, and nothing looks glyphs up by name.
    options.hinting = False
    options.glyph_names = False
    options.drop_tables += ["FFTM"]
    options.name_IDs = [1, 2, 4, 6]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=LETTERS)
    subsetter.subset(font)
    style = font["name"].getDebugName(2)
    for record in font["name"].names:
        record.string = {1: FAMILY, 2: style, 4: f"{FAMILY} {style}", 6: FAMILY.replace(" ", "")}[record.nameID]
    font.save(Path(folder) / "own_words.ttf")


if __name__ == "__main__":
    main(sys.argv[1])
