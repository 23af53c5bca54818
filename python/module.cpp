// The native part of the Python module: the library's converters, language
// table and range listing behind pybind11. The Python package around it
// (zifferlinge/__init__.py) only gives the answers their named types.
#include <pybind11/pybind11.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "listing/listing.h"
#include "numberwords/language_table.h"
#include "parse_text.h"
#include "quoting.h"

#ifndef ZIFFERLINGE_VERSION
#define ZIFFERLINGE_VERSION "unknown"
#endif

namespace py = pybind11;

namespace {

constexpr std::int64_t kInt32Min = INT32_MIN;
constexpr std::int64_t kInt32Max = INT32_MAX;

// The value of an int (or of an object with __index__) between `low` and
// `high`; OverflowError outside, TypeError for another type.
std::int64_t IntIn(py::handle value, const char* name, std::int64_t low, std::int64_t high) {
    PyObject* object = value.ptr();
    if (!PyLong_Check(object) && !PyIndex_Check(object)) {
        throw py::type_error(std::string(name) + " must be an int, not " + Py_TYPE(object)->tp_name);
    }
    const py::object index = py::reinterpret_steal<py::object>(PyNumber_Index(object));
    if (!index) throw py::error_already_set();
    int overflow = 0;
    const long long v = PyLong_AsLongLongAndOverflow(index.ptr(), &overflow);
    if (overflow != 0 || v < low || v > high) {
        throw std::overflow_error(std::string(name) + " " + py::str(index).cast<std::string>() + " is outside " +
                                  std::to_string(low) + ".." + std::to_string(high));
    }
    return v;
}

std::int32_t Int32(py::handle value, const char* name) {
    return static_cast<std::int32_t>(IntIn(value, name, kInt32Min, kInt32Max));
}

std::string_view Utf8Of(py::handle text, const char* name) {
    if (!PyUnicode_Check(text.ptr())) {
        throw py::type_error(std::string(name) + " must be a str, not " + Py_TYPE(text.ptr())->tp_name);
    }
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
    if (data == nullptr) throw py::error_already_set();
    return {data, static_cast<std::size_t>(size)};
}

// Hash and equality that let the cache of names be asked with a string_view.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The name as the command-line tool quotes what it was given: escaped where
// it is not printable UTF-8, and cut when long.
std::size_t Lookup(std::string_view name) {
    const auto position = numberwords::FindLanguage(name);
    if (!position) {
        throw py::value_error("unknown language " + cli::Quoted(name) + ": give a position 0.." +
                              std::to_string(numberwords::LanguageTable.size() - 1) +
                              ", a caption such as \"Deutsch\" or a code such as \"de\" (see languages())");
    }
    return *position;
}

// The position of a language given as the command-line tool takes it: a
// position (int or str), a caption or a code. Names already looked up are
// remembered, since a caller usually asks for the same few again and again.
std::size_t Position(py::handle lang) {
    // The last language object asked for, held (and never let go) so that
    // its address stays its own.
    static PyObject* lastLang = nullptr;
    static std::size_t lastPosition = 0;
    if (lang.ptr() == lastLang) return lastPosition;

    static std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> known;
    constexpr std::size_t kKnownLimit = 256;

    py::object asText;
    std::string_view name;
    if (PyUnicode_Check(lang.ptr())) {
        name = Utf8Of(lang, "language");
    } else if (PyLong_Check(lang.ptr())) {
        asText = py::str(lang);
        name = Utf8Of(asText, "language");
    } else {
        throw py::type_error(std::string("language must be a str or an int, not ") + Py_TYPE(lang.ptr())->tp_name);
    }
    std::size_t found = 0;
    if (const auto hit = known.find(name); hit != known.end()) {
        found = hit->second;
    } else {
        found = Lookup(name);
        if (known.size() >= kKnownLimit) known.clear();
        known.emplace(name, found);
    }
    Py_XDECREF(lastLang);
    lastLang = lang.inc_ref().ptr();
    lastPosition = found;
    return found;
}

// The words as a new str of their real letters (a new reference), or nullptr
// with a Python error set. The characters (the library's ShownCharsOf) are
// looked up once; their bits or-ed together tell the narrowest kind of str
// that holds them all, as Python wants it (below 0x80, below 0x100, below
// 0x10000, else four bytes).
PyObject* NewWordsText(std::string_view words, const numberwords::ShownChars& chars) {
    constexpr std::size_t kShort = numberwords::kMaxWordsLength;
    char32_t onStack[kShort];
    std::vector<char32_t> onHeap;  // texts longer than any words: captions, bound texts
    char32_t* units = onStack;
    if (words.size() > kShort) {
        onHeap.resize(words.size());
        units = onHeap.data();
    }
    char32_t bits = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        units[i] = chars[static_cast<unsigned char>(words[i])];
        bits |= units[i];
    }
    const auto size = static_cast<Py_ssize_t>(words.size());
    PyObject* text = PyUnicode_New(size, std::min<Py_UCS4>(bits, 0x10FFFF));
    if (text == nullptr) return nullptr;
    switch (PyUnicode_KIND(text)) {
        case PyUnicode_1BYTE_KIND: std::copy(units, units + size, PyUnicode_1BYTE_DATA(text)); break;
        case PyUnicode_2BYTE_KIND: std::copy(units, units + size, PyUnicode_2BYTE_DATA(text)); break;
        default: std::copy(units, units + size, PyUnicode_4BYTE_DATA(text)); break;
    }
    return text;
}

