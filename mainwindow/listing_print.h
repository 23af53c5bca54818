// Printing the listed rows: numerals and words side by side in the lists'
// fonts, a header with the language and the bounds on every page, and the
// page number at its foot. Long words wrap within their column.
#pragma once

#include <QString>

#include "listed_rows.h"

class QPrinter;

// The header line: "Englisch: 1 bis 25000".
QString PrintHeader(const ListedRows& rows);

// Prints every row onto `printer`; false when the printer could not start
// (no pages are produced then).
bool PrintListing(const ListedRows& rows, QPrinter& printer);
