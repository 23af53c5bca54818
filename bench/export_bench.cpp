// export_bench: how long the window's context-menu actions take for a full
// listing of 25,000 rows: copying all rows, saving each file format and
// printing to a PDF file. These run on the window's thread, so the figure is
// how long the window is busy.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "form1.h"
#include "listing_actions.h"
#include "listing_print.h"
#include "listing_save.h"

namespace {

constexpr int kRows = 25'000;

TForm1* g_form = nullptr;
QTemporaryDir* g_dir = nullptr;

// Lists 1..25,000 in `position` (German by default; 5 is Greek in its display font).
ListedRows Listed(int position) {
    g_form->Edit1->setText("1");
    g_form->Edit2->setText(QString::number(kRows));
    g_form->SetRadioItemIndex(position);
    g_form->Button1->click();
    QCoreApplication::processEvents();
    return ListedRows{g_form->ListBox2, g_form->ListBox1, static_cast<std::size_t>(position)};
}

void PerRow(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CopyAll(benchmark::State& state) {
    Listed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        g_form->Actions->CopyAll();
    }
    PerRow(state);
}
BENCHMARK(BM_CopyAll)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    const ListedRows rows = Listed(static_cast<int>(state.range(0)));
    const auto format = static_cast<row_formats::Format>(state.range(1));
    const QString path = g_dir->filePath("listing");
    for (auto _ : state) {
        if (SaveListing(rows, path, format)) state.SkipWithError("could not save");
    }
    state.counters["bytes"] = static_cast<double>(QFile(path).size());
    PerRow(state);
}
BENCHMARK(BM_Save)
    ->ArgNames({"position", "format"})
    ->Args({0, static_cast<int>(row_formats::Format::Text)})
    ->Args({0, static_cast<int>(row_formats::Format::Tsv)})
    ->Args({0, static_cast<int>(row_formats::Format::Csv)})
    ->Args({5, static_cast<int>(row_formats::Format::Csv)})
    ->Unit(benchmark::kMillisecond);

void BM_PrintPdf(benchmark::State& state) {
    const ListedRows rows = Listed(static_cast<int>(state.range(0)));
    const QString path = g_dir->filePath("listing.pdf");
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (!PrintListing(ListingForPrint(rows), printer)) state.SkipWithError("could not print");
    }
    state.counters["bytes"] = static_cast<double>(QFile(path).size());
    PerRow(state);
}
BENCHMARK(BM_PrintPdf)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);

// The part of printing that keeps the window busy: taking the rows from the
// lists; the pages are painted on another thread.
void BM_PrintRowsTaken(benchmark::State& state) {
    const ListedRows rows = Listed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ListingForPrint(rows));
    }
    PerRow(state);
}
BENCHMARK(BM_PrintRowsTaken)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    g_form = &form;
    g_dir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
