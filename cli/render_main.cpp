// chromavo-render: the pictures of `chromavo-cli render`, made by the real scheme checker on Qt's offscreen
// platform, and the PDF of `chromavo-cli book`. chromavo-cli checks the command line and hands over to this program, so that its other commands
// load no window library at all.

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "checker/scheme_checker.h"
#include "cli/commands.h"
#include "cli/io.h"
#include "cli/legibility_commands.h"
#include "output/jpeg_writer.h"
#include "resources/control_ids.h"
#include "ui/app_state.h"
#include "ui/application_setup.h"
#include "ui/dialog_builder.h"
#include "ui/prompts.h"
#include "ui/scheme_book.h"
#include "ui/window_picture.h"

namespace chromavo::cli {

namespace {

// Qt's own diagnostics (the offscreen platform's notes, for one) would mix with the tool's messages.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only critical and fatal messages reach stderr, prefixed so they read as the tool's own;
    // debug, info and warning messages are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "chromavo-cli: Qt: %s\n", message.toLocal8Bit().constData());
}

// The id of the radio button for each notation; a value outside the enumeration gets the HSB
// button.
int notationButton(CoordMode mode) {
    switch (mode) {
        case CoordMode::Hsb:
            return ids::checker::kHsbRadio;
        case CoordMode::Rgb:
            return ids::checker::kRgbRadio;
        case CoordMode::Web:
            return ids::checker::kWebRadio;
    }
    return ids::checker::kHsbRadio;
}

// Case-insensitive test of the last four bytes, folding only ASCII letters: "out.PNG" matches, and
// any path shorter than four bytes does not.
bool endsWithPng(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".png";
}

// The window is captured once and then encoded in memory: PNG for a .png path, JPEG for every
// other path. On an encoding failure the message names the path; otherwise the result of
// writeOutput is passed on.
bool writePicture(SchemeChecker& checker, const std::string& path) {
    const QImage picture = captureWindow(&checker);
    if (endsWithPng(path)) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG")) {
            fail(path, "the picture cannot be encoded as PNG");
            return false;
        }
        return writeOutput(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    }
    const std::optional<std::string> jpeg = encodePicture(picture);
    if (!jpeg) {
        fail(path, "the picture cannot be encoded as JPEG");
        return false;
    }
    return writeOutput(path, *jpeg);
}

// The windows' toolkit on Qt's offscreen platform, quiet, with the program's fonts and translations.
struct OffscreenApplication {
    // A platform already chosen in QT_QPA_PLATFORM is kept. The handler goes in before the
    // QApplication exists, so messages from its start-up are filtered too.
    OffscreenApplication() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietMessages);
        app = std::make_unique<QApplication>(argc, argv);
        setUpApplication(*app);
    }
    // argc, name and argv are declared before app, so they exist before QApplication is made from
    // them and outlive it, as Qt requires.
    int argc = 1;
    char name[16] = "chromavo-render";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};

// Once checkBookArguments returns nothing, the operand, the -o value, the notation and the
// severity are taken without further checks. The file is loaded before the toolkit starts, so a
// bad file costs no Qt start-up.
int book(const ParsedCommand& parsed) {
    const std::string usage(parsed.entry->usage);
    if (const std::optional<int> status = checkBookArguments(parsed, usage))
        return *status;
    const std::string& file = parsed.operands[0];
    const std::optional<ColorSetReadResult> read = loadColorSet(file);
    if (!read)
        return kExitBadInput;
    const OffscreenApplication application;
    BookOptions options;
    options.notation = *notationOf(parsed);
    if (const std::optional<std::string> simulation = parsed.value("--simulate")) {
        options.simulation = parseDeficiency(*simulation);
        options.severityTenths = *severityOf(parsed);
    }
    const std::optional<QByteArray> pdf = makeSchemeBook(read->colorSet, options);
    // Read before the PDF check, so the failure message names the output file.
    const std::string out = *parsed.value("-o");
    if (!pdf)
        return fail(out, "the book cannot be made");
    return writeOutput(out, std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())))
               ? kExitOk
               : kExitBadInput;
}

