#!/usr/bin/env python3
"""Draws every Gemrush sprite, the program icon at each size and a contact sheet.

Run from the repository root:

    /usr/bin/python3 tools/make_sprites.py

Everything is drawn procedurally at 4x resolution and box-filtered down, so the
output is smooth and byte-for-byte the same on every run (all randomness comes
from fixed seeds).

Two kinds of sprite exist:

* cell fillers (walls, earth, safe, cage) cover their whole 64x64 square;
* figures (player, rock, gems, spirits ...) stand on pure black, because the
  renderer ORs them onto whatever lies beneath.  Their background is forced to
  exactly (0,0,0) so nothing leaks onto the cell underneath.

Light comes from the upper left everywhere.
"""

import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITE_DIR = os.path.join(ROOT, "assets", "sprites")
ASSET_DIR = os.path.join(ROOT, "assets")
ICON_DIR = os.path.join(ASSET_DIR, "icons")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

SS = 4          # supersampling factor
T = 64          # tile size in output pixels

# Direction towards the light: up and to the left, a bit in front.
LIGHT = np.array([-1.0, -1.0, 1.25])
LIGHT /= np.linalg.norm(LIGHT)
HALF = LIGHT + np.array([0.0, 0.0, 1.0])
HALF /= np.linalg.norm(HALF)

OUTLINE = (18, 14, 22)


# ---------------------------------------------------------------------------
# Canvas and basic helpers
# ---------------------------------------------------------------------------

class Canvas:
    """A supersampled RGB image plus a coverage map telling figure from void."""

    def __init__(self, size=T, ss=SS):
        self.size = size
        self.ss = ss
        self.n = size * ss
        self.rgb = np.zeros((self.n, self.n, 3))
        self.cov = np.zeros((self.n, self.n))
        c = (np.arange(self.n) + 0.5) / ss
        self.X, self.Y = np.meshgrid(c, c)

    def paint(self, mask, color, alpha=1.0):
        m = np.clip(np.asarray(mask, dtype=float) * alpha, 0.0, 1.0)
        col = np.asarray(color, dtype=float)
        if col.ndim == 1:
            col = col[None, None, :]
        self.rgb = self.rgb * (1.0 - m[..., None]) + col * m[..., None]
        self.cov = np.maximum(self.cov, m)

    def add(self, field, mask=None):
        """Additive light (glows); field is HxWx3 or a colour times mask."""
        f = np.asarray(field, dtype=float)
        if mask is not None:
            f = f[None, None, :] * np.asarray(mask, dtype=float)[..., None]
        self.rgb = self.rgb + f
        self.cov = np.maximum(self.cov, np.clip(f.max(axis=2) / 24.0, 0, 1))

    def fill(self, field):
        f = np.asarray(field, dtype=float)
        if f.ndim == 1:
            f = np.broadcast_to(f, self.rgb.shape)
        self.rgb = f.copy()
        self.cov = np.ones((self.n, self.n))

    def cut(self, mask):
        """Remove the masked area entirely (back to the void)."""
        keep = ~np.asarray(mask, dtype=bool)
        self.rgb *= keep[..., None]
        self.cov *= keep

    def downsample(self):
        s, k = self.size, self.ss
        rgb = np.clip(self.rgb, 0, 255).reshape(s, k, s, k, 3).mean(axis=(1, 3))
        cov = self.cov.reshape(s, k, s, k).mean(axis=(1, 3))
        return rgb, cov

    def image(self, on_black=True):
        rgb, cov = self.downsample()
        out = np.rint(rgb).astype(np.uint8)
        if on_black:
            # Anything the figure does not touch is the void: exactly zero.
            # Glow tails too faint to see are cut as well, so no dim haze
            # gets ORed onto the cell beneath.
            void = (cov <= 0.0) | (out.max(axis=2) < 4)
            out[void] = 0
        return Image.fromarray(out, "RGB")


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    a = np.asarray(a, dtype=float)
    b = np.asarray(b, dtype=float)
    t = np.asarray(t, dtype=float)
    if t.ndim >= 2:
        t = t[..., None]
    return a * (1 - t) + b * t


def blur(mask, radius_px, ss=SS):
    """Gaussian blur of a 0..1 field, radius in output pixels."""
    im = Image.fromarray(np.clip(np.asarray(mask, float) * 255, 0, 255).astype(np.uint8), "L")
    im = im.filter(ImageFilter.GaussianBlur(radius_px * ss))
    return np.asarray(im, dtype=float) / 255.0


# ---------------------------------------------------------------------------
# Signed distance shapes (all in output-pixel units)
# ---------------------------------------------------------------------------

def sd_circle(cv, cx, cy, r):
    return np.hypot(cv.X - cx, cv.Y - cy) - r


def sd_ellipse(cv, cx, cy, rx, ry, angle=0.0):
    dx, dy = cv.X - cx, cv.Y - cy
    if angle:
        c, s = math.cos(angle), math.sin(angle)
        dx, dy = c * dx + s * dy, -s * dx + c * dy
    return (np.hypot(dx / rx, dy / ry) - 1.0) * min(rx, ry)


def sd_capsule(cv, p, q, r):
    px, py = cv.X - p[0], cv.Y - p[1]
    bx, by = q[0] - p[0], q[1] - p[1]
    bb = bx * bx + by * by
    h = np.clip((px * bx + py * by) / bb, 0.0, 1.0) if bb > 0 else 0.0
    return np.hypot(px - bx * h, py - by * h) - r


def sd_box(cv, x0, y0, x1, y1, rc=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - rc, (y1 - y0) / 2 - rc
    qx = np.abs(cv.X - cx) - hx
    qy = np.abs(cv.Y - cy) - hy
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    inside = np.minimum(np.maximum(qx, qy), 0)
    return outside + inside - rc


def sd_poly(cv, pts):
    X, Y = cv.X, cv.Y
    d = np.full(X.shape, np.inf)
    inside = np.zeros(X.shape, bool)
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        wx, wy = X - ax, Y - ay
        ee = ex * ex + ey * ey
        h = np.clip((wx * ex + wy * ey) / ee, 0, 1)
        d = np.minimum(d, np.hypot(wx - ex * h, wy - ey * h))
        cond = ((ay <= Y) & (Y < by)) | ((by <= Y) & (Y < ay))
        xint = ax + (Y - ay) * ex / np.where(ey == 0, 1e-9, ey)
        inside ^= cond & (X < xint)
    return np.where(inside, -d, d)


# ---------------------------------------------------------------------------
# Lighting
# ---------------------------------------------------------------------------

def normals_from_height(H, ss=SS, wrap=False, strength=1.0):
    if wrap:
        gx = (np.roll(H, -1, axis=1) - np.roll(H, 1, axis=1)) * 0.5 * ss
        gy = (np.roll(H, -1, axis=0) - np.roll(H, 1, axis=0)) * 0.5 * ss
    else:
        gy, gx = np.gradient(H)
        gx, gy = gx * ss, gy * ss
    nx, ny, nz = -gx * strength, -gy * strength, np.ones_like(H)
    ln = np.sqrt(nx * nx + ny * ny + nz * nz)
    return nx / ln, ny / ln, nz / ln


def shade(albedo, nx, ny, nz, amb=0.38, gloss=0.0, shin=24.0, gloss_col=(255, 255, 255)):
    """Lambert + Blinn; a flat, front-facing surface keeps its albedo."""
    diff = np.maximum(0.0, nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]) / LIGHT[2]
    lum = amb + (1.0 - amb) * diff
    out = np.asarray(albedo, float) * lum[..., None]
    if gloss:
        hs = np.maximum(0.0, nx * HALF[0] + ny * HALF[1] + nz * HALF[2])
        out = out + np.asarray(gloss_col, float)[None, None, :] * (gloss * hs ** shin)[..., None]
    return out


def pillow_normals(cv, sd, width):
    """Normals of a shape inflated like a cushion over `width` pixels."""
    depth = np.clip(-sd / width, 0.0, 1.0)
    h = np.sqrt(np.maximum(0.0, 1.0 - (1.0 - depth) ** 2)) * width
    return normals_from_height(h, cv.ss)


def part(cv, sd, color, width=3.0, outline=1.1, ol_color=OUTLINE, amb=0.42,
         gloss=0.25, shin=18.0, draw_outline=True):
    """A cartoon part: dark outline, then a cushion-shaded fill."""
    if draw_outline and outline > 0:
        cv.paint(sd <= outline, ol_color)
    nx, ny, nz = pillow_normals(cv, sd, width)
    alb = np.broadcast_to(np.asarray(color, float), cv.rgb.shape)
    cv.paint(sd <= 0, shade(alb, nx, ny, nz, amb=amb, gloss=gloss, shin=shin))


def sphere_normals(cv, cx, cy, r, rfield=None):
    dx, dy = cv.X - cx, cv.Y - cy
    rr = r if rfield is None else rfield
    nx, ny = dx / rr, dy / rr
    nz = np.sqrt(np.maximum(0.0, 1.0 - nx * nx - ny * ny))
    ln = np.sqrt(nx * nx + ny * ny + nz * nz) + 1e-9
    return nx / ln, ny / ln, nz / ln


# ---------------------------------------------------------------------------
# Seamless noise
# ---------------------------------------------------------------------------

