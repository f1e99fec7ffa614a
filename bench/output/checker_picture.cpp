/*
 * Draws a fixed test picture of kCheckerWidth × kCheckerHeight pixels into a packed RGB buffer.
 * CheckerPicture paints flat rectangles onto a Canvas in a set order, with later fills overwriting
 * earlier ones. Text stamps glyph noise from one Bits sequence shared by all its calls, so the
 * order and sizes of those calls decide every glyph after them.
 */
#include "bench/output/checker_picture.h"

#include <array>
#include <utility>

namespace chromavo {

namespace {

using Rgb = std::array<std::uint8_t, 3>;

class Canvas {
public:
    // Three bytes a pixel, rows of kCheckerWidth pixels with no padding: 3 × 649 × 744 = 1,448,568
    // bytes, all zero (black) at first.
    Canvas() : m_rgb(3 * static_cast<std::size_t>(kCheckerWidth) * kCheckerHeight) {}

    // Half-open rectangle: columns left to right-1, rows top to bottom-1; an empty or inverted
    // range paints nothing.
    void fill(int left, int top, int right, int bottom, Rgb c) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                put(x, y, c);
        }
    }
    void put(int x, int y, Rgb c) {
        std::uint8_t* p = m_rgb.data() + 3 * (static_cast<std::size_t>(y) * kCheckerWidth + x);
        p[0] = c[0], p[1] = c[1], p[2] = c[2];
    }
    // Moves the buffer out and leaves the canvas without pixels, so this is the last call made on
    // it.
    std::vector<std::uint8_t> take() { return std::move(m_rgb); }

private:
    std::vector<std::uint8_t> m_rgb;
};

// Fixed pseudo-random bits for the glyphs.
class Bits {
public:
    bool next() {
        // Linear congruential step; unsigned arithmetic wraps modulo 2^32, and bit 16 of the new
        // state is the returned bit.
        m_state = m_state * 1103515245u + 12345u;
        return (m_state >> 16) & 1;
    }

private:
    std::uint32_t m_state = 20240601;
};

// A line of glyph cells 7 x 12 pixels, about half their pixels inked, a blank column between cells.
void Text(Canvas& canvas, Bits& bits, int left, int top, int cells, Rgb ink) {
    for (int cell = 0; cell < cells; ++cell) {
        const int x0 = left + 8 * cell;
        // Stops at the first cell whose 7 columns would pass the right edge, drawing no later
        // cells and taking no more bits.
        if (x0 + 7 > kCheckerWidth)
            return;
        // Only rows 2 to 10 of the 12-pixel line are inked; every pixel visited takes one bit
        // whether or not it is inked.
        for (int y = top + 2; y < top + 11; ++y) {
            for (int x = x0; x < x0 + 7; ++x) {
                if (bits.next())
                    canvas.put(x, y, ink);
            }
        }
    }
}

}  // namespace

std::vector<std::uint8_t> CheckerPicture() {
    constexpr Rgb kFace{212, 208, 200};
    constexpr Rgb kInk{0, 0, 0};
    constexpr Rgb kWhite{255, 255, 255};
    constexpr Rgb kShadow{128, 128, 128};
    Canvas canvas;
    Bits bits;
    canvas.fill(0, 0, kCheckerWidth, kCheckerHeight, kFace);

    // Frame and a title bar shading from dark to light blue.
    canvas.fill(0, 0, kCheckerWidth, 3, kWhite);
    canvas.fill(0, 0, 3, kCheckerHeight, kWhite);
    // The bottom and right edges are painted after the white ones, so the shadow covers the
    // bottom-left and top-right corners.
    canvas.fill(0, kCheckerHeight - 3, kCheckerWidth, kCheckerHeight, kShadow);
    canvas.fill(kCheckerWidth - 3, 0, kCheckerWidth, kCheckerHeight, kShadow);
    for (int x = 3; x < kCheckerWidth - 3; ++x) {
        // t runs from 0 at x = 3 to 256 × 642 / 643 = 255 at x = 645, giving (10, 36, 106) at the
        // left end and (165, 201, 239) at the right, in a band 22 rows tall.
        const int t = 256 * (x - 3) / (kCheckerWidth - 6);
        const Rgb c{static_cast<std::uint8_t>(10 + 156 * t / 256),
                    static_cast<std::uint8_t>(36 + 166 * t / 256),
                    static_cast<std::uint8_t>(106 + 134 * t / 256)};
        canvas.fill(x, 3, x + 1, 25, c);
    }
    Text(canvas, bits, 8, 8, 12, kWhite);

    // The pair, the trio, then the five previews, each with a label of coordinates under it.
    const Rgb pair[] = {{142, 174, 236}, {255, 128, 0}};
    for (int i = 0; i < 2; ++i) {
        canvas.fill(20 + 310 * i, 60, 310 + 310 * i, 260, pair[i]);
        Text(canvas, bits, 40 + 310 * i, 266, 24, kInk);
    }
    const Rgb trio[] = {{10, 24, 10}, {128, 128, 128}, {254, 243, 243}};
    for (int i = 0; i < 3; ++i) {
        canvas.fill(20 + 207 * i, 300, 213 + 207 * i, 500, trio[i]);
        Text(canvas, bits, 26 + 207 * i, 506, 22, kInk);
    }
    const Rgb previews[] = {{142, 174, 236}, {255, 128, 0}, {10, 24, 10}, {0, 0, 0}, {254, 243, 243}};
    for (int i = 0; i < 5; ++i)
        canvas.fill(20 + 124 * i, 540, 130 + 124 * i, 600, previews[i]);

    // Page texts, buttons and their captions.
    for (int line = 0; line < 4; ++line)
        Text(canvas, bits, 20, 615 + 16 * line, 40, kInk);
    for (int i = 0; i < 4; ++i) {
        canvas.fill(380 + 64 * i, 620, 436 + 64 * i, 644, kWhite);
        Text(canvas, bits, 384 + 64 * i, 626, 5, kInk);
    }
    return canvas.take();
}

}  // namespace chromavo
