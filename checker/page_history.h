#pragma once

#include <QString>
#include <QUndoCommand>
#include <string>

#include "document/color_set.h"

namespace chromavo {

class SchemeChecker;

// What a step of the scheme checker changes: one page (its colour numbers, fine adjustments and texts), the
// number of pages (a choice on the blank page adds one) and the set's two texts.
struct PageSnapshot {
    int page = 0;
    SchemePage content;
    int pageCount = 0;
    std::string setAuthor;
    std::string setTitle;

    friend bool operator==(const PageSnapshot&, const PageSnapshot&) = default;
};

PageSnapshot takePageSnapshot(const ColorSet& set, int page);

// A step between two snapshots of one page; undoing or redoing it shows that page. The first redo, when the
// step is pushed, does nothing: the edit has already happened.
class PageStep : public QUndoCommand {
public:
    PageStep(SchemeChecker& checker, const QString& name, PageSnapshot before, PageSnapshot after);
    void undo() override;
    void redo() override;

private:
    SchemeChecker& m_checker;
    PageSnapshot m_before;
    PageSnapshot m_after;
    bool m_done = true;
};

// A colour number chosen for a position (on the blank page, this adds the page).
class ColourChoiceStep : public PageStep {
public:
    using PageStep::PageStep;
};

// A fine-adjustment slider released.
class FineAdjustStep : public PageStep {
public:
    using PageStep::PageStep;
};

// 選択した色の微調整をクリア.
class ClearAdjustStep : public PageStep {
public:
    using PageStep::PageStep;
};

// One text field, from the moment it took the focus to the moment it lost it.
class TextStep : public PageStep {
public:
    using PageStep::PageStep;
};

// The names of the steps as the menu shows them; `slot` counts the five positions S2L, S2R, S3L, S3C, S3R
// from 0, `field` the four text fields from 0, `slider` the three fine-adjustment sliders from 0.
namespace steps {
QString colourChoice(int slot, int number);  // S2L に色番号 3
QString pageAdded(int pageNumber);           // ページ 7 を追加
QString fineAdjust(int slot, int slider);    // S2L の⊿H を調整
QString clearAdjust(int slot);               // S2L の微調整をクリア
QString text(int field);                     // 配色の名称を入力
}  // namespace steps

}  // namespace chromavo