def pnoise(n, cycles, seed, aniso=(1.0, 1.0)):
    """Periodic smooth noise over an n x n tile, unit std.

    `cycles` is the feature frequency in waves per tile; the result tiles
    seamlessly because it is band-limited white noise filtered in Fourier space.
    """
    rng = np.random.default_rng(seed)
    w = rng.standard_normal((n, n))
    f = np.fft.fftfreq(n) * n
    fx, fy = np.meshgrid(f, f)
    g = np.exp(-((fx * aniso[0]) ** 2 + (fy * aniso[1]) ** 2) / (2 * cycles ** 2))
    r = np.real(np.fft.ifft2(np.fft.fft2(w) * g))
    return (r - r.mean()) / (r.std() + 1e-12)


def wrap_d(a, period=T):
    return (a + period / 2) % period - period / 2


# ---------------------------------------------------------------------------
# Walls
# ---------------------------------------------------------------------------

STONE_ROWS = [(0, [3, 35]), (16, [19, 47]), (32, [9, 41]), (48, [27, 55])]


def stone_wall_fields(cv):
    """Height and albedo of the blue-grey stone courses (seamless)."""
    n = cv.n
    X, Y = cv.X, cv.Y
    H = np.zeros((n, n))
    alb = np.zeros((n, n, 3))
    rng = np.random.default_rng(101)
    grain = pnoise(n, 14, 11)
    mottle = pnoise(n, 4, 12)
    rough = pnoise(n, 22, 13)
    base = np.array([98, 110, 132], float)
    mortar = np.array([40, 43, 54], float)
    row_h = 16
    for (y0, joints) in STONE_ROWS:
        in_row = (Y >= y0) & (Y < y0 + row_h)
        j0 = joints[0]
        bounds = [0] + [j - j0 for j in joints[1:]] + [T]
        xs = (X - j0) % T
        for k in range(len(bounds) - 1):
            a, b = bounds[k], bounds[k + 1]
            sel = in_row & (xs >= a) & (xs < b)
            w = b - a
            u = xs - a
            v = Y - y0
            tint = rng.uniform(0.86, 1.1)
            hue = rng.uniform(-6, 6)
            tilt = rng.uniform(-0.05, 0.05)
            # rounded-rectangle stone face, 1 px of mortar all round
            rc = 3.0
            qx = np.abs(u - w / 2) - (w / 2 - 1.0 - rc)
            qy = np.abs(v - row_h / 2) - (row_h / 2 - 1.0 - rc)
            sd = (np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
                  + np.minimum(np.maximum(qx, qy), 0) - rc)
            depth = -sd
            prof = np.sqrt(np.clip(1 - (1 - np.clip(depth / 2.6, 0, 1)) ** 2, 0, 1)) * 2.6
            h = np.where(depth > 0, prof + 0.35 * rough + 0.18 * grain + tilt * (u - w / 2), -0.6)
            col = base * tint + np.array([hue * -0.5, 0, hue])
            a_st = col[None, None, :] * (1 + 0.07 * mottle + 0.05 * grain)[..., None]
            a_m = mortar[None, None, :] * (1 + 0.1 * grain)[..., None]
            a = np.where((depth > 0)[..., None], a_st, a_m)
            H = np.where(sel, h, H)
            alb = np.where(sel[..., None], a, alb)
    # small pits and light flecks in the stone
    for i in range(26):
        px, py = rng.uniform(0, T), rng.uniform(0, T)
        r = rng.uniform(0.5, 1.1)
        d = np.hypot(wrap_d(X - px), wrap_d(Y - py))
        m = d < r
        if i % 3 == 0:
            alb = np.where(m[..., None], alb * 1.25, alb)
        else:
            H = np.where(m, H - 0.5 * (1 - d / r), H)
            alb = np.where(m[..., None], alb * 0.8, alb)
    return H, alb, 2.6


def steel_wall_fields(cv):
    """Height and albedo of riveted steel plates, 32 px each (seamless)."""
    n = cv.n
    X, Y = cv.X, cv.Y
    rng = np.random.default_rng(202)
    brushed = pnoise(n, 10, 21, aniso=(6.0, 0.35))
    fine = pnoise(n, 40, 22)
    stain = pnoise(n, 3, 23)
    P = 32
    u, v = X % P, Y % P
    pid = (X // P).astype(int) + 2 * (Y // P).astype(int)
    tints = rng.uniform(0.93, 1.06, 4)
    rc = 2.0
    qx = np.abs(u - P / 2) - (P / 2 - 0.8 - rc)
    qy = np.abs(v - P / 2) - (P / 2 - 0.8 - rc)
    sd = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0)) + np.minimum(np.maximum(qx, qy), 0) - rc
    depth = -sd
    bev = 2.2
    H = np.where(depth > 0, np.sqrt(np.clip(1 - (1 - np.clip(depth / bev, 0, 1)) ** 2, 0, 1)) * bev, -0.8)
    # rivets
    for (rx, ry) in [(5, 5), (27, 5), (5, 27), (27, 27)]:
        r = 2.2
        d = np.hypot(u - rx, v - ry)
        dome = np.sqrt(np.maximum(0, r * r - d * d)) * 0.9
        H = np.where(d < r, H + dome, H)
        # a faint dark ring where the rivet meets the plate
        ring = (d >= r) & (d < r + 0.6)
        H = np.where(ring, H - 0.25, H)
    H = H + 0.06 * fine
    base = np.array([126, 138, 156], float)
    sheen = 1.16 - 0.3 * ((u + v) / (2 * P))
    tint = tints[pid]
    lum = tint * sheen * (1 + 0.05 * brushed + 0.035 * stain)
    alb = base[None, None, :] * lum[..., None]
    seam = depth <= 0
    alb = np.where(seam[..., None], np.array([34, 37, 44], float)[None, None, :], alb)
    return H, alb, bev


def wall_tile(kind, corner=None):
    """kind: 'stone' or 'steel'; corner: None, 'ur' or 'ul' rounded corner."""
    cv = Canvas()
    if kind == "stone":
        H, alb, top = stone_wall_fields(cv)
        gloss, shin, amb = 0.12, 14.0, 0.40
    else:
        H, alb, top = steel_wall_fields(cv)
        gloss, shin, amb = 0.55, 30.0, 0.36
    cut = None
    if corner:
        R = 30.0
        cx = T - R if corner == "ur" else R
        cy = R
        d = np.hypot(cv.X - cx, cv.Y - cy)
        region = (cv.Y < cy) & ((cv.X > cx) if corner == "ur" else (cv.X < cx))
        depth = np.where(region, R - d, 99.0)
        edge = np.sqrt(np.clip(1 - (1 - np.clip(depth / 3.0, 0, 1)) ** 2, 0, 1)) * (top + 0.4)
        H = np.minimum(H, np.where(region, edge, 99.0))
        cut = region & (d > R)
        # darken a thin rim so the curve reads crisply against the void
        rim = region & (depth > 0) & (depth < 0.9)
        alb = np.where(rim[..., None], alb * 0.55, alb)
    nx, ny, nz = normals_from_height(H, wrap=True)
    rgb = shade(alb, nx, ny, nz, amb=amb, gloss=gloss, shin=shin)
    cv.fill(rgb)
    if cut is not None:
        cv.cut(cut)
    return cv.image(on_black=False)


# ---------------------------------------------------------------------------
# Earth
# ---------------------------------------------------------------------------

def earth_tile(variant):
    cv = Canvas()
    n = cv.n
    X, Y = cv.X, cv.Y
    seed = 300 if variant == 1 else 400
    rng = np.random.default_rng(seed)
    low = pnoise(n, 3, seed + 1)
    mid = pnoise(n, 9, seed + 2)
    fine = pnoise(n, 30, seed + 3)
    if variant == 1:
        base = np.array([156, 104, 56], float)
        H = 0.9 * mid + 0.35 * fine + 0.5 * low
        lum = 1 + 0.08 * low + 0.07 * mid + 0.06 * fine
        alb = base[None, None, :] * lum[..., None]
        # darker damp patches
        damp = smoothstep(0.6, 1.4, low + 0.4 * mid)
        alb = mix(alb, alb * np.array([0.72, 0.7, 0.72]), damp)
        n_peb, rmin, rmax = 13, 1.1, 3.0
        n_pit = 16
    else:
        base = np.array([128, 72, 46], float)
        wav = Y + 3.5 * pnoise(n, 2, seed + 4) + 1.2 * mid
        strata = np.sin(2 * math.pi * wav * 4 / T)
        H = 0.55 * strata + 0.45 * mid + 0.3 * fine
        band = 0.5 + 0.5 * strata
        lum = 0.86 + 0.22 * band + 0.05 * fine + 0.05 * low
        alb = base[None, None, :] * lum[..., None]
        # paler sandy seams between the clay layers
        seam = smoothstep(0.72, 0.95, np.sin(2 * math.pi * (wav * 4 / T + 0.25)))
        alb = mix(alb, np.array([176, 118, 72]), seam * 0.55)
        n_peb, rmin, rmax = 6, 2.0, 4.2
        n_pit = 10
    # pebbles (wrapped so they tile)
    peb_cols = [(150, 146, 138), (178, 162, 132), (120, 112, 104), (196, 176, 140), (140, 120, 100)]
    for i in range(n_peb):
        px, py = rng.uniform(0, T), rng.uniform(0, T)
        rx = rng.uniform(rmin, rmax)
        ry = rx * rng.uniform(0.65, 1.0)
        ang = rng.uniform(0, math.pi)
        dx, dy = wrap_d(X - px), wrap_d(Y - py)
        c, s = math.cos(ang), math.sin(ang)
        u, v = c * dx + s * dy, -s * dx + c * dy
        q = (u / rx) ** 2 + (v / ry) ** 2
        m = q < 1
        dome = np.sqrt(np.maximum(0, 1 - q)) * min(rx, ry) * 0.9
        H = np.where(m, np.maximum(H, 0.4 + dome), H)
        col = np.array(peb_cols[rng.integers(len(peb_cols))], float) * rng.uniform(0.9, 1.08)
        alb = np.where(m[..., None], col[None, None, :] * (1 + 0.05 * fine)[..., None], alb)
        # contact shadow below-right of the pebble
        sh = ((wrap_d(X - px - 0.8) * c + wrap_d(Y - py - 0.8) * s) / rx) ** 2 + \
             ((-wrap_d(X - px - 0.8) * s + wrap_d(Y - py - 0.8) * c) / ry) ** 2
        shadow = (sh < 1.25) & ~m
        alb = np.where(shadow[..., None], alb * 0.7, alb)
    # little pits
    for i in range(n_pit):
        px, py = rng.uniform(0, T), rng.uniform(0, T)
        r = rng.uniform(0.6, 1.5)
        d = np.hypot(wrap_d(X - px), wrap_d(Y - py))
        m = d < r
        H = np.where(m, H - 0.8 * (1 - d / r), H)
        alb = np.where(m[..., None], alb * 0.62, alb)
    # sand grains catching the light
    for i in range(40):
        px, py = rng.uniform(0, T), rng.uniform(0, T)
        d = np.hypot(wrap_d(X - px), wrap_d(Y - py))
        m = d < 0.45
        alb = np.where(m[..., None], np.minimum(alb * 1.35, 255), alb)
    nx, ny, nz = normals_from_height(H, wrap=True, strength=0.9)
    cv.fill(shade(alb, nx, ny, nz, amb=0.45, gloss=0.05, shin=10))
    return cv.image(on_black=False)


