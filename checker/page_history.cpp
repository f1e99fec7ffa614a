/*
 * Records undoable scheme-checker steps as before and after snapshots of one page, together with
 * the page count and the set's two texts. PageStep hands the snapshot it needs back to the
 * checker's showSnapshot. The steps functions build the names the menu shows for each step.
 */
#include "checker/page_history.h"

#include <utility>

#include "checker/scheme_checker.h"

namespace chromavo {

PageSnapshot takePageSnapshot(const ColorSet& set, int page) {
    // page is used directly as an index into set.pages.
    return {page, set.pages[static_cast<std::size_t>(page)], set.pageCount, set.setAuthor, set.setTitle};
}

PageStep::PageStep(SchemeChecker& checker, const QString& name, PageSnapshot before, PageSnapshot after)
    : QUndoCommand(name), m_checker(checker), m_before(std::move(before)), m_after(std::move(after)) {}

void PageStep::undo() {
    m_checker.showSnapshot(m_before);
}

void PageStep::redo() {
    // std::exchange returns true and clears the flag on the first call, which QUndoStack::push
    // makes at once, so only later redos reapply m_after.
    if (std::exchange(m_done, false))
        return;
    m_checker.showSnapshot(m_after);
}

namespace steps {

namespace {

const char* const kSlotNames[] = {"S2L", "S2R", "S3L", "S3C", "S3R"};
const char* const kSliderNames[] = {"⊿H", "S", "B"};
const char* const kFieldNames[] = {"色セットの作成者", "色セットの名称", "配色の作成者", "配色の名称"};

}  // namespace

QString colourChoice(int slot, int number) {
    return QStringLiteral("%1 に色番号 %2").arg(QString::fromUtf8(kSlotNames[slot])).arg(number);
}

QString pageAdded(int pageNumber) {
    return QStringLiteral("ページ %1 を追加").arg(pageNumber);
}

QString fineAdjust(int slot, int slider) {
    return QStringLiteral("%1 の%2 を調整").arg(QString::fromUtf8(kSlotNames[slot]), QString::fromUtf8(kSliderNames[slider]));
}

QString clearAdjust(int slot) {
    return QStringLiteral("%1 の微調整をクリア").arg(QString::fromUtf8(kSlotNames[slot]));
}

QString text(int field) {
    return QString::fromUtf8(kFieldNames[field]) + QStringLiteral("を入力");
}

}  // namespace steps

}  // namespace chromavo
