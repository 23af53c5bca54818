// The practice dialog on Qt's offscreen platform, driven as a learner drives
// it: a session of German, Greek, Japanese signs and Klingon in each
// direction (right answers, a right answer in another form, a wrong one with
// its marks, the scheduler's next numbers), hearing without a sound device,
// progress kept, shown and reset, a folder that cannot be written, a killed
// writer, the migrations, and the entry in the main window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string_view>
#include <thread>

#include "day_numbers.h"
#include "fake_audio_output.h"
#include "form1.h"
#include "listing_actions.h"
#include "numberwords/language_table.h"
#include "practice_dialog.h"
#include "practice_store.h"
#include "progress_chart.h"
#include "voices.h"

namespace {

using practice::Direction;
using practice::Verdict;

// The dialogs get this fixed time as their clock, so day numbers and due dates do not depend on
// when the tests run.
const QDateTime kNow(QDate(2026, 3, 2), QTime(10, 0));

// value() throws when the code is not in the table, so a wrong code cannot quietly test another
// language.
std::size_t PositionOf(std::string_view code) { return numberwords::FindLanguage(code).value(); }

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Options for a dialog that touches nothing outside the test: the given folder for its data, a
// fake sound output, a fixed clock and a fixed seed.
PracticeDialog::Options OptionsFor(std::string_view code, const QString& folder, bool sound = true) {
    PracticeDialog::Options options;
    options.Position = PositionOf(code);
    options.DataFolder = folder;
    // The log is shared by all the outputs this dialog makes, and the function object below keeps
    // it alive after OptionsFor has returned.
    auto log = std::make_shared<FakeOutput::Log>();
    options.Audio = [log, sound]() -> std::unique_ptr<speech::AudioOutput> {
        // With a text in place of nullopt the fake output reports that it cannot play. The dialog
        // shows this text as the tool tip of its note on hearing.
        return std::make_unique<FakeOutput>(log, sound ? std::nullopt : std::optional<std::string>("no sound card"));
    };
    options.Now = [] { return kNow; };
    // A fixed seed makes the dialog ask the same numbers in each run, so a failure can be
    // repeated.
    options.Seed = 1;
    return options;
}

// Answers as a learner types them.
QString RightAnswer(std::size_t position, Direction way, std::int32_t n) {
    // The direction decides between words and digits; for a numeral the language plays no part.
    return practice::Info(way).AnswerInWords ? Utf8(practice::ShownWords(position, n)) : QString::number(n);
}

// Right, but not as the program writes it: other letter case or, for the
// Japanese signs, kana; a numeral in groups.
QString OtherForm(std::size_t position, Direction way, std::int32_t n) {
    // Grouping is not another form to the checker: a numeral in groups still gets the verdict
    // Right, and session() expects that.
    if (!practice::Info(way).AnswerInWords) return Utf8(practice::GroupedNumeral(n));
    if (practice::TakesKana(position)) return Utf8(practice::KanaOf(n));
    // Upper case differs from the program's own spelling, so the answer counts as right in another
    // form.
    return Utf8(practice::ShownWords(position, n)).toUpper();
}

QString WrongAnswer(std::size_t position, Direction way, std::int32_t n) {
    // A neighbouring number is wrong but has a meaning the dialog can name. 200 takes 199 instead
    // of 201, which keeps the answer within the 1 to 200 that the sessions ask.
    return RightAnswer(position, way, n == 200 ? n - 1 : n + 1);
}

// Replaces the text and presses Enter once, which checks the answer. The dialog then waits with
// the result until a second Enter or the button asks the next question.
void Type(PracticeDialog& dialog, const QString& answer) {
    dialog.AnswerEdit->setText(answer);
    QTest::keyClick(dialog.AnswerEdit, Qt::Key_Return);
}

bool AnyMarked(const std::vector<practice::Segment>& segments) {
    return std::any_of(segments.begin(), segments.end(), [](const practice::Segment& s) { return s.Differs; });
}

// The database at `path` opened on its own connection.
struct RawDatabase {
    // The random name keeps connections apart. Qt holds them in one list for the whole process,
    // and adding a name a second time would replace the first connection.
    explicit RawDatabase(const QString& path) : name(QString("raw-%1").arg(QRandomGenerator::global()->generate())) {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(path);
        database.open();
    }
    ~RawDatabase() {
        // The handle made here is gone at the end of the statement. removeDatabase() needs that,
        // because a connection must not be removed while handles to it exist.
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase Get() const { return QSqlDatabase::database(name); }
    // The first column of the first row, or a null QVariant when the statement fails or yields no
    // row.
    QVariant Value(const QString& statement) const {
        QSqlQuery query(Get());
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }
    QString name;
};

// A picture of the dialog for a look, where SCREENSHOT_DIR says.
void Picture(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
    // Without the variable this does nothing. A failing QVERIFY leaves just this helper, though
    // the test is still counted as failed.
    if (!folder.isEmpty()) QVERIFY(widget.grab().save(QDir(folder).filePath(name)));
}

// Runs the rest of the process without root's right to write anywhere, for
// as long as it lives, where the tests run as root.
struct Unprivileged {
    Unprivileged() {
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (geteuid() == 0) active = setegid(65534) == 0 && seteuid(65534) == 0;
    }
    ~Unprivileged() {
        // The reverse order for the same reason, as root's user id must be back before the group
        // can be set. If that fails the process stops, because the later tests would run as the
        // wrong user.
        if (active && (seteuid(0) != 0 || setegid(0) != 0)) std::abort();
    }
    bool active = false;
};

}  // namespace

// The child of the kill test: writes answers until it is killed, and says
// on standard output which ones are committed. With "held" it stops inside
// the transaction of answer kHeldAnswer and says so.
constexpr int kHeldAnswer = 25;

// The arguments are the folder in argv[2] and "held" or "free" in argv[3]; main() has checked that
// they are there. The return values are for failures, since otherwise the loop runs until the
// kill.
int WriteAnswers(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const bool held = std::string_view(argv[3]) == "held";
    PracticeStore store(folder);
    if (!store.Keeping()) {
        std::printf("failed %s\n", store.Problem().toUtf8().constData());
        return 1;
    }
    int i = 1;
    // The hook holds i by reference and so sees the number of the answer being recorded. It runs
    // after the writes and before the commit.
    store.BeforeCommit = [&] {
        if (held && i == kHeldAnswer) {
            std::printf("open %d\n", i);
            // Standard output is a pipe here and is buffered in blocks. Without the flush the
            // parent would wait for a line that never leaves this process.
            std::fflush(stdout);
            // pause() returns after a handled signal, so the loop goes back to waiting. The
            // transaction stays open until SIGKILL ends the process.
            for (;;) pause();
        }
    };
    for (;; ++i) {
        PracticeStore::Answer answer;
        answer.AnsweredAt = i;
        answer.Day = 20'000 + i / 10;
        answer.Language = "de";
        answer.Direction = "number-words";
        answer.Number = i;
        // The text is "answer " with 7 characters, the digits, a blank and 200 times x, so 208
        // plus the number of digits. The parent tests this length to find answers that were cut
        // short.
        answer.Text = QString("answer %1 ").arg(i) + QString(200, 'x');
        answer.Result = i % 3 == 0 ? Verdict::Wrong : Verdict::Right;
        answer.Quality = i % 6;
        practice::Card card;
        card.Number = i;
        // The number is stored in the card a second time as its repetitions, so the parent can
        // tell that a card belongs to its answer.
        card.Repetitions = i;
        card.DueDay = 20'000 + i;
        if (!store.Record(answer, card)) {
            std::printf("failed %s\n", store.Problem().toUtf8().constData());
            return 1;
        }
        // Printed after Record() has returned, so a line means that the answer is committed. A
        // kill between the two leaves one answer more than there are lines.
        std::printf("committed %d\n", i);
        std::fflush(stdout);
    }
}

class PracticeDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's standard paths now lead to test folders, so a run does not touch the learner's own
    // data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // One row for each pair of language and direction. The direction travels as an int because the
    // column types used here are ones Qt Test already knows.
    void session_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("way");
        for (const char* code : {"de", "el", "ja", "tlh"}) {
            for (const practice::DirectionInfo& info : practice::kDirections) {
                // The code is a string_view, which need not end in a zero byte. The copy into a
                // std::string gives the %s the ending it needs.
                QTest::addRow("%s %s", code, std::string(info.Code).c_str()) << code << static_cast<int>(info.Way);
            }
        }
    }

    // One session in order: a right answer, one in another form, a wrong one, then right answers
    // until the wrong number comes back. Later steps count on the earlier ones, since the grades
    // decide what is due and the total of stored answers includes them all.
    void session() {
        QFETCH(QString, code);
        QFETCH(int, way);
        const auto direction = static_cast<Direction>(way);
        const bool hearing = practice::Info(direction).Hearing;
        const std::size_t position = PositionOf(code.toStdString());
        QTemporaryDir folder;
        PracticeDialog dialog(OptionsFor(code.toStdString(), folder.path()));
        dialog.show();
        QVERIFY(dialog.Store().Keeping());
        QVERIFY(dialog.HearingOffered());
        dialog.SetDirection(direction);
        QCOMPARE(dialog.CurrentDirection(), direction);
        // The buttons are indexed by the value of the direction, so their order must follow the
        // enumeration.
        QVERIFY(dialog.DirectionButtons[static_cast<std::size_t>(way)]->isChecked());
        QCOMPARE(dialog.AgainButton->isVisible(), hearing);

        // What is asked: the number, its words, or the words spoken.
        const std::int32_t first = dialog.Asked();
        // The options set no bounds, so these are the dialog's own. WrongAnswer() relies on 200
        // being the highest.
        QVERIFY(first >= 1 && first <= 200);
        const QString words = Utf8(practice::ShownWords(position, first));
        if (hearing) {
            QCOMPARE(dialog.LastSpoken(), speech::SpeechText(position, first));
            // The words on the screen would give the answer away when they are meant to be heard.
            QVERIFY(!dialog.Question->text().contains(words));
        } else {
            QCOMPARE(dialog.Question->text(),
                     direction == Direction::WordsToNumber ? words : Utf8(practice::GroupedNumeral(first)));
        }

        // 1. Right, as the program writes it; Enter checks, and Enter again goes on.
        Type(dialog, RightAnswer(position, direction, first));
        QVERIFY(dialog.LastCheck());
        QCOMPARE(dialog.LastCheck()->Result, Verdict::Right);
        QCOMPARE(dialog.LastCheck()->Quality, 5);
        QVERIFY(dialog.Result->text().contains("Richtig."));
        QVERIFY(dialog.Result->text().contains("morgen wieder"));
        QTest::keyClick(dialog.AnswerEdit, Qt::Key_Return);
        // LastCheck() is empty while a question is open and set while a result is shown. The
        // second Enter must have moved on rather than checked again.
        QVERIFY(!dialog.LastCheck());
        const std::int32_t second = dialog.Asked();
        QVERIFY(second != first);

        // 2. Right in another form; hearing it again costs a grade.
        if (hearing) {
            QTest::mouseClick(dialog.AgainButton, Qt::LeftButton);
            QCOMPARE(dialog.LastSpoken(), speech::SpeechText(position, second));
        }
        Type(dialog, OtherForm(position, direction, second));
        QVERIFY(dialog.LastCheck());
        const bool inWords = practice::Info(direction).AnswerInWords;
        QCOMPARE(dialog.LastCheck()->Result, inWords ? Verdict::RightOtherForm : Verdict::Right);
        // Another form in words gets 4 and a numeral 5, each less one for hearing it again. Heard
        // words thus end at 3 and a heard numeral at 4.
        QCOMPARE(dialog.LastCheck()->Quality, (inWords ? 4 : 5) - (hearing ? 1 : 0));
        if (inWords)
            QVERIFY2(dialog.Result->text().contains(Utf8(practice::ShownWords(position, second)).toHtmlEscaped()),
                     qPrintable(dialog.Result->text()));
        QTest::mouseClick(dialog.NextButton, Qt::LeftButton);

        // 3. Wrong: the right answer and the typed one with their differing letters marked.
        const std::int32_t third = dialog.Asked();
        const QString wrong = WrongAnswer(position, direction, third);
        Type(dialog, wrong);
        // The pointer leads to the result of the open question, so it is used here before the next
        // question is asked.
        const practice::Checked* checked = dialog.LastCheck();
        QVERIFY(checked);
        QCOMPARE(checked->Result, Verdict::Wrong);
        // One side is enough: a surplus letter is marked in the typed answer alone, a missing one
        // in the right answer alone.
        QVERIFY(AnyMarked(checked->RightMarks) || AnyMarked(checked->AnswerMarks));
        QVERIFY(dialog.Result->text().contains("Falsch."));
        QVERIFY(dialog.Result->text().contains("text-decoration:underline") ||
                dialog.Result->text().contains("text-decoration:line-through"));
        // Repeats the choice made in WrongAnswer(), so the dialog must name exactly the number
        // that was typed.
        const std::int32_t meant = third == 200 ? 199 : third + 1;
        QCOMPARE(checked->AnswerMeans, std::vector<std::int32_t>{meant});
        QVERIFY(dialog.Result->text().contains("gleich noch einmal"));
        Picture(dialog,
                QString("practice-%1-%2.png").arg(code, QString::fromUtf8(practice::Info(direction).Code.data())));

        // 4. The scheduler: the wrong number is due (after the second, when
        // hearing it again left that one below grade 4) and comes back after
        // kRepeatGap other questions.
        const std::int64_t today = DayNumber(kNow);
        const std::vector<std::int32_t> due = dialog.CurrentSession().Due(today);
        QCOMPARE(due.back(), third);
        // Heard words got 4 - 1 = 3 in step 2, so the second number is due today as well. A heard
        // numeral got 5 - 1 = 4 and is not due, which leaves the third alone.
        QCOMPARE(due.size(), std::size_t(dialog.LastCheck() && hearing && inWords ? 2 : 1));
        QVERIFY(dialog.DueNote->text().contains(Utf8(practice::GroupedNumeral(third))));
        QTest::keyClick(dialog.AnswerEdit, Qt::Key_Return);
        // Each round answers one other question correctly. Coming back too early fails inside the
        // loop, coming back too late fails at the comparison after it.
        for (std::uint64_t i = 0; i < practice::kRepeatGap; ++i) {
            QVERIFY(dialog.Asked() != third);
            Type(dialog, RightAnswer(position, direction, dialog.Asked()));
            QCOMPARE(dialog.LastCheck()->Result, Verdict::Right);
            QTest::keyClick(dialog.AnswerEdit, Qt::Key_Return);
        }
        QCOMPARE(dialog.Asked(), third);

        // Every answer is kept, with its card.
        QCOMPARE(dialog.Store().AnswerCount(), 3 + static_cast<int>(practice::kRepeatGap));
        const auto cards = dialog.Store().Cards(code, QString::fromUtf8(practice::Info(direction).Code.data()));
        QCOMPARE(cards.size(), dialog.CurrentSession().Cards().size());
    }

    // The fake output fails with "no sound card". Directions that need hearing are disabled, the
    // others stay open, and the note says why.
    void withoutSoundHearingIsOfferedOff() {
        QTemporaryDir folder;
        PracticeDialog dialog(OptionsFor("de", folder.path(), false));
        dialog.show();
        QVERIFY(!dialog.HearingOffered());
        for (const practice::DirectionInfo& info : practice::kDirections) {
            QCOMPARE(dialog.DirectionButtons[static_cast<std::size_t>(info.Way)]->isEnabled(), !info.Hearing);
        }
        QVERIFY(dialog.HearingNote->isVisible());
        Picture(dialog, "practice-without-sound.png");
        QCOMPARE(dialog.HearingNote->text(),
                 QString::fromUtf8("H\xC3\xB6ren ist aus: Dieser Rechner hat keine Tonausgabe."));
        // The note tells the learner in plain words what is off; the text from the sound output
        // itself is kept for the tool tip.
        QCOMPARE(dialog.HearingNote->toolTip(), QString("no sound card"));
        // Choosing a hearing direction from code is refused too, and the dialog stays with the
        // direction it started in.
        dialog.SetDirection(Direction::HearToWords);
        QCOMPARE(dialog.CurrentDirection(), Direction::NumberToWords);
    }

    // The Japanese signs say what may be typed; so do the other display-font languages.
    void inputNotesSayWhatMayBeTyped() {
        QTemporaryDir folder;
        PracticeDialog japanese(OptionsFor("ja", folder.path()));
        QVERIFY(japanese.InputNote->text().contains("Hiragana oder Katakana"));
        QVERIFY(japanese.InputNote->text().contains("Eingabemethode"));
        QVERIFY(japanese.InputNote->text().contains(Utf8(practice::KanaOf(21))));
        PracticeDialog greek(OptionsFor("el", folder.path()));
        QVERIFY(greek.InputNote->text().contains(Utf8(practice::ShownWords(PositionOf("el"), 21))));
        // The note depends on the direction as well as the language, and has to change when digits
        // are wanted instead of words.
        greek.SetDirection(Direction::WordsToNumber);
        QVERIFY(greek.InputNote->text().contains("Ziffern"));
    }

    // Day one brings four answers with one miss, and one answer in another direction. Two days
    // later a new dialog on the same folder adds three answers with one miss. The counts further
    // down all follow from these.
    void progressIsKeptAndShownAndResetAfterAsking() {
        QTemporaryDir folder;
        const std::size_t german = PositionOf("de");
        QDateTime now = kNow.addDays(-2);
        PracticeDialog::Options options = OptionsFor("de", folder.path());
        // The clock reads the variable by reference, so the test moves time on by assigning to
        // now.
        options.Now = [&now] { return now; };
        // Answers `count` questions, wrong where `wrong` says; the numbers missed.
        const auto practise = [&](PracticeDialog& dialog, int count, auto wrong) {
            std::vector<std::int32_t> missed;
            for (int i = 0; i < count; ++i) {
                const std::int32_t n = dialog.Asked();
                if (wrong(i)) missed.push_back(n);
                // "falsch" is not the words of a number, so it is wrong for whatever was asked.
                Type(dialog, wrong(i) ? QString("falsch") : RightAnswer(german, Direction::NumberToWords, n));
                dialog.NextQuestion();
            }
            return missed;
        };
        std::vector<std::int32_t> missed;
        {
            PracticeDialog dialog(options);
            // The function gets the index of the question, so here the second of the four is
            // missed. The block ends this dialog before the next one opens, and what that one
            // knows must come from the database.
            missed = practise(dialog, 4, [](int i) { return i == 1; });
            dialog.SetDirection(Direction::WordsToNumber);
            Type(dialog, QString::number(dialog.Asked()));
        }
        // Two days on, opened again: of the numbers due, the missed one first.
        now = kNow;
        PracticeDialog dialog(options);
        QCOMPARE(dialog.Asked(), missed.front());
        // All four numbers of the first day are due: the missed one, and the three right ones that
        // were put off to the next day. The answer in the other direction does not count here.
        QCOMPARE(dialog.CurrentSession().Due(DayNumber(now)).size(), std::size_t(4));
        const std::vector<std::int32_t> today = practise(dialog, 3, [](int i) { return i == 2; });
        missed.insert(missed.end(), today.begin(), today.end());

        dialog.ShowProgress(german, Direction::NumberToWords);
        QCOMPARE(dialog.Tabs->currentIndex(), 1);
        const std::vector<practice::DayTally> shown = dialog.Chart->ShownDays();
        QCOMPARE(shown.size(), std::size_t(ProgressChart::kDaysShown));
        // Today has three answers, two of them right. The chart's last entry is the current day.
        QCOMPARE(shown.back(), (practice::DayTally{DayNumber(kNow), 3, 2}));
        // The day between had no practice and is still shown, with a count of zero, so the days
        // keep their distance in the chart.
        QCOMPARE(shown[shown.size() - 2].Answers, 0);
        QCOMPARE(shown[shown.size() - 3], (practice::DayTally{DayNumber(kNow) - 2, 4, 3}));
        // Both days together: 4 + 3 answers, of which 3 + 2 are right.
        QVERIFY(dialog.ProgressSummary->text().contains("7 Antworten, davon 5 richtig"));
        Picture(dialog, "practice-progress.png");
        for (const std::int32_t n : missed) {
            // A number can belong to several cases, and the list must name them all. The names are
            // escaped because the label holds HTML.
            for (const std::string_view name : practice::CaseNamesOf(german, n)) {
                QVERIFY2(dialog.MissedCases->text().contains(
                             QString::fromUtf8(name.data(), qsizetype(name.size())).toHtmlEscaped()),
                         qPrintable(dialog.MissedCases->text()));
            }
        }

        // Stands in for the question to the learner, so that no window waits for a click during
        // the test.
        dialog.AskReset = [] { return PracticeDialog::ResetScope::None; };
        QTest::mouseClick(dialog.ResetButton, Qt::LeftButton);
        // Nothing is deleted when the question is declined: 4 + 1 + 3 answers remain.
        QCOMPARE(dialog.Store().AnswerCount(), 8);
        // Resetting what is shown removes the 7 answers from number to words in German, together
        // with their cards.
        dialog.AskReset = [] { return PracticeDialog::ResetScope::Shown; };
        QTest::mouseClick(dialog.ResetButton, Qt::LeftButton);
        QCOMPARE(dialog.Store().AnswerCount(), 1);  // words -> number stays
        QVERIFY(dialog.Store().Cards("de", "number-words").empty());
        QCOMPARE(dialog.Chart->ShownDays().back().Answers, 0);
        dialog.AskReset = [] { return PracticeDialog::ResetScope::All; };
        QTest::mouseClick(dialog.ResetButton, Qt::LeftButton);
        QCOMPARE(dialog.Store().AnswerCount(), 0);
    }

    void unwritableFolderGivesTheMessageAndPracticeGoesOn_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("a file where the folder should be") << false;
        QTest::newRow("a read-only folder") << true;
    }

    // The store cannot be opened in either case. The dialog must say so, go on asking with its
    // scheduler in memory, and offer nothing that needs the database.
    void unwritableFolderGivesTheMessageAndPracticeGoesOn() {
        QFETCH(bool, readOnly);
        QTemporaryDir base;
        QString folder = base.filePath("practice");
        std::unique_ptr<Unprivileged> unprivileged;
        if (readOnly) {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(chmod(folder.toLocal8Bit().constData(), 0555) == 0);
            // QTemporaryDir creates its folder for the owner alone. Another user needs the right
            // to pass through it, so that the failure comes from the read-only folder inside and
            // not from its parent.
            QVERIFY(chmod(base.path().toLocal8Bit().constData(), 0755) == 0);
            unprivileged = std::make_unique<Unprivileged>();
        } else {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            // A file takes the place of the parent folder, so nothing can be created below it, not
            // even by root.
            folder += "/inside";
        }
        PracticeDialog dialog(OptionsFor("de", folder));
        // The store was opened in the dialog's constructor, so root's rights can come back here.
        // The temporary folder needs them when it is removed.
        unprivileged.reset();
        dialog.show();
        QVERIFY(!dialog.Store().Keeping());
        QVERIFY(dialog.StoreNote->isVisible());
        QVERIFY2(dialog.StoreNote->text().startsWith("Der Lernstand kann nicht gespeichert werden"),
                 qPrintable(dialog.StoreNote->text()));
        QVERIFY(dialog.StoreNote->text().contains(QString::fromUtf8("\xC3\x9C" "ben geht trotzdem")));
        if (readOnly) Picture(dialog, "practice-read-only.png");
        // Practice goes on, with its scheduler, and keeps nothing.
        const std::int32_t missed = dialog.Asked();
        Type(dialog, "falsch");
        QCOMPARE(dialog.LastCheck()->Result, Verdict::Wrong);
        // One round more than the gap: the first Enter leaves the missed question, and after
        // kRepeatGap right answers the last Enter must bring it back. The bound keeps a scheduler
        // that never repeats from looping for ever.
        for (std::uint64_t i = 0; i <= practice::kRepeatGap; ++i) {
            QTest::keyClick(dialog.AnswerEdit, Qt::Key_Return);
            if (dialog.Asked() == missed) break;
            Type(dialog, RightAnswer(PositionOf("de"), Direction::NumberToWords, dialog.Asked()));
            QCOMPARE(dialog.LastCheck()->Result, Verdict::Right);
        }
        QCOMPARE(dialog.Asked(), missed);
        QVERIFY(!QFile::exists(QDir(folder).filePath(PracticeStore::kFileName)));
        dialog.ShowProgress(PositionOf("de"), Direction::NumberToWords);
        QVERIFY(!dialog.ResetButton->isEnabled());
        // The summary gives the store's reason instead of counts, which would look as if nothing
        // had been practised.
        QCOMPARE(dialog.ProgressSummary->text(), dialog.Store().Problem());
    }

    // A writer killed with SIGKILL, inside an answer's transaction or at any
    // moment: the database is whole, and every answer it committed is there
    // with its card.
    void killedWriterLosesOnlyTheOpenAnswer_data() {
        QTest::addColumn<bool>("held");
        QTest::newRow("inside the transaction") << true;
        QTest::newRow("at a moment of its own") << false;
    }

    // The parent follows the child's lines, kills it, then compares what was reported with what
    // the database holds. In "held" the number is exact; in "free" it may be one more than was
    // reported.
    void killedWriterLosesOnlyTheOpenAnswer() {
        QFETCH(bool, held);
        QTemporaryDir folder;
        QProcess writer;
        // Standard output carries the lines read below, so the child's error messages go straight
        // to the test's own.
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same program again; main() sends it to WriteAnswers() because of the first
        // argument.
        writer.start(QCoreApplication::applicationFilePath(),
                     {"--write-answers", folder.path(), held ? "held" : "free"});
        QVERIFY(writer.waitForStarted());
        int committed = 0;
        bool open = false;
        // Free runs are killed after 40 to 79 answers, so the kill does not always meet the same
        // one. In "held" the loop waits for the "open" line instead.
        const int enough = held ? kHeldAnswer - 1 : 40 + QRandomGenerator::global()->bounded(40);
        QByteArray pending;
        while (!(held ? open : committed >= enough)) {
            QVERIFY2(writer.waitForReadyRead(20'000), "the writer says nothing");
            pending += writer.readAllStandardOutput();
            // A read may end in the middle of a line. Whole lines are taken off the front, and the
            // rest waits in pending for the next read.
            for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
                const QByteArray line = pending.left(end);
                QVERIFY2(!line.startsWith("failed"), line.constData());
                // The number follows the 10 characters of "committed " and has to be the next in
                // order, so a lost or repeated line fails at once.
                if (line.startsWith("committed ")) QCOMPARE(line.mid(10).toInt(), ++committed);
                if (line.startsWith("open ")) open = true;
            }
        }
        // A wait of up to 3 ms lets the kill fall anywhere in the writing of an answer, not just
        // after a line has been printed.
        if (!held) std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(3000)));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        // Shows that the signal ended the child. A normal exit would mean that it had stopped
        // before the kill.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        // Answers committed after the last line read are there too.
        pending += writer.readAllStandardOutput();
        // pending holds what the loop had not yet counted, so no line is counted twice.
        committed += static_cast<int>(pending.count("committed "));

        const QString path = QDir(folder.path()).filePath(PracticeStore::kFileName);
        {
            RawDatabase database(path);
            QCOMPARE(database.Value("PRAGMA integrity_check").toString(), QString("ok"));
            const int answers = database.Value("SELECT count(*) FROM answers").toInt();
            if (held) {
                // Answer 25 was open at the kill. It must be missing from the database, while the
                // 24 before it are all there.
                QCOMPARE(committed, kHeldAnswer - 1);
                QCOMPARE(answers, committed);
            } else {
                QVERIFY2(answers == committed || answers == committed + 1,  // killed between its commit and its line
                         qPrintable(QString("%1 answers, %2 committed").arg(answers).arg(committed)));
            }
            // Answers 1 to that count, each once and whole.
            QCOMPARE(
                database
                    .Value(
                        "SELECT count(DISTINCT number) FROM answers WHERE answer LIKE 'answer ' || number || ' " "x%'" " AND length(answer) = length(number) + 208 AND number BETWEEN 1 AND " +
                        QString::number(answers))
                    .toInt(),
                answers);
            // Each answer and its card were written together.
            QCOMPARE(database.Value("SELECT count(*) FROM cards").toInt(), answers);
            // The child gave card i the repetitions i. A card without its answer, or with the
            // values of another one, would not join and would lower the count.
            QCOMPARE(
                database
                    .Value(
                        "SELECT count(*) FROM answers a JOIN cards c ON c.number = a.number AND " "c.repetitions " "= " "a.number")
                    .toInt(),
                answers);
        }
        // And practice writes on.
        PracticeStore store(folder.path());
        QVERIFY(store.Keeping());
        const int before = store.AnswerCount();
        // Number 1 already has an answer and a card from the child. The new answer must still be
        // added, and the card must not stand in its way.
        QVERIFY(store.Record({1, 1, "de", "number-words", 1, "eins", Verdict::Right, 5}, practice::Card{.Number = 1}));
        QCOMPARE(store.AnswerCount(), before + 1);
    }

    // The database is first built at version 1 with one answer, then opened by the store, then
    // marked as version 9. That answer must survive both the migration and the refusal.
    void olderSchemaIsMigratedAndANewerOneLeftAlone() {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(PracticeStore::kFileName);
        {
            RawDatabase database(path);
            // The handle and the query are declared after the database and so are destroyed before
            // it, which its destructor needs to remove the connection.
            QSqlDatabase raw = database.Get();
            // Migrates up to version 1 and no further, which gives a database as an older program
            // would have left it. An empty text means success.
            QCOMPARE(PracticeStore::Migrate(raw, 1), QString());
            QCOMPARE(database.Value("PRAGMA user_version").toInt(), 1);
            QSqlQuery insert(raw);
            QVERIFY(
                insert
                    .exec(
                        "INSERT INTO answers (answered_at, day, language, direction, number, answer, verdict, " "qualit" "y)" " " "V" "A" "L" "U" "E" "S" " " "(" "1" "," " " "2" "0" "0" "0" "0" "," " " "'" "d" "e" "'" "," " " "'" "n" "u" "m" "b" "e" "r" "-" "w" "o" "r" "d" "s" "'" "," " " "2" "1" "," " " "'" "e" "i" "n" "u" "n" "d" "z" "w" "a" "n" "z" "i" "g" "'" "," " " "2" "," " " "5" ")"));
        }
        {
            PracticeStore store(folder.path());
            QVERIFY(store.Keeping());
            QCOMPARE(store.AnswerCount(), 1);
        }
        {
            RawDatabase database(path);
            QCOMPARE(database.Value("PRAGMA user_version").toInt(), PracticeStore::kSchemaVersion);
            QCOMPARE(database.Value("SELECT count(*) FROM sqlite_master WHERE name = 'answers_by_practice'").toInt(),
                     1);
            // Setting the version yields no row, so the result is null. A failed statement would
            // look the same, and the comparison with 9 at the end tells them apart.
            QVERIFY(database.Value("PRAGMA user_version = 9").isNull());
        }
        PracticeStore newer(folder.path());
        QVERIFY(!newer.Keeping());
        QVERIFY(newer.Problem().contains("neueren Version"));
        RawDatabase database(path);
        // The version and the answer are read again after the refusal, to show that the store has
        // changed neither.
        QCOMPARE(database.Value("PRAGMA user_version").toInt(), 9);
        QCOMPARE(database.Value("SELECT count(*) FROM answers").toInt(), 1);
    }

    // Ctrl+U anywhere in the window and the lists' menu open the practice of
    // the checked language over the bounds as the listing corrects them; the
    // window itself stays as it is.
    void theWindowOpensPracticeOfTheCheckedLanguage() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The place of the window and of all the controls in it, in the order findChildren()
        // gives. It is compared as a whole, so an added control would show up too.
        const auto layout = [&form] {
            QList<QRect> places{form.geometry()};
            for (const QWidget* control : form.findChildren<QWidget*>()) places << control->geometry();
            return places;
        };
        const QList<QRect> before = layout();
        form.SetRadioItemIndex(static_cast<int>(PositionOf("el")));
        form.Edit1->setText("10");
        // Far above what Greek can be listed to. The heading and the number asked must show the
        // corrected bound of 25 009.
        form.Edit2->setText("999999999");
        // The key is sent to the field that has the focus, so the shortcut must work while a bound
        // is being edited.
        form.Edit1->setFocus();
        QTest::keyClick(form.Edit1, Qt::Key_U, Qt::ControlModifier);
        auto* dialog = form.findChild<PracticeDialog*>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(dialog->Heading->text().contains("Griechisch"));
        QVERIFY(dialog->Heading->text().contains(Utf8(practice::GroupedNumeral(25'009))));
        QVERIFY(dialog->Asked() >= 10 && dialog->Asked() <= 25'009);
        dialog->close();
        // The closed dialog is deleted by the event loop, so the check is repeated until it is
        // gone. Otherwise findChild() below could return the old one.
        QTRY_VERIFY(!form.findChild<PracticeDialog*>());

        form.SetRadioItemIndex(static_cast<int>(PositionOf("tlh")));
        form.Actions->PracticeAction->trigger();
        dialog = form.findChild<PracticeDialog*>();
        QVERIFY(dialog);
        QVERIFY(dialog->Heading->text().contains("Klingonisch"));
        dialog->close();
        QTRY_VERIFY(!form.findChild<PracticeDialog*>());
        QCOMPARE(form.size(), QSize(984, 472));
        QCOMPARE(layout(), before);
    }
};

int main(int argc, char** argv) {
    // This comes before the QApplication, because WriteAnswers() creates its own application
    // object and a process may have just one. The count of 4 makes argv[2] and argv[3] valid
    // there.
    if (argc == 4 && std::string_view(argv[1]) == "--write-answers") return WriteAnswers(argc, argv);
    QApplication application(argc, argv);
    PracticeDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "practice_dialog_test.moc"