# ---------------------------------------------------------------------------
# Boulder, diamond, bomb, key
# ---------------------------------------------------------------------------

def draw_rock():
    cv = Canvas()
    X, Y = cv.X, cv.Y
    cx, cy = 32.0, 33.0
    ang = np.arctan2(Y - cy, X - cx)
    rf = 27.5 * (1 + 0.045 * np.sin(3 * ang + 1.0) + 0.03 * np.sin(5 * ang + 2.3)
                 + 0.02 * np.sin(8 * ang + 0.4))
    dist = np.hypot(X - cx, Y - cy)
    inside = dist <= rf
    n = cv.n
    bump = pnoise(n, 7, 501)
    fine = pnoise(n, 20, 502)
    nx, ny, nz = sphere_normals(cv, cx, cy, None, rfield=rf * 1.02)
    # facets and bumps perturb the sphere
    facet = pnoise(n, 4, 503)
    gx = np.gradient(facet, axis=1) * SS
    gy = np.gradient(facet, axis=0) * SS
    hb = 0.9 * bump + 0.25 * fine
    bx = np.gradient(hb, axis=1) * SS
    by = np.gradient(hb, axis=0) * SS
    nx = nx - 0.9 * bx - 2.0 * gx
    ny = ny - 0.9 * by - 2.0 * gy
    ln = np.sqrt(nx * nx + ny * ny + nz * nz) + 1e-9
    nx, ny, nz = nx / ln, ny / ln, nz / ln
    base = np.array([150, 134, 116], float)
    lum = 1 + 0.08 * bump + 0.06 * fine
    alb = base[None, None, :] * lum[..., None]
    # a couple of mineral veins
    rng = np.random.default_rng(504)
    for _ in range(2):
        a0 = rng.uniform(0, 2 * math.pi)
        p = (cx + 14 * math.cos(a0), cy + 14 * math.sin(a0))
        q = (cx - 12 * math.cos(a0 + 0.5), cy - 12 * math.sin(a0 + 0.5))
        vein = sd_capsule(cv, p, q, 0.45) <= 0
        alb = np.where(vein[..., None], alb * 1.35, alb)
    # cracks
    crack = np.zeros_like(X, bool)
    for pts in [[(38, 14), (35, 19), (37, 23)], [(16, 40), (21, 42), (23, 47)]]:
        for a, b in zip(pts, pts[1:]):
            crack |= sd_capsule(cv, a, b, 0.45) <= 0
    alb = np.where(crack[..., None], alb * 0.45, alb)
    col = shade(alb, nx, ny, nz, amb=0.22, gloss=0.22, shin=14)
    # reflected bounce light at the bottom right
    rim = np.clip((nx * 0.6 + ny * 0.8), 0, 1) ** 3
    col = col + np.array([40, 34, 30])[None, None, :] * rim[..., None]
    ol = dist <= rf + 1.2
    cv.paint(ol, (26, 22, 20))
    cv.paint(inside, col)
    return cv.image()


DIAMOND_FACETS = [
    # crown
    ([(-0.5, -0.1), (-0.28, -0.42), (-0.2, -0.1)], (150, 232, 255)),
    ([(-0.28, -0.42), (-0.2, -0.1), (0.0, -0.42)], (232, 252, 255)),
    ([(-0.2, -0.1), (0.0, -0.42), (0.2, -0.1)], (110, 208, 250)),
    ([(0.0, -0.42), (0.2, -0.1), (0.28, -0.42)], (176, 236, 255)),
    ([(0.2, -0.1), (0.28, -0.42), (0.5, -0.1)], (56, 150, 226)),
    # pavilion
    ([(-0.5, -0.1), (-0.2, -0.1), (0.0, 0.5)], (84, 196, 248)),
    ([(-0.2, -0.1), (0.0, -0.1), (0.0, 0.5)], (200, 244, 255)),
    ([(0.0, -0.1), (0.2, -0.1), (0.0, 0.5)], (46, 128, 218)),
    ([(0.2, -0.1), (0.5, -0.1), (0.0, 0.5)], (26, 88, 186)),
]


def star_poly(cx, cy, r_long, r_short, arms=4, rot=0.0):
    pts = []
    for k in range(arms * 2):
        a = rot + k * math.pi / arms - math.pi / 2
        r = r_long if k % 2 == 0 else r_short
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def draw_sparkle(cv, cx, cy, size, color=(255, 255, 255), glow=True):
    if glow:
        g = np.exp(-((cv.X - cx) ** 2 + (cv.Y - cy) ** 2) / (2 * (size * 0.35) ** 2))
        cv.add(np.array(color, float) * 0.55, g)
    cv.paint(sd_poly(cv, star_poly(cx, cy, size, size * 0.16)) <= 0, color)
    cv.paint(sd_poly(cv, star_poly(cx, cy, size * 0.5, size * 0.1, rot=math.pi / 4)) <= 0, color)


def draw_diamond(cv, cx, cy, w, sparkle=True, outline_col=(16, 60, 128), ol=1.0):
    h = w * 0.92

    def tp(p):
        return (cx + p[0] * w, cy + p[1] * h)

    silhouette = [tp(p) for p in [(-0.5, -0.1), (-0.28, -0.42), (0.28, -0.42), (0.5, -0.1), (0.0, 0.5)]]
    sil = sd_poly(cv, silhouette)
    if ol > 0:
        cv.paint(sil <= ol, outline_col)
    for pts, col in DIAMOND_FACETS:
        tpts = [tp(p) for p in pts]
        m = sd_poly(cv, tpts) <= 0.05
        # gentle top-to-bottom gradient within each facet
        ys = [p[1] for p in tpts]
        t = np.clip((cv.Y - min(ys)) / (max(ys) - min(ys) + 1e-6), 0, 1)
        c = mix(np.array(col, float) * 1.06, np.array(col, float) * 0.86, t)
        cv.paint(m & (sil <= 0), np.minimum(c, 255))
    # facet edges: thin bright lines
    edges = set()
    for pts, _ in DIAMOND_FACETS:
        for a, b in zip(pts, pts[1:] + pts[:1]):
            edges.add(tuple(sorted((a, b))))
    lw = max(0.35, w * 0.008)
    for a, b in sorted(edges):
        m = (sd_capsule(cv, tp(a), tp(b), lw) <= 0) & (sil <= -0.2)
        cv.paint(m, (235, 250, 255), 0.55)
    # glints
    cv.paint(sd_poly(cv, [tp(p) for p in [(-0.2, -0.36), (-0.12, -0.36), (-0.2, -0.16)]]) <= 0,
             (255, 255, 255), 0.9)
    cv.paint(sd_poly(cv, [tp(p) for p in [(-0.14, -0.04), (-0.08, -0.04), (-0.02, 0.22)]]) <= 0,
             (255, 255, 255), 0.7)
    if sparkle:
        draw_sparkle(cv, cx - 0.28 * w, cy - 0.42 * h, w * 0.2)
        draw_sparkle(cv, cx + 0.33 * w, cy + 0.12 * h, w * 0.11, glow=False)


def draw_diamond_sprite():
    cv = Canvas()
    draw_diamond(cv, 32, 35, 54)
    return cv.image()


