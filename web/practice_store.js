// Practice progress in the browser's IndexedDB: every answer and the card it
// leaves, written in one transaction, so that a closed tab or a crash in the
// middle of an answer loses that answer and nothing else. Where IndexedDB
// cannot be opened (a private window of some browsers, a page from disk in
// others), or a write fails, the store says why and keeps nothing, and
// practice goes on without it.

const DB_NAME = 'zifferlinge-practice';
// The schema's version is the database's; step i brings it from i to i + 1.
const MIGRATIONS = [
    (db) => {
        const answers = db.createObjectStore('answers', { keyPath: 'id', autoIncrement: true });
        answers.createIndex('byPractice', ['language', 'direction']);
        const cards = db.createObjectStore('cards', { keyPath: ['language', 'direction', 'number'] });
        cards.createIndex('byPractice', ['language', 'direction']);
    },
];
const NOTHING_KEPT = '\u00dcben geht trotzdem, es wird nur nichts aufbewahrt.';

const done = (request) => new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
});
const finished = (transaction) => new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error ?? new Error('abgebrochen'));
});

class IndexedDbStore {
    constructor(db) {
        this.db = db;
        this.keeping = true;
        this.problem = '';
    }

    fail(what, error) {
        this.keeping = false;
        this.problem = `${what} (${error?.message ?? error}). \u00dcben geht weiter, aber ab jetzt wird nichts aufbewahrt.`;
    }

    async byPractice(storeName, language, direction) {
        if (!this.keeping) return [];
        const transaction = this.db.transaction(storeName, 'readonly');
        return done(transaction.objectStore(storeName).index('byPractice').getAll([language, direction]));
    }

    cards(language, direction) { return this.byPractice('cards', language, direction); }

    answers(language, direction) { return this.byPractice('answers', language, direction); }

    // The answer and its card together, or neither; false when that failed.
    async record(answer, card) {
        if (!this.keeping) return false;
        try {
            const transaction = this.db.transaction(['answers', 'cards'], 'readwrite', { durability: 'strict' });
            transaction.objectStore('answers').add(answer);
            transaction.objectStore('cards').put({ language: answer.language, direction: answer.direction, ...card });
            await finished(transaction);
            return true;
        } catch (error) {
            this.fail('Die letzte Antwort konnte nicht gespeichert werden', error);
            return false;
        }
    }

    // One language and direction, or with no arguments everything.
    async reset(language, direction) {
        if (!this.keeping) return false;
        try {
            const transaction = this.db.transaction(['answers', 'cards'], 'readwrite');
            for (const name of ['answers', 'cards']) {
                const store = transaction.objectStore(name);
                if (language === undefined) {
                    store.clear();
                    continue;
                }
                const request = store.index('byPractice').openKeyCursor(IDBKeyRange.only([language, direction]));
                request.onsuccess = () => {
                    const cursor = request.result;
                    if (!cursor) return;
                    store.delete(cursor.primaryKey);
                    cursor.continue();
                };
            }
            await finished(transaction);
            return true;
        } catch (error) {
            this.fail('Der Lernstand lie\u00df sich nicht l\u00f6schen', error);
            return false;
        }
    }
}

// Keeps nothing and says why.
class NoStore {
    constructor(problem) {
        this.keeping = false;
        this.problem = problem;
    }
    async cards() { return []; }
    async answers() { return []; }
    async record() { return false; }
    async reset() { return false; }
}

export async function openPracticeStore(indexedDB = globalThis.indexedDB) {
    try {
        if (!indexedDB) throw new Error('dieser Browser bietet kein IndexedDB');
        const request = indexedDB.open(DB_NAME, MIGRATIONS.length);
        request.onupgradeneeded = (event) => {
            for (let step = event.oldVersion; step < MIGRATIONS.length; step++) MIGRATIONS[step](request.result);
        };
        const db = await done(request);
        // Another tab with a newer page asks for the database: let it go.
        db.onversionchange = () => db.close();
        return new IndexedDbStore(db);
    } catch (error) {
        return new NoStore(`Der Lernstand kann nicht gespeichert werden: ${error?.message ?? error}. ${NOTHING_KEPT}`);
    }
}
