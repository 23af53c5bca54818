/*
 * Runs the practice window: it asks numbers in one language and direction, marks the answers,
 * stores them and shows statistics in a second tab. StartSession builds a session from the stored
 * cards, and Ask takes a number from it. SubmitAnswer grades what was typed, passes the grade to
 * the session, records the answer and shows the result, after which NextQuestion leads back to
 * Ask. checked_ carries the state between the two: empty while a question is open, filled once it
 * is marked. hearingProblem_, settled in the constructor, decides whether the spoken directions
 * are offered.
 */
#include "practice_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "day_numbers.h"
#include "listing/listing.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "practice_store.h"
#include "progress.h"
#include "progress_chart.h"
#include "voices.h"
#include "word_cases.h"

namespace {

using practice::Direction;
using practice::Info;
using practice::Verdict;

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Caption(std::size_t position) {
    return Utf8(numberwords::WordsToUtf8(numberwords::Language(position).Caption, numberwords::DisplayFont::Verdana));
}

// The store files cards and answers under this code, not under the position in the table.
QString Code(std::size_t position) { return Utf8(numberwords::LanguageCode(position)); }

QString Numeral(std::int32_t n) { return Utf8(practice::GroupedNumeral(n)); }

constexpr const char* kMissingStyle =
    "color:#b00000; background-color:#ffe3e3; text-decoration:underline; font-weight:bold";
constexpr const char* kExtraStyle = "color:#b00000; text-decoration:line-through";
constexpr const char* kRightStyle = "color:#1a7f37";
constexpr const char* kWrongStyle = "color:#b00000";

// Text as rich text, its runs of blanks kept.
QString Escaped(std::string_view text) {
    // Escaping comes first; done afterwards it would also escape the ampersand of the entities
    // inserted below.
    QString html = Utf8(text).toHtmlEscaped();
    for (qsizetype i = 1; i < html.size(); ++i) {
        // Three blanks become blank, entity, blank: once the second is replaced, the third follows
        // a semicolon and stays. No two plain blanks are left side by side for rich text to merge,
        // and single ones still allow a line break.
        if (html[i] == ' ' && html[i - 1] == ' ') html.replace(i, 1, "&nbsp;");
    }
    return html;
}

QString Marked(const std::vector<practice::Segment>& segments, const char* style) {
    QString html;
    for (const practice::Segment& segment : segments) {
        // Both values go into one arg call, so a %1 inside the text is not taken for a
        // placeholder.
        html += segment.Differs ? QString("<span style=\"%1\">%2</span>").arg(style, Escaped(segment.Text))
                                : Escaped(segment.Text);
    }
    return html;
}

// What may be typed as the answer.
QString InputNoteFor(std::size_t position, Direction way) {
    if (!Info(way).AnswerInWords) return "Die Zahl in Ziffern, auch in Dreiergruppen (12 345).";
    QString base = "Gro\xC3\x9F- und Kleinschreibung, Akzente, Leerzeichen und Bindestriche z\xC3\xA4hlen nicht; "
                   "\xC3\xBC" "bliche andere Schreibweisen gelten auch.";
    const std::string_view code = numberwords::LanguageCode(position);
    const QString kana = Utf8(practice::KanaOf(21));
    // The two Japanese codes come before the font test because their notes also name kana; other
    // languages with a font besides Verdana get the note on letters.
    if (code == "ja") {
        return QString("Zahlzeichen (%1) \xC3\xBC" "ber die Eingabemethode des Systems, oder die Silben der Umschrift "
                       "in Hiragana oder Katakana (%2). ").arg(Utf8(practice::ShownWords(position, 21)), kana) + base;
    }
    if (code == "ja-Latn") {
        return QString("In Umschrift (%1) oder in Hiragana oder Katakana (%2). ")
                   .arg(Utf8(practice::ShownWords(position, 21)), kana) +
               base;
    }
    if (numberwords::LanguageFont(position) != numberwords::DisplayFont::Verdana) {
        return QString(
                   "In den Buchstaben der Sprache (%1), etwa \xC3\xBC" "ber die Tastaturbelegung des Systems. ")
                   .arg(Utf8(practice::ShownWords(position, 21))) +
               base;
    }
    return base;
}

}  // namespace