def draw_bomb():
    cv = Canvas()
    cx, cy, r = 30.0, 37.0, 21.5
    X, Y = cv.X, cv.Y
    # fuse cap (behind the body's outline but in front of the fuse root)
    ca = -math.pi / 4
    capc = (cx + (r - 1) * math.cos(ca), cy + (r - 1) * math.sin(ca))
    cap_dir = (math.cos(ca), math.sin(ca))
    p0 = (capc[0] - cap_dir[0] * 2, capc[1] - cap_dir[1] * 2)
    p1 = (capc[0] + cap_dir[0] * 4, capc[1] + cap_dir[1] * 4)
    # fuse: a curling cord
    fuse_pts = []
    for k in range(13):
        t = k / 12
        fx = p1[0] + 9 * t + 3 * math.sin(t * 3.0)
        fy = p1[1] - 4 * t - 5 * math.sin(t * math.pi) * 0.8 + 1.5 * t * t
        fuse_pts.append((fx, fy))
    fsd = np.full(X.shape, np.inf)
    for a, b in zip(fuse_pts, fuse_pts[1:]):
        fsd = np.minimum(fsd, sd_capsule(cv, a, b, 1.3))
    cv.paint(fsd <= 0.9, OUTLINE)
    nx, ny, nz = pillow_normals(cv, fsd, 1.3)
    cord = np.broadcast_to(np.array([206, 170, 110], float), cv.rgb.shape)
    # braided look
    braid = 0.85 + 0.15 * np.sin((X + Y) * 2.2)
    cv.paint(fsd <= 0, shade(cord * braid[..., None], nx, ny, nz, amb=0.5, gloss=0.2))
    # body
    body = np.hypot(X - cx, Y - cy) - r
    cv.paint(body <= 1.6, (150, 170, 215))  # cool rim outline so it shows on black
    cv.paint(body <= 0.6, (14, 16, 26))
    nx, ny, nz = sphere_normals(cv, cx, cy, r)
    alb = np.broadcast_to(np.array([62, 68, 92], float), cv.rgb.shape)
    col = shade(alb, nx, ny, nz, amb=0.3, gloss=1.2, shin=40, gloss_col=(230, 240, 255))
    # broad soft sheen plus bounce light from below right
    sheen = np.clip(-(nx * 0.7 + ny * 0.7), 0, 1) ** 2
    col = col + np.array([40, 46, 66])[None, None, :] * sheen[..., None]
    bounce = np.clip(nx * 0.5 + ny * 0.85, 0, 1) ** 4
    col = col + np.array([70, 90, 150])[None, None, :] * bounce[..., None]
    cv.paint(body <= 0, col)
    # skull emblem
    sx, sy = cx - 1.5, cy + 3.0
    skull_col = (232, 228, 210)
    cv.paint(sd_circle(cv, sx, sy - 1.5, 6.2) <= 0, skull_col)
    cv.paint(sd_box(cv, sx - 3.6, sy + 2, sx + 3.6, sy + 6.8, 1.5) <= 0, skull_col)
    cv.paint(sd_ellipse(cv, sx - 2.4, sy - 1.0, 1.7, 2.0) <= 0, (14, 16, 26))
    cv.paint(sd_ellipse(cv, sx + 2.4, sy - 1.0, 1.7, 2.0) <= 0, (14, 16, 26))
    cv.paint(sd_poly(cv, [(sx, sy + 1.2), (sx - 1.0, sy + 3.0), (sx + 1.0, sy + 3.0)]) <= 0, (14, 16, 26))
    for tx in (-1.8, 0.0, 1.8):
        cv.paint(sd_box(cv, sx + tx - 0.3, sy + 4.6, sx + tx + 0.3, sy + 6.8) <= 0, (60, 58, 60))
    # glossy highlight
    cv.paint(sd_ellipse(cv, cx - 8, cy - 9, 5.5, 3.2, angle=-0.75) <= 0, (225, 235, 255), 0.55)
    cv.paint(sd_ellipse(cv, cx - 9, cy - 10, 2.4, 1.4, angle=-0.75) <= 0, (255, 255, 255))
    # cap
    part(cv, sd_capsule(cv, p0, p1, 4.0), (150, 156, 170), width=2.5, outline=1.0, gloss=0.8, shin=20)
    cv.paint(sd_capsule(cv, (p1[0] - cap_dir[1] * 3.5, p1[1] + cap_dir[0] * 3.5),
                        (p1[0] + cap_dir[1] * 3.5, p1[1] - cap_dir[0] * 3.5), 0.7) <= 0, (70, 74, 86))
    # spark at the fuse tip
    tip = fuse_pts[-1]
    g = np.exp(-((X - tip[0]) ** 2 + (Y - tip[1]) ** 2) / (2 * 3.2 ** 2))
    cv.add(np.array([255, 150, 30], float) * 0.9, g)
    rng = np.random.default_rng(601)
    for k in range(9):
        a = k * 2 * math.pi / 9 + rng.uniform(-0.2, 0.2)
        ln = rng.uniform(4.0, 7.0)
        q = (tip[0] + ln * math.cos(a), tip[1] + ln * math.sin(a))
        cv.paint(sd_capsule(cv, tip, q, 0.45) <= 0, (255, 210, 80))
    draw_sparkle(cv, tip[0], tip[1], 5.5, color=(255, 250, 220), glow=False)
    cv.paint(sd_circle(cv, tip[0], tip[1], 1.6) <= 0, (255, 255, 255))
    return cv.image()


def draw_key():
    cv = Canvas()
    X, Y = cv.X, cv.Y
    ang = math.radians(-38)
    ox, oy = 32.0, 32.0
    c, s = math.cos(ang), math.sin(ang)
    # local frame: u along the key (bow at negative u), v across
    dx, dy = X - ox, Y - oy
    u = c * dx + s * dy
    v = -s * dx + c * dy
    bow_u = -16.0
    rb = np.hypot(u - bow_u, v)
    ring = np.maximum(rb - 10.5, 4.6 - rb)
    shaft = np.maximum(np.maximum(-(u - (bow_u + 9)), u - 25.0), np.abs(v) - 2.6)
    teeth = np.full(X.shape, np.inf)
    for (a, b, depth) in [(14.5, 18.0, 7.5), (20.0, 25.0, 9.0)]:
        t = np.maximum(np.maximum(a - u, u - b), np.maximum(-v, v - depth))
        teeth = np.minimum(teeth, t)
    collar = np.maximum(np.abs(u - (bow_u + 12.5)) - 1.6, np.abs(v) - 4.2)
    sd = np.minimum(np.minimum(ring, shaft), np.minimum(teeth, collar))
    cv.paint(sd <= 1.2, (70, 40, 6))
    nx, ny, nz = pillow_normals(cv, sd, 2.2)
    alb = np.broadcast_to(np.array([232, 178, 44], float), cv.rgb.shape)
    col = shade(alb, nx, ny, nz, amb=0.35, gloss=0.9, shin=16, gloss_col=(255, 250, 200))
    cv.paint(sd <= 0, col)
    # engraved dot on the bow
    cv.paint((np.hypot(u - bow_u - 0.0, v) - 10.5 <= -0.5) & (np.abs(rb - 7.6) < 0.35), (150, 100, 20), 0.6)
    draw_sparkle(cv, ox + c * (bow_u) - s * (-9.0), oy + s * bow_u + c * (-9.0), 5.0, glow=False)
    return cv.image()


# ---------------------------------------------------------------------------
# Safe and cage (fill their cell)
# ---------------------------------------------------------------------------