// --pages turns -o into a folder of JPEG pictures, one per page; otherwise --page, if given,
// chooses the single page drawn into -o. Pages are numbered from 1 and the checker counts from 0.
int render(const ParsedCommand& parsed) {
    const std::string usage(parsed.entry->usage);
    if (const std::optional<int> status = checkRenderArguments(parsed, usage))
        return *status;
    const std::string& file = parsed.operands[0];
    std::optional<ColorSetReadResult> read = loadColorSet(file);
    if (!read)
        return kExitBadInput;
    const int pageCount = read->colorSet.pageCount;
    PageRange range;
    const std::optional<std::string> pages = parsed.value("--pages");
    if (pages) {
        // A range beyond the last page is an error, but its end is cut back: --pages 3-9 on five
        // pages gives pictures 3, 4 and 5.
        range = *parsePageRange(*pages);
        if (pageCount == 0)
            return fail(file, "no scheme pages, so no pictures");
        if (range.first > pageCount) {
            return fail(file, "page " + std::to_string(range.first) + " is beyond the last page (" +
                                  std::to_string(pageCount) + ")");
        }
        range.last = std::min(range.last, pageCount);
    } else if (const std::optional<std::string> page = parsed.value("--page")) {
        range.first = range.last = std::stoi(*page);
    }
    const std::string out = *parsed.value("-o");
    // The folder is made only for --pages; an existing one (EEXIST) is used as it is.
    if (pages && ::mkdir(out.c_str(), 0777) != 0 && errno != EEXIST)
        return fail(out, "the folder cannot be made");

    const OffscreenApplication application;
    AppState state;
    SilentPrompts prompts;
    // The loaded set moves into the state; read is not used after this.
    state.colorSet.replaceContent(std::move(read->colorSet));
    // As the settings file's page is written before the checker opens.
    state.colorSet.currentPage = range.first - 1;
    SchemeChecker checker(state, prompts);
    // The controls are set up before the window is shown and before any button is clicked.
    checker.onInitDialog();
    // Shown and active, as on screen (the first text field has the focus), but never painted there: each
    // picture is its one paint, into the picture itself.
    checker.show();
    QApplication::setActiveWindow(&checker);
    // Clicking the radio button runs the same handlers a user's click would, so the fields show
    // the chosen notation.
    controlById<QAbstractButton>(&checker, notationButton(*notationOf(parsed)))->click();
    if (const std::optional<std::string> simulation = parsed.value("--simulate")) {
        // The severity is in place before the simulation is switched on.
        checker.setSimulationSeverity(*severityOf(parsed));
        checker.setVisionSimulation(parseDeficiency(*simulation));
    }

    // A single picture goes straight to -o, PNG or JPEG by its extension.
    if (!pages) {
        checker.updateControls();
        return writePicture(checker, out) ? kExitOk : kExitBadInput;
    }
    for (int page = range.first; page <= range.last; ++page) {
        checker.turnToPage(page - 1);
        // A fixed prefix, the page number from 1 and .jpg, so writePicture always encodes these as
        // JPEG. The loop stops at the first failed write, leaving the pictures already written.
        const std::string path = out + "/配色_" + std::to_string(page) + ".jpg";
        if (!writePicture(checker, path))
            return kExitBadInput;
    }
    return kExitOk;
}

}  // namespace

}  // namespace chromavo::cli

int main(int argc, char* argv[]) {
    std::signal(SIGXFSZ, SIG_IGN);
    using namespace chromavo::cli;
    const ParsedCommand parsed =
        parseArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    // Anything but a run of render or book, including help or a parse error, gets the usage
    // message.
    if (parsed.kind != ParsedCommand::Kind::Run ||
        (parsed.entry->command != Command::Render && parsed.entry->command != Command::Book))
        return usageError("chromavo-render makes the pictures of chromavo-cli render and book", fullUsage());
    return parsed.entry->command == Command::Book ? book(parsed) : render(parsed);
}