// The order of the steps matters: BuildPracticeTab reads the bounds, hearingProblem_ and store_,
// and StartSession writes to the widgets, so it comes last. position_ is initialised from options_
// and not from the parameter, which has been moved from; options_ must therefore be declared
// before it.
PracticeDialog::PracticeDialog(Options options, QWidget* parent)
    : QDialog(parent), options_(std::move(options)), position_(options_.Position) {
    setObjectName("PracticeDialog");
    setWindowTitle("\xC3\x9C" "ben");
    const listing::Bounds bounds = listing::CorrectBounds(options_.FromText.toStdString(),
                                                          options_.ToText.toStdString());
    from_ = bounds.From;
    to_ = std::max(bounds.From, bounds.To);  // a lower bound above the upper one lists that number alone
    seed_ = options_.Seed.value_or(QRandomGenerator::global()->generate64());

    speaker_ = std::make_unique<speech::Speaker>(options_.Audio);
    // Takes failures that show up after Speak has returned; those known at once are its return
    // value.
    speaker_->OnFinished = [this](const std::string& error) {
        if (error.empty()) return;
        // Queued, so the label is changed from the dialog's event loop whichever thread reports
        // the end. With this as context, Qt drops the call if the dialog has been destroyed by
        // then.
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                Result->setText(Result->text() + "<p>Vorlesen fehlgeschlagen: " + Escaped(error) + "</p>");
            },
            Qt::QueuedConnection);
    };
    const speech::Voice& voice = speech::VoiceFor(position_);
    QString hearingDetail;
    // The tests stop at the first obstacle: no voice for the language, no output, an output that
    // does not open. If none is found, hearingProblem_ stays empty, which means hearing is
    // offered.
    if (voice.Name.empty()) {
        hearingProblem_ = QString("H\xC3\xB6ren ist aus: F\xC3\xBCr %1 gibt es keine Stimme.").arg(Caption(position_));
        hearingDetail = Utf8(voice.Note);
    } else if (std::unique_ptr<speech::AudioOutput> output = options_.Audio ? options_.Audio() : nullptr; !output) {
        hearingProblem_ = "H\xC3\xB6ren ist aus: Es gibt keine Tonausgabe.";
    } else if (const auto problem = output->Open(22050)) {
        hearingProblem_ = "H\xC3\xB6ren ist aus: Dieser Rechner hat keine Tonausgabe.";
        hearingDetail = QString::fromStdString(*problem);
    } else {
        output->Close();
    }

    store_ = std::make_unique<PracticeStore>(options_.DataFolder.isEmpty() ? PracticeStore::DefaultFolder()
                                                                           : options_.DataFolder);

    auto* layout = new QVBoxLayout(this);
    Tabs = new QTabWidget(this);
    layout->addWidget(Tabs);
    auto* practiceTab = new QWidget;
    auto* progressTab = new QWidget;
    Tabs->addTab(practiceTab, "\xC3\x9C" "ben");
    Tabs->addTab(progressTab, "Fortschritt");
    BuildPracticeTab(practiceTab);
    BuildProgressTab(progressTab);
    HearingNote->setToolTip(hearingDetail);
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Tab 1 is the progress tab by the order of addTab above. Reloading on each visit brings
        // in the answers given since.
        if (index == 1) RefreshProgress();
    });
    resize(680, 560);
    StartSession();
}

// OnFinished holds this, so speech is stopped before the members are destroyed.
PracticeDialog::~PracticeDialog() { speaker_->Stop(); }