def draw_safe():
    cv = Canvas()
    X, Y = cv.X, cv.Y
    n = cv.n
    grain = pnoise(n, 18, 701)
    mott = pnoise(n, 4, 702)
    green = np.array([54, 104, 86], float)
    brass = np.array([226, 176, 70], float)
    # the box body with a chunky bevel
    body_sd = sd_box(cv, 0.5, 0.5, 63.5, 63.5, 3.0)
    bev = 3.0
    H = np.sqrt(np.clip(1 - (1 - np.clip(-body_sd / bev, 0, 1)) ** 2, 0, 1)) * bev
    alb = green[None, None, :] * (1 + 0.05 * grain + 0.06 * mott)[..., None]
    # door: recessed groove then a raised panel
    door = sd_box(cv, 8, 7, 57, 57, 2.5)
    groove = (door > -0.2) & (door < 1.1)
    H = np.where(groove, H - 1.2, H)
    alb = np.where(groove[..., None], alb * 0.45, alb)
    panel = sd_box(cv, 13, 12, 52, 52, 2.0)
    H = np.where(panel <= 0, H + np.clip(-panel / 1.5, 0, 1) * 0.9, H)
    # brass trim line inside the door
    trim = (panel > 0.2) & (panel < 1.0)
    alb = np.where(trim[..., None], brass * 0.9, alb)
    # hinges on the left of the door
    for (y0, y1) in [(13, 22), (42, 51)]:
        hs = sd_box(cv, 5.0, y0, 9.5, y1, 1.5)
        m = hs <= 0
        prof = np.sqrt(np.clip(1 - ((X - 7.25) / 2.4) ** 2, 0, 1)) * 2.0
        H = np.where(m, 2.8 + prof, H)
        alb = np.where(m[..., None], np.array([140, 146, 150], float), alb)
    # corner rivets
    for (rx, ry) in [(4, 4), (60, 4), (4, 60), (60, 60)]:
        d = np.hypot(X - rx, Y - ry)
        m = d < 1.7
        H = np.where(m, H + np.sqrt(np.maximum(0, 1.7 ** 2 - d * d)), H)
        alb = np.where(m[..., None], brass * 0.8, alb)
    # dial
    dcx, dcy, dr = 33.0, 27.0, 9.0
    d = np.hypot(X - dcx, Y - dcy)
    dial = d < dr
    H = np.where(dial, 3.5 + np.sqrt(np.clip(1 - (1 - np.clip((dr - d) / 2.0, 0, 1)) ** 2, 0, 1)) * 1.6, H)
    alb = np.where(dial[..., None], brass[None, None, :] * (0.95 + 0.05 * grain)[..., None], alb)
    ang = np.arctan2(Y - dcy, X - dcx)
    ticks = dial & (d > dr - 3.2) & (d < dr - 1.6) & (np.abs(((ang / (2 * math.pi) * 16) % 1) - 0.5) > 0.36)
    alb = np.where(ticks[..., None], np.array([90, 60, 20], float), alb)
    knob = d < 3.2
    H = np.where(knob, 5.5 + np.sqrt(np.maximum(0, 3.2 ** 2 - d * d)) * 0.8, H)
    alb = np.where(knob[..., None], np.array([200, 150, 60], float), alb)
    # keyhole plate
    kcx, kcy = 33.0, 45.0
    kp = sd_box(cv, kcx - 5, kcy - 6, kcx + 5, kcy + 6, 2.5)
    m = kp <= 0
    H = np.where(m, H + 0.6 + np.clip(-kp / 1.2, 0, 1) * 0.8, H)
    alb = np.where(m[..., None], brass * 0.95, alb)
    hole = (sd_circle(cv, kcx, kcy - 1.5, 1.8) <= 0) | (sd_poly(cv, [(kcx - 0.9, kcy - 1), (kcx + 0.9, kcy - 1),
                                                                   (kcx + 1.6, kcy + 3.5), (kcx - 1.6, kcy + 3.5)]) <= 0)
    H = np.where(hole, H - 1.0, H)
    alb = np.where(hole[..., None], np.array([16, 12, 8], float), alb)
    # handle: a brass lever on the right
    hsd = sd_capsule(cv, (46.5, 33), (46.5, 45), 1.8)
    m = hsd <= 0
    H = np.where(m, 4.0 + np.sqrt(np.clip(1 - ((hsd + 1.8) / 1.8 - 1) ** 2, 0, 1)) * 1.5, H)
    alb = np.where(m[..., None], brass, alb)
    for yy in (33, 45):
        d = np.hypot(X - 46.5, Y - yy)
        mm = d < 2.6
        H = np.where(mm, np.maximum(H, 3.4 + np.sqrt(np.maximum(0, 2.6 ** 2 - d * d)) * 0.6), H)
        alb = np.where(mm[..., None], brass * 0.85, alb)
    nx, ny, nz = normals_from_height(H)
    col = shade(alb, nx, ny, nz, amb=0.4, gloss=0.35, shin=22)
    # dark edge so neighbouring safes read as separate boxes
    edge = body_sd > -0.7
    col = np.where(edge[..., None], np.array([16, 24, 22], float), col)
    cv.fill(col)
    return cv.image(on_black=False)


def draw_cage():
    cv = Canvas()
    X, Y = cv.X, cv.Y
    r = np.hypot(X - 32, Y - 32)
    back = mix(np.array([40, 44, 66]), np.array([10, 11, 18]), np.clip(r / 40, 0, 1))
    cv.fill(back)
    draw_diamond(cv, 32, 34, 40, sparkle=False, ol=0.8)
    draw_sparkle(cv, 32 - 0.28 * 40, 34 - 0.42 * 40 * 0.92, 6.5)
    bars_x = [8.0, 24.0, 40.0, 56.0]
    bw = 2.6
    # shadows of the bars fall down-right onto the back
    for bx in bars_x:
        m = (np.abs(X - (bx + 2.8)) < bw) & (Y > 6) & (Y < 58)
        cv.rgb = np.where(m[..., None], cv.rgb * 0.45, cv.rgb)
    iron = np.array([128, 136, 156], float)
    for bx in bars_x:
        s = (X - bx) / bw
        m = np.abs(s) < 1
        nz = np.sqrt(np.clip(1 - s * s, 0, 1))
        col = shade(np.broadcast_to(iron, cv.rgb.shape), s, np.zeros_like(s), nz, amb=0.3, gloss=0.9, shin=16)
        cv.paint((np.abs(X - bx) < bw + 0.8), (20, 22, 30))
        cv.paint(m, col)
    # top and bottom rails
    for (y0, y1) in [(0, 7), (57, 64)]:
        sd = sd_box(cv, -4, y0 + 0.5, 68, y1 - 0.5, 1.5)
        H = np.sqrt(np.clip(1 - (1 - np.clip(-sd / 2.0, 0, 1)) ** 2, 0, 1)) * 2.0
        for bx in bars_x:
            d = np.hypot(X - bx, Y - (y0 + y1) / 2)
            H = np.where(d < 1.8, H + np.sqrt(np.maximum(0, 1.8 ** 2 - d * d)), H)
        nx, ny, nz = normals_from_height(H)
        col = shade(np.broadcast_to(iron * 0.95, cv.rgb.shape), nx, ny, nz, amb=0.35, gloss=0.7, shin=18)
        band = (Y >= y0) & (Y < y1)
        cv.paint(band, (20, 22, 30))
        cv.paint(band & (sd <= 0), col)
    return cv.image(on_black=False)


# ---------------------------------------------------------------------------
# The miner
# ---------------------------------------------------------------------------

SKIN = (252, 196, 150)
HELMET = (255, 204, 40)
SHIRT = (232, 74, 58)
OVERALL = (72, 136, 240)
BOOT = (158, 96, 48)
GLOVE = (236, 188, 90)
HAIR = (110, 62, 34)


def limb_dir(a_deg):
    """Unit vector of a limb angle: 0 = straight down, positive = forward (left)."""
    a = math.radians(a_deg)
    return (-math.sin(a), math.cos(a))


def walk_pose(i, frames=6):
    ph = 2 * math.pi * i / frames
    pose = {}
    for side, off in (("near", 0.0), ("far", math.pi)):
        p = ph + off
        pose[side + "_thigh"] = 27 * math.cos(p)
        pose[side + "_bend"] = 6 + 42 * max(0.0, -math.sin(p))
        pose[side + "_arm"] = -26 * math.cos(p)
    pose["lean"] = 3.0
    return pose


def stand_pose():
    return {"near_thigh": 4, "near_bend": 4, "far_thigh": -4, "far_bend": 4,
            "near_arm": 14, "far_arm": -10, "lean": 0.0}


def leg_points(hip, thigh, bend, l1=9.5, l2=9.0):
    d1 = limb_dir(thigh)
    knee = (hip[0] + d1[0] * l1, hip[1] + d1[1] * l1)
    d2 = limb_dir(thigh - bend)
    ankle = (knee[0] + d2[0] * l2, knee[1] + d2[1] * l2)
    fwd = (-math.cos(math.radians(thigh - bend)), -math.sin(math.radians(thigh - bend)))
    return knee, ankle, d2, fwd


