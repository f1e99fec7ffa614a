/*
 * Holds the text of the file messages shown by the program's windows.
 */
#include "ui/messages.h"

namespace chromavo::messages {

const QString kCannotSave = QStringLiteral("ファイルが保存できません。");
const QString kCannotOpen = QStringLiteral("ファイルが開けません。");
const QString kNotChromavoData = QStringLiteral("Chromavoのデータではありません。");

}  // namespace chromavo::messages
