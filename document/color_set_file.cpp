/*
 * Turns a colour set into its CRLF text form and back. writeBytes lays out the magic word, ten RGB
 * lines, the set author and title lines, then for each page an author line, a title line, a line
 * of five colour numbers and five parenthesised adjustment lines; the complement writer sends
 * other colours through the same path. ColorSetReader walks the same layout with a Scanner. Only a
 * wrong first word or an unreadable set colour refuses the bytes; everything after that is
 * repaired, with a note naming the line it came from.
 */
#include "document/color_set_file.h"

#include <locale.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "colour/complements.h"
#include "colour/conversions.h"
#include "document/text_scan.h"

namespace chromavo {

namespace {

constexpr std::string_view kNewline = "\r\n";

constexpr std::string_view kAuthorPrefix = "Name : ";
constexpr std::string_view kTitlePrefix = "For  : ";
constexpr std::string_view kPageAuthorPrefix = "Match : ";
constexpr std::string_view kPageTitlePrefix = " ";
constexpr std::array<const char*, kSlotCount> kSlotNames = {"S2L", "S2R", "S3L", "S3C", "S3R"};
constexpr std::array<char, 3> kRgbNames = {'R', 'G', 'B'};
constexpr std::array<const char*, 3> kAdjustNames = {"dH", "dS", "dB"};

// ---- writing

// printf's "%<width>.7lf" (with the space flag when `signSpace`) as the C locale has it, whatever the process
// locale.
void appendFixed(std::string& out, double value, std::size_t width, bool signSpace) {
    // digits starts one byte in, so a sign space can be put in front without moving the digits.
    char buffer[400];  // the largest double has 309 integer digits
    char* const digits = buffer + 1;
    const std::to_chars_result result =
        std::to_chars(digits, std::end(buffer), value, std::chars_format::fixed, 7);
    if (result.ec != std::errc{})
        return;
    char* start = digits;
    // The space flag puts a space before a number that has no minus. Example, 1.5 at width 12:
    // to_chars gives 1.5000000, nine bytes; the space makes ten, and two padding spaces lead.
    if (signSpace && *digits != '-')
        *--start = ' ';
    const std::size_t length = static_cast<std::size_t>(result.ptr - start);
    // Padding goes only on the left; a number wider than the field is written in full.
    if (length < width)
        out.append(width - length, ' ');
    out.append(start, length);
}

// printf's "%<width>d".
void appendInt(std::string& out, int value, std::size_t width) {
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, std::end(buffer), value);
    if (error != std::errc{})
        return;
    const std::size_t length = static_cast<std::size_t>(end - buffer);
    if (length < width)
        out.append(width - length, ' ');
    out.append(buffer, length);
}

// A text ends at a NUL, CR or LF byte: past one it could not be read back as it was.
std::string_view upToTextEnd(std::string_view text) {
    // Each pass keeps what comes before the first such byte; when the byte is absent, find gives
    // npos and the text stays whole. Example: a, b, CR, c gives ab.
    for (const char end : {'\0', '\r', '\n'})
        text = text.substr(0, text.find(end));
    return text;
}

void appendTextLine(std::string& out, std::string_view prefix, std::string_view text) {
    out += prefix;
    // Stopping at the end byte before cutting means the 254-byte limit is spent only on bytes that
    // are written.
    out += cutText(upToTextEnd(text));
    out += kNewline;
}

std::string writeBytes(const ColorSet& set, const std::array<ColorTriple, kSetColorCount>& colors) {
    // The clamp keeps the loop inside the hundred pages whatever pageCount holds.
    const int pageCount = std::clamp(set.pageCount, 0, kMaxPages);
    std::string out;
    out.reserve(1024 + static_cast<std::size_t>(pageCount) * 800);
    out += kColorSetMagic;
    out += kNewline;
    for (const ColorTriple& c : colors) {
        appendFixed(out, c.x, 11, false);
        out += ", ";
        appendFixed(out, c.y, 11, false);
        out += ", ";
        appendFixed(out, c.z, 11, false);
        out += kNewline;
    }
    // An empty set author becomes a bare prefix line, which the reader takes as no author: it then
    // puts the placeholder back and reads no pages.
    appendTextLine(out, kAuthorPrefix, set.setAuthor);
    appendTextLine(out, kTitlePrefix, set.setTitle);
    for (int p = 0; p < pageCount; ++p) {
        const SchemePage& page = set.pages[static_cast<std::size_t>(p)];
        appendTextLine(out, kPageAuthorPrefix, page.pageAuthor);
        appendTextLine(out, kPageTitlePrefix, page.pageTitle);
        for (int s = 0; s < kSlotCount; ++s) {
            // Each number is right-aligned in two places after a space or a comma and space; slots
            // 1, 0, 10, 2, 3 come out as '  1,  0, 10,  2,  3'.
            out += s == 0 ? " " : ", ";
            appendInt(out, page.slotColor[static_cast<std::size_t>(s)], 2);
        }
        out += kNewline;
        // One line per slot, in the S2L to S3R order of the array, each value at width 12 with the
        // sign space.
        for (const FineAdjust& a : page.fineAdjust) {
            out += " (";
            appendFixed(out, a.x, 12, true);
            out += ", ";
            appendFixed(out, a.y, 12, true);
            out += ", ";
            appendFixed(out, a.z, 12, true);
            out += ")";
            out += kNewline;
        }
    }
    return out;
}

// ---- reading

std::string number(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, std::end(buffer), value);
    if (error != std::errc{})
        return "?";
    return std::string(buffer, end);
}