def draw_miner(cv, pose, recolor=None, ox=0.0, oy=None, elbow=28.0):
    """Draws the miner facing left.  recolor(rgb_tuple) may tint every colour."""
    rc = recolor or (lambda c: c)
    l1, l2 = 9.5, 9.0
    boot_r = 3.3

    # find the hip height that puts the lowest boot sole on the ground
    def foot_low(th, bd):
        _, ankle, d2, fwd = leg_points((0, 0), th, bd, l1, l2)
        toe = (ankle[0] + fwd[0] * 4.5 + d2[0] * 1.2, ankle[1] + fwd[1] * 4.5 + d2[1] * 1.2)
        return max(ankle[1], toe[1]) + boot_r

    if oy is None:
        low = max(foot_low(pose["near_thigh"], pose["near_bend"]), foot_low(pose["far_thigh"], pose["far_bend"]))
        hy = 62.6 - low
    else:
        hy = oy
    hx = 33.0 + ox
    lean = pose.get("lean", 0.0)
    shoulder = (hx - lean * 0.5, hy - 13.5)
    head_c = (hx - 2.0 - lean * 0.7, hy - 22.5)

    def dark(c, k=0.68):
        return tuple(int(v * k) for v in c)

    def draw_leg(side, k=1.0):
        hip = (hx + (1.5 if side == "far" else -0.5), hy)
        knee, ankle, d2, fwd = leg_points(hip, pose[side + "_thigh"], pose[side + "_bend"], l1, l2)
        heel = (ankle[0] - fwd[0] * 1.0 + d2[0] * 1.2, ankle[1] - fwd[1] * 1.0 + d2[1] * 1.2)
        toe = (ankle[0] + fwd[0] * 4.5 + d2[0] * 1.2, ankle[1] + fwd[1] * 4.5 + d2[1] * 1.2)
        leg = np.minimum(sd_capsule(cv, hip, knee, 3.5), sd_capsule(cv, knee, ankle, 3.2))
        boot = sd_capsule(cv, heel, toe, boot_r)
        cv.paint(np.minimum(leg, boot) <= 1.1, OUTLINE)
        part(cv, leg, rc(dark(OVERALL, k)), width=3.0, draw_outline=False)
        cuff = sd_capsule(cv, ankle, (ankle[0] - d2[0] * 1.5, ankle[1] - d2[1] * 1.5), 3.4)
        part(cv, cuff, rc(dark((100, 160, 250), k)), width=2.0, draw_outline=False)
        part(cv, boot, rc(dark(BOOT, k)), width=2.6, outline=1.1)
        # sole
        sole = (boot <= 0) & (sd_capsule(cv, (heel[0], heel[1] + 2.6), (toe[0], toe[1] + 2.6), 1.2) <= 0)
        cv.paint(sole, rc(dark((70, 40, 22), k)))

    def draw_arm(side, k=1.0):
        sh = (shoulder[0] + (1.5 if side == "far" else -0.5), shoulder[1])
        a = pose[side + "_arm"]
        d1 = limb_dir(a)
        el = (sh[0] + d1[0] * 7.0, sh[1] + d1[1] * 7.0)
        d2 = limb_dir(a + elbow)
        hand = (el[0] + d2[0] * 6.5, el[1] + d2[1] * 6.5)
        arm = np.minimum(sd_capsule(cv, sh, el, 2.9), sd_capsule(cv, el, hand, 2.6))
        glove = sd_circle(cv, hand[0], hand[1], 3.1)
        cv.paint(np.minimum(arm, glove) <= 1.1, OUTLINE)
        part(cv, arm, rc(dark(SHIRT, k)), width=2.5, draw_outline=False)
        part(cv, glove, rc(dark(GLOVE, k)), width=2.5, outline=1.0)

    draw_arm("far", 0.62)
    draw_leg("far", 0.62)

    # torso: shirt with a bib of overalls
    torso = sd_box(cv, hx - 7.5 - lean * 0.3, hy - 16, hx + 7.0, hy + 3.0, 5.0)
    part(cv, torso, rc(SHIRT), width=4.0, outline=1.2)
    bib = np.maximum(torso + 0.0, sd_box(cv, hx - 6.0 - lean * 0.3, hy - 10.5, hx + 5.0, hy + 4.0, 2.0))
    lower = np.maximum(torso, sd_box(cv, hx - 9, hy - 3.5, hx + 9, hy + 4, 0.0))
    ov = np.minimum(bib, lower)
    part(cv, ov, rc(OVERALL), width=3.5, draw_outline=False)
    # strap and button
    cv.paint(sd_capsule(cv, (hx - 4.0 - lean * 0.3, hy - 10.5), (hx - 1.0 - lean * 0.4, hy - 15.5), 1.0) <= 0,
             rc((52, 104, 200)))
    cv.paint(sd_circle(cv, hx - 4.0 - lean * 0.3, hy - 9.6, 1.1) <= 0, rc((255, 220, 90)))
    # pocket
    cv.paint(sd_box(cv, hx - 3.5, hy - 7.5, hx + 1.5, hy - 3.8, 1.0) <= 0, rc((60, 116, 214)))

    draw_leg("near", 1.0)

    # head, seen in profile
    hcx, hcy = head_c
    head = np.minimum(sd_circle(cv, hcx, hcy, 9.2), sd_ellipse(cv, hcx - 3.0, hcy + 3.8, 6.4, 5.0))
    nose = sd_circle(cv, hcx - 9.2, hcy + 1.6, 2.6)
    cv.paint(np.minimum(head, nose) <= 1.2, OUTLINE)
    part(cv, head, rc(SKIN), width=6.0, draw_outline=False, gloss=0.15, amb=0.62)
    # hair at the back of the head, under the helmet
    hair = np.maximum(head, sd_box(cv, hcx + 3.8, hcy - 9, hcx + 11, hcy + 4.5, 0))
    part(cv, hair, rc(HAIR), width=2.0, draw_outline=False)
    part(cv, sd_circle(cv, hcx + 2.6, hcy + 1.6, 2.2), rc((240, 170, 126)), width=1.6, outline=0.6)
    cv.paint(sd_circle(cv, hcx + 2.6, hcy + 1.6, 0.9) <= 0, rc((190, 120, 90)))
    # eye: white, pupil looking ahead, brow
    cv.paint(sd_ellipse(cv, hcx - 4.8, hcy + 0.2, 1.9, 2.5) <= 0.55, rc((40, 26, 30)))
    cv.paint(sd_ellipse(cv, hcx - 4.8, hcy + 0.2, 1.9, 2.5) <= 0, rc((255, 255, 255)))
    cv.paint(sd_ellipse(cv, hcx - 5.5, hcy + 0.5, 1.15, 1.7) <= 0, rc((30, 24, 40)))
    cv.paint(sd_circle(cv, hcx - 5.8, hcy - 0.2, 0.5) <= 0, rc((255, 255, 255)))
    # cheek
    cv.paint(sd_circle(cv, hcx - 1.6, hcy + 3.6, 1.7) <= 0, rc((255, 140, 120)), 0.45)
    # nose over the face, then the moustache
    part(cv, nose, rc((255, 184, 146)), width=2.2, draw_outline=False, gloss=0.3, amb=0.6)
    mous = sd_ellipse(cv, hcx - 6.0, hcy + 5.0, 3.2, 1.45, angle=-0.25)
    part(cv, mous, rc((130, 74, 40)), width=1.2, outline=0.45)
    # a small smile under the moustache
    cv.paint(sd_capsule(cv, (hcx - 5.0, hcy + 7.3), (hcx - 2.8, hcy + 6.8), 0.45) <= 0, rc((150, 70, 60)))
    # helmet: dome, brim and lamp
    dome_e = sd_ellipse(cv, hcx + 0.6, hcy - 4.2, 10.0, 8.6)
    dome = np.maximum(dome_e, cv.Y - (hcy - 3.7))
    brim = sd_capsule(cv, (hcx - 12.0, hcy - 4.0), (hcx + 10.2, hcy - 4.0), 1.5)
    helmet = np.minimum(dome, brim)
    cv.paint(helmet <= 1.2, OUTLINE)
    part(cv, helmet, rc(HELMET), width=4.0, draw_outline=False, gloss=0.6, shin=20)
    # ridge along the dome
    ridge = np.maximum(dome_e + 0.4, np.abs(cv.X - (hcx + 2.0)) - 1.3)
    cv.paint((ridge <= 0) & (cv.Y < hcy - 5.4), rc((226, 160, 16)))
    # lamp: a round housing with a bright lens facing forward
    lamp = sd_circle(cv, hcx - 7.4, hcy - 8.6, 3.4)
    part(cv, lamp, rc((160, 166, 180)), width=1.8, outline=1.0, gloss=0.6)
    lens = sd_ellipse(cv, hcx - 9.2, hcy - 8.6, 1.7, 2.7)
    cv.paint(lens <= 0.5, rc((90, 80, 40)))
    cv.paint(lens <= 0, rc((255, 250, 190)))
    cv.paint(sd_ellipse(cv, hcx - 9.6, hcy - 9.5, 0.6, 1.0) <= 0, rc((255, 255, 255)))

    draw_arm("near", 1.0)


def miner_frame(i):
    cv = Canvas()
    draw_miner(cv, walk_pose(i))
    return cv.image()


# ---------------------------------------------------------------------------
# Death animation
# ---------------------------------------------------------------------------

def die_frames():
    frames = []
    base_cv = Canvas()
    draw_miner(base_cv, stand_pose())
    low_rgb, low_cov = base_cv.downsample()

    def flash(amount, glow_col, glow_amt):
        cv = Canvas()
        pose = stand_pose()
        pose.update({"near_arm": 105, "far_arm": -115})

        def tint(c):
            c = np.array(c, float)
            return tuple(np.minimum(255, c * (1 - amount) + np.array([255, 250, 225]) * amount).astype(int))

        halo = Canvas()
        draw_miner(halo, pose)
        g = blur(halo.cov, 3.0)
        cv.add(np.array(glow_col, float) * glow_amt, g)
        draw_miner(cv, pose, recolor=tint)
        return cv

    # 1: the miner flinches, lit up
    cv = flash(0.35, (255, 200, 90), 0.8)
    frames.append(cv.image())
    # 2: white hot
    cv = flash(0.8, (255, 170, 60), 1.3)
    frames.append(cv.image())

    # particles taken from the miner's own pixels
    rng = np.random.default_rng(901)
    ys, xs = np.nonzero(low_cov > 0.6)
    idx = rng.choice(len(xs), size=90, replace=False)
    parts = []
    for k in idx:
        x, y = xs[k] + 0.5, ys[k] + 0.5
        col = low_rgb[ys[k], xs[k]]
        dx, dy = x - 32, y - 38
        ln = math.hypot(dx, dy) + 1e-6
        sp = rng.uniform(10, 28)
        a = rng.uniform(0, 2 * math.pi)
        # mostly outwards from the body, with a random spread
        vx = dx / ln * sp * 0.6 + math.cos(a) * sp * 0.7
        vy = dy / ln * sp * 0.4 + math.sin(a) * sp * 0.7 - rng.uniform(4, 12)
        parts.append((x, y, vx, vy, col, rng.uniform(0.7, 1.3)))

    hot = np.array([255, 220, 140], float)
    ember = np.array([255, 120, 40], float)
    for fi, t in enumerate([0.22, 0.55, 0.95, 1.4]):
        cv = Canvas()
        if fi == 0:
            # the burst itself: a hot core and a thin shock ring
            d = np.hypot(cv.X - 32, cv.Y - 38)
            cv.add(np.array([255, 190, 90], float), np.exp(-(d / 7.0) ** 2))
            cv.add(np.array([255, 120, 40], float) * 0.7, np.exp(-((d - 15.0) / 1.6) ** 2))
        elif fi == 1:
            d = np.hypot(cv.X - 32, (cv.Y - 38) * 0.8)
            d = np.hypot(cv.X - 32, cv.Y - 38)
            cv.add(np.array([255, 110, 30], float) * 0.3, np.exp(-((d - 22.0) / 2.0) ** 2))
        bright = [1.0, 0.85, 0.55, 0.3][fi]
        count = [90, 80, 45, 14][fi]
        for (x, y, vx, vy, col, sz) in parts[:count]:
            px = x + vx * t
            py = y + vy * t + 30 * t * t
            if not (-4 < px < 68 and -4 < py < 68):
                continue
            r = max(0.55, 1.9 * sz * (1 - t / 1.9))
            heat = max(0.0, 1 - t * 1.4)
            c = mix(mix(np.array(col, float) * 1.2, ember, min(1.0, t * 1.1)), hot, heat * 0.45) * bright
            c = np.minimum(c, 255)
            if fi < 2:
                # streaks for the fast sparks
                qx, qy = px - vx * 0.07, py - (vy + 60 * t) * 0.07
                cv.paint(sd_capsule(cv, (qx, qy), (px, py), r * 0.6) <= 0, c * 0.8)
            cv.paint(sd_circle(cv, px, py, r) <= 0, c)
        if fi == 3:
            # a last wisp of dust where he stood
            for k in range(7):
                px, py = 24 + k * 2.6 + rng.uniform(-1, 1), 60 + rng.uniform(-1.5, 1.5)
                cv.paint(sd_circle(cv, px, py, 0.9) <= 0, (90, 70, 60))
        frames.append(cv.image())
    return frames


