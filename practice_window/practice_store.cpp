/*
 * Keeps the answers and the card states in one SQLite database and goes quiet when storing fails,
 * leaving a German message in problem_. The constructor creates the folder, opens the connection,
 * migrates the schema and sets keeping_ only after a first write has worked; the methods that read
 * or write rows test that flag first. Steps are chained through an error string in which empty
 * means success, so the first failure skips the rest. Record and Reset change both tables inside
 * one transaction, and a failure there rolls back and ends the keeping through Fail.
 */
#include "practice_store.h"

#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <span>

namespace {

// Step i brings the schema from version i to i + 1.
// 1: the answers, the cards, and a little about the database itself.
constexpr const char* kStep1[] = {
    "CREATE TABLE answers (id INTEGER PRIMARY KEY, answered_at INTEGER NOT NULL, day INTEGER NOT NULL,"
    " language TEXT NOT NULL, direction TEXT NOT NULL, number INTEGER NOT NULL, answer TEXT NOT NULL,"
    " verdict INTEGER NOT NULL, quality INTEGER NOT NULL)",
    "CREATE TABLE cards (language TEXT NOT NULL, direction TEXT NOT NULL, number INTEGER NOT NULL,"
    " repetitions INTEGER NOT NULL, easiness INTEGER NOT NULL, interval_days INTEGER NOT NULL,"
    " due_day INTEGER NOT NULL, last_day INTEGER NOT NULL, last_quality INTEGER NOT NULL,"
    " PRIMARY KEY (language, direction, number)) WITHOUT ROWID",
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
};
// 2: the chart reads one language's and direction's answers by day.
constexpr const char* kStep2[] = {
    "CREATE INDEX answers_by_practice ON answers (language, direction, day)",
};
// The index is the version a step starts from, so a new step goes at the end and kSchemaVersion
// rises with it; the assertion below stops the build when the two disagree.
constexpr std::span<const char* const> kMigrations[] = {kStep1, kStep2};
static_assert(std::size(kMigrations) == PracticeStore::kSchemaVersion);

// Starts with a space because it is appended to a finished sentence. The literal is split after
// \x9C because a hex escape takes in all hex digits that follow, and the "be" of "ben" would be
// read as two more.
const QString kNothingKept = QString::fromUtf8(" \xC3\x9C" "ben geht trotzdem, es wird nur nichts aufbewahrt.");

// Must not return an empty text: callers take an empty string for success, so an error without a
// message would otherwise pass as none. Hence the fallback wording.
QString ErrorText(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? QStringLiteral("unbekannter Fehler") : text;
}

// Runs one statement; the error text, empty on success.
QString Run(QSqlDatabase& database, const QString& statement) {
    QSqlQuery query(database);
    if (!query.exec(statement)) return ErrorText(query.lastError());
    return {};
}

// Gives 0 for a new database, SQLite's default, and -1 when the version can't be read.
int UserVersion(QSqlDatabase& database) {
    QSqlQuery query(database);
    return query.exec("PRAGMA user_version") && query.next() ? query.value(0).toInt() : -1;
}

}  // namespace

QString PracticeStore::DefaultFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

// Brings the schema up one version at a time, each in its own transaction. A new file at 0 runs
// kMigrations[0] and then [1]; one at 1 runs only [1]; one already at the target runs nothing. A
// failure returns its error text and leaves the database at the last version completed.
QString PracticeStore::Migrate(QSqlDatabase& database, int version) {
    const int from = UserVersion(database);
    if (from < 0) return ErrorText(database.lastError());
    for (int step = from; step < std::min(version, kSchemaVersion); ++step) {
        QString error = Run(database, "BEGIN IMMEDIATE");
        for (const char* statement : kMigrations[step]) {
            if (error.isEmpty()) error = Run(database, statement);
        }
        // The version number is part of the same transaction as the tables, so an interrupted step
        // leaves neither behind and is run again in full at the next opening.
        if (error.isEmpty()) error = Run(database, QString("PRAGMA user_version = %1").arg(step + 1));
        if (error.isEmpty()) error = Run(database, "COMMIT");
        if (!error.isEmpty()) {
            // The result is dropped: if BEGIN itself failed there is nothing to roll back, and the
            // first error is the one worth reporting.
            Run(database, "ROLLBACK");
            return error;
        }
    }
    return {};
}

