/*
 * Writes rows of a numeral and its words in one of six text formats, and maps those formats to and
 * from their names. A RowWriter appends to the caller's string: Begin once, Row for each row, then
 * End. Its first_ flag carries over between these calls and decides where the JSON array needs
 * commas and line breaks. The field helpers do the quoting or escaping that each format needs.
 */
#include "row_formats.h"

#include <array>
#include <utility>

namespace row_formats {
namespace {

// Read in both directions, so names and formats must each stay unique. Names match exactly,
// including case.
constexpr std::array<std::pair<std::string_view, Format>, 6> kFormatNames = {{
    {"text", Format::Text},
    {"tsv", Format::Tsv},
    {"csv", Format::Csv},
    {"csv-excel", Format::CsvExcel},
    {"json", Format::Json},
    {"jsonl", Format::JsonLines},
}};

bool CsvNeedsQuotes(std::string_view field, char separator) {
    // The array has no terminating zero, so its length is passed along. The separator counts as
    // special only in its own format: "a,b" is quoted with a comma as separator but not with a
    // semicolon.
    const char special[] = {separator, '"', '\r', '\n'};
    if (field.find_first_of(std::string_view(special, sizeof special)) != std::string_view::npos) return true;
    // Blanks at the ends are data; quoting keeps them from spreadsheet trimming.
    return !field.empty() && (field.front() == ' ' || field.back() == ' ');
}

void AppendJsonRow(std::string& out, std::string_view numeral, std::string_view words) {
    // The numeral goes in without quotes or escaping, so it must already be a valid JSON number.
    out += "{\"number\": ";
    out += numeral;
    out += ", \"words\": ";
    AppendJsonString(out, words);
    out += '}';
}

}  // namespace

std::optional<Format> FormatByName(std::string_view name) {
    for (const auto& [text, format] : kFormatNames) {
        if (text == name) return format;
    }
    return std::nullopt;
}

std::string_view FormatName(Format format) {
    for (const auto& [text, f] : kFormatNames) {
        if (f == format) return text;
    }
    return {};
}

void AppendCsvField(std::string& out, std::string_view field, char separator) {
    if (!CsvNeedsQuotes(field, separator)) {
        out += field;
        return;
    }
    // A quote inside the field is doubled, so a"b becomes "a""b".
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendTsvField(std::string& out, std::string_view field) {
    for (char c : field) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            // The backslash is escaped too, so a reader can tell a real tab, written \t, from a
            // backslash followed by t, written \\t.
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
}

void AppendJsonString(std::string& out, std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : utf8) {
        // Where char is signed, bytes of 0x80 and above would be negative and pass for control
        // characters; as unsigned they stay above 0x20 and are copied.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
                } else {
                    out += c;  // UTF-8 passes through as it is
                }
        }
    }
    out += '"';
}

void RowWriter::Begin(std::string& out) {
    // Lets the same writer start another output after End.
    first_ = true;
    switch (format_) {
        case Format::Tsv: out += "number\twords\n"; break;
        case Format::Csv: out += "number,words\r\n"; break;
        // The byte-order mark tells the spreadsheet that the file is UTF-8.
        case Format::CsvExcel: out += "\xEF\xBB\xBF" "number;words\r\n"; break;
        case Format::Json: out += '['; break;
        case Format::Text:
        case Format::JsonLines: break;
    }
}

void RowWriter::Row(std::string& out, std::string_view numeral, std::string_view words) {
    switch (format_) {
        // Plain text has no escaping: a tab or line break in the words would go out as it is.
        case Format::Text:
            out += numeral;
            out += '\t';
            out += words;
            out += '\n';
            break;
        case Format::Tsv:
            AppendTsvField(out, numeral);
            out += '\t';
            AppendTsvField(out, words);
            out += '\n';
            break;
        case Format::Csv:
            AppendCsvField(out, numeral);
            out += ',';
            AppendCsvField(out, words);
            out += "\r\n";
            break;
        case Format::CsvExcel:
            AppendCsvField(out, numeral, ';');
            out += ';';
            AppendCsvField(out, words, ';');
            out += "\r\n";
            break;
        case Format::Json:
            // The comma goes before a row, since Row cannot know whether another will follow; this
            // way none is left after the last.
            out += first_ ? "\n" : ",\n";
            AppendJsonRow(out, numeral, words);
            break;
        case Format::JsonLines:
            AppendJsonRow(out, numeral, words);
            out += '\n';
            break;
    }
    first_ = false;
}

void RowWriter::End(std::string& out) {
    // With no rows the output is [] on one line; otherwise the bracket closes on a line of its
    // own. The other formats need no ending.
    if (format_ == Format::Json) out += first_ ? "]\n" : "\n]\n";
}

}  // namespace row_formats