// assigned counts the values stored before the scan stopped, as scanf's return does; complete is
// set only when the whole pattern matched, trailing whitespace included.
struct ScanResult {
    int assigned = 0;
    bool complete = false;
};

// "%lf, %lf, %lf\n", or " (%lf, %lf, %lf)\n" when `parenthesised`.
ScanResult scanTriple(Scanner& in, std::array<double, 3>& values, bool parenthesised) {
    if (parenthesised) {
        in.skipSpace();
        if (!in.literal('('))
            return {0, false};
    }
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !in.literal(','))
            return {i, false};
        const std::optional<double> value = in.number();
        if (!value)
            return {i, false};
        values[static_cast<std::size_t>(i)] = *value;
    }
    // A missing closing parenthesis still keeps all three values, but the scan counts as
    // incomplete, so finishScan drops the rest of the line.
    if (parenthesised && !in.literal(')'))
        return {3, false};
    // This skip stands for the line end in the format above.
    in.skipSpace();
    return {3, true};
}

// " %d, %d, %d, %d, %d\n".
ScanResult scanColorNumbers(Scanner& in, std::array<int, kSlotCount>& values) {
    for (int i = 0; i < kSlotCount; ++i) {
        if (i > 0 && !in.literal(','))
            return {i, false};
        const std::optional<int> value = in.integer();
        if (!value)
            return {i, false};
        values[static_cast<std::size_t>(i)] = *value;
    }
    in.skipSpace();
    return {kSlotCount, true};
}

std::string pageNote(int pageIndex) {
    return "page " + std::to_string(pageIndex + 1) + ": ";
}

class ColorSetReader {
public:
    explicit ColorSetReader(std::string_view bytes) : m_in(bytes) {}
    ColorSetReadResult read();

private:
    bool readColors();
    void readSetTexts();
    void readPages();
    bool readPage(int pageIndex);
    void readAdjustment(int pageIndex, int slot);
    std::string readText(std::string_view line, std::size_t prefixLength, std::size_t at);
    void finishScan(const ScanResult& scan);
    void note(std::size_t at, const std::string& text);

    Scanner m_in;
    ColorSetReadResult m_result;
    // m_set refers into m_result, which is declared first and so exists when the reference binds;
    // every read step fills the returned set directly.
    ColorSet& m_set = m_result.colorSet;
};

ColorSetReadResult ColorSetReader::read() {
    if (m_in.word() != kColorSetMagic) {
        m_result.refusal = ColorSetRefusal::NoMagicWord;
        return std::move(m_result);
    }
    m_in.skipSpace();
    if (!readColors())
        return std::move(m_result);
    // From here on the bytes count as accepted; the texts and pages after the colours can only add
    // notes, never refuse.
    m_result.refusal = ColorSetRefusal::None;
    readSetTexts();
    // readSetTexts leaves pageCount at 1 to ask for pages, or at 0 when the author was missing.
    // Because readPages is entered with pageCount at 1, a file that ends after the title still
    // reports one page, left as it was before reading.
    if (m_set.pageCount != 0)
        readPages();
    return std::move(m_result);
}