PracticeStore::PracticeStore(const QString& folder) {
    static std::atomic<int> stores = 0;
    // Qt finds connections by name, and adding one under a name in use replaces the older one. The
    // counter gives each store in the process its own name.
    connection_ = QString("practice-%1").arg(++stores);
    path_ = QDir(folder).filePath(kFileName);
    // The message says what happened in German; what the system said follows.
    const auto notWritable = [&](const QString& detail) {
        return QString::fromUtf8("Der Lernstand kann nicht gespeichert werden: In den Ordner \xE2\x80\x9E%1\xE2\x80\x9C "
                                 "l\xC3\xA4sst sich nicht schreiben.").arg(QDir::toNativeSeparators(folder)) +
               kNothingKept + " (" + detail + ")";
    };
    if (!QDir().mkpath(folder)) {
        problem_ = notWritable(QString::fromUtf8("der Ordner l\xC3\xA4sst sich nicht anlegen"));
        return;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection_);
    database.setDatabaseName(path_);
    // Milliseconds to wait for a lock held by another connection before a statement fails as busy.
    database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
    if (!database.open()) {
        problem_ = notWritable(ErrorText(database.lastError()));
        return;
    }
    const int version = UserVersion(database);
    if (version > kSchemaVersion) {
        problem_ = QString::fromUtf8("Der Lernstand in \xE2\x80\x9E%1\xE2\x80\x9C stammt von einer neueren Version von "
                                     "Zifferlinge und bleibt, wie er ist.").arg(QDir::toNativeSeparators(path_)) +
                   kNothingKept;
        return;
    }
    // WAL: a commit is one append to the log, synced (FULL) before it
    // counts, and a half-written one is ignored when the database is opened
    // again. Then a first write shows whether the folder takes writing.
    QString error = Run(database, "PRAGMA journal_mode = WAL");
    if (error.isEmpty()) error = Run(database, "PRAGMA synchronous = FULL");
    if (error.isEmpty()) error = Migrate(database, kSchemaVersion);
    if (error.isEmpty()) {
        QSqlQuery stamp(database);
        stamp.prepare("INSERT OR REPLACE INTO meta (key, value) VALUES ('last_opened', ?)");
        stamp.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        if (!stamp.exec()) error = ErrorText(stamp.lastError());
    }
    if (!error.isEmpty()) {
        problem_ = notWritable(error);
        return;
    }
    keeping_ = true;
}

