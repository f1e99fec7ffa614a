#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "ui/prompts.h"

namespace chromavo::testing {

// Answers every message box and file dialog from a script and records what was asked, in order.
// An unscripted question or dialog is recorded and answered No or Cancel.
class ScriptedPrompts : public Prompts {
public:
    // Queues answers: "yes", "no" for questions; a path or "" (cancel) for file dialogs.
    void answer(const QString& reply) { m_replies.push_back(reply); }

    bool ask(QWidget*, const QString& text) override {
        m_asked << QStringLiteral("ask: ") + text;
        return next() == QLatin1String("yes");
    }
    void tell(QWidget*, const QString& text, Icon icon) override {
        const QString kind = icon == Icon::Warning ? QStringLiteral("warn: ")
                             : icon == Icon::Error ? QStringLiteral("error: ")
                                                   : QStringLiteral("tell: ");
        m_asked << kind + text;
    }
    QString openFileName(QWidget*, const QString& filter, const QString& folder) override {
        m_asked << QStringLiteral("open: ") + filter;
        m_folders << folder;
        return next();
    }
    QString saveFileName(QWidget*, const QString& filter, const QString& suffix,
                         const QString& folder) override {
        m_asked << QStringLiteral("save: ") + filter + QStringLiteral(" .") + suffix;
        m_folders << folder;
        return next();
    }

    const QStringList& asked() const { return m_asked; }
    // The folder each file dialog was asked to start in, in order.
    const QStringList& folders() const { return m_folders; }
    bool allAnswered() const { return m_replies.empty(); }
    void clear() {
        m_asked.clear();
        m_folders.clear();
        m_replies.clear();
    }

private:
    QString next() {
        if (m_replies.empty())
            return QString();
        QString reply = m_replies.front();
        m_replies.pop_front();
        return reply;
    }

    std::deque<QString> m_replies;
    QStringList m_asked;
    QStringList m_folders;
};

}  // namespace chromavo::testing
