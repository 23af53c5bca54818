// Printing the listed rows: numerals and words side by side in the lists'
// faces, in as many columns as the listing's longest row leaves room for, a
// header with the language and the bounds on every page, and the page
// number at its foot. A row too long for the page wraps at its blanks only;
// a piece without blanks too long for the page is printed smaller instead
// of being broken.
//
// The words are printed as their real letters, so that the PDF's text (and
// what a PDF viewer searches and copies) is the words themselves: the
// display fonts draw each letter at its own code point too. A letter whose
// code point the font keeps for another byte (NumLatin's c with cedilla) is
// printed in the numerals' face.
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

// The size of the printed text, whatever the lists' sizes on the screen.
inline constexpr double kPaperPoints = 7.0;

// The header line: "Englisch: 1 bis 25000" ("Englisch: 12" for one row).
QString PrintHeader(const ListedRows& rows, int first, int end);

// What goes onto the paper.
struct PrintedListing {
    QString Header;
    QFont NumeralFont;  // the lists' faces
    QFont WordsFont;
    QString FallbackLetters;  // letters that WordsFont does not draw at their own code point
    QStringList Numerals;
    QStringList Words;  // real letters
};
// The rows first..end-1 (all by default).
PrintedListing ListingForPrint(const ListedRows& rows, int first = 0, int end = -1);

// Prints the rows onto `printer`, all pages or the printer's page range;
// false when the printer could not start or `cancel` was set (the job is
// then aborted).
bool PrintListing(const PrintedListing& listing, QPrinter& printer, const std::atomic<bool>* cancel = nullptr);