PracticeStore::~PracticeStore() {
    {
        // The inner block ends the life of this handle before removeDatabase, which warns that the
        // connection is still in use while a handle exists. The false keeps Qt from reopening the
        // connection just to close it.
        QSqlDatabase database = QSqlDatabase::database(connection_, false);
        if (database.isValid()) database.close();
    }
    if (QSqlDatabase::contains(connection_)) QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase PracticeStore::Database() const { return QSqlDatabase::database(connection_, false); }

// Ends the keeping for the rest of this store's life: nothing after the constructor sets keeping_
// again, so later calls return early. Both texts go into a single arg call, so a percent sign in
// the error is not taken for a placeholder.
void PracticeStore::Fail(const QString& what, const QString& error) {
    keeping_ = false;
    problem_ = QString::fromUtf8(
                   "%1 (%2). \xC3\x9C" "ben geht weiter, aber ab jetzt wird nichts aufbewahrt.")
                   .arg(what, error);
}

// Stores the answer and the card's new state together, so the history and the schedule can't drift
// apart. Returns false if nothing was stored.
bool PracticeStore::Record(const Answer& answer, const practice::Card& card) {
    if (!keeping_) return false;
    QSqlDatabase database = Database();
    QString error = Run(database, "BEGIN IMMEDIATE");
    if (error.isEmpty()) {
        QSqlQuery insert(database);
        insert.prepare("INSERT INTO answers (answered_at, day, language, direction, number, answer, verdict, quality)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        // Binding is by position, so these values must stay in the order of the column list above.
        for (const QVariant& value : {QVariant::fromValue<qint64>(answer.AnsweredAt),
                                      QVariant::fromValue<qint64>(answer.Day),
                                      QVariant(answer.Language),
                                      QVariant(answer.Direction),
                                      QVariant(answer.Number),
                                      QVariant(answer.Text),
                                      QVariant(static_cast<int>(answer.Result)),
                                      QVariant(answer.Quality)}) {
            insert.addBindValue(value);
        }
        if (!insert.exec()) error = ErrorText(insert.lastError());
    }
    if (error.isEmpty()) {
        QSqlQuery upsert(database);
        // The primary key is language, direction and number, so a repeated card replaces its row,
        // while answers gains a row each time.
        upsert.prepare("INSERT OR REPLACE INTO cards (language, direction, number, repetitions, easiness, interval_days,"
                       " due_day, last_day, last_quality) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const QVariant& value : {QVariant(answer.Language),
                                      QVariant(answer.Direction),
                                      QVariant(card.Number),
                                      QVariant(card.Repetitions),
                                      QVariant(card.Easiness),
                                      QVariant(card.IntervalDays),
                                      QVariant::fromValue<qint64>(card.DueDay),
                                      QVariant::fromValue<qint64>(card.LastDay),
                                      QVariant(card.LastQuality)}) {
            upsert.addBindValue(value);
        }
        if (!upsert.exec()) error = ErrorText(upsert.lastError());
    }
    // Runs, if set, when both rows are written but not yet committed.
    if (error.isEmpty() && BeforeCommit) BeforeCommit();
    if (error.isEmpty()) error = Run(database, "COMMIT");
    if (error.isEmpty()) return true;
    Run(database, "ROLLBACK");
    Fail("Die letzte Antwort konnte nicht gespeichert werden", error);
    return false;
}

// An empty result can mean no cards, a store that keeps nothing or a failed query; a failed read
// does not end the keeping.
std::vector<practice::Card> PracticeStore::Cards(const QString& language, const QString& direction) {
    std::vector<practice::Card> cards;
    if (!keeping_) return cards;
    QSqlQuery query(Database());
    query.prepare("SELECT number, repetitions, easiness, interval_days, due_day, last_day, last_quality FROM cards"
                  " WHERE language = ? AND direction = ? ORDER BY number");
    query.addBindValue(language);
    query.addBindValue(direction);
    if (!query.exec()) return cards;
    while (query.next()) {
        practice::Card card;
        card.Number = query.value(0).toInt();
        card.Repetitions = query.value(1).toInt();
        card.Easiness = query.value(2).toInt();
        card.IntervalDays = query.value(3).toInt();
        card.DueDay = query.value(4).toLongLong();
        card.LastDay = query.value(5).toLongLong();
        card.LastQuality = query.value(6).toInt();
        cards.push_back(card);
    }
    return cards;
}

std::vector<practice::AnswerRecord> PracticeStore::Answers(const QString& language, const QString& direction) {
    std::vector<practice::AnswerRecord> answers;
    if (!keeping_) return answers;
    QSqlQuery query(Database());
    // Within a day the id gives the order in which the answers were stored.
    query.prepare("SELECT day, number, verdict FROM answers WHERE language = ? AND direction = ? ORDER BY day, id");
    query.addBindValue(language);
    query.addBindValue(direction);
    if (!query.exec()) return answers;
    while (query.next()) {
        // The last field is true for every verdict other than Wrong, so any verdict between right
        // and wrong counts as known.
        answers.push_back({query.value(0).toLongLong(),
                           query.value(1).toInt(),
                           query.value(2).toInt() != static_cast<int>(practice::Verdict::Wrong)});
    }
    return answers;
}

int PracticeStore::AnswerCount() {
    if (!keeping_) return 0;
    QSqlQuery query(Database());
    return query.exec("SELECT count(*) FROM answers") && query.next() ? query.value(0).toInt() : 0;
}

// An empty language deletes the rows of all languages and directions, whatever direction says;
// otherwise only the given pair goes. The meta table stays in both cases.
bool PracticeStore::Reset(const QString& language, const QString& direction) {
    if (!keeping_) return false;
    QSqlDatabase database = Database();
    const bool all = language.isEmpty();
    QString error = Run(database, "BEGIN IMMEDIATE");
    for (const char* table : {"answers", "cards"}) {
        if (!error.isEmpty()) break;
        QSqlQuery remove(database);
        // A table name can't be a bound parameter, so it is put into the text from the fixed list
        // above; language and direction are bound.
        remove.prepare(QString("DELETE FROM %1%2").arg(table, all ? "" : " WHERE language = ? AND direction = ?"));
        if (!all) {
            remove.addBindValue(language);
            remove.addBindValue(direction);
        }
        if (!remove.exec()) error = ErrorText(remove.lastError());
    }
    if (error.isEmpty()) error = Run(database, "COMMIT");
    if (error.isEmpty()) return true;
    // Brings back answers already deleted when the cards could not be, so the two tables still
    // match.
    Run(database, "ROLLBACK");
    Fail(QString::fromUtf8("Der Lernstand lie\xC3\x9F sich nicht l\xC3\xB6schen"), error);
    return false;
}
