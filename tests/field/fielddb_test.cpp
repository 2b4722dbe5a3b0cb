// The field, in a file and on a PostgreSQL server alike (each case runs against both):
// made and migrated on opening, a newer one left alone; wells imported once and read back
// byte for byte as documents; a second import of a wellbore is a new version that becomes
// the definitive survey, and an earlier one can be made definitive again; an import is
// taken whole or not at all, also when the database refuses a row in its middle. The tree
// is listed whole, empty nodes included; a node is renamed and moved unless its new parent
// has the name already, and removed with everything below it and restored with its ids.
#include "document/docfile.h"
#include "field/fielddb.h"
#include "tests/support/pgserver.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>
#include <unistd.h>

namespace {

// Qt SQL finds its drivers through the application object.
class QtApp : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "field_tests";
        static char *argv[] = { name, nullptr };
        m_app = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QCoreApplication> m_app;
};

const auto *const kApp = ::testing::AddGlobalTestEnvironment(new QtApp);

enum class Store { File, Server };

// A connection to the field's store past the database class, on the file or the server.
class Raw
{
public:
    Raw(Store store, const std::string &file, const std::string &database)
        : m_name(QStringLiteral("raw-%1").arg(++s_count))
    {
        QSqlDatabase d;
        if (store == Store::File) {
            d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            d.setDatabaseName(QString::fromStdString(file));
        } else {
            const pgtest::Server &server = pgtest::Server::shared();
            d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
            d.setHostName(QString::fromStdString(server.socketFolder()));
            d.setPort(server.port());
            d.setUserName(QString::fromLatin1(pgtest::Server::kUser));
            d.setPassword(QString::fromUtf8(pgtest::Server::kPassword));
            d.setDatabaseName(QString::fromStdString(database));
        }
        EXPECT_TRUE(d.open()) << d.lastError().text().toStdString();
    }
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;
    ~Raw()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // The value of the statement's first column, 0 without one.
    int exec(const std::string &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        EXPECT_TRUE(q.exec(QString::fromStdString(sql))) << sql << ": "
                                                         << q.lastError().text().toStdString();
        return q.next() ? q.value(0).toInt() : 0;
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

class FieldDb : public ::testing::TestWithParam<Store>
{
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path()
            / ("dravon-field-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "Feld Nord.sqlite").string();
        if (GetParam() == Store::File) {
            where = path;
            return;
        }
        // A database of its own for each case on the one server.
        static int databases = 0;
        database = "feld_";
        database += std::to_string(++databases);
        std::string fault;
        where = pgtest::Server::shared().newDatabase(database, fault);
        ASSERT_FALSE(where.empty()) << fault;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Raw raw() const { return Raw(GetParam(), path, database); }

    // Statements run on the store directly, past the database class; the value of the
    // last one's first column.
    int rawSql(std::initializer_list<std::string> statements)
    {
        Raw r = raw();
        int value = 0;
        for (const std::string &sql : statements)
            value = r.exec(sql);
        return value;
    }
    // The store's own words: the schema version, a table dropped, a well named `name`
    // refused by the database itself.
    std::string setSchema(const char *version) const
    {
        std::string sql = GetParam() == Store::File ? "PRAGMA user_version = "
                                                    : "UPDATE schema_version SET version = ";
        sql += version;
        return sql;
    }
    std::string schemaQuery() const
    {
        return GetParam() == Store::File ? "PRAGMA user_version" : "SELECT version FROM schema_version";
    }
    std::string refuseWellNamed(const std::string &name) const
    {
        return GetParam() == Store::File
            ? "CREATE TRIGGER refuse BEFORE INSERT ON well WHEN NEW.name = '" + name
                + "' BEGIN SELECT RAISE(ABORT, 'refused'); END"
            : "ALTER TABLE well ADD CONSTRAINT refuse CHECK (name <> '" + name + "')";
    }

    field::Database open()
    {
        std::string fault;
        std::optional<field::Database> db = field::Database::open(where, fault);
        EXPECT_TRUE(db.has_value()) << fault;
        return std::move(*db);
    }

    std::filesystem::path dir;
    std::string path;
    std::string database; // on the server
    std::string where; // what is opened: the file or the server's address
};

well::Well wellOfDepth(const std::string &name, double lastMd, double azimuth)
{
    well::Well w;
    w.name = name;
    w.survey.add({ 0, 0, 0 });
    w.survey.add({ 300, 0, 0 });
    w.survey.add({ lastMd, 25.5, azimuth });
    w.settings.wellhead = Wellhead { 5712345.5, 500123.25 };
    w.settings.sectionAzimuth = azimuth;
    return w;
}

std::string bytesOf(const well::Well &w)
{
    return encodeDocument(itemsOf(w));
}

field::ImportItem item(const std::string &site, const std::string &name, well::Well w)
{
    return { { "Nord", site, name, name, name }, std::move(w), name + ".csv" };
}

} // namespace

TEST_P(FieldDb, ImportedWellsComeBackAsTheyWereStoredAndAreListedInOrder)
{
    field::Database db = open();
    EXPECT_EQ(db.schemaVersion(), field::kSchemaVersion);
    const well::Well a = wellOfDepth("A-1", 1200, 45), b = wellOfDepth("B-2", 900.25, 200.5),
                     c = wellOfDepth("A-2", 1500, 310);
    std::string fault;
    ASSERT_TRUE(db.importWells(
        { item("Pad A", "A-1", a), item("Pad B", "B-2", b), item("Pad A", "A-2", c) }, "test",
        fault))
        << fault;
    const std::vector<field::WellboreEntry> list = db.wellbores(fault);
    ASSERT_EQ(list.size(), 3u) << fault;
    EXPECT_EQ(list[0].place.well, "A-1");
    EXPECT_EQ(list[1].place.well, "A-2");
    EXPECT_EQ(list[2].place.site, "Pad B");
    for (const field::WellboreEntry &e : list) {
        EXPECT_EQ(e.stations, 3);
        EXPECT_EQ(e.version, 1);
        EXPECT_EQ(e.changedBy, "test");
        EXPECT_FALSE(e.changedAt.empty());
    }
    // Read back from a file opened anew: the same document, byte for byte.
    field::Database again = open();
    const std::optional<well::Well> read = again.definitiveSurvey(list[2].id, fault);
    ASSERT_TRUE(read.has_value()) << fault;
    EXPECT_EQ(bytesOf(*read), bytesOf(b));
}

TEST_P(FieldDb, AnotherImportIsANewVersionAndAnEarlierOneCanBeDefinitiveAgain)
{
    field::Database db = open();
    std::string fault;
    const well::Well first = wellOfDepth("A-1", 1200, 45);
    const well::Well second = wellOfDepth("A-1", 1350, 47.5);
    ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", first) }, "a", fault)) << fault;
    ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", second) }, "b", fault)) << fault;
    std::vector<field::WellboreEntry> list = db.wellbores(fault);
    ASSERT_EQ(list.size(), 1u) << "a second import is no second wellbore";
    EXPECT_EQ(list[0].version, 2);
    EXPECT_EQ(list[0].versions, 2);
    EXPECT_EQ(list[0].changedBy, "b");
    EXPECT_EQ(bytesOf(*db.definitiveSurvey(list[0].id, fault)), bytesOf(second));

    ASSERT_TRUE(db.markDefinitive(list[0].id, 1, fault)) << fault;
    EXPECT_EQ(bytesOf(*db.definitiveSurvey(list[0].id, fault)), bytesOf(first));
    EXPECT_FALSE(db.markDefinitive(list[0].id, 7, fault));
    EXPECT_FALSE(fault.empty());
    // The refused mark left the one before.
    EXPECT_EQ(bytesOf(*db.definitiveSurvey(list[0].id, fault)), bytesOf(first));
}

TEST_P(FieldDb, AnImportIsTakenWholeOrNotAtAll)
{
    field::Database db = open();
    std::string fault;
    ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", wellOfDepth("A-1", 1200, 45)) }, "", fault));
    field::ImportItem nameless = item("Pad A", "", wellOfDepth("X", 800, 10));
    nameless.source = "X.csv";
    EXPECT_FALSE(db.importWells({ item("Pad A", "A-2", wellOfDepth("A-2", 1000, 90)),
                                    item("Pad A", "A-1", wellOfDepth("A-1", 1250, 45)), nameless },
        "", fault));
    EXPECT_NE(fault.find("X.csv"), std::string::npos) << fault;
    const std::vector<field::WellboreEntry> list = db.wellbores(fault);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].versions, 1);
}

