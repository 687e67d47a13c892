#include "server/game/database.h"

#include <gmock/gmock.h>

#include "base/files.h"

namespace {

using server::Database;
using server::Rows;
using testing::ElementsAre;

class DatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        db.emplace(folder.Path() / "boats.db");
        db->RunScript("CREATE TABLE boats (id INTEGER PRIMARY KEY, name TEXT, crew INTEGER)");
        for (const auto& [name, crew] : {std::pair{"Gull", 3}, {"Tern", 5}, {"Skua", 5}}) {
            db->Run("INSERT INTO boats (name, crew) VALUES (?, ?)", name, crew);
        }
    }

    std::vector<std::string> NamesWithCrew(int crew) {
        std::vector<std::string> names;
        for (Rows rows = db->Query(kByCrew, crew); rows.Next();) names.push_back(rows.Text(0));
        return names;
    }

    static constexpr const char* kByCrew = "SELECT name FROM boats WHERE crew = ? ORDER BY id";
    TemporaryFolder folder;
    std::optional<Database> db;
};

// A statement is kept for the next query of the same text, so what one query bound or read must
// not reach the next.
TEST_F(DatabaseTest, AQueryMadeAgainReadsItsOwnParametersFromTheFirstRow) {
    EXPECT_THAT(NamesWithCrew(5), ElementsAre("Tern", "Skua"));
    EXPECT_THAT(NamesWithCrew(3), ElementsAre("Gull"));
    {
        Rows halfRead = db->Query(kByCrew, 5);
        ASSERT_TRUE(halfRead.Next());
        EXPECT_EQ(halfRead.Text(0), "Tern");
    }
    EXPECT_THAT(NamesWithCrew(5), ElementsAre("Tern", "Skua"));
    EXPECT_EQ(db->Run("UPDATE boats SET crew = ? WHERE name = ?", 4, "Gull"), 1);
    EXPECT_EQ(db->Run("UPDATE boats SET crew = ? WHERE name = ?", 4, "Nobody"), 0);
    EXPECT_THAT(NamesWithCrew(4), ElementsAre("Gull"));
}

TEST_F(DatabaseTest, TheSameQueryCanBeReadInsideItself) {
    std::vector<std::string> pairs;
    for (Rows outer = db->Query(kByCrew, 5); outer.Next();) {
        for (Rows inner = db->Query(kByCrew, 5); inner.Next();) {
            pairs.push_back(outer.Text(0) + "-" + inner.Text(0));
        }
    }
    EXPECT_THAT(pairs, ElementsAre("Tern-Tern", "Tern-Skua", "Skua-Tern", "Skua-Skua"));
}

TEST_F(DatabaseTest, AFailedStatementLeavesTheNextOneWhole) {
    EXPECT_THROW(db->Run("INSERT INTO boats (id, name, crew) VALUES (?, ?, ?)", 1, "Again", 2),
                 std::runtime_error);
    EXPECT_EQ(db->Run("INSERT INTO boats (id, name, crew) VALUES (?, ?, ?)", 9, "Petrel", 2), 1);
    EXPECT_THAT(NamesWithCrew(2), ElementsAre("Petrel"));
}

}  // namespace
