/*
 * Reads a row's text back from the list's model and converts the listed language's caption for
 * display.
 */
#include "listed_rows.h"

#include "numberwords/language_table.h"

QString ListedRows::Glyphs(int row) const { return Words->model()->index(row, 0).data(Qt::DisplayRole).toString(); }

QString ListedRows::LanguageCaption() const {
    return QString::fromStdString(
        numberwords::WordsToUtf8(numberwords::Language(Position).Caption, numberwords::DisplayFont::Verdana));
}