TEST_P(FieldDb, AFieldOfALaterSchemaIsRefusedAndLeftAlone)
{
    {
        field::Database db = open();
        std::string fault;
        ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", wellOfDepth("A-1", 1200, 45)) }, "", fault));
    }
    rawSql({ setSchema("99") });
    std::string fault;
    EXPECT_FALSE(field::Database::open(where, fault).has_value());
    EXPECT_NE(fault.find("99"), std::string::npos) << fault;
    // Nothing was changed: the schema still says 99.
    EXPECT_EQ(rawSql({ schemaQuery() }), 99);
}

TEST_P(FieldDb, AFieldOfTheFirstSchemaIsMigratedAndKeepsItsWells)
{
    {
        field::Database db = open();
        std::string fault;
        ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", wellOfDepth("A-1", 1200, 45)) }, "", fault));
    }
    // The file as the first schema left it: no rules.
    rawSql({ "DROP TABLE rule_set", setSchema("1") });
    field::Database db = open();
    EXPECT_EQ(db.schemaVersion(), 2);
    std::string fault;
    ASSERT_EQ(db.wellbores(fault).size(), 1u) << fault;
    EXPECT_EQ(db.rules("Nord", fault), "");
    ASSERT_TRUE(db.setRules("Nord", R"({"name":"Betreiber"})", fault)) << fault;
    ASSERT_TRUE(db.setRules("Nord", R"({"name":"Betreiber B"})", fault)) << fault;
    EXPECT_EQ(open().rules("Nord", fault), R"({"name":"Betreiber B"})");
}