# ---------------------------------------------------------------------------
# Transporter
# ---------------------------------------------------------------------------

def transporter_frame(i, frames=6):
    cv = Canvas()
    X, Y = cv.X, cv.Y
    cx, cy = 32.0, 32.0
    dx, dy = X - cx, Y - cy
    r = np.hypot(dx, dy)
    th = np.arctan2(dy, dx)
    ph = i / frames
    R_in, R_out = 23.5, 30.5
    inner = r < R_in
    # swirl: three spiral arms turning a third of a circle per loop
    rot = 2 * math.pi / 3 * ph
    rn = r / R_in
    arms = 0.5 + 0.5 * np.cos(3 * (th - rot) + 7.0 * rn)
    arms = arms ** 1.6
    core = np.exp(-(r / 6.0) ** 2)
    # expanding rings, two per loop
    rings = np.zeros_like(r)
    for k in range(2):
        rr = R_in * ((ph + k / 2) % 1.0)
        rings += np.exp(-((r - rr) / 1.3) ** 2) * (1 - rr / R_in) ** 0.7
    inten = arms * (0.25 + 0.75 * (1 - rn)) + core * 1.1 + rings * 0.7
    inten = inten * (0.4 + 0.6 * smoothstep(1.0, 0.75, rn)) + 0.12
    stops = [(0.0, (30, 0, 70)), (0.35, (120, 40, 220)), (0.7, (60, 190, 255)), (1.0, (190, 250, 255)),
             (1.4, (255, 255, 255))]
    col = np.zeros(r.shape + (3,))
    for (a, ca), (b, cb) in zip(stops, stops[1:]):
        t = np.clip((inten - a) / (b - a), 0, 1)
        sel = inten >= a
        col = np.where(sel[..., None], mix(np.array(ca), np.array(cb), t), col)
    cv.paint(inner, col)
    # metal ring, torus-shaded
    ring = (r >= R_in) & (r <= R_out)
    s = np.clip((r - (R_in + R_out) / 2) / ((R_out - R_in) / 2), -1, 1)
    nz = np.sqrt(np.clip(1 - s * s, 0, 1))
    nx = np.cos(th) * s
    ny = np.sin(th) * s
    steel = np.broadcast_to(np.array([128, 138, 162], float), cv.rgb.shape)
    rcol = shade(steel, nx, ny, nz, amb=0.3, gloss=0.9, shin=18)
    cv.paint((r <= R_out + 1.0) & (r >= R_in - 0.8), (20, 20, 34))
    cv.paint(ring, rcol)
    # six lamps on the ring, chasing round once per loop
    for k in range(6):
        a = -math.pi / 2 + k * math.pi / 3
        lx, ly = cx + 27.0 * math.cos(a), cy + 27.0 * math.sin(a)
        lag = (i - k) % frames
        b = [1.0, 0.55, 0.3, 0.18, 0.18, 0.18][lag]
        d = np.hypot(X - lx, Y - ly)
        cv.paint(d <= 2.7, (16, 20, 40))
        lamp = np.array([110, 255, 255], float) * b + np.array([40, 40, 60]) * (1 - b)
        cv.paint(d <= 1.9, np.minimum(255, lamp))
        if b > 0.5:
            g = np.exp(-(d / 3.2) ** 2) * b
            cv.add(np.array([60, 200, 255], float) * 0.9, g)
        cv.paint(sd_circle(cv, lx - 0.6, ly - 0.6, 0.6) <= 0, (255, 255, 255), b)
    # a few motes drawn into the centre
    for k in range(6):
        a = k * math.pi / 3 + 0.4
        rr = 21 * (1 - ((ph + k / 6 * 0.5 + (k % 2) * 0.5) % 1.0))
        aa = a - rr * 0.12 + rot
        mx, my = cx + rr * math.cos(aa), cy + rr * math.sin(aa)
        cv.paint(sd_circle(cv, mx, my, 0.9) <= 0, (230, 250, 255), 0.9)
    return cv.image()


# ---------------------------------------------------------------------------
# Spirit
# ---------------------------------------------------------------------------

def spirit_frame(i, frames=6):
    cv = Canvas()
    X, Y = cv.X, cv.Y
    ph = 2 * math.pi * i / frames
    bob = 1.3 * math.sin(ph)
    cx, cy = 32.0, 23.0 + bob
    Rh = 18.0
    head = np.hypot(X - cx, Y - cy) <= Rh
    t = np.clip((Y - cy) / (62 - cy), 0, 1)
    sway = cx + 2.6 * np.sin(ph + t * 3.2) * t
    half = Rh * (1 - 0.28 * t)
    body = (Y >= cy) & (np.abs(X - sway) <= half)
    # ragged hem: pointed wisps drifting sideways, one period per loop
    P = 12.0
    wave = 0.5 + 0.5 * np.cos(2 * math.pi * (X - cx) / P - ph)
    hem = 49.5 + bob * 0.5 + 12.5 * wave ** 2.2
    shroud = (head | body) & (Y <= hem)
    shroud_f = shroud.astype(float)
    glow_pulse = 0.86 + 0.14 * math.cos(ph)
    halo = blur(shroud_f, 2.6)
    cv.add(np.array([60, 230, 190], float) * 0.85 * glow_pulse, halo * (1 - shroud_f))
    # translucent body: bright rim, rising ripples, fading towards the hem
    inner = blur(shroud_f, 3.5)
    rim = np.clip(1.6 * (1 - inner), 0, 1) * shroud_f
    fade = 1 - 0.8 * smoothstep(0.35, 1.0, (Y - cy) / (hem - cy + 1e-6))
    ripple = 0.5 + 0.5 * np.sin(2 * math.pi * (Y + 2.0 * np.sin(X / 4.0)) / 14.0 + ph)
    inten = (0.45 + 0.25 * ripple) * fade + 0.55 * rim
    inten = inten * glow_pulse
    body_col = mix(np.array([20, 110, 110]), np.array([170, 255, 230]), np.clip(inten, 0, 1))
    body_col = body_col * np.clip(0.55 + 0.6 * inten, 0, 1.2)[..., None]
    cv.paint(shroud, np.minimum(body_col, 255))
    # skull
    jaw = [0.0, 1.0, 2.4, 2.4, 1.0, 0.0][i]
    bone = (242, 238, 218)
    sx, sy = cx, cy + 0.5
    cranium = sd_ellipse(cv, sx, sy - 1.5, 11.0, 10.5)
    cheeks = sd_box(cv, sx - 7.5, sy + 3.0, sx + 7.5, sy + 10.0, 3.0)
    skull = np.minimum(cranium, cheeks)
    mand = sd_box(cv, sx - 6.2, sy + 9.6 + jaw, sx + 6.2, sy + 14.5 + jaw, 3.0)
    cv.paint(np.minimum(skull, mand) <= 1.1, (10, 40, 44))
    if jaw > 0:
        cv.paint(sd_box(cv, sx - 5.5, sy + 8.5, sx + 5.5, sy + 10.5 + jaw, 1.0) <= 0, (8, 20, 24))
    part(cv, skull, bone, width=4.5, draw_outline=False, amb=0.5, gloss=0.2)
    part(cv, mand, bone, width=2.5, draw_outline=False, amb=0.5, gloss=0.2)
    # teeth
    for k in range(-2, 3):
        tx = sx + k * 2.2
        cv.paint(sd_box(cv, tx - 0.35, sy + 7.6, tx + 0.35, sy + 10.0) <= 0, (90, 86, 80))
        cv.paint(sd_box(cv, tx - 0.35, sy + 9.6 + jaw, tx + 0.35, sy + 11.8 + jaw) <= 0, (90, 86, 80))
    # eye sockets with glowing pupils
    flick = [1.0, 0.78, 0.95, 0.62, 0.9, 0.8][i]
    for ex in (sx - 4.4, sx + 4.4):
        sock = sd_ellipse(cv, ex, sy + 0.8, 3.5, 3.9)
        cv.paint(sock <= 0, (22, 6, 12))
        d = np.hypot(X - ex, Y - (sy + 1.2))
        cv.add(np.array([255, 60, 30], float) * flick, np.exp(-(d / 2.0) ** 2) * (sock <= 0))
        cv.paint(d <= 1.2, (255, 190 * flick + 40, 120 * flick))
    # nose
    cv.paint(sd_poly(cv, [(sx, sy + 4.2), (sx - 1.6, sy + 7.2), (sx + 1.6, sy + 7.2)]) <= 0, (30, 12, 18))
    # crack on the crown
    for a, b in [((sx + 3.5, sy - 11.0), (sx + 2.0, sy - 7.5)), ((sx + 2.0, sy - 7.5), (sx + 3.6, sy - 5.0))]:
        cv.paint(sd_capsule(cv, a, b, 0.4) <= 0, (120, 110, 100))
    return cv.image()


