// zifferlinge-repeat: the window under repetition. Lists 25,000 rows again
// and again, cycling through every language, with the display fonts
// registered as in the program and the window painted after each listing,
// and reports the resident memory as it goes.
//
//   zifferlinge-repeat [--listings N | --rounds C] [--rows R] [--every K] [--allowed-growth-kb G]
//
// --rounds C lists C times through all languages, and then reports after each round.
// Exit status 0 when the resident memory after the last listing lies at most
// G kB (default 2048) above its level after the first round through all
// languages; 1 when it grew more; 2 on a usage error. Runs on Qt's offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "display_fonts.h"
#include "form1.h"
#include "numberwords/language_table.h"
#include "resident_memory.h"
#include "toolkit/qt_font_platform.h"

namespace {

struct Options {
    long listings = 1000;
    long rounds = 0;  // when given: the listings are this many rounds through all languages
    long rows = 25'000;
    long every = 0;  // 0: every 100 listings, or every round with --rounds
    long allowedGrowthKb = 2048;
};

bool ParsePositive(const char* text, long& value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 1) return false;
    value = v;
    return true;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long* target = arg == "--listings"            ? &o.listings
                       : arg == "--rounds"            ? &o.rounds
                       : arg == "--rows"              ? &o.rows
                       : arg == "--every"             ? &o.every
                       : arg == "--allowed-growth-kb" ? &o.allowedGrowthKb
                                                      : nullptr;
        if (target == nullptr || i + 1 >= argc || !ParsePositive(argv[++i], *target)) {
            std::fprintf(stderr, "usage: zifferlinge-repeat [--listings N | --rounds C] [--rows R] [--every K] "
                                 "[--allowed-growth-kb G]\n");
            return false;
        }
    }
    const long round = static_cast<long>(numberwords::LanguageTable.size());
    if (o.rounds > 0) o.listings = o.rounds * round;
    if (o.every == 0) o.every = o.rounds > 0 ? round : 100;
    return true;
}

void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Options o;
    if (!ParseOptions(argc, argv, o)) return 2;
    int qtArgc = 1;
    QApplication::setApplicationName("Zifferlinge");
    QApplication application(qtArgc, argv);
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans"});

    toolkit::QtFontPlatform fontPlatform;
    displayfonts::DisplayFonts fonts(fontPlatform);
    long afterFirstRound = 0;
    long last = 0;
    {
        TForm1 form;
        form.OnFontCheck = [&fonts] { fonts.CheckFonts(); };
        form.OnFontRelease = [&fonts] { fonts.ReleaseFonts(); };
        form.show();
        Settle();
        const long empty = ResidentKilobytes();
        std::printf("%8s %10s %12s\n", "listings", "rss_kB", "vs_empty_kB");
        std::printf("%8d %10ld %12d\n", 0, empty, 0);

        const long round = static_cast<long>(numberwords::LanguageTable.size());
        for (long i = 1; i <= o.listings; ++i) {
            form.Edit1->setText("1");
            form.Edit2->setText(QString::number(o.rows));
            form.SetRadioItemIndex(static_cast<int>((i - 1) % round));
            form.Button1Click();
            Settle();
            form.repaint();
            if (form.ListBox1->Count() != o.rows || form.ListBox2->Count() != o.rows) {
                std::fprintf(stderr,
                             "listing %ld: the lists hold %d and %d rows\n",
                             i,
                             form.ListBox1->Count(),
                             form.ListBox2->Count());
                return 1;
            }
            last = ResidentKilobytes();
            if (i == std::min(round, o.listings)) afterFirstRound = last;
            if (i % o.every == 0 || i == o.listings) {
                std::printf("%8ld %10ld %12ld\n", i, last, last - empty);
                std::fflush(stdout);
            }
        }
        form.close();
        Settle();
    }
    const long growth = last - afterFirstRound;
    std::printf("growth after the first round through all %zu languages: %ld kB (allowed %ld kB)\n",
                numberwords::LanguageTable.size(),
                growth,
                o.allowedGrowthKb);
    return growth <= o.allowedGrowthKb ? 0 : 1;
}