TEST_P(FieldDb, ARowTheDatabaseRefusesInTheMiddleOfAnImportKeepsAllOfItOut)
{
    field::Database db = open();
    std::string fault;
    ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", wellOfDepth("A-1", 1200, 45)) }, "", fault));
    rawSql({ refuseWellNamed("kaputt") });
    // Two wells written before the refused one: neither stays.
    EXPECT_FALSE(db.importWells({ item("Pad A", "A-2", wellOfDepth("A-2", 1000, 90)),
                                    item("Pad A", "A-1", wellOfDepth("A-1", 1250, 45)),
                                    item("Pad A", "kaputt", wellOfDepth("kaputt", 800, 10)) },
        "", fault));
    EXPECT_FALSE(fault.empty());
    std::vector<field::WellboreEntry> list = db.wellbores(fault);
    ASSERT_EQ(list.size(), 1u) << fault;
    EXPECT_EQ(list[0].versions, 1);
    // The same connection goes on: the failed transaction was ended, not left open.
    ASSERT_TRUE(db.importWells({ item("Pad A", "A-2", wellOfDepth("A-2", 1000, 90)) }, "", fault))
        << fault;
    EXPECT_EQ(db.wellbores(fault).size(), 2u) << fault;
}

namespace {

// The tree as one text per node, its parent named by path: what a listing shows,
// independent of the order of the rows.
std::vector<std::string> outline(const field::Database &db)
{
    std::string fault;
    const std::vector<field::Node> nodes = db.tree(fault);
    EXPECT_TRUE(fault.empty()) << fault;
    std::map<std::pair<int, std::int64_t>, std::string> paths;
    std::vector<std::string> out;
    for (const field::Node &n : nodes) {
        const int level = static_cast<int>(n.kind);
        const std::string up = level == 0 ? std::string() : paths[{ level - 1, n.parent }] + '/';
        std::string path = up;
        path += n.name;
        paths[{ level, n.id }] = path;
        out.push_back(path + '#' + std::to_string(n.id));
    }
    std::sort(out.begin(), out.end());
    return out;
}

const field::Node *findNode(const std::vector<field::Node> &nodes, field::NodeKind kind,
    const std::string &name)
{
    const auto at = std::find_if(nodes.begin(), nodes.end(),
        [&](const field::Node &n) { return n.kind == kind && n.name == name; });
    return at == nodes.end() ? nullptr : &*at;
}

} // namespace

