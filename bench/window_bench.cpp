// window_bench: the window's whole listing (Button1Click) beside the bare
// conversions of the same rows, the first paint after a listing, and with
// --memory the resident memory of the window with 25,000 rows listed.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "form1.h"
#include "numberwords/language_table.h"
#include "resident_memory.h"

namespace {

constexpr int kFullRows = 25'000;
// Each press is followed by an untimed repaint of the window, which costs
// as much as a short listing; a fixed count keeps the run short.
constexpr int kPressesPerRun = 30;

// The window as the program shows it, created once for all timings.
TForm1* g_form = nullptr;

void SettleWindow() {
    // Twice: the first round lays out the rows, which can post the repaint
    // that the second round delivers.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void PrepareListing(TForm1& form, std::size_t position, int rows) {
    form.Edit1->setText("1");
    form.Edit2->setText(QString::number(rows));
    form.SetRadioItemIndex(static_cast<int>(position));
}

double LabelMilliseconds(const TForm1& form) { return form.Label4->text().section(' ', 0, 0).toDouble(); }

void PerRowCounters(benchmark::State& state, int rows) {
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["time_per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * rows,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One press of "Anzeigen". Between presses the window handles its events
// (lays out and paints the listing) untimed, so every press starts from a
// window showing the previous listing, as a user's next press would.
void Listing(benchmark::State& state, std::size_t position, int rows) {
    TForm1& form = *g_form;
    PrepareListing(form, position, rows);
    form.Button1Click();
    SettleWindow();
    double labelSum = 0;
    double labelMax = 0;
    for (auto _ : state) {
        form.Button1Click();
        state.PauseTiming();
        const double label = LabelMilliseconds(form);
        labelSum += label;
        labelMax = std::max(labelMax, label);
        SettleWindow();
        state.ResumeTiming();
    }
    if (form.ListBox1->Count() != rows || form.ListBox2->Count() != rows) {
        state.SkipWithError("the lists do not hold the expected rows");
        return;
    }
    PerRowCounters(state, rows);
    state.counters["label_ms"] = labelSum / static_cast<double>(state.iterations());
    state.counters["label_ms_max"] = labelMax;
}

// The same rows converted and nothing else: what the listing costs at least.
void Conversions(benchmark::State& state, numberwords::SpellProc spell, int rows) {
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (std::int32_t n = 1; n <= rows; ++n) {
            std::string words = spell(n);
            bytes += static_cast<std::int64_t>(words.size());
            benchmark::DoNotOptimize(words.data());
        }
    }
    PerRowCounters(state, rows);
    state.SetBytesProcessed(bytes);
}

// The first paint of the shown window after a listing of 25,000 rows: the
// repaint draws both lists, including any row layout still pending.
void FirstPaint(benchmark::State& state, std::size_t position) {
    TForm1& form = *g_form;
    PrepareListing(form, position, kFullRows);
    for (auto _ : state) {
        form.Button1Click();
        const auto start = std::chrono::steady_clock::now();
        form.repaint();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        SettleWindow();
    }
}

// ---- resident memory -----------------------------------------------------

void ShowAndList(TForm1& form, std::size_t position, int rows) {
    PrepareListing(form, position, rows);
    form.Button1Click();
    SettleWindow();
    form.repaint();
}

// Measured in a fresh process per language, so that a heap grown by an
// earlier listing cannot hide the growth of this one.
int MeasureMemory(int argc, char** argv, std::size_t position) {
    QApplication application(argc, argv);
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans"});
    TForm1 form;
    form.show();
    SettleWindow();
    ShowAndList(form, position, 1);  // the empty window: fonts, styles and lists set up
    const long empty = ResidentKilobytes();
    ShowAndList(form, position, kFullRows);
    const long full = ResidentKilobytes();
    if (form.ListBox1->Count() != kFullRows) return 1;
    std::printf("%zu\t%s\t%ld\t%ld\n", position, std::string(numberwords::LanguageCode(position)).c_str(), empty, full);
    return 0;
}

// --memory: one child per language (forked before Qt starts in this
// process); prints a table, and with --memory_out=FILE writes it as JSON.
int MemoryTable(int argc, char** argv, const char* outPath) {
    std::string json = "{\"memory\": [";
    std::printf("%-14s %12s %12s %10s\n", "language", "empty_kB", "25000_kB", "delta_MB");
    bool first = true;
    int status = 0;
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const std::string code(numberwords::LanguageCode(p));
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return 1;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            dup2(pipeEnds[1], STDOUT_FILENO);
            const int rc = MeasureMemory(argc, argv, p);
            std::fflush(stdout);
            _exit(rc);
        }
        close(pipeEnds[1]);
        std::string line;
        char buffer[256];
        ssize_t got;
        while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) line.append(buffer, static_cast<std::size_t>(got));
        close(pipeEnds[0]);
        int childStatus = 0;
        waitpid(child, &childStatus, 0);
        std::size_t pos = 0;
        char name[64] = {};
        long empty = 0;
        long full = 0;
        if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0 ||
            std::sscanf(line.c_str(), "%zu\t%63s\t%ld\t%ld", &pos, name, &empty, &full) != 4) {
            std::fprintf(stderr, "memory measurement for position %zu failed\n", p);
            status = 1;
            continue;
        }
        const double deltaMb = static_cast<double>(full - empty) / 1024.0;
        std::printf("%-14s %12ld %12ld %10.2f\n", name, empty, full, deltaMb);
        json += std::string(first ? "" : ",") + "\n  {\"position\": " + std::to_string(p) + ", \"code\": \"" + name +
                "\", \"empty_kb\": " + std::to_string(empty) + ", \"full_kb\": " + std::to_string(full) + "}";
        first = false;
    }
    json += "\n]}\n";
    if (outPath != nullptr) {
        if (std::FILE* out = std::fopen(outPath, "w")) {
            std::fputs(json.c_str(), out);
            std::fclose(out);
        } else {
            std::fprintf(stderr, "cannot write %s\n", outPath);
            status = 1;
        }
    }
    return status;
}