py::str WordsText(std::string_view words, numberwords::DisplayFont font) {
    PyObject* text = NewWordsText(words, numberwords::ShownCharsOf(font));
    if (text == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

py::str Spell(py::handle n, py::handle lang) {
    const std::int32_t value = Int32(n, "n");
    const std::size_t p = Position(lang);
    char words[numberwords::kSpellBufferSize];
    const numberwords::LanguageEntry& language = numberwords::LanguageTable[p];
    const std::size_t size = language.SpellInto(value, words);
    PyObject* text = NewWordsText({words, size}, numberwords::ShownCharsOf(language.Font));
    if (text == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

py::bytes SpellBytes(py::handle n, py::handle lang) {
    const std::int32_t value = Int32(n, "n");
    char words[numberwords::kSpellBufferSize];
    const std::size_t size = numberwords::LanguageTable[Position(lang)].SpellInto(value, words);
    return py::bytes(words, size);
}

// Numbers per chunk of spell_range: the library spells a chunk without the
// GIL, then the strings are made with it held, and a pending signal (Ctrl+C)
// is taken between chunks, a fraction of a millisecond apart.
constexpr std::int64_t kRangeChunk = 8192;

py::list SpellRange(py::handle start, py::handle stop, py::handle lang) {
    const std::int64_t first = IntIn(start, "start", kInt32Min, kInt32Max);
    const std::int64_t end = IntIn(stop, "stop", kInt32Min, kInt32Max + 1);
    const std::size_t p = Position(lang);
    const numberwords::LanguageEntry& language = numberwords::LanguageTable[p];
    const numberwords::SpellIntoProc spell = language.SpellInto;
    const numberwords::ShownChars& chars = numberwords::ShownCharsOf(language.Font);
    // The whole list first: a range whose list cannot be held raises
    // MemoryError before any work.
    const std::int64_t count = end > first ? end - first : 0;
    py::list all = py::reinterpret_steal<py::list>(PyList_New(static_cast<Py_ssize_t>(count)));
    if (!all) throw py::error_already_set();
    const std::int64_t most = std::min(kRangeChunk, count);
    const std::unique_ptr<char[]> words(new char[most * numberwords::kMaxWordsLength + numberwords::kSpellBufferSize]);
    const std::unique_ptr<std::uint32_t[]> ends(new std::uint32_t[most]);
    for (std::int64_t done = 0; done < count; done += kRangeChunk) {
        const std::int64_t size = std::min(kRangeChunk, count - done);
        {
            py::gil_scoped_release unlocked;
            std::size_t at = 0;
            for (std::int64_t i = 0; i < size; ++i) {
                at += spell(static_cast<std::int32_t>(first + done + i), words.get() + at);
                ends[i] = static_cast<std::uint32_t>(at);
            }
        }
        std::size_t from = 0;
        for (std::int64_t i = 0; i < size; ++i) {
            const std::size_t to = ends[i];
            PyObject* text = NewWordsText({words.get() + from, to - from}, chars);
            if (text == nullptr) throw py::error_already_set();
            PyList_SET_ITEM(all.ptr(), done + i, text);
            from = to;
        }
        if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    }
    return all;
}

py::list Languages() {
    py::list table;
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const auto& entry = numberwords::LanguageTable[p];
        table.append(py::make_tuple(p,
                                    py::str(std::string(entry.Code)),
                                    WordsText(entry.Caption, numberwords::DisplayFont::Verdana),
                                    py::str(std::string(numberwords::FontFaceName(entry.Font))),
                                    entry.FontSize,
                                    py::str(std::string(entry.Tag))));
    }
    return table;
}

py::tuple ListRange(py::handle fromText, py::handle toText, py::handle lang) {
    const listing::Bounds bounds = listing::CorrectBounds(Utf8Of(fromText, "from_text"), Utf8Of(toText, "to_text"));
    const std::size_t p = Position(lang);
    const numberwords::DisplayFont font = numberwords::LanguageTable[p].Font;
    py::list rows;
    listing::ForEachRow(bounds, p, [&](std::string_view numeral, std::string_view words) {
        rows.append(py::make_tuple(py::str(numeral.data(), numeral.size()), WordsText(words, font)));
    });
    return py::make_tuple(py::str(bounds.FromText),
                          bounds.FromChanged,
                          py::str(bounds.ToText),
                          bounds.ToChanged,
                          bounds.From,
                          bounds.To,
                          rows);
}

// A text to parse: a str of real letters or bytes of the converter's code.
std::pair<std::string_view, bindings::TextForm> ParseInput(py::handle text) {
    if (PyBytes_Check(text.ptr())) {
        return {{PyBytes_AS_STRING(text.ptr()), static_cast<std::size_t>(PyBytes_GET_SIZE(text.ptr()))},
                bindings::TextForm::Bytes};
    }
    if (!PyUnicode_Check(text.ptr())) {
        throw py::type_error(std::string("text must be a str or bytes, not ") + Py_TYPE(text.ptr())->tp_name);
    }
    return {Utf8Of(text, "text"), bindings::TextForm::RealLetters};
}

// The library parses without the GIL; the text stays alive and unchanged
// meanwhile, as the caller holds it and Python's str and bytes do not change.
py::list Parse(py::handle text, py::handle lang, bool exact) {
    const auto [input, form] = ParseInput(text);
    const std::size_t p = Position(lang);
    std::vector<std::int32_t> found;
    {
        py::gil_scoped_release unlocked;
        found = bindings::Parse(p, input, form, exact);
    }
    py::list numbers;
    for (const std::int32_t n : found) numbers.append(n);
    return numbers;
}

py::list Identify(py::handle text) {
    const std::string_view input = ParseInput(text).first;
    std::vector<numberwords::LanguageMatch> found;
    {
        py::gil_scoped_release unlocked;
        found = numberwords::Identify(input);
    }
    py::list matches;
    for (const numberwords::LanguageMatch& match : found) matches.append(py::make_tuple(match.Position, match.Number));
    return matches;
}

// The two arguments (n, lang) of a vectorcall, by position or by name;
// false with a TypeError set when they are not those two.
bool TwoArguments(const char* function, PyObject* const* args, Py_ssize_t count, PyObject* names, PyObject*& n,
                  PyObject*& lang) {
    PyObject* slots[2] = {count > 0 ? args[0] : nullptr, count > 1 ? args[1] : nullptr};
    const Py_ssize_t named = names != nullptr ? PyTuple_GET_SIZE(names) : 0;
    bool ok = count <= 2;
    for (Py_ssize_t i = 0; ok && i < named; ++i) {
        PyObject* name = PyTuple_GET_ITEM(names, i);
        const int at = PyUnicode_CompareWithASCIIString(name, "n") == 0      ? 0
                       : PyUnicode_CompareWithASCIIString(name, "lang") == 0 ? 1
                                                                             : -1;
        ok = at >= 0 && slots[at] == nullptr;
        if (ok) slots[at] = args[count + i];
    }
    if (!ok || slots[0] == nullptr || slots[1] == nullptr) {
        PyErr_Format(PyExc_TypeError, "%s() takes the two arguments n and lang", function);
        return false;
    }
    n = slots[0];
    lang = slots[1];
    return true;
}

// Runs `call` and turns its C++ exceptions into Python's, as pybind11 would.
template <typename Call>
PyObject* Guarded(Call&& call) {
    try {
        return call();
    } catch (py::error_already_set& e) {
        e.restore();
    } catch (py::builtin_exception& e) {
        e.set_error();
    } catch (const std::overflow_error& e) {
        PyErr_SetString(PyExc_OverflowError, e.what());
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    }
    return nullptr;
}

// spell and spell_bytes, the calls made once per number, take Python's
// short way in (vectorcall): pybind11's dispatch costs more than the words.
PyObject* FastSpell(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* names) {
    PyObject* n = nullptr;
    PyObject* lang = nullptr;
    if (!TwoArguments("spell", args, count, names, n, lang)) return nullptr;
    return Guarded([&] { return Spell(n, lang).release().ptr(); });
}

PyObject* FastSpellBytes(PyObject*, PyObject* const* args, Py_ssize_t count, PyObject* names) {
    PyObject* n = nullptr;
    PyObject* lang = nullptr;
    if (!TwoArguments("spell_bytes", args, count, names, n, lang)) return nullptr;
    return Guarded([&] { return SpellBytes(n, lang).release().ptr(); });
}

PyMethodDef fastMethods[] = {
    {"spell",
     reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&FastSpell)),
     METH_FASTCALL | METH_KEYWORDS,
     "spell(n, lang)\n--\n\nThe words of n (a signed 32-bit int) in language lang, in real letters."},
    {"spell_bytes",
     reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&FastSpellBytes)),
     METH_FASTCALL | METH_KEYWORDS,
     "spell_bytes(n, lang)\n--\n\nThe words of n as the converter writes them: its single-byte text."},
    {nullptr, nullptr, 0, nullptr}};

}  // namespace

PYBIND11_MODULE(_native, m) {
    m.doc() = "The converters of the Zifferlinge C++ library; use the zifferlinge package.";
    m.attr("__version__") = ZIFFERLINGE_VERSION;
    if (PyModule_AddFunctions(m.ptr(), fastMethods) != 0) throw py::error_already_set();
    m.def("spell_range",
          &SpellRange,
          py::arg("start"),
          py::arg("stop"),
          py::arg("lang"),
          "The words of every number in range(start, stop), in real letters, in one call.");
    m.def("parse",
          &Parse,
          py::arg("text"),
          py::arg("lang"),
          py::arg("exact") = false,
          "The numbers whose words in language lang are text, ascending.");
    m.def("identify",
          &Identify,
          py::arg("text"),
          "(position, number) of every language and number whose words text is, by the words' own letters first.");
    m.def("languages", &Languages, "(position, code, caption, font) of each language, in position order.");
    m.def("list_range", &ListRange, py::arg("from_text"), py::arg("to_text"), py::arg("lang"),
          "The window's listing of two bound texts: (from_text, from_changed, to_text, to_changed, "
          "from_value, to_value, rows).");
}
