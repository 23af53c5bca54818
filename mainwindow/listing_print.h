// Printing the listed rows: numerals and words side by side in the lists'
// fonts, a header with the language and the bounds on every page, and the
// page number at its foot. Long words wrap within their column.
//
// The rows are first taken from the lists on the window's thread; painting
// them needs no widget and may run on another thread.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <atomic>

#include "listed_rows.h"

class QPrinter;

// The header line: "Englisch: 1 bis 25000".
QString PrintHeader(const ListedRows& rows);

// What goes onto the paper.
struct PrintedListing {
    QString Header;
    QFont NumeralFont;  // the lists' fonts
    QFont WordsFont;
    QStringList Numerals;
    QStringList Glyphs;  // the characters that make WordsFont draw the words
};
PrintedListing ListingForPrint(const ListedRows& rows);

// Prints every row onto `printer`; false when the printer could not start
// or `cancel` was set (the job is then aborted).
bool PrintListing(const PrintedListing& listing, QPrinter& printer, const std::atomic<bool>* cancel = nullptr);