TEST_P(FieldDb, ARemovedNodeComesBackWithItsIdsAndSurveys)
{
    field::Database db = open();
    std::string fault;
    const well::Well a1 = wellOfDepth("A-1", 1200, 45);
    ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", a1), item("Pad A", "A-2", wellOfDepth("A-2", 900, 90)),
                                   item("Pad B", "B-1", wellOfDepth("B-1", 700, 180)) },
        "", fault))
        << fault;
    // A second version of A-1, the first one definitive again: restore must keep which.
    ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", wellOfDepth("A-1", 1300, 46)) }, "", fault));
    ASSERT_TRUE(db.setRules("Nord", R"({"name":"Betreiber"})", fault)) << fault;
    const std::int64_t a1Bore = db.wellbores(fault).front().id;
    ASSERT_TRUE(db.markDefinitive(a1Bore, 1, fault)) << fault;
    const std::vector<std::string> before = outline(db);
    ASSERT_EQ(before.size(), 1u + 2 + 3 + 3 + 3);

    for (field::NodeKind kind : { field::NodeKind::Site, field::NodeKind::Field,
             field::NodeKind::Wellbore }) {
        const std::vector<field::Node> nodes = db.tree(fault);
        const std::string name = kind == field::NodeKind::Site ? "Pad A"
            : kind == field::NodeKind::Field                  ? "Nord"
                                                               : "A-1";
        const field::Node *node = findNode(nodes, kind, name);
        ASSERT_NE(node, nullptr);
        std::optional<field::Removed> removed = db.remove(kind, node->id, fault);
        ASSERT_TRUE(removed.has_value()) << fault;
        EXPECT_LT(outline(db).size(), before.size()) << name;
        EXPECT_FALSE(db.definitiveSurvey(a1Bore, fault).has_value()) << name;
        if (kind == field::NodeKind::Field) {
            EXPECT_TRUE(db.tree(fault).empty());
            EXPECT_EQ(db.rules("Nord", fault), "");
        }
        // Restored through a file opened anew, as an undo after a restart of the panel's
        // file would not be, but the rows carry everything themselves.
        field::Database again = open();
        ASSERT_TRUE(again.restore(*removed, fault)) << fault;
        EXPECT_EQ(outline(again), before) << name;
        const std::optional<well::Well> back = again.definitiveSurvey(a1Bore, fault);
        ASSERT_TRUE(back.has_value()) << fault;
        EXPECT_EQ(bytesOf(*back), bytesOf(a1)) << name;
        EXPECT_EQ(again.wellbores(fault).front().versions, 2);
        EXPECT_EQ(again.rules("Nord", fault), R"({"name":"Betreiber"})");
    }
    EXPECT_FALSE(db.remove(field::NodeKind::Well, 9999, fault).has_value());
    EXPECT_NE(fault.find("9999"), std::string::npos) << fault;
}

