// The practice dialog: the checked language over the window's bounds, in
// four directions, with spaced repetition (practice/session.h) and the
// progress kept in SQLite (practice_store.h), and a tab with the picture of
// that progress.
#pragma once

#include <QDateTime>
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "checking.h"
#include "directions.h"
#include "session.h"
#include "speaker.h"

class PracticeStore;
class ProgressChart;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class PracticeDialog : public QDialog {
    Q_OBJECT
public:
    struct Options {
        std::size_t Position = 0;  // the language
        QString FromText = "1";    // the window's bounds as typed
        QString ToText = "200";
        QString DataFolder;  // where progress is kept; empty: the user's data folder
        speech::Speaker::OutputFactory Audio = speech::MakeSystemAudioOutput;
        std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
        std::optional<std::uint64_t> Seed;  // of the draws; nullopt: a random one
    };
    explicit PracticeDialog(Options options, QWidget* parent = nullptr);
    ~PracticeDialog() override;

    // The controls.
    QTabWidget* Tabs;
    QLabel* Heading;  // language and range
    std::array<QRadioButton*, practice::kDirections.size()> DirectionButtons;
    QLabel* HearingNote;       // why hearing is off, when it is
    QLabel* Question;          // the number or the words, or a note that they are spoken
    QPushButton* AgainButton;  // "Noch einmal": hear it again
    QLineEdit* AnswerEdit;
    QPushButton* CheckButton;  // checks the answer
    QPushButton* NextButton;   // "Weiter"
    QLabel* Result;            // the verdict, with the differing letters marked
    QLabel* InputNote;         // what may be typed
    QLabel* DueNote;           // what the scheduler has due
    QLabel* StoreNote;         // why nothing is kept, when it is not
    QComboBox* ProgressLanguage;
    QComboBox* ProgressDirection;
    QLabel* ProgressSummary;
    ProgressChart* Chart;
    QLabel* MissedCases;
    QPushButton* ResetButton;  // resets the progress, after asking

    practice::Direction CurrentDirection() const { return direction_; }
    void SetDirection(practice::Direction way);
    bool HearingOffered() const;
    std::int32_t Asked() const { return asked_; }
    // The check of the last answer; nullptr while the question is open.
    const practice::Checked* LastCheck() const { return checked_ ? &*checked_ : nullptr; }
    const practice::Session& CurrentSession() const { return *session_; }
    PracticeStore& Store() { return *store_; }
    std::int64_t Today() const;

    // Checks the typed answer and keeps it.
    void SubmitAnswer();
    // "Weiter": the next question.
    void NextQuestion();
    // "Noch einmal": speaks the number again.
    void HearAgain();
    bool Speaking() const { return speaker_->Speaking(); }
    // What was given to the voice last (tests).
    const std::string& LastSpoken() const { return lastSpoken_; }

    // The progress tab shows this language and direction.
    void ShowProgress(std::size_t position, practice::Direction way);
    void RefreshProgress();

    // The question before a reset; replaceable in tests.
    enum class ResetScope { None, Shown, All };
    std::function<ResetScope()> AskReset;
    void ResetProgress();

private:
    void BuildPracticeTab(QWidget* tab);
    void BuildProgressTab(QWidget* tab);
    void StartSession();
    void Ask();
    void Speak();
    void ShowResult();
    void ShowDue();
    ResetScope AskResetInBox();

    Options options_;
    std::size_t position_;
    practice::Direction direction_ = practice::Direction::NumberToWords;
    std::int32_t from_ = 1;
    std::int32_t to_ = 1;
    std::unique_ptr<PracticeStore> store_;
    std::unique_ptr<practice::Session> session_;
    std::unique_ptr<speech::Speaker> speaker_;
    QString hearingProblem_;  // empty when hearing works
    std::int32_t asked_ = 0;
    bool heardAgain_ = false;
    std::optional<practice::Checked> checked_;
    std::string lastSpoken_;
    std::uint64_t seed_ = 0;
};