bool ColorSetReader::readColors() {
    for (int i = 0; i < kSetColorCount; ++i) {
        const std::size_t at = m_in.position();
        std::array<double, 3> rgb{};
        // Fewer than three numbers refuse the file, and the colour is recorded counting from 1.
        if (scanTriple(m_in, rgb, false).assigned < 3) {
            m_result.refusal = ColorSetRefusal::ColourUnreadable;
            m_result.unreadableColour = i + 1;
            return false;
        }
        for (std::size_t k = 0; k < rgb.size(); ++k) {
            double& v = rgb[k];
            if (!std::isnan(v) && v >= 0 && v <= 255)
                continue;
            // NaN and negatives become 0 and anything above 255 becomes 255; a red of 300 in
            // colour 3 gives the note colour 3 R 300 taken as 255.
            const double clamped = std::isnan(v) || v < 0 ? 0 : 255;
            note(at, "colour " + std::to_string(i + 1) + " " + kRgbNames[k] + " " + number(v) + " taken as " +
                         number(clamped));
            v = clamped;
        }
        const ColorTriple color{rgb[0], rgb[1], rgb[2]};
        m_set.setColors[static_cast<std::size_t>(i)] = color;
        // The hue is worked out from the colour after clamping, as the first component RgbToHsb
        // returns.
        m_set.setColorHue[static_cast<std::size_t>(i)] = RgbToHsb(color).x;
    }
    return true;
}

void ColorSetReader::readSetTexts() {
    m_set.pageCount = 1;
    std::size_t at = m_in.position();
    std::optional<std::string_view> line = m_in.line();
    m_set.setAuthor = line ? readText(*line, kAuthorPrefix.size(), at) : std::string();
    if (m_set.setAuthor.empty()) {
        note(at, "no set author: placeholder used and no pages read");
        m_set.setAuthor = kSetAuthorPlaceholder;
        m_set.pageCount = 0;
    }
    at = m_in.position();
    line = m_in.line();
    m_set.setTitle = line ? readText(*line, kTitlePrefix.size(), at) : std::string();
    // A missing title only brings the placeholder back; unlike a missing author, it does not stop
    // the pages.
    if (m_set.setTitle.empty()) {
        note(at, "no set title: placeholder used");
        m_set.setTitle = kSetTitlePlaceholder;
    }
}

void ColorSetReader::readPages() {
    int p = 0;
    // pageCount is set to p + 1 after each page, so at most page indexes 0 to 99 are read, ending
    // with pageCount 100.
    while (m_set.pageCount < kMaxPages) {
        if (!readPage(p))
            return;
        ++p;
        m_set.pageCount = p;
    }
    m_in.skipSpace();
    if (!m_in.atEnd())
        note(m_in.position(), "more than 100 pages: the rest is ignored");
}

bool ColorSetReader::readPage(int pageIndex) {
    SchemePage& page = m_set.pages[static_cast<std::size_t>(pageIndex)];
    std::size_t at = m_in.position();
    const std::optional<std::string_view> authorLine = m_in.line();
    if (!authorLine)
        return false;
    // An empty author line ends the pages; the note appears only when something other than
    // whitespace follows.
    if (authorLine->empty()) {
        m_in.skipSpace();
        if (!m_in.atEnd())
            note(at, "empty line ends the pages: the rest is ignored");
        return false;
    }
    page.pageAuthor = readText(*authorLine, kPageAuthorPrefix.size(), at);

    at = m_in.position();
    const std::optional<std::string_view> titleLine = m_in.line();
    if (titleLine) {
        page.pageTitle = readText(*titleLine, kPageTitlePrefix.size(), at);
    } else {
        // Without a title line the page still counts, with an empty title.
        note(at, pageNote(pageIndex) + "no title line");
        page.pageTitle.clear();
    }

    at = m_in.position();
    std::array<int, kSlotCount> numbers{};
    const ScanResult scan = scanColorNumbers(m_in, numbers);
    // Numbers read before the break stay; the rest keep the 0 that numbers was filled with.
    if (scan.assigned < kSlotCount) {
        note(at, pageNote(pageIndex) + std::to_string(scan.assigned) +
                     " of 5 colour numbers read, the rest taken as 0");
    }
    finishScan(scan);
    for (std::size_t s = 0; s < kSlotCount; ++s) {
        int& n = numbers[s];
        // Numbers 0 through kSetColorCount pass; an 11 or a -1 becomes 0 with a note.
        if (n >= 0 && n <= kSetColorCount)
            continue;
        note(at, pageNote(pageIndex) + "colour number " + std::to_string(n) + " of " + kSlotNames[s] +
                     " outside 0..10, taken as 0");
        n = 0;
    }
    page.slotColor = numbers;

    // All five adjustments are read even when the number line was broken, each from wherever the
    // scanner stands.
    for (int s = 0; s < kSlotCount; ++s)
        readAdjustment(pageIndex, s);
    return true;
}