TEST_P(FieldDb, ANameTakenBelowTheSameParentIsRefusedAndChangesNothing)
{
    field::Database db = open();
    std::string fault;
    ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", wellOfDepth("A-1", 1200, 45)),
                                   item("Pad A", "A-2", wellOfDepth("A-2", 900, 90)),
                                   item("Pad B", "A-2", wellOfDepth("A-2", 700, 180)),
                                   item("Pad B", "B-1", wellOfDepth("B-1", 700, 180)) },
        "", fault))
        << fault;
    const std::vector<std::string> before = outline(db);
    const std::vector<field::Node> nodes = db.tree(fault);
    const field::Node *padA = findNode(nodes, field::NodeKind::Site, "Pad A");
    const field::Node *padB = findNode(nodes, field::NodeKind::Site, "Pad B");
    const field::Node *slotA1 = findNode(nodes, field::NodeKind::Slot, "A-1");
    ASSERT_TRUE(padA && padB && slotA1);

    EXPECT_FALSE(db.rename(field::NodeKind::Site, padA->id, "Pad B", fault));
    EXPECT_NE(fault.find("Pad B"), std::string::npos) << fault;
    EXPECT_FALSE(db.rename(field::NodeKind::Slot, slotA1->id, "A-2", fault));
    EXPECT_NE(fault.find("Pad A"), std::string::npos) << "the parent is named: " << fault;
    EXPECT_FALSE(db.rename(field::NodeKind::Slot, slotA1->id, "", fault));
    EXPECT_FALSE(fault.empty());
    // Pad B has a slot A-2 already; moving Pad A's A-2 there is the same clash.
    const auto slotA2OnA = std::find_if(nodes.begin(), nodes.end(), [&](const field::Node &n) {
        return n.kind == field::NodeKind::Slot && n.name == "A-2" && n.parent == padA->id;
    });
    ASSERT_NE(slotA2OnA, nodes.end());
    EXPECT_FALSE(db.move(field::NodeKind::Slot, slotA2OnA->id, padB->id, fault));
    EXPECT_NE(fault.find("A-2"), std::string::npos) << fault;
    EXPECT_FALSE(db.move(field::NodeKind::Slot, slotA1->id, 9999, fault));
    EXPECT_FALSE(db.move(field::NodeKind::Field, padA->parent, 1, fault));
    EXPECT_EQ(outline(db), before);

    // The same name in another parent is no clash; a rename to its own name neither.
    ASSERT_TRUE(db.rename(field::NodeKind::Slot, slotA1->id, "B-1", fault)) << fault;
    ASSERT_TRUE(db.rename(field::NodeKind::Site, padA->id, "Pad A", fault)) << fault;
    EXPECT_FALSE(db.move(field::NodeKind::Slot, slotA1->id, padB->id, fault));
    ASSERT_TRUE(db.rename(field::NodeKind::Slot, slotA1->id, "C-1", fault)) << fault;
    ASSERT_TRUE(db.move(field::NodeKind::Slot, slotA1->id, padB->id, fault)) << fault;
    const std::vector<field::WellboreEntry> list = db.wellbores(fault);
    const auto moved = std::find_if(list.begin(), list.end(),
        [](const field::WellboreEntry &e) { return e.place.well == "A-1"; });
    ASSERT_NE(moved, list.end());
    EXPECT_EQ(moved->place.site, "Pad B");
    EXPECT_EQ(moved->place.slot, "C-1");

    // A removed node whose place was taken since is refused back, and nothing of it comes.
    const std::vector<field::Node> now = db.tree(fault);
    const field::Node *wellB1 = findNode(now, field::NodeKind::Well, "B-1");
    ASSERT_NE(wellB1, nullptr);
    std::optional<field::Removed> removed = db.remove(field::NodeKind::Well, wellB1->id, fault);
    ASSERT_TRUE(removed.has_value()) << fault;
    const field::Node *wellA1 = findNode(now, field::NodeKind::Well, "A-1");
    ASSERT_NE(wellA1, nullptr);
    ASSERT_TRUE(db.rename(field::NodeKind::Well, wellA1->id, "B-1", fault)) << fault;
    ASSERT_TRUE(db.move(field::NodeKind::Well, wellA1->id, wellB1->parent, fault)) << fault;
    const std::vector<std::string> taken = outline(db);
    EXPECT_FALSE(db.restore(*removed, fault));
    EXPECT_NE(fault.find("B-1"), std::string::npos) << fault;
    EXPECT_EQ(outline(db), taken);
}

TEST_P(FieldDb, ACopyOfASitePutBackUndoesAnImportIntoIt)
{
    field::Database db = open();
    std::string fault;
    const well::Well a1 = wellOfDepth("A-1", 1200, 45);
    ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", a1) }, "", fault)) << fault;
    const std::vector<std::string> before = outline(db);
    const std::vector<field::Node> nodes = db.tree(fault);
    const field::Node *pad = findNode(nodes, field::NodeKind::Site, "Pad A");
    ASSERT_NE(pad, nullptr);
    const std::optional<field::Removed> copy = db.copy(field::NodeKind::Site, pad->id, fault);
    ASSERT_TRUE(copy.has_value()) << fault;
    EXPECT_EQ(outline(db), before) << "a copy takes nothing away";
    ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", wellOfDepth("A-1", 1500, 50)),
                                   item("Pad A", "A-3", wellOfDepth("A-3", 800, 10)) },
        "", fault));
    ASSERT_TRUE(db.replace(*copy, fault)) << fault;
    EXPECT_EQ(outline(db), before);
    const std::vector<field::WellboreEntry> list = db.wellbores(fault);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].versions, 1);
    EXPECT_EQ(bytesOf(*db.definitiveSurvey(list[0].id, fault)), bytesOf(a1));
}

INSTANTIATE_TEST_SUITE_P(Stores, FieldDb, ::testing::Values(Store::File, Store::Server),
    [](const ::testing::TestParamInfo<Store> &info) {
        return std::string(info.param == Store::File ? "SQLiteFile" : "PostgreSQL");
    });