void PracticeDialog::BuildPracticeTab(QWidget* tab) {
    auto* layout = new QVBoxLayout(tab);
    Heading = new QLabel(
        QString("<b>%1</b>, die Zahlen %2 bis %3").arg(Caption(position_), Numeral(from_), Numeral(to_)));
    layout->addWidget(Heading);

    auto* directions = new QGroupBox("Richtung");
    auto* directionRow = new QHBoxLayout(directions);
    auto* group = new QButtonGroup(this);
    for (const practice::DirectionInfo& info : practice::kDirections) {
        auto* button = new QRadioButton(Utf8(info.Label));
        const bool offered = !info.Hearing || hearingProblem_.isEmpty();
        button->setEnabled(offered);
        if (!offered) button->setToolTip(hearingProblem_);
        // The id is the direction's enum value, which the click handler casts back; the same value
        // indexes DirectionButtons.
        group->addButton(button, static_cast<int>(info.Way));
        directionRow->addWidget(button);
        DirectionButtons[static_cast<std::size_t>(info.Way)] = button;
    }
    directionRow->addStretch();
    DirectionButtons[0]->setChecked(true);
    // idClicked answers to the user's clicks and not to setChecked, so SetDirection can check a
    // button without calling itself.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { SetDirection(static_cast<Direction>(id)); });
    layout->addWidget(directions);

    HearingNote = new QLabel(hearingProblem_);
    HearingNote->setStyleSheet("color:#8a5a00");
    HearingNote->setVisible(!hearingProblem_.isEmpty());
    layout->addWidget(HearingNote);

    Question = new QLabel;
    Question->setObjectName("Question");
    QFont big = font();
    big.setPointSize(big.pointSize() + 8);
    Question->setFont(big);
    Question->setAlignment(Qt::AlignCenter);
    Question->setWordWrap(true);
    Question->setMinimumHeight(80);
    Question->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Question->setStyleSheet("background:#f6f8fa; border:1px solid #d0d7de; padding:8px");
    layout->addWidget(Question);

    AgainButton = new QPushButton("Noch einmal");
    AgainButton->setToolTip("Die Zahl noch einmal h\xC3\xB6ren");
    auto* againRow = new QHBoxLayout;
    againRow->addStretch();
    againRow->addWidget(AgainButton);
    againRow->addStretch();
    layout->addLayout(againRow);
    connect(AgainButton, &QPushButton::clicked, this, &PracticeDialog::HearAgain);

    auto* answerRow = new QHBoxLayout;
    auto* answerLabel = new QLabel("&Antwort:");
    AnswerEdit = new QLineEdit;
    AnswerEdit->setObjectName("AnswerEdit");
    QFont answerFont = font();
    answerFont.setPointSize(answerFont.pointSize() + 3);
    AnswerEdit->setFont(answerFont);
    answerLabel->setBuddy(AnswerEdit);
    answerRow->addWidget(answerLabel);
    answerRow->addWidget(AnswerEdit, 1);
    layout->addLayout(answerRow);
    InputNote = new QLabel;
    InputNote->setWordWrap(true);
    InputNote->setStyleSheet("color:#57606a");
    layout->addWidget(InputNote);

    auto* buttons = new QHBoxLayout;
    CheckButton = new QPushButton("&Pr\xC3\xBC" "fen");
    NextButton = new QPushButton("&Weiter");
    // Enter in the answer checks it, and then goes on; no button takes it.
    for (QPushButton* button : {AgainButton, CheckButton, NextButton}) button->setAutoDefault(false);
    buttons->addWidget(CheckButton);
    buttons->addWidget(NextButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(CheckButton, &QPushButton::clicked, this, &PracticeDialog::SubmitAnswer);
    connect(NextButton, &QPushButton::clicked, this, &PracticeDialog::NextQuestion);
    connect(AnswerEdit, &QLineEdit::returnPressed, this, [this] {
        if (checked_) {
            NextQuestion();
        } else {
            SubmitAnswer();
        }
    });

    Result = new QLabel;
    Result->setObjectName("Result");
    Result->setWordWrap(true);
    // As rich text the label interprets tags, which is why typed text and error messages pass
    // through Escaped first.
    Result->setTextFormat(Qt::RichText);
    Result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Result->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(Result, 1);

    DueNote = new QLabel;
    DueNote->setWordWrap(true);
    DueNote->setStyleSheet("color:#57606a");
    layout->addWidget(DueNote);
    // A store that cannot keep answers does not stop the practice; its problem is shown here and
    // the new cards live in the session alone.
    StoreNote = new QLabel(store_->Problem());
    StoreNote->setObjectName("StoreNote");
    StoreNote->setWordWrap(true);
    StoreNote->setStyleSheet("color:#b00000");
    StoreNote->setVisible(!store_->Keeping());
    layout->addWidget(StoreNote);
}

// The item positions double as values: an index in ProgressLanguage is a position in
// LanguageTable, and one in ProgressDirection is cast to Direction. kDirections must therefore
// list the directions in the order of their enum values.
void PracticeDialog::BuildProgressTab(QWidget* tab) {
    auto* layout = new QVBoxLayout(tab);
    auto* choice = new QHBoxLayout;
    ProgressLanguage = new QComboBox;
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) ProgressLanguage->addItem(Caption(p));
    ProgressLanguage->setCurrentIndex(static_cast<int>(position_));
    ProgressDirection = new QComboBox;
    for (const practice::DirectionInfo& info : practice::kDirections) ProgressDirection->addItem(Utf8(info.Label));
    auto* languageLabel = new QLabel("&Sprache:");
    languageLabel->setBuddy(ProgressLanguage);
    auto* directionLabel = new QLabel("&Richtung:");
    directionLabel->setBuddy(ProgressDirection);
    choice->addWidget(languageLabel);
    choice->addWidget(ProgressLanguage);
    choice->addWidget(directionLabel);
    choice->addWidget(ProgressDirection);
    choice->addStretch();
    ResetButton = new QPushButton("Lernstand &zur\xC3\xBC" "cksetzen...");
    ResetButton->setAutoDefault(false);
    choice->addWidget(ResetButton);
    layout->addLayout(choice);
    // Connected after the current language was set, because RefreshProgress uses Chart and the
    // labels that are created further down.
    connect(ProgressLanguage, &QComboBox::currentIndexChanged, this, &PracticeDialog::RefreshProgress);
    connect(ProgressDirection, &QComboBox::currentIndexChanged, this, &PracticeDialog::RefreshProgress);
    connect(ResetButton, &QPushButton::clicked, this, &PracticeDialog::ResetProgress);

    ProgressSummary = new QLabel;
    ProgressSummary->setWordWrap(true);
    layout->addWidget(ProgressSummary);
    Chart = new ProgressChart;
    layout->addWidget(Chart, 1);
    auto* missedTitle = new QLabel("<b>Am h\xC3\xA4ufigsten verfehlt</b>");
    layout->addWidget(missedTitle);
    MissedCases = new QLabel;
    MissedCases->setObjectName("MissedCases");
    MissedCases->setWordWrap(true);
    MissedCases->setTextFormat(Qt::RichText);
    layout->addWidget(MissedCases);
}

