"""Shrinks the system's flag pictures to icon_country_N.png, N being the number in Config/country.plist."""

import sys
from pathlib import Path

from PIL import Image

SOURCE = Path("/usr/share/iso-flags-png-320x240")
SIZE = (72, 45)  # the largest flag, 48 x 30 points, on a dense screen

# The ISO 3166 code of each country, by its number, from 1.
REGIONS = """
af ax al dz as ad ao ai ag ar am aw au at az bs bh bd cn bb
by be bz bj bm bt bo ba bw br io vg bn bg bf bi cv kh cm ca
bq ky cf td cl cx cc co km cg ck cr ci hr cu cw cy cz dk dj
dm do cd ec eg sv gq er ee sz et fk fo fj fi fr gf pf ga gm
ge de gh gi gr gl gd gp gu gt gg gn gw gy ht hn hk hu is in
id ir iq ie im il it jm jp je jo kz ke ki kw kg la lv lb ls
lr ly li lt lu mo mg mw my mv ml mt mh mq mr mu yt mx fm md
mc mn me ms ma mz mm na nr np nl nc nz ni ne ng nu nf kp mk
mp no om pk pw ps pa pg py pe ph pn pl pt pr qa re ro ru rw
bl sh kn lc mf pm ws sm st sa sn rs sc sl sg sx sk si sb so
za kr ss es lk vc sd sr sj se ch sy tw tj tz th tl tg tk to
tt tn tr tm tc tv vi ug ua ae gb us uy uz vu va ve vn wf eh
ye zm zw
""".split()

for number, region in enumerate(REGIONS, start=1):
    flag = Image.open(SOURCE / f"{region}.png").convert("RGBA")
    cloth = flag.getchannel("A").point(lambda alpha: alpha > 127).getbbox()
    # Left uncompressed, because the chooser decodes every flag when it opens.
    target = Path(sys.argv[1]) / f"icon_country_{number}.png"
    flag.resize(SIZE, Image.LANCZOS, cloth).save(target, compress_level=0)
