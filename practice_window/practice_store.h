// Practice progress kept in SQLite through Qt SQL: every answer and the card
// it leaves, in the user's data folder. Each answer is written in one
// transaction, in WAL mode with full syncs, so a crash or a kill in the
// middle of an answer loses that answer and nothing else. When the folder
// cannot be written, Problem() says so in German and nothing is kept;
// practice goes on without it.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "checking.h"
#include "progress.h"
#include "sm2.h"

class QSqlDatabase;

class PracticeStore {
public:
    // The database file in `folder`, which is made when missing.
    explicit PracticeStore(const QString& folder);
    ~PracticeStore();
    PracticeStore(const PracticeStore&) = delete;
    PracticeStore& operator=(const PracticeStore&) = delete;

    // The user's data folder (QStandardPaths::AppDataLocation).
    static QString DefaultFolder();
    static constexpr const char* kFileName = "practice.sqlite";
    // The schema this program writes; a database's own is its user_version.
    static constexpr int kSchemaVersion = 2;
    // Brings the database from its version up to `version` (at most
    // kSchemaVersion), each step in a transaction of its own. Returns the
    // error text, empty on success.
    static QString Migrate(QSqlDatabase& database, int version);

    bool Keeping() const { return keeping_; }
    // Why nothing is kept, in German; empty while keeping.
    const QString& Problem() const { return problem_; }
    QString Path() const { return path_; }

    struct Answer {
        std::int64_t AnsweredAt = 0;  // milliseconds since 1970 (UTC)
        std::int64_t Day = 0;         // the local day, days since 1970-01-01
        QString Language;             // its code in the language table
        QString Direction;            // practice::DirectionInfo::Code
        std::int32_t Number = 0;
        QString Text;  // as typed
        practice::Verdict Result = practice::Verdict::Wrong;
        int Quality = 0;
    };
    // Writes the answer and the card it left in one transaction; false
    // (with Problem() set, and nothing kept from now on) when that failed.
    bool Record(const Answer& answer, const practice::Card& card);
    // Runs inside each answer's transaction just before it commits (tests).
    std::function<void()> BeforeCommit;

    std::vector<practice::Card> Cards(const QString& language, const QString& direction);
    std::vector<practice::AnswerRecord> Answers(const QString& language, const QString& direction);
    // How many answers are kept in all.
    int AnswerCount();
    // Deletes the progress of one language and direction, or with empty
    // arguments all of it.
    bool Reset(const QString& language = {}, const QString& direction = {});

private:
    QSqlDatabase Database() const;
    void Fail(const QString& what, const QString& error);

    QString connection_;
    QString path_;
    QString problem_;
    bool keeping_ = false;
};