void ColorSetReader::readAdjustment(int pageIndex, int slot) {
    const std::size_t at = m_in.position();
    const char* const slotName = kSlotNames[static_cast<std::size_t>(slot)];
    std::array<double, 3> values{};
    const ScanResult scan = scanTriple(m_in, values, true);
    if (scan.assigned < 3) {
        note(at, pageNote(pageIndex) + std::to_string(scan.assigned) + " of 3 adjustments of " + slotName +
                     " read, the rest taken as 0");
    }
    finishScan(scan);
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Only infinities and NaN are replaced; finite adjustments of any size are kept.
        if (std::isfinite(values[k]))
            continue;
        note(at,
             pageNote(pageIndex) + kAdjustNames[k] + " of " + slotName + " not a finite number, taken as 0");
        values[k] = 0;
    }
    m_set.pages[static_cast<std::size_t>(pageIndex)].fineAdjust[static_cast<std::size_t>(slot)] =
        FineAdjust{values[0], values[1], values[2]};
}

std::string ColorSetReader::readText(std::string_view line, std::size_t prefixLength, std::size_t at) {
    // Only the prefix's length counts: those bytes are skipped without being compared, and a line
    // no longer than the prefix yields empty text, which the set author and title readers turn
    // into placeholders.
    if (line.size() <= prefixLength)
        return {};
    const std::string_view whole = line.substr(prefixLength);
    const std::string_view text = upToTextEnd(whole);
    if (text.size() < whole.size())
        note(at, "text ends at a NUL or CR byte");
    // The note is added for more than 254 bytes; cutText may give back fewer when the limit falls
    // inside a double-byte character.
    if (text.size() > kMaxTextBytes)
        note(at, "text cut to 254 bytes");
    return cutText(text);
}

void ColorSetReader::finishScan(const ScanResult& scan) {
    if (scan.complete)
        return;
    const std::size_t at = m_in.position();
    // The note is added only when dropBrokenLine reports that something was dropped.
    if (m_in.dropBrokenLine())
        note(at, "rest of the line ignored");
}

void ColorSetReader::note(std::size_t at, const std::string& text) {
    // at is the position taken before the element was scanned, so the note names the line it
    // started on.
    m_result.notes.push_back("line " + std::to_string(m_in.lineOf(at)) + ": " + text);
}

}  // namespace

std::string writeColorSetBytes(const ColorSet& set) {
    return writeBytes(set, set.setColors);
}

std::string writeComplementSetBytes(const ColorSet& set) {
    std::array<ColorTriple, kSetColorCount> complements;
    // Only the ten set colours are swapped for their complements; texts, pages and colour numbers
    // are written as they stand.
    for (std::size_t i = 0; i < complements.size(); ++i)
        complements[i] = MakeComplements(set.setColors[i]).complement;
    return writeBytes(set, complements);
}

ColorSetReadResult readColorSetBytes(std::string_view bytes) {
    return ColorSetReader(bytes).read();
}

std::string describeRefusal(const ColorSetReadResult& result) {
    switch (result.refusal) {
        case ColorSetRefusal::None:
            return {};
        case ColorSetRefusal::NoMagicWord:
            return "not a colour set: the first word is not \"cst\"";
        case ColorSetRefusal::ColourUnreadable:
            // unreadableColour is the index readColors stored, counting from 1.
            return "not a colour set: colour " + std::to_string(result.unreadableColour) + " cannot be read";
    }
    return {};
}

}  // namespace chromavo