// Takes this program's own flags out of argv.
bool TakeFlag(int& argc, char** argv, const char* flag, const char** value = nullptr) {
    const std::size_t length = std::strlen(flag);
    for (int i = 1; i < argc; ++i) {
        const bool exact = std::strcmp(argv[i], flag) == 0;
        const bool withValue = value != nullptr && std::strncmp(argv[i], flag, length) == 0 && argv[i][length] == '=';
        if (!exact && !withValue) continue;
        if (withValue) *value = argv[i] + length + 1;
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    const char* memoryOut = nullptr;
    const bool memory = TakeFlag(argc, argv, "--memory");
    TakeFlag(argc, argv, "--memory_out", &memoryOut);
    if (memory) return MemoryTable(argc, argv, memoryOut);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QApplication application(argc, argv);
    // As the program does: where Verdana is not installed, the closest free face stands in.
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans"});
    auto form = std::make_unique<TForm1>();
    g_form = form.get();
    form->show();
    SettleWindow();

    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const numberwords::LanguageEntry& language = numberwords::LanguageTable[p];
        const std::string code(numberwords::LanguageCode(p));
        for (const int rows : {1'000, 5'000, kFullRows}) {
            const std::string suffix = code + "/" + std::to_string(rows);
            benchmark::RegisterBenchmark(("Listing/" + suffix).c_str(), Listing, p, rows)
                ->UseRealTime()
                ->Iterations(kPressesPerRun)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Conversions/" + suffix).c_str(), Conversions, language.Spell, rows)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(("FirstPaint/" + code + "/25000").c_str(), FirstPaint, p)
            ->UseManualTime()
            ->Iterations(kPressesPerRun)
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_form = nullptr;
    form.reset();
    return 0;
}
