#!/usr/bin/env python3
"""The accessibility measures written out again in Python, apart from the program, to give the expected
values of accessibility_test.cpp.

For CIELAB the model does not copy the program's matrices: it builds the sRGB-to-XYZ matrix from the sRGB
primaries and the D65 white, and the D65-to-D50 matrix from the Bradford cone matrix, with exact fractions.
It therefore also checks that the program's published decimals were copied right (they agree to about 1e-8).
The colour-vision matrices are entered here a second time, from another copy of the authors' table.

Run it to print the numbers pasted into accessibility_test.cpp.
"""
import math
from fractions import Fraction as F


def decode(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def encode(v):
    return 12.92 * v if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055


def round_half_away(v):
    a = abs(v)
    n = math.floor(a)
    if a - n >= 0.5:
        n += 1
    return int(-n if v < 0 else n)


# --- small exact matrix helpers -------------------------------------------------------------------------------
def mat_vec(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def inverse(m):
    (a, b, c), (d, e, f), (g, h, i) = m
    det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g)
    return [
        [(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det],
        [(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det],
        [(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det],
    ]


def white_from_xy(x, y):
    return [x / y, F(1), (1 - x - y) / y]


# --- CIELAB as CSS defines lab(): sRGB (D65) -> Bradford -> D50 -> Lab -------------------------------------------
D65 = white_from_xy(F("0.3127"), F("0.3290"))
D50 = white_from_xy(F("0.3457"), F("0.3585"))


def rgb_to_xyz_matrix():
    prim = [(F("0.64"), F("0.33")), (F("0.30"), F("0.60")), (F("0.15"), F("0.06"))]
    cols = [white_from_xy(x, y) for x, y in prim]
    p = [[cols[j][i] for j in range(3)] for i in range(3)]
    s = mat_vec(inverse(p), D65)
    return [[p[i][j] * s[j] for j in range(3)] for i in range(3)]


BRADFORD = [[F("0.8951"), F("0.2664"), F("-0.1614")],
            [F("-0.7502"), F("1.7135"), F("0.0367")],
            [F("0.0389"), F("-0.0685"), F("1.0296")]]


def d65_to_d50_matrix():
    src = mat_vec(BRADFORD, D65)
    dst = mat_vec(BRADFORD, D50)
    scale = [[dst[i] / src[i] if i == j else F(0) for j in range(3)] for i in range(3)]
    return mat_mul(inverse(BRADFORD), mat_mul(scale, BRADFORD))


TO_D50 = mat_mul(d65_to_d50_matrix(), rgb_to_xyz_matrix())
FROM_D50 = inverse(TO_D50)
TO_D50_F = [[float(v) for v in row] for row in TO_D50]
FROM_D50_F = [[float(v) for v in row] for row in FROM_D50]
D50_F = [float(v) for v in D50]
EPS = 216 / 24389
KAPPA = 24389 / 27


def css_lab(rgb8):
    lin = [decode(c / 255) for c in rgb8]
    xyz = mat_vec(TO_D50_F, lin)
    f = [math.cbrt(v / w) if v / w > EPS else (KAPPA * v / w + 16) / 116 for v, w in zip(xyz, D50_F)]
    return (116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2]))


def css_lab_to_linear(lab):
    L, a, b = lab
    fy = (L + 16) / 116
    fx = a / 500 + fy
    fz = fy - b / 200
    x = fx ** 3 if fx ** 3 > EPS else (116 * fx - 16) / KAPPA
    y = ((L + 16) / 116) ** 3 if L > KAPPA * EPS else L / KAPPA
    z = fz ** 3 if fz ** 3 > EPS else (116 * fz - 16) / KAPPA
    return mat_vec(FROM_D50_F, [x * D50_F[0], y * D50_F[1], z * D50_F[2]])


def css_lab_to_8bit(lab):
    return tuple(round_half_away(min(1.0, max(0.0, encode(v))) * 255) for v in css_lab_to_linear(lab))


# --- WCAG 2.2 ---------------------------------------------------------------------------------------------------
def luminance(rgb8):
    r, g, b = (decode(c / 255) for c in rgb8)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(p, q):
    a, b = sorted((luminance(p), luminance(q)), reverse=True)
    return (a + 0.05) / (b + 0.05)


# --- Machado, Oliveira and Fernandes (2009), severity 1.0 -------------------------------------------------------
# The authors' table, copied here from a second source (the colour-science package's copy of it), one
# matrix a line: severity 0.0 to 1.0 in steps of 0.1, rows of the 3x3 matrix one after another.
MACHADO = {
    "protan": [
        [1.000000, 0.000000, -0.000000, 0.000000, 1.000000, 0.000000, -0.000000, -0.000000, 1.000000],
        [0.856167, 0.182038, -0.038205, 0.029342, 0.955115, 0.015544, -0.002880, -0.001563, 1.004443],
        [0.734766, 0.334872, -0.069637, 0.051840, 0.919198, 0.028963, -0.004928, -0.004209, 1.009137],
        [0.630323, 0.465641, -0.095964, 0.069181, 0.890046, 0.040773, -0.006308, -0.007724, 1.014032],
        [0.539009, 0.579343, -0.118352, 0.082546, 0.866121, 0.051332, -0.007136, -0.011959, 1.019095],
        [0.458064, 0.679578, -0.137642, 0.092785, 0.846313, 0.060902, -0.007494, -0.016807, 1.024301],
        [0.385450, 0.769005, -0.154455, 0.100526, 0.829802, 0.069673, -0.007442, -0.022190, 1.029632],
        [0.319627, 0.849633, -0.169261, 0.106241, 0.815969, 0.077790, -0.007025, -0.028051, 1.035076],
        [0.259411, 0.923008, -0.182420, 0.110296, 0.804340, 0.085364, -0.006276, -0.034346, 1.040622],
        [0.203876, 0.990338, -0.194214, 0.112975, 0.794542, 0.092483, -0.005222, -0.041043, 1.046265],
        [0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998],
    ],
    "deutan": [
        [1.000000, 0.000000, -0.000000, 0.000000, 1.000000, 0.000000, -0.000000, -0.000000, 1.000000],
        [0.866435, 0.177704, -0.044139, 0.049567, 0.939063, 0.011370, -0.003453, 0.007233, 0.996220],
        [0.760729, 0.319078, -0.079807, 0.090568, 0.889315, 0.020117, -0.006027, 0.013325, 0.992702],
        [0.675425, 0.433850, -0.109275, 0.125303, 0.847755, 0.026942, -0.007950, 0.018572, 0.989378],
        [0.605511, 0.528560, -0.134071, 0.155318, 0.812366, 0.032316, -0.009376, 0.023176, 0.986200],
        [0.547494, 0.607765, -0.155259, 0.181692, 0.781742, 0.036566, -0.010410, 0.027275, 0.983136],
        [0.498864, 0.674741, -0.173604, 0.205199, 0.754872, 0.039929, -0.011131, 0.030969, 0.980162],
        [0.457771, 0.731899, -0.189670, 0.226409, 0.731012, 0.042579, -0.011595, 0.034333, 0.977261],
        [0.422823, 0.781057, -0.203881, 0.245752, 0.709602, 0.044646, -0.011843, 0.037423, 0.974421],
        [0.392952, 0.823610, -0.216562, 0.263559, 0.690210, 0.046232, -0.011910, 0.040281, 0.971630],
        [0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881],
    ],
    "tritan": [
        [1.000000, 0.000000, -0.000000, 0.000000, 1.000000, 0.000000, -0.000000, -0.000000, 1.000000],
        [0.926670, 0.092514, -0.019184, 0.021191, 0.964503, 0.014306, 0.008437, 0.054813, 0.936750],
        [0.895720, 0.133330, -0.029050, 0.029997, 0.945400, 0.024603, 0.013027, 0.104707, 0.882266],
        [0.905871, 0.127791, -0.033662, 0.026856, 0.941251, 0.031893, 0.013410, 0.148296, 0.838294],
        [0.948035, 0.089490, -0.037526, 0.014364, 0.946792, 0.038844, 0.010853, 0.193991, 0.795156],
        [1.017277, 0.027029, -0.044306, -0.006113, 0.958479, 0.047634, 0.006379, 0.248708, 0.744913],
        [1.104996, -0.046633, -0.058363, -0.032137, 0.971635, 0.060503, 0.001336, 0.317922, 0.680742],
        [1.193214, -0.109812, -0.083402, -0.058496, 0.979410, 0.079086, -0.002346, 0.403492, 0.598854],
        [1.257728, -0.139648, -0.118081, -0.078003, 0.975409, 0.102594, -0.003316, 0.501214, 0.502102],
        [1.278864, -0.125333, -0.153531, -0.084748, 0.957674, 0.127074, -0.000989, 0.601151, 0.399838],
        [1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602, 0.004733, 0.691367, 0.303900],
    ],
}


def matrix(kind, tenths):
    m = MACHADO[kind][tenths]
    return [m[0:3], m[3:6], m[6:9]]


def simulate(rgb8, m):
    lin = [decode(c / 255) for c in rgb8]
    out = []
    for row in m:
        v = row[0] * lin[0] + row[1] * lin[1] + row[2] * lin[2]
        v = min(1.0, max(0.0, v))
        out.append(round_half_away(encode(v) * 255))
    return tuple(out)


# --- CIEDE2000, written from Sharma, Wu and Dalal (2005), equations 2 to 22 ---------------------------------
def ciede2000(lab1, lab2):
    L1, a1, b1 = lab1
    L2, a2, b2 = lab2
    c_bar = (math.sqrt(a1 * a1 + b1 * b1) + math.sqrt(a2 * a2 + b2 * b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_bar ** 7 / (c_bar ** 7 + 25 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = math.sqrt(a1p * a1p + b1 * b1), math.sqrt(a2p * a2p + b2 * b2)

    def hue(b, a):
        if a == 0 and b == 0:
            return 0.0
        return math.degrees(math.atan2(b, a)) % 360

    h1p, h2p = hue(b1, a1p), hue(b2, a2p)
    dLp = L2 - L1
    dCp = c2p - c1p
    if c1p * c2p == 0:
        dhp = 0.0
    elif abs(h2p - h1p) <= 180:
        dhp = h2p - h1p
    elif h2p - h1p > 180:
        dhp = h2p - h1p - 360
    else:
        dhp = h2p - h1p + 360
    dHp = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dhp / 2))
    Lbp = (L1 + L2) / 2
    Cbp = (c1p + c2p) / 2
    if c1p * c2p == 0:
        hbp = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hbp = (h1p + h2p) / 2
    elif h1p + h2p < 360:
        hbp = (h1p + h2p + 360) / 2
    else:
        hbp = (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(hbp - 30)) + 0.24 * math.cos(math.radians(2 * hbp))
         + 0.32 * math.cos(math.radians(3 * hbp + 6)) - 0.20 * math.cos(math.radians(4 * hbp - 63)))
    d_theta = 30 * math.exp(-((hbp - 275) / 25) ** 2)
    rc = 2 * math.sqrt(Cbp ** 7 / (Cbp ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (Lbp - 50) ** 2 / math.sqrt(20 + (Lbp - 50) ** 2)
    sc = 1 + 0.045 * Cbp
    sh = 1 + 0.015 * Cbp * t
    rt = -math.sin(math.radians(2 * d_theta)) * rc
    return math.sqrt((dLp / sl) ** 2 + (dCp / sc) ** 2 + (dHp / sh) ** 2 + rt * (dCp / sc) * (dHp / sh))


# --- the legibility of a pair, as the program reports it ---------------------------------------------------------
def cut_two(v):
    """Two decimals cut toward zero, from the exact value (Fraction), so the model does no float rounding."""
    q = F(v)
    n = math.floor(q * 100)
    return "%d.%02d" % (n // 100, n % 100)


def four_half_away(v):
    q = F(v) * 10000
    n = math.floor(q)
    if q - n >= F(1, 2):
        n += 1
    return "%d.%04d" % (n // 10000, n % 10000)


def pair_lines(p, q, tenths=10):
    """The five lines of chromavo-cli compare for two 8-bit colours."""
    lines = ["contrast  %s:1" % cut_two(contrast(p, q)),
             "deltaE00  %s" % four_half_away(ciede2000(css_lab(p), css_lab(q)))]
    for kind in ("protan", "deutan", "tritan"):
        sp, sq = simulate(p, matrix(kind, tenths)), simulate(q, matrix(kind, tenths))
        lines.append("%-9s contrast %s:1  deltaE00 %s" % (
            kind, cut_two(contrast(sp, sq)), four_half_away(ciede2000(css_lab(sp), css_lab(sq)))))
    return lines


def pair_cells(p, q, tenths=10):
    """A row of the 見やすさ panel: contrast and deltaE00 in normal vision, then under P, D and T, and the marks."""
    views = [(contrast(p, q), ciede2000(css_lab(p), css_lab(q)))]
    for kind in ("protan", "deutan", "tritan"):
        sp, sq = simulate(p, matrix(kind, tenths)), simulate(q, matrix(kind, tenths))
        views.append((contrast(sp, sq), ciede2000(css_lab(sp), css_lab(sq))))
    cells = []
    for c, e in views:
        cells += [cut_two(c) + ":1", four_half_away(e)]
    marks = []
    if views[0][0] < 3:
        marks.append("コントラスト不足")
    if min(e for _, e in views[1:]) < 10:
        marks.append("見分けにくい")
    return cells + ["・".join(marks)]


# Two pages whose pairs sit just on either side of each threshold: page 1 contrast 3.009 and 2.997, page 2 a
# simulated deltaE00 of 9.9994 and 10.0004 (found by a search over colours that the checker shows unchanged).
THRESHOLD_PAGES = [
    [(200, 226, 161), (37, 123, 219), (122, 122, 48), (7, 54, 27), (255, 255, 255)],
    [(139, 194, 172), (114, 157, 166), (180, 144, 108), (192, 108, 124), (0, 0, 0)],
]


def threshold_rows():
    for page in THRESHOLD_PAGES:
        for a, b in ((0, 1), (2, 3), (3, 4), (2, 4)):
            print("{" + ", ".join('"%s"' % t for t in pair_cells(page[a], page[b])) + "},")


def measured(colour):
    """(8-bit sRGB, Lab, luminance) of ("rgb", (r, g, b)) or ("lab", (L, a, b))."""
    kind, v = colour
    if kind == "rgb":
        return v, css_lab(v), luminance(v)
    lin = css_lab_to_linear(v)
    y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    return css_lab_to_8bit(v), tuple(v), min(1.0, max(0.0, y))


def compare_lines(a, b, tenths=10):
    """chromavo-cli compare's five lines; for a Lab colour the simulations see its clipped 8-bit sRGB."""
    (pa, la, ya), (pb, lb, yb) = measured(a), measured(b)
    hi, lo = max(ya, yb), min(ya, yb)
    lines = ["contrast  %s:1" % cut_two((hi + 0.05) / (lo + 0.05)),
             "deltaE00  %s" % four_half_away(ciede2000(la, lb))]
    for kind in ("protan", "deutan", "tritan"):
        sp, sq = simulate(pa, matrix(kind, tenths)), simulate(pb, matrix(kind, tenths))
        lines.append("%-9s contrast %s:1  deltaE00 %s" % (
            kind, cut_two(contrast(sp, sq)), four_half_away(ciede2000(css_lab(sp), css_lab(sq)))))
    return "".join(line + "\n" for line in lines)


def main():
    print("# the transfer curve")
    for c in [0.0, 0.04045, 0.0405, 0.5, 128 / 255, 1.0]:
        print("decode %.17g -> %.17g" % (c, decode(c)))
    for v in [0.0, 0.0031308, 0.0031309, 0.18, 0.5, 1.0]:
        print("encode %.17g -> %.17g" % (v, encode(v)))
    print("# CSS lab() of 8-bit sRGB colours")
    for rgb in [(255, 255, 255), (255, 0, 0), (0, 255, 0), (0, 0, 255), (119, 119, 119), (142, 174, 236),
                (10, 10, 10), (1, 2, 3)]:
        print(rgb, "-> %.10f %.10f %.10f" % css_lab(rgb))
    print("# linear sRGB of CSS lab() values")
    for lab in [(50, 0, 0), (60, 40, -30), (30, -60, 50), (5, 10, -10), (100, 0, 0)]:
        print(lab, "-> %.10f %.10f %.10f" % tuple(css_lab_to_linear(lab)), css_lab_to_8bit(lab))
    print("# contrast ratios")
    for p, q in [((0, 0, 0), (255, 255, 255)), ((119, 119, 119), (255, 255, 255)),
                 ((118, 118, 118), (255, 255, 255)), ((0, 0, 255), (255, 255, 0)), ((142, 174, 236), (0, 0, 0))]:
        print(p, q, "%.12f" % contrast(p, q), "luminance %.12f %.12f" % (luminance(p), luminance(q)))
    print("# Machado at full severity")
    for kind in MACHADO:
        for rgb in [(255, 0, 0), (0, 255, 0), (0, 0, 255), (142, 174, 236), (200, 60, 30)]:
            print(kind, rgb, "->", simulate(rgb, matrix(kind, 10)))
    print("# Machado at half severity")
    for kind in MACHADO:
        for rgb in [(255, 0, 0), (142, 174, 236)]:
            print(kind, rgb, "->", simulate(rgb, matrix(kind, 5)))
    print("# Machado at every severity: red, green, blue, start colour")
    for kind in MACHADO:
        for tenths in range(11):
            print("{VisionDeficiency::%s, %d, {%s}}," % (kind.capitalize(), tenths, ", ".join(
                "{%d, %d, %d}" % simulate(rgb, matrix(kind, tenths))
                for rgb in [(255, 0, 0), (0, 255, 0), (0, 0, 255), (142, 174, 236)])))
    print("# rows of the published matrices sum to one within")
    print(max(abs(sum(matrix(k, t)[i]) - 1) for k in MACHADO for t in range(11) for i in range(3)))
    print("# matrices built here, for comparison with the published decimals")
    for row in rgb_to_xyz_matrix():
        print(" ".join("%.17g" % float(v) for v in row))
    for row in d65_to_d50_matrix():
        print(" ".join("%.17g" % float(v) for v in row))


if __name__ == "__main__":
    main()