// Read afresh on each call, so a dialog left open past midnight moves on to the new day.
std::int64_t PracticeDialog::Today() const { return DayNumber(options_.Now()); }

bool PracticeDialog::HearingOffered() const { return hearingProblem_.isEmpty(); }

void PracticeDialog::SetDirection(Direction way) {
    if (Info(way).Hearing && !HearingOffered()) return;
    DirectionButtons[static_cast<std::size_t>(way)]->setChecked(true);
    // Choosing the current direction again keeps the open question and its session.
    if (way == direction_ && session_) return;
    direction_ = way;
    ProgressDirection->setCurrentIndex(static_cast<int>(way));  // the progress tab follows
    StartSession();
}

// Begins again from the stored cards. It runs at the start, on a change of direction and after a
// reset; the old session is replaced, and its pending question with it.
void PracticeDialog::StartSession() {
    speaker_->Stop();
    // Each direction draws its own numbers.
    session_ = std::make_unique<practice::Session>(
        position_, from_, to_, seed_ + static_cast<std::uint64_t>(direction_));
    const std::vector<practice::Card> cards = store_->Cards(Code(position_), Utf8(Info(direction_).Code));
    session_->Load(cards, Today());
    AgainButton->setVisible(Info(direction_).Hearing);
    InputNote->setText(InputNoteFor(position_, direction_));
    Ask();
}

