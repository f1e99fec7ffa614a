/*
 * Implements the colour science behind legibility checks: the sRGB transfer curve, WCAG luminance
 * and contrast, CSS lab() in both directions, CIEDE2000 differences and colour-vision simulation.
 * Each conversion enters linear light through decode8, which takes 8-bit channels to 0..1 and
 * removes the transfer curve, and each result leaves through encode8, which re-encodes, clips and
 * rounds to 8 bits. Lab goes linear sRGB, XYZ under D65, Bradford to D50, divide by the D50 white,
 * then the CIE f function, and cssLabToLinearSrgb walks the same chain backwards. Every function
 * works only on its arguments and constant tables, so calls may come in any order.
 */
#include "colour/accessibility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chromavo {

namespace {

using Matrix3 = std::array<std::array<double, 3>, 3>;
using Vector3 = std::array<double, 3>;

// Row-major matrix times column vector: each output component is one row of m dotted with v,
// matching the way the tables below write their rows.
Vector3 multiply(const Matrix3& m, const Vector3& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// Channels are only divided by 255 and linearised, not clamped, so a value outside 0..255 gives
// linear light outside 0..1.
Vector3 decode8(const IntTriple& rgb) {
    return {srgbToLinear(rgb[0] / 255.0), srgbToLinear(rgb[1] / 255.0), srgbToLinear(rgb[2] / 255.0)};
}

// Clipping comes after encoding, so out-of-gamut linear values saturate: linear 1.2 encodes above
// 1 and gives 255, and linear -0.1 encodes to -1.292 and gives 0.
int encode8(double linear) {
    return RoundHalfAway(std::clamp(linearToSrgb(linear), 0.0, 1.0) * 255);
}

// The matrices of the sample code in CSS Color Module Level 4 (conversions.js, as published by the CSS
// Working Group: lin_sRGB_to_XYZ, XYZ_to_lin_sRGB, D65_to_D50 and D50_to_D65), written as CSS writes them.
constexpr Matrix3 kLinearSrgbToXyz{{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
// The inverse of kLinearSrgbToXyz, used by cssLabToLinearSrgb to leave XYZ.
constexpr Matrix3 kXyzToLinearSrgb{{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};
constexpr Matrix3 kD65ToD50{{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
// Undoes kD65ToD50 on the way from Lab back to sRGB.
constexpr Matrix3 kD50ToD65{{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};

// CSS builds its D50 white from the four-figure chromaticity 0.3457, 0.3585.
constexpr Vector3 kD50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
// The CIE constants in exact form, (6/29)^3 and (29/3)^3; their product is exactly 8, the
// lightness at which cssLabToLinearSrgb switches Y from the cube to the straight segment.
constexpr double kEpsilon = 216.0 / 24389;
constexpr double kKappa = 24389.0 / 27;

// Cube root above kEpsilon, straight segment below; at t = kEpsilon both give 6/29, since (8 + 16)
// / 116 = 24/116, so the curve has no jump.
double labF(double t) {
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color Vision Deficiency",
// IEEE TVCG 15(6), 2009: the authors' table of simulation matrices for linear RGB, severity 0.0 to 1.0 in
// steps of 0.1, as published with the paper at
// http://www.inf.ufrgs.br/~oliveira/pubs_files/CVD_Simulation/CVD_Simulation.html
using SeverityTable = std::array<Matrix3, 11>;

// Indexed by severity in tenths: row 0 is the identity, row 10 the full dichromat matrix;
// simulateVision clamps its index into 0..10 before reading.
constexpr SeverityTable kProtan{{
    {{{1.000000, 0.000000, -0.000000}, {0.000000, 1.000000, 0.000000}, {-0.000000, -0.000000, 1.000000}}},
    {{{0.856167, 0.182038, -0.038205}, {0.029342, 0.955115, 0.015544}, {-0.002880, -0.001563, 1.004443}}},
    {{{0.734766, 0.334872, -0.069637}, {0.051840, 0.919198, 0.028963}, {-0.004928, -0.004209, 1.009137}}},
    {{{0.630323, 0.465641, -0.095964}, {0.069181, 0.890046, 0.040773}, {-0.006308, -0.007724, 1.014032}}},
    {{{0.539009, 0.579343, -0.118352}, {0.082546, 0.866121, 0.051332}, {-0.007136, -0.011959, 1.019095}}},
    {{{0.458064, 0.679578, -0.137642}, {0.092785, 0.846313, 0.060902}, {-0.007494, -0.016807, 1.024301}}},
    {{{0.385450, 0.769005, -0.154455}, {0.100526, 0.829802, 0.069673}, {-0.007442, -0.022190, 1.029632}}},
    {{{0.319627, 0.849633, -0.169261}, {0.106241, 0.815969, 0.077790}, {-0.007025, -0.028051, 1.035076}}},
    {{{0.259411, 0.923008, -0.182420}, {0.110296, 0.804340, 0.085364}, {-0.006276, -0.034346, 1.040622}}},
    {{{0.203876, 0.990338, -0.194214}, {0.112975, 0.794542, 0.092483}, {-0.005222, -0.041043, 1.046265}}},
    {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
}};

constexpr SeverityTable kDeutan{{
    {{{1.000000, 0.000000, -0.000000}, {0.000000, 1.000000, 0.000000}, {-0.000000, -0.000000, 1.000000}}},
    {{{0.866435, 0.177704, -0.044139}, {0.049567, 0.939063, 0.011370}, {-0.003453, 0.007233, 0.996220}}},
    {{{0.760729, 0.319078, -0.079807}, {0.090568, 0.889315, 0.020117}, {-0.006027, 0.013325, 0.992702}}},
    {{{0.675425, 0.433850, -0.109275}, {0.125303, 0.847755, 0.026942}, {-0.007950, 0.018572, 0.989378}}},
    {{{0.605511, 0.528560, -0.134071}, {0.155318, 0.812366, 0.032316}, {-0.009376, 0.023176, 0.986200}}},
    {{{0.547494, 0.607765, -0.155259}, {0.181692, 0.781742, 0.036566}, {-0.010410, 0.027275, 0.983136}}},
    {{{0.498864, 0.674741, -0.173604}, {0.205199, 0.754872, 0.039929}, {-0.011131, 0.030969, 0.980162}}},
    {{{0.457771, 0.731899, -0.189670}, {0.226409, 0.731012, 0.042579}, {-0.011595, 0.034333, 0.977261}}},
    {{{0.422823, 0.781057, -0.203881}, {0.245752, 0.709602, 0.044646}, {-0.011843, 0.037423, 0.974421}}},
    {{{0.392952, 0.823610, -0.216562}, {0.263559, 0.690210, 0.046232}, {-0.011910, 0.040281, 0.971630}}},
    {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
}};

constexpr SeverityTable kTritan{{
    {{{1.000000, 0.000000, -0.000000}, {0.000000, 1.000000, 0.000000}, {-0.000000, -0.000000, 1.000000}}},
    {{{0.926670, 0.092514, -0.019184}, {0.021191, 0.964503, 0.014306}, {0.008437, 0.054813, 0.936750}}},
    {{{0.895720, 0.133330, -0.029050}, {0.029997, 0.945400, 0.024603}, {0.013027, 0.104707, 0.882266}}},
    {{{0.905871, 0.127791, -0.033662}, {0.026856, 0.941251, 0.031893}, {0.013410, 0.148296, 0.838294}}},
    {{{0.948035, 0.089490, -0.037526}, {0.014364, 0.946792, 0.038844}, {0.010853, 0.193991, 0.795156}}},
    {{{1.017277, 0.027029, -0.044306}, {-0.006113, 0.958479, 0.047634}, {0.006379, 0.248708, 0.744913}}},
    {{{1.104996, -0.046633, -0.058363}, {-0.032137, 0.971635, 0.060503}, {0.001336, 0.317922, 0.680742}}},
    {{{1.193214, -0.109812, -0.083402}, {-0.058496, 0.979410, 0.079086}, {-0.002346, 0.403492, 0.598854}}},
    {{{1.257728, -0.139648, -0.118081}, {-0.078003, 0.975409, 0.102594}, {-0.003316, 0.501214, 0.502102}}},
    {{{1.278864, -0.125333, -0.153531}, {-0.084748, 0.957674, 0.127074}, {-0.000989, 0.601151, 0.399838}}},
    {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
}};

// Protan and Deutan pick their own tables; Tritan, and any value outside the three, falls through
// to kTritan.
const SeverityTable& severityTable(VisionDeficiency type) {
    switch (type) {
        case VisionDeficiency::Protan:
            return kProtan;
        case VisionDeficiency::Deutan:
            return kDeutan;
        case VisionDeficiency::Tritan:
            break;
    }
    return kTritan;
}

}  // namespace

// Straight segment up to 0.04045, power curve above; an encoded 0.5 gives ((0.5 + 0.055) /
// 1.055)^2.4, about 0.214.
double srgbToLinear(double encoded) {
    if (encoded <= 0.04045)
        return encoded / 12.92;
    return std::pow((encoded + 0.055) / 1.055, 2.4);
}

// No clipping here: values above 1 give encoded values above 1 and negatives scale by 12.92, which
// encode8 then clips.
double linearToSrgb(double linear) {
    if (linear <= 0.0031308)
        return 12.92 * linear;
    return 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// The weights sum to 1, so linear white (1, 1, 1) gives luminance 1 and black gives 0.
double luminanceOfLinear(const std::array<double, 3>& linear) {
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

double relativeLuminance(const IntTriple& rgb) {
    return luminanceOfLinear(decode8(rgb));
}

double contrastOfLuminances(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double contrastRatio(const IntTriple& a, const IntTriple& b) {
    return contrastOfLuminances(relativeLuminance(a), relativeLuminance(b));
}

// The second row of kLinearSrgbToXyz sums to 1 and the adaptation keeps Y of white near 1, so
// (255, 255, 255) comes out with L close to 100 and a, b near 0.
ColorTriple srgbToCssLab(const IntTriple& rgb) {
    const Vector3 xyz = multiply(kD65ToD50, multiply(kLinearSrgbToXyz, decode8(rgb)));
    const double fx = labF(xyz[0] / kD50White[0]);
    const double fy = labF(xyz[1] / kD50White[1]);
    const double fz = labF(xyz[2] / kD50White[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Inverts the f function per axis, scales by the D50 white, adapts back to D65 and leaves XYZ;
// nothing is clipped, so the caller sees how far outside sRGB a colour lies.
std::array<double, 3> cssLabToLinearSrgb(const ColorTriple& lab) {
    const double fy = (lab.x + 16) / 116;
    const double fx = lab.y / 500 + fy;
    const double fz = fy - lab.z / 200;
    const double cx = fx * fx * fx;
    const double cz = fz * fz * fz;
    // The lightness decides the straight segment for Y, as CSS writes it; X and Z test their own cubes.
    const Vector3 relative{cx > kEpsilon ? cx : (116 * fx - 16) / kKappa,
                           lab.x > kKappa * kEpsilon ? fy * fy * fy : lab.x / kKappa,
                           cz > kEpsilon ? cz : (116 * fz - 16) / kKappa};
    // Relative values are scaled back by the same white srgbToCssLab divided by, so a round trip
    // keeps the white point.
    const Vector3 xyz{relative[0] * kD50White[0], relative[1] * kD50White[1], relative[2] * kD50White[2]};
    return multiply(kXyzToLinearSrgb, multiply(kD50ToD65, xyz));
}

IntTriple cssLabToSrgb8(const ColorTriple& lab) {
    const Vector3 lin = cssLabToLinearSrgb(lab);
    return {encode8(lin[0]), encode8(lin[1]), encode8(lin[2])};
}

// Sharma, Wu and Dalal, "The CIEDE2000 color-difference formula: implementation notes, supplementary test
// data, and mathematical observations", Color Research and Application 30(1), 2005, equations 2 to 22.
double deltaE2000(const ColorTriple& lab1, const ColorTriple& lab2) {
    constexpr double kPow25To7 = 6103515625.0;  // 25^7
    // Chroma C*ab of each colour, whose mean drives the a-axis stretch G.
    const double c1 = std::hypot(lab1.y, lab1.z);
    const double c2 = std::hypot(lab2.y, lab2.z);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // G is 0.5 when both colours are neutral (mean chroma 0) and tends to 0 for high chroma; a
    // mean chroma of 25 gives 0.5 × (1 − √0.5), about 0.146.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + kPow25To7)));
    const double a1 = (1 + g) * lab1.y;
    const double a2 = (1 + g) * lab2.y;
    const double cp1 = std::hypot(a1, lab1.z);
    const double cp2 = std::hypot(a2, lab2.z);

    // A neutral colour has no hue; the formula takes it as 0.
    auto hueOf = [](double a, double b) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double hp1 = hueOf(a1, lab1.z);
    const double hp2 = hueOf(a2, lab2.z);
    const double chromaProduct = cp1 * cp2;

    const double dL = lab2.x - lab1.x;
    const double dC = cp2 - cp1;
    double dh = 0;
    // With a zero chroma the hue difference stays 0; otherwise it is wrapped into −180..180, so
    // hues 350 and 10 give −340, turned into +20.
    if (chromaProduct != 0) {
        dh = hp2 - hp1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    // The hue difference as a distance, weighted by the geometric mean of the two chromas.
    const double dH = 2 * std::sqrt(chromaProduct) * std::sin(radians(dh / 2));

    const double lMean = (lab1.x + lab2.x) / 2;
    const double cpMean = (cp1 + cp2) / 2;
    // Mean hue around the circle; when either chroma is 0 the plain sum is kept. Hues 350 and 20
    // differ by more than 180 and sum to 370, so the mean is (370 − 360) / 2 = 5.
    double hMean = hp1 + hp2;
    if (chromaProduct != 0) {
        if (std::abs(hp1 - hp2) <= 180)
            hMean /= 2;
        else if (hMean < 360)
            hMean = (hMean + 360) / 2;
        else
            hMean = (hMean - 360) / 2;
    }

    // T weights the hue term by where the mean hue lies on the circle.
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                     0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    // A bell around hue 275, peaking at 30 degrees there and fading about 25 degrees away.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + kPow25To7));
    const double lOffset2 = (lMean - 50) * (lMean - 50);
    // Lightness weighting is 1 at L = 50 and grows as the mean lightness moves toward either end.
    const double sl = 1 + 0.015 * lOffset2 / std::sqrt(20 + lOffset2);
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    // The rotation term that couples chroma and hue differences around hue 275, scaled by the
    // chroma factor rc.
    const double rt = -std::sin(radians(2 * dTheta)) * rc;

    const double l = dL / sl;
    const double c = dC / sc;
    const double h = dH / sh;
    // kL, kC and kH are 1, so the three quotients enter the sum without further division.
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

// The severity is clamped to 0..10 before indexing, so 15 acts as 10 and −3 as 0; the matrix acts
// on linear light and encode8 clips the result back into 8-bit channels.
IntTriple simulateVision(const IntTriple& rgb, VisionDeficiency type, int severityTenths) {
    const Matrix3& m = severityTable(type)[static_cast<std::size_t>(std::clamp(severityTenths, 0, 10))];
    const Vector3 lin = multiply(m, decode8(rgb));
    return {encode8(lin[0]), encode8(lin[1]), encode8(lin[2])};
}

}  // namespace chromavo
