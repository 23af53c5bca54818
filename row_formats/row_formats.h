// Writing the rows of a listing (numeral, words) in the formats a listing can
// leave the program in. The words are UTF-8; numerals are decimal integers.
//
//   Text        "numeral TAB words" lines, as the lists show the rows
//   Tsv         a header line "number TAB words", then the rows; a tab, a
//               line end or a backslash inside a field is written as \t, \n,
//               \r or \\ so that every row stays one line
//   Csv         RFC 4180: header "number,words", CRLF line ends, a field with
//               a comma, a quote, a line end or a blank at either end quoted
//               with its quotes doubled
//   CsvExcel    CSV as German spreadsheet programs open it by a double
//               click: a UTF-8 byte-order mark, header "number;words",
//               semicolons between the fields, CRLF line ends, quoted as Csv
//               is, with a semicolon instead of a comma
//   Json        one array of {"number": N, "words": "..."} objects
//   JsonLines   one such object per line
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace row_formats {

enum class Format { Text, Tsv, Csv, CsvExcel, Json, JsonLines };

// "text", "tsv", "csv", "csv-excel", "json", "jsonl"; nullopt for anything else.
std::optional<Format> FormatByName(std::string_view name);
std::string_view FormatName(Format format);

// Appends a listing to a string piece by piece, so that a long listing is
// never held twice: Begin once, Row per row, End once.
class RowWriter {
public:
    explicit RowWriter(Format format) : format_(format) {}
    void Begin(std::string& out);
    void Row(std::string& out, std::string_view numeral, std::string_view words);
    void End(std::string& out);

private:
    Format format_;
    bool first_ = true;
};

// The pieces, for writers of other shapes.
// A CSV field with `separator` between the fields (',' or ';').
void AppendCsvField(std::string& out, std::string_view field, char separator = ',');
void AppendTsvField(std::string& out, std::string_view field);
void AppendJsonString(std::string& out, std::string_view utf8);

}  // namespace row_formats