// Opens a question and clears what the last one left. The session repeats its number until it is
// answered, so a second Ask on the same session without an answer shows the same question.
void PracticeDialog::Ask() {
    asked_ = session_->Next(Today());
    // Has to be reset here, or a replay of one question would count against the next.
    heardAgain_ = false;
    checked_.reset();
    AnswerEdit->clear();
    AnswerEdit->setReadOnly(false);
    // Cleared before Speak, which may write an error into this label.
    Result->clear();
    CheckButton->setEnabled(true);
    NextButton->setEnabled(false);
    switch (direction_) {
        case Direction::NumberToWords: Question->setText(Numeral(asked_)); break;
        case Direction::WordsToNumber: Question->setText(Utf8(practice::ShownWords(position_, asked_))); break;
        case Direction::HearToNumber:
        case Direction::HearToWords:
            Question->setText(QString("H\xC3\xB6ren Sie zu und schreiben Sie %1.")
                                  .arg(direction_ == Direction::HearToNumber ? "die Zahl" : "die W\xC3\xB6rter"));
            Speak();
            break;
    }
    AnswerEdit->setFocus();
    ShowDue();
}

void PracticeDialog::Speak() {
    const speech::Voice& voice = speech::VoiceFor(position_);
    lastSpoken_ = speech::SpeechText(position_, asked_);
    if (const auto problem = speaker_->Speak(std::string(voice.Name), lastSpoken_)) {
        Result->setText("<p>Vorlesen fehlgeschlagen: " + Escaped(*problem) + "</p>");
    }
}

void PracticeDialog::HearAgain() {
    if (!Info(direction_).Hearing) return;
    if (!checked_) heardAgain_ = true;  // after the check it costs nothing
    Speak();
}

void PracticeDialog::SubmitAnswer() {
    // checked_ is filled by the first submission; a second one would grade the same question again
    // and write another record.
    if (checked_) return;
    const QString typed = AnswerEdit->text();
    checked_ = practice::Check(position_, direction_, asked_, typed.toStdString(), heardAgain_);
    // One reading of the day serves both the session and the record, so they agree even at
    // midnight.
    const std::int64_t today = Today();
    const practice::Card card = session_->Answer(asked_, checked_->Quality, today);
    PracticeStore::Answer answer;
    answer.AnsweredAt = options_.Now().toMSecsSinceEpoch();
    answer.Day = today;
    answer.Language = Code(position_);
    answer.Direction = Utf8(Info(direction_).Code);
    answer.Number = asked_;
    answer.Text = typed;
    answer.Result = checked_->Result;
    answer.Quality = checked_->Quality;
    // When saving fails, the session still holds the new card and practice goes on; the note tells
    // the user.
    if (store_->Keeping() && !store_->Record(answer, card)) {
        StoreNote->setText(store_->Problem());
        StoreNote->show();
    }
    AnswerEdit->setReadOnly(true);
    CheckButton->setEnabled(false);
    NextButton->setEnabled(true);
    // Both displays read the session, so they follow its Answer call: ShowResult needs the new
    // card, ShowDue the updated repeats.
    ShowResult();
    ShowDue();
}

void PracticeDialog::NextQuestion() {
    if (!checked_) return;
    Ask();
}

