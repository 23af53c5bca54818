// Saving the listed rows to a file, all or nothing: the rows go to a
// temporary file beside the target, which replaces the target only once it
// is complete.
#pragma once

#include <QString>

#include <optional>

#include "listed_rows.h"
#include "row_formats.h"

// The reason when the file could not be written; nothing is left under
// `path` then (a file that was there stays as it was). Where `path` names
// something other than a file (a folder, a device, a pipe), nothing is
// written.
std::optional<QString> SaveListing(const ListedRows& rows, const QString& path, row_formats::Format format);

// All rows as "numeral TAB words" lines, as the clipboard gets them.
QString ListingText(const ListedRows& rows);