# ---------------------------------------------------------------------------
# Icon
# ---------------------------------------------------------------------------

def draw_icon():
    S = 256
    cv = Canvas(size=S, ss=4)
    X, Y = cv.X, cv.Y
    shape = sd_box(cv, 8, 8, 248, 248, 44)
    bg = mix(np.array([44, 52, 92]), np.array([10, 10, 22]), np.clip((Y - 8) / 240, 0, 1))
    rr = np.hypot(X - 128, Y - 110)
    bg = bg + np.array([40, 60, 110])[None, None, :] * np.exp(-(rr / 80) ** 2)[..., None]
    # earthy ground at the bottom
    ground = Y > 196 + 6 * np.sin(X / 23.0)
    gn = pnoise(cv.n, 10, 1001)
    earth = np.array([150, 98, 52])[None, None, :] * (1 + 0.08 * gn)[..., None]
    bg = np.where(ground[..., None], earth, bg)
    cv.paint(shape <= 0, bg)
    border = (shape <= 0) & (shape > -7)
    H = np.clip(-shape / 7, 0, 1)
    nx, ny, nz = normals_from_height(np.sqrt(np.maximum(0, 1 - (1 - H) ** 2)) * 7)
    gold = shade(np.broadcast_to(np.array([220, 170, 60], float), cv.rgb.shape), nx, ny, nz, amb=0.35, gloss=0.6)
    cv.paint(border, gold)
    draw_diamond(cv, 128, 124, 176, sparkle=False, ol=3.0)
    draw_sparkle(cv, 128 - 0.28 * 176, 124 - 0.42 * 176 * 0.92, 34)
    draw_sparkle(cv, 128 + 0.36 * 176, 124 + 0.1 * 176, 18, glow=False)
    draw_sparkle(cv, 200, 52, 12, glow=False)
    rgb, _ = cv.downsample()
    # the rounded square decides the alpha; glows outside it are dropped
    s = Canvas(size=S, ss=4)
    sh = sd_box(s, 8, 8, 248, 248, 44) <= 0
    alpha = sh.reshape(S, 4, S, 4).mean(axis=(1, 3)) * 255
    out = np.dstack([np.rint(np.clip(rgb, 0, 255)), np.rint(alpha)]).astype(np.uint8)
    return Image.fromarray(out, "RGBA")


# The sizes a desktop's icon theme looks up besides the 256 pixel master: menus and
# title bars take the small ones, and a size missing there would be scaled down by
# each desktop in its own way, often blurred.
ICON_SIZES = (16, 24, 32, 48, 64, 128)


def icon_sizes(icon):
    # Lanczos on the premultiplied colours keeps the gold rim and the diamond's
    # edges crisp without a dark fringe where the rounded corners turn transparent.
    return {size: icon.resize((size, size), Image.LANCZOS) for size in ICON_SIZES}


# ---------------------------------------------------------------------------
# Contact sheet
# ---------------------------------------------------------------------------

def contact_sheet(sprites, order):
    scale = 2
    cols = 9
    cell = T * scale
    pad = 14
    label_h = 20
    title_h = 44
    rows = (len(order) + cols - 1) // cols
    grid_w = cols * (cell + pad) + pad
    grid_h = rows * (cell + label_h + pad) + pad
    # a small scene below shows tiling and OR compositing in context
    scene = [
        "=)  (===)",
        "#eRo e*e#",
        "#} ff o {",
        "#eeP fTe#",
        "#e$%-ef@#",
    ]
    sc_rows, sc_cols = len(scene), max(len(r) for r in scene)
    scene_h = sc_rows * cell + 40
    W = max(grid_w, sc_cols * cell + 2 * pad)
    Hh = title_h + grid_h + scene_h + pad
    sheet = Image.new("RGB", (W, Hh), (52, 54, 62))
    dr = ImageDraw.Draw(sheet)
    ft = ImageFont.truetype(FONT, 13)
    fb = ImageFont.truetype(FONT_BOLD, 22)
    dr.text((pad, 10), "Gemrush sprites (shown at 2x)", font=fb, fill=(235, 235, 240))
    for k, name in enumerate(order):
        r, c = divmod(k, cols)
        x = pad + c * (cell + pad)
        y = title_h + pad + r * (cell + label_h + pad)
        dr.rectangle([x - 1, y - 1, x + cell, y + cell], outline=(110, 112, 124))
        sheet.paste(sprites[name].resize((cell, cell), Image.NEAREST), (x, y))
        tw = dr.textlength(name, font=ft)
        dr.text((x + (cell - tw) / 2, y + cell + 3), name, font=ft, fill=(225, 225, 230))
    sy0 = title_h + grid_h
    dr.text((pad, sy0 + 6), "In a scene: walls and earth tiled, figures ORed over their cells",
            font=ft, fill=(225, 225, 230))
    sy0 += 28
    legend = {"#": "WALL", "{": "WALLR", "}": "WALLL", "=": "WALL2", "(": "WALL2R", ")": "WALL2L",
              " ": "SPACE", "o": "ROCK", "*": "DIAMOND", "e": "EARTH1", "f": "EARTH2", "@": "SKULL",
              "$": "SAFE", "-": "KEY", "%": "CAGE", "T": "TRANS1", "R": "RIGHT2", "P": "LEFT4"}
    big = {k: sprites[v].resize((cell, cell), Image.NEAREST) for k, v in legend.items()}
    canvas = Image.new("RGB", (sc_cols * cell, sc_rows * cell), (0, 0, 0))
    for r, line in enumerate(scene):
        for c, ch in enumerate(line.ljust(sc_cols)):
            canvas.paste(big[ch], (c * cell, r * cell))
    arr = np.array(canvas)
    # a spirit gliding over earth, ORed like the game does
    sp = np.array(sprites["SPIRIT2"].resize((cell, cell), Image.NEAREST))
    x0, y0 = 4 * cell + cell // 2, 3 * cell
    arr[y0:y0 + cell, x0:x0 + cell] |= sp
    sheet.paste(Image.fromarray(arr), (pad, sy0))
    return sheet


# ---------------------------------------------------------------------------

def build_all():
    sp = {}
    sp["WALL"] = wall_tile("stone")
    sp["WALLL"] = wall_tile("stone", "ur")
    sp["WALLR"] = wall_tile("stone", "ul")
    sp["WALL2"] = wall_tile("steel")
    sp["WALL2L"] = wall_tile("steel", "ur")
    sp["WALL2R"] = wall_tile("steel", "ul")
    sp["SPACE"] = Image.new("RGB", (T, T), (0, 0, 0))
    sp["ROCK"] = draw_rock()
    sp["DIAMOND"] = draw_diamond_sprite()
    sp["EARTH1"] = earth_tile(1)
    sp["EARTH2"] = earth_tile(2)
    sp["SKULL"] = draw_bomb()
    for i in range(6):
        left = miner_frame(i)
        sp["LEFT%d" % (i + 1)] = left
        sp["RIGHT%d" % (i + 1)] = left.transpose(Image.FLIP_LEFT_RIGHT)
    for i in range(6):
        sp["TRANS%d" % (i + 1)] = transporter_frame(i)
    sp["SAFE"] = draw_safe()
    sp["KEY"] = draw_key()
    sp["CAGE"] = draw_cage()
    for i in range(6):
        sp["SPIRIT%d" % (i + 1)] = spirit_frame(i)
    for i, im in enumerate(die_frames()):
        sp["DIE%d" % (i + 1)] = im
    return sp


ORDER = (["WALL", "WALLL", "WALLR", "WALL2", "WALL2L", "WALL2R", "SPACE", "ROCK", "DIAMOND",
          "EARTH1", "EARTH2", "SKULL"]
         + ["LEFT%d" % i for i in range(1, 7)] + ["RIGHT%d" % i for i in range(1, 7)]
         + ["TRANS%d" % i for i in range(1, 7)]
         + ["SAFE", "KEY", "CAGE"]
         + ["SPIRIT%d" % i for i in range(1, 7)]
         + ["DIE%d" % i for i in range(1, 7)])


def main():
    os.makedirs(SPRITE_DIR, exist_ok=True)
    sprites = build_all()
    assert sorted(sprites) == sorted(ORDER), "sprite list out of step"
    for name in ORDER:
        im = sprites[name]
        assert im.size == (T, T) and im.mode == "RGB", name
        im.save(os.path.join(SPRITE_DIR, name + ".png"), optimize=True)
    icon = draw_icon()
    icon.save(os.path.join(ASSET_DIR, "icon.png"), optimize=True)
    os.makedirs(ICON_DIR, exist_ok=True)
    for size, image in icon_sizes(icon).items():
        image.save(os.path.join(ICON_DIR, "gemrush-%d.png" % size), optimize=True)
    contact_sheet(sprites, ORDER).save(os.path.join(ASSET_DIR, "contact-sheet.png"), optimize=True)
    print("wrote %d sprites, icon.png, %d icon sizes and contact-sheet.png" % (len(ORDER), len(ICON_SIZES)))


if __name__ == "__main__":
    main()