// What only a server shares: team members writing at once, and its address.
class FieldServer : public FieldDb
{
protected:
    // Runs each of `imports` in a thread of its own, on a connection of its own, while
    // `blocker` (a raw connection holding a lock that stops every importer) waits until
    // all of them are stopped by a lock, then lets them go at once. Each import's fault,
    // empty for those that were stored.
    std::vector<std::string> atOnce(Raw &blocker, const std::vector<std::vector<field::ImportItem>> &imports)
    {
        std::vector<std::string> faults(imports.size());
        std::vector<std::thread> threads;
        for (std::size_t k = 0; k < imports.size(); ++k) {
            threads.emplace_back([&, k] {
                std::string fault, who = "team-";
                who += std::to_string(k);
                std::optional<field::Database> db = field::Database::open(where, fault);
                if (db && db->importWells(imports[k], who, fault))
                    fault.clear();
                else if (fault.empty())
                    fault = "?";
                faults[k] = fault;
            });
        }
        // Watched from outside the blocker's transaction, which would see one snapshot of
        // the server's activity throughout.
        Raw watcher = raw();
        bool allWaiting = false;
        for (int tries = 0; tries < 3000 && !allWaiting; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            allWaiting = watcher.exec("SELECT COUNT(*) FROM pg_stat_activity WHERE datname ="
                                      " current_database() AND wait_event_type = 'Lock'")
                == static_cast<int>(imports.size());
        }
        EXPECT_TRUE(allWaiting) << "the importers never met at the lock";
        blocker.exec("COMMIT");
        for (std::thread &t : threads)
            t.join();
        return faults;
    }

    // How many rows `sql` counts.
    int count(const char *sql) { return rawSql({ sql }); }
};

TEST_P(FieldServer, TwoTeamMembersImportingTheSameWellAtOnceBothKeepTheirVersion)
{
    open(); // the schema made before anyone imports
    const well::Well first = wellOfDepth("A-1", 1200, 45), second = wellOfDepth("A-1", 1300, 50);
    {
        // A new well: both find no row and both make one; the later waits for the earlier.
        Raw blocker = raw();
        blocker.exec("BEGIN");
        blocker.exec("LOCK TABLE field IN SHARE ROW EXCLUSIVE MODE");
        const std::vector<std::string> faults = atOnce(blocker,
            { { item("Pad A", "A-1", first) }, { item("Pad A", "A-1", second) } });
        EXPECT_EQ(faults[0], "");
        EXPECT_EQ(faults[1], "");
    }
    std::string fault;
    std::vector<field::WellboreEntry> list = open().wellbores(fault);
    ASSERT_EQ(list.size(), 1u) << fault;
    EXPECT_EQ(list[0].versions, 2);
    EXPECT_EQ(list[0].version, 2);
    for (const char *table : { "field", "site", "slot", "well", "wellbore" }) {
        std::string sql = "SELECT COUNT(*) FROM ";
        sql += table;
        EXPECT_EQ(count(sql.c_str()), 1) << table;
    }
    {
        // The well now there: both number their version after the one the other stored.
        Raw blocker = raw();
        blocker.exec("BEGIN");
        blocker.exec("LOCK TABLE survey IN SHARE ROW EXCLUSIVE MODE");
        const std::vector<std::string> faults = atOnce(blocker,
            { { item("Pad A", "A-1", first) }, { item("Pad A", "A-1", second) } });
        EXPECT_EQ(faults[0], "");
        EXPECT_EQ(faults[1], "");
    }
    list = open().wellbores(fault);
    ASSERT_EQ(list.size(), 1u) << fault;
    EXPECT_EQ(list[0].versions, 4);
    EXPECT_EQ(list[0].version, 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM survey WHERE definitive = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT document) FROM survey"), 2);
    const std::string definitive = bytesOf(*open().definitiveSurvey(list[0].id, fault));
    EXPECT_TRUE(definitive == bytesOf(first) || definitive == bytesOf(second));
}

