#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace chromavo {

// Every message box and file dialog of the program goes through here, so that tests can script the answers
// and see what was asked, in order.
class Prompts {
public:
    enum class Icon { None, Warning, Error };

    virtual ~Prompts() = default;

    // A question with the warning icon and the buttons Yes and No; true for Yes. It has no third answer:
    // Escape and the box's close button do nothing.
    virtual bool ask(QWidget* parent, const QString& text) = 0;
    // A message with an OK button only.
    virtual void tell(QWidget* parent, const QString& text, Icon icon = Icon::None) = 0;

    // A file dialog with one filter entry such as "主色セットファイル(*.txt)"; the empty string when
    // cancelled. `folder` is where it starts: the current file's folder, or empty to start where the user
    // last was.
    virtual QString openFileName(QWidget* parent, const QString& filter, const QString& folder) = 0;
    // The save dialog adds `defaultSuffix` to a name typed without one and asks before replacing a file.
    virtual QString saveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                                 const QString& folder) = 0;
};

// The real dialogs; every message box carries the application's title as its caption and is centred over the
// window that asks, or on the screen while that window is not shown yet.
class DialogPrompts : public Prompts {
public:
    explicit DialogPrompts(QString title);

    bool ask(QWidget* parent, const QString& text) override;
    void tell(QWidget* parent, const QString& text, Icon icon) override;
    QString openFileName(QWidget* parent, const QString& filter, const QString& folder) override;
    QString saveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                         const QString& folder) override;

private:
    // Where a file dialog starts: the given folder, else the folder of the last file chosen in this run, else
    // the user's documents folder.
    QString startFolder(const QString& folder) const;
    QString remember(const QString& chosen);

    QString m_title;
    QString m_lastFolder;
};

// Shows nothing: every question is answered No and every file dialog cancelled. What was said is kept, for
// the command-line tool and the benchmarks, which run windows without a user.
class SilentPrompts : public Prompts {
public:
    bool ask(QWidget* parent, const QString& text) override;
    void tell(QWidget* parent, const QString& text, Icon icon) override;
    QString openFileName(QWidget* parent, const QString& filter, const QString& folder) override;
    QString saveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                         const QString& folder) override;

    const QStringList& said() const { return m_said; }

private:
    QStringList m_said;
};

}  // namespace chromavo