// Expects checked_ to be filled. Builds the text from top to bottom: verdict, then for a wrong
// answer the marked comparison, then the number with its words if the answer was in digits, the
// word-building cases and the time of its return.
void PracticeDialog::ShowResult() {
    const practice::Checked& c = *checked_;
    const bool inWords = Info(direction_).AnswerInWords;
    const QString words = Escaped(practice::ShownWords(position_, asked_));
    QString html;
    if (c.Result == Verdict::Right) {
        html = QString("<p><b style=\"%1\">Richtig.</b></p>").arg(kRightStyle);
    } else if (c.Result == Verdict::RightOtherForm && !inWords) {
        // Two numbers can share the same words, so a different number may be right; the first of
        // AnswerMeans is named, which relies on the list not being empty for this verdict.
        html =
            QString(
                "<p><b style=\"%1\">Richtig:</b> %2 hat f\xC3\xBCr %3 dieselben W\xC3\xB6rter wie f\xC3\xBCr %4.</p>")
                .arg(kRightStyle, Caption(position_), Numeral(c.AnswerMeans.front()), Numeral(asked_));
    } else if (c.Result == Verdict::RightOtherForm) {
        html = QString(
                   "<p><b style=\"%1\">Richtig%2,</b> aber nicht in den W\xC3\xB6rtern des Programms. Es schreibt: "
                   "<b>%3</b></p>")
                   .arg(kRightStyle, c.InKana ? " (in Kana)" : "", words);
    } else {
        html = QString("<p><b style=\"%1\">Falsch.</b></p>").arg(kWrongStyle);
        // Differences are marked on both sides: in the right answer what is missing, in the typed
        // one what is too much.
        html += QString("<p>Richtig ist%1: <span style=\"font-size:large\">%2</span></p>")
                    .arg(c.InKana ? " in Kana" : "", Marked(c.RightMarks, kMissingStyle));
        if (c.InKana) html += QString("<p>In Zahlzeichen: %1</p>").arg(words);
        html += QString("<p>Ihre Antwort: %1</p>")
                    .arg(c.AnswerMarks.empty() ? QString("<i>keine</i>") : Marked(c.AnswerMarks, kExtraStyle));
        // Shown when the typed words stand for some number, which helps to tell a mix-up from a
        // misspelling.
        if (inWords && !c.AnswerMeans.empty()) {
            QStringList means;
            for (const std::int32_t n : c.AnswerMeans) means << Numeral(n);
            html += QString("<p>Ihre W\xC3\xB6rter stehen f\xC3\xBCr %1.</p>").arg(means.join(", "));
        }
    }
    if (!inWords) html += QString("<p>%1 = %2</p>").arg(Numeral(asked_), words);
    QStringList cases;
    for (const std::string_view name : practice::CaseNamesOf(position_, asked_)) cases << Escaped(name);
    html += QString("<p style=\"color:#57606a\">Wortbildung: %1</p>").arg(cases.join(", "));
    if (const practice::Card* card = session_->CardOf(asked_)) {
        // A first right answer sets the due day to tomorrow, so days is 1; the next one, on a
        // later day, gives 6. The grade is looked at first, because a grade below 4 brings the
        // number back today whatever DueDay says.
        const std::int64_t days = card->DueDay - Today();
        const QString when = card->LastQuality < 4 ? QString("gleich noch einmal")
                             : days <= 1           ? QString("morgen wieder")
                                                   : QString("in %1 Tagen wieder").arg(days);
        html += QString("<p style=\"color:#57606a\">Diese Zahl kommt %1.</p>").arg(when);
    }
    Result->setText(html);
}

// Covers repeats still waiting for their gap as well as due cards, so a number just missed appears
// at once.
void PracticeDialog::ShowDue() {
    const std::vector<std::int32_t> due = session_->Due(Today());
    if (due.empty()) {
        DueNote->setText(
            QString("Nichts f\xC3\xA4llig: neue Zahlen, nach Wortbildung gemischt (%1 von %2 F\xC3\xA4llen getroffen).")
                .arg(session_->CasesMet())
                .arg(session_->CasesInRange()));
        return;
    }
    QStringList shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(due.size(), 8); ++i) shown << Numeral(due[i]);
    QString text = "F\xC3\xA4llig: " + shown.join(", ");
    // With 11 numbers due, 8 are listed and the text adds that 3 more follow.
    if (due.size() > 8) text += QString(" und %1 weitere").arg(due.size() - 8);
    DueNote->setText(text + ".");
}

// Setting the boxes refreshes through their signals when an index changes; the last call covers
// the case where nothing does.
void PracticeDialog::ShowProgress(std::size_t position, Direction way) {
    ProgressLanguage->setCurrentIndex(static_cast<int>(position));
    ProgressDirection->setCurrentIndex(static_cast<int>(way));
    Tabs->setCurrentIndex(1);
    RefreshProgress();
}