TEST_P(FieldServer, ImportsThatCrossEachOtherEndWithOneStoredAndTheOtherToldToTryAgain)
{
    field::Database db = open();
    std::string fault;
    ASSERT_TRUE(db.importWells({ item("Pad A", "A-1", wellOfDepth("A-1", 1200, 45)),
                                   item("Pad A", "A-2", wellOfDepth("A-2", 1100, 90)) },
        "", fault))
        << fault;
    // One takes A-1 then A-2, the other A-2 then A-1: each holds what the other waits for.
    Raw blocker = raw();
    blocker.exec("BEGIN");
    blocker.exec("LOCK TABLE survey IN SHARE ROW EXCLUSIVE MODE");
    const std::vector<std::string> faults = atOnce(blocker,
        { { item("Pad A", "A-1", wellOfDepth("A-1", 1250, 45)),
              item("Pad A", "A-2", wellOfDepth("A-2", 1150, 90)) },
            { item("Pad A", "A-2", wellOfDepth("A-2", 1160, 90)),
                item("Pad A", "A-1", wellOfDepth("A-1", 1260, 45)) } });
    ASSERT_EQ(std::count(faults.begin(), faults.end(), ""), 1) << faults[0] << " / " << faults[1];
    const std::string &told = faults[0].empty() ? faults[1] : faults[0];
    EXPECT_NE(told.find("zur selben Zeit"), std::string::npos) << told;
    // Only the stored import's versions are there, each wellbore with one definitive.
    const std::vector<field::WellboreEntry> list = db.wellbores(fault);
    ASSERT_EQ(list.size(), 2u) << fault;
    const std::string stored = faults[0].empty() ? "team-0" : "team-1";
    for (const field::WellboreEntry &e : list) {
        EXPECT_EQ(e.versions, 2) << e.place.well;
        EXPECT_EQ(e.changedBy, stored);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM survey WHERE definitive = 1"), 2);
}

TEST_P(FieldServer, TheAddressTakesWhatItLeavesOutFromLibpqsEnvironmentAndNeverShowsThePassword)
{
    const pgtest::Server &server = pgtest::Server::shared();
    const std::string withoutPassword = server.address(database, false);
    const std::string password = pgtest::Server::kPassword;
    std::string fault;
    // The password in the address: opened (the fixture's `where`).
    ASSERT_TRUE(field::Database::open(where, fault).has_value()) << fault;
    // Left out and not in the environment either: refused, the address named without it.
    ::unsetenv("PGPASSWORD");
    EXPECT_FALSE(field::Database::open(withoutPassword, fault).has_value());
    EXPECT_NE(fault.find(withoutPassword), std::string::npos) << fault;
    // From PGPASSWORD.
    ::setenv("PGPASSWORD", pgtest::Server::kPassword, 1);
    EXPECT_TRUE(field::Database::open(withoutPassword, fault).has_value()) << fault;
    ::unsetenv("PGPASSWORD");
    // A wrong one is refused, and neither it nor the right one is shown.
    std::string wrong = where;
    wrong.replace(wrong.find("geh"), 3, "xyz");
    EXPECT_FALSE(field::Database::open(wrong, fault).has_value());
    EXPECT_FALSE(fault.empty());
    EXPECT_EQ(fault.find("xyz%20eim"), std::string::npos) << fault;
    EXPECT_EQ(fault.find("xyz eim"), std::string::npos) << fault;
    // Host, port and user from PGHOST, PGPORT and PGUSER; the database in the address.
    ::setenv("PGHOST", server.socketFolder().c_str(), 1);
    ::setenv("PGPORT", std::to_string(server.port()).c_str(), 1);
    ::setenv("PGUSER", pgtest::Server::kUser, 1);
    ::setenv("PGPASSWORD", pgtest::Server::kPassword, 1);
    std::string onlyName = "postgres:///";
    onlyName += database;
    EXPECT_TRUE(field::Database::open(onlyName, fault).has_value()) << fault;
    for (const char *name : { "PGHOST", "PGPORT", "PGUSER", "PGPASSWORD" })
        ::unsetenv(name);
    // Further keywords reach libpq as they were written, blanks and all.
    {
        std::optional<field::Database> named
            = field::Database::open(where + "?application_name=Feld%20Nord%27s", fault);
        ASSERT_TRUE(named.has_value()) << fault;
        EXPECT_EQ(count("SELECT COUNT(*) FROM pg_stat_activity"
                        " WHERE application_name = 'Feld Nord''s'"),
            1);
    }
    // Addresses that cannot be read are refused with what is wrong, the password hidden.
    for (const char *bad : { "postgresql://ich:geheim@host:70000/feld",
             "postgresql://ich:geheim@host/", "postgresql://ich:geheim@ho%zzst/feld",
             "postgresql://ich:geheim@host/feld?sslmode" }) {
        EXPECT_FALSE(field::Database::open(bad, fault).has_value()) << bad;
        EXPECT_NE(fault.find("postgresql://ich@"), std::string::npos) << fault;
        EXPECT_EQ(fault.find("geheim"), std::string::npos) << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, FieldServer, ::testing::Values(Store::Server));
