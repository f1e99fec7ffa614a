#include "cli/cli_checker.h"
#include "ui/application_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "checker/scheme_checker.h"
#include "cli/cli_io.h"
#include "output/report_writer.h"
#include "ui/app_state.h"
#include "ui/dialog_builder.h"
#include "ui/file_access.h"
#include "ui/prompts.h"
#include "ui/window_picture.h"

namespace chromavo::cli {

namespace {

constexpr int kDataBoxId = 1126;

int NotationButtonId(int coordMode) {
    return coordMode == kCoordHsb ? 1123 : coordMode == kCoordRgb ? 1122 : 1137;
}

// Qt's own diagnostics (the offscreen platform's notes, for one) would mix with the tool's messages.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "chromavo-cli: Qt: %s\n", message.toLocal8Bit().constData());
}

// The application object with the program's font and texts, on the offscreen platform unless the caller chose
// a platform, so that no display is needed.
class CheckerApplication {
public:
    explicit CheckerApplication(const char* programPath) : m_program(programPath) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietMessages);
        m_argv[0] = m_program.data();
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
        setUpApplication(*m_app);
    }

private:
    std::string m_program;
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> m_app;
};

// The checker over its own state, opened as the main window opens it, on the requested page.
struct Checker {
    explicit Checker(CheckerRequest& request) {
        state.colorSet.replaceContent(std::move(request.colorSet));
        // Written before the opening, as the settings' page is.
        state.colorSet.currentPage = request.pageNumber - 1;
        arrange = std::make_unique<SchemeChecker>(state, prompts);
        arrange->OnInitDialog();
    }

    void click(int id) { ControlById<QAbstractButton>(arrange.get(), id)->click(); }

    AppState state;
    SilentPrompts prompts;
    std::unique_ptr<SchemeChecker> arrange;
};

void ProcessEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

}  // namespace

int RunReport(CheckerRequest request, const std::string& file, const char* programPath) {
    CheckerApplication app(programPath);
    QTemporaryDir folder;
    if (!folder.isValid())
        return Fail("temporary folder", "cannot be made");
    Checker checker(request);
    checker.state.outputFolder = folder.path() + QLatin1Char('/');
    checker.click(NotationButtonId(request.coordMode));
    checker.click(kDataBoxId);
    checker.arrange->setRunWaitObserver([](int) {});
    checker.arrange->runSlideshow();

    const QString reportName = QString::fromStdString(ReportWriter::FileName(checker.arrange->coordMode()));
    const FileRead read = LoadFile(checker.state.outputFolder + reportName);
    const std::optional<std::string> report =
        read.ok() ? std::optional<std::string>(read.bytes) : std::nullopt;
    if (!report) {
        if (checker.state.colorSet.pageCount == 0)
            return Fail(file, "no scheme pages, so no report");
        const QStringList& said = checker.prompts.said();
        return Fail(file, "the checker wrote no report" +
                              (said.isEmpty() ? std::string() : " (" + said.last().toStdString() + ")"));
    }
    return WriteOutput(request.output, *report) ? kExitOk : kExitBadInput;
}

int RunRender(CheckerRequest request, const std::string& file, const char* programPath) {
    CheckerApplication app(programPath);
    Checker checker(request);
    SchemeChecker& arrange = *checker.arrange;
    arrange.show();
    ProcessEvents();
    checker.click(NotationButtonId(request.coordMode));
    // The notation's click repaints on the next pass of the event loop; the picture must not wait for it.
    arrange.paintChecker();
    ProcessEvents();

    const WindowPicture picture = CaptureWindow(&arrange);
    const QString out = QString::fromStdString(request.output);
    if (out.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.image.save(&buffer, "PNG"))
            return Fail(file, "the picture cannot be encoded as PNG");
        if (!SaveFileAtomically(out, std::string_view(png.constData(), static_cast<std::size_t>(png.size()))))
            return Fail(request.output, "cannot be written");
    } else if (!WriteJpegFile(out, picture.bmp)) {
        return Fail(request.output, "cannot be written");
    }
    return kExitOk;
}

}  // namespace chromavo::cli