// Reloads the chosen language and direction from the store, apart from the running session, so the
// tab can show others than those being practised.
void PracticeDialog::RefreshProgress() {
    // A box without a selection reports -1, which max turns into the first item.
    const auto position = static_cast<std::size_t>(std::max(0, ProgressLanguage->currentIndex()));
    const auto way = static_cast<Direction>(std::max(0, ProgressDirection->currentIndex()));
    const std::vector<practice::AnswerRecord> answers = store_->Answers(Code(position), Utf8(Info(way).Code));
    const practice::Progress progress = practice::Summarize(position, answers);
    Chart->SetDays(progress.Days, Today());
    ResetButton->setEnabled(store_->Keeping());
    if (!store_->Keeping()) {
        ProgressSummary->setText(store_->Problem());
    } else if (answers.empty()) {
        ProgressSummary->setText("Noch keine Antworten.");
    } else {
        const auto right = std::count_if(answers.begin(), answers.end(), [](const auto& a) { return a.Right; });
        // Not reached with an empty list, so the division is defined; 2 right of 3 shows 67.
        ProgressSummary->setText(
            QString("%1 %2, davon %3 richtig (%4 %).")
                .arg(answers.size())
                .arg(answers.size() == 1 ? "Antwort" : "Antworten")
                .arg(right)
                .arg(qRound(100.0 * static_cast<double>(right) / static_cast<double>(answers.size()))));
    }
    if (progress.MostMissed.empty()) {
        // With no answers the field stays blank, because the summary has dealt with that case
        // already.
        MissedCases->setText(answers.empty() ? QString() : QString("Noch nichts verfehlt."));
        return;
    }
    QString list = "<ol style=\"margin:0\">";
    for (std::size_t i = 0; i < std::min<std::size_t>(progress.MostMissed.size(), 6); ++i) {
        const practice::CaseTally& tally = progress.MostMissed[i];
        list += QString("<li>%1: %2 von %3 falsch</li>").arg(Escaped(tally.Name)).arg(tally.Wrong).arg(tally.Answers);
    }
    MissedCases->setText(list + "</ol>");
}

// Blocks until the box is closed. Closing it without a button counts as Cancel, so anything but
// the two deleting buttons ends in None.
PracticeDialog::ResetScope PracticeDialog::AskResetInBox() {
    const auto position = static_cast<std::size_t>(std::max(0, ProgressLanguage->currentIndex()));
    const auto way = static_cast<Direction>(std::max(0, ProgressDirection->currentIndex()));
    QMessageBox box(QMessageBox::Question,
                    "Lernstand zur\xC3\xBC" "cksetzen",
                    "Welchen Lernstand l\xC3\xB6schen? Gel\xC3\xB6schte Antworten lassen sich nicht wiederherstellen.",
                    QMessageBox::NoButton,
                    this);
    QPushButton* shown = box.addButton(QString("Nur %1, %2").arg(Caption(position), Utf8(Info(way).Label)),
                                       QMessageBox::DestructiveRole);
    QPushButton* all = box.addButton("Alles", QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // With Cancel as the default, pressing Enter straight away deletes nothing.
    box.setDefaultButton(cancel);
    box.exec();
    if (box.clickedButton() == shown) return ResetScope::Shown;
    if (box.clickedButton() == all) return ResetScope::All;
    return ResetScope::None;
}

void PracticeDialog::ResetProgress() {
    if (!store_->Keeping()) return;
    // AskReset, when set, answers in place of the box, so a reset can be driven without a modal
    // dialog.
    const ResetScope scope = AskReset ? AskReset() : AskResetInBox();
    if (scope == ResetScope::None) return;
    const auto position = static_cast<std::size_t>(std::max(0, ProgressLanguage->currentIndex()));
    const auto way = static_cast<Direction>(std::max(0, ProgressDirection->currentIndex()));
    const bool done = scope == ResetScope::All ? store_->Reset() : store_->Reset(Code(position), Utf8(Info(way).Code));
    if (!done) {
        StoreNote->setText(store_->Problem());
        StoreNote->show();
    }
    // Runs after a failed reset too, and also when the deleted cards belonged to another language
    // or direction; the open question is replaced in those cases as well.
    StartSession();  // the cards it was asking from may be gone
    RefreshProgress();
}
