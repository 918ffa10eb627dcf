// Integrity checks for the additive catalogue (Resources/catalogue/core_eng.sql),
// run against the core_eng.sqlite the build produces from it.
//
// Most checks are SQL queries that return the offending rows, so a failure
// prints exactly which additive, category or subcategory is wrong.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <regex>
#include <string>
#include <vector>

namespace {

constexpr const char* kCataloguePath = QUORLIN_RESOURCE_DIR "/core_eng.sqlite";

enum HalalStatus : int { Unknown = 0, Halal = 1, Haram = 2, Mushbooh = 3 };

class Catalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (sqlite3_open_v2(kCataloguePath, &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            openError_ = std::string("cannot open ") + kCataloguePath + ": " + sqlite3_errmsg(db_);
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }

    static void TearDownTestSuite() {
        sqlite3_close(db_);
        db_ = nullptr;
    }

    void SetUp() override { ASSERT_NE(db_, nullptr) << openError_; }

    // Every result row, its columns joined with " | ". A query that does not
    // compile is reported and yields one row, so it can never pass silently.
    static std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << "\n  in: " << sql;
            return {"<query error>"};
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* text = sqlite3_column_text(stmt, c);
                row += (c ? " | " : "") +
                       std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            out.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << "\n  in: " << sql;
            out.push_back("<query error>");
        }
        sqlite3_finalize(stmt);
        return out;
    }

    static long long count(const std::string& sql) {
        const auto r = rows(sql);
        return r.size() == 1 ? std::stoll(r.front()) : -1;
    }

    static sqlite3* db_;
    static std::string openError_;
};

sqlite3* Catalogue::db_ = nullptr;
std::string Catalogue::openError_;

std::string joinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += "  " + l + "\n";
    return s;
}

// The leading digits of a number: '160a' -> 160, '1101iv' -> 1101.
#define INT_PART(col) "CAST(" col " AS INTEGER)"

struct Rule {
    const char* problem;
    const char* offendingRows;
};

const Rule kRules[] = {
    {"empty names",
     "SELECT 'category', IngredientCategoryId FROM IngredientCategory WHERE trim(coalesce(Name, "
     "'')) = '' "
     "UNION ALL SELECT 'subcategory', IngredientSubCategoryId FROM IngredientSubCategory WHERE "
     "trim(coalesce(Name, '')) = '' "
     "UNION ALL SELECT 'additive', Number FROM Ingredient WHERE trim(coalesce(Name, '')) = ''"},

    {"numbers listed more than once",
     "SELECT lower(Number), COUNT(*) FROM Ingredient GROUP BY lower(Number) HAVING COUNT(*) > 1"},

    {"halal status outside 0..3",
     "SELECT Number, HalalStatusId FROM Ingredient "
     "WHERE HalalStatusId IS NULL OR HalalStatusId NOT IN (0, 1, 2, 3)"},

    {"additives out of number order (IngredientId must follow the number)",
     "SELECT Number, 'after', Previous FROM ("
     "  SELECT Number, " INT_PART(
         "Number") " AS N,"
                   "         LAG(Number) OVER (ORDER BY IngredientId) AS Previous,"
                   "         LAG(" INT_PART("Number") ") OVER (ORDER BY IngredientId) AS PreviousN"
                                                      "  FROM Ingredient) WHERE N < PreviousN"},

    {"categories with an empty range or overlapping another category",
     "SELECT Name, RangeStart, RangeEnd FROM IngredientCategory WHERE RangeStart > RangeEnd "
     "UNION ALL SELECT a.Name, 'overlaps', b.Name FROM IngredientCategory a JOIN "
     "IngredientCategory b "
     "  ON a.IngredientCategoryId < b.IngredientCategoryId "
     " AND a.RangeStart <= b.RangeEnd AND b.RangeStart <= a.RangeEnd"},

    {"category DisplayOrder repeated or not following the ranges",
     "SELECT 'DisplayOrder', DisplayOrder, COUNT(*) FROM IngredientCategory GROUP BY DisplayOrder "
     "HAVING COUNT(*) > 1 "
     "UNION ALL SELECT a.Name, 'shown after', b.Name FROM IngredientCategory a JOIN "
     "IngredientCategory b "
     "  ON a.RangeStart < b.RangeStart AND a.DisplayOrder >= b.DisplayOrder"},

    {"HasSubCategories disagreeing with the subcategory rows",
     "SELECT c.Name, c.HasSubCategories, COUNT(s.IngredientSubCategoryId) FROM IngredientCategory "
     "c "
     "LEFT JOIN IngredientSubCategory s ON s.IngredientCategoryId = c.IngredientCategoryId "
     "GROUP BY c.IngredientCategoryId "
     "HAVING NOT ((c.HasSubCategories = 1 AND COUNT(s.IngredientSubCategoryId) > 0) "
     "         OR (c.HasSubCategories = 0 AND COUNT(s.IngredientSubCategoryId) = 0))"},

    {"subcategories without a category, with an empty range or reaching outside their category",
     "SELECT s.Name, s.RangeStart, s.RangeEnd, c.Name, c.RangeStart, c.RangeEnd FROM "
     "IngredientSubCategory s "
     "LEFT JOIN IngredientCategory c ON c.IngredientCategoryId = s.IngredientCategoryId "
     "WHERE c.IngredientCategoryId IS NULL OR s.RangeStart > s.RangeEnd "
     "   OR s.RangeStart < c.RangeStart OR s.RangeEnd > c.RangeEnd"},

    {"overlapping subcategories in one category",
     "SELECT a.Name, 'overlaps', b.Name FROM IngredientSubCategory a JOIN IngredientSubCategory b "
     "  ON a.IngredientCategoryId = b.IngredientCategoryId "
     " AND a.IngredientSubCategoryId < b.IngredientSubCategoryId "
     " AND a.RangeStart <= b.RangeEnd AND b.RangeStart <= a.RangeEnd"},

    {"subcategory DisplayOrder repeated in a category or not following the ranges",
     "SELECT IngredientCategoryId, DisplayOrder, COUNT(*) FROM IngredientSubCategory "
     "GROUP BY IngredientCategoryId, DisplayOrder HAVING COUNT(*) > 1 "
     "UNION ALL SELECT a.Name, 'shown after', b.Name FROM IngredientSubCategory a JOIN "
     "IngredientSubCategory b "
     "  ON a.IngredientCategoryId = b.IngredientCategoryId "
     " AND a.RangeStart < b.RangeStart AND a.DisplayOrder >= b.DisplayOrder"},

    {"additives without a category or outside its range",
     "SELECT i.Number, i.IngredientCategoryId, c.RangeStart, c.RangeEnd FROM Ingredient i "
     "LEFT JOIN IngredientCategory c ON c.IngredientCategoryId = i.IngredientCategoryId "
     "WHERE c.IngredientCategoryId IS NULL "
     "   OR " INT_PART("i.Number") " NOT BETWEEN c.RangeStart AND c.RangeEnd"},

    {"additives whose subcategory does not match their category",
     // A category without subcategories: the additive has none.
     "SELECT i.Number, 'category has no subcategories but got', i.IngredientSubCategoryId FROM "
     "Ingredient i "
     "JOIN IngredientCategory c ON c.IngredientCategoryId = i.IngredientCategoryId "
     "WHERE c.HasSubCategories = 0 AND i.IngredientSubCategoryId IS NOT NULL "
     // A category with subcategories: exactly the one whose range holds the number.
     "UNION ALL SELECT i.Number, 'subcategory', coalesce(s.Name || ' ' || s.RangeStart || '-' || "
     "s.RangeEnd, 'none') "
     "FROM Ingredient i "
     "JOIN IngredientCategory c ON c.IngredientCategoryId = i.IngredientCategoryId "
     "LEFT JOIN IngredientSubCategory s ON s.IngredientSubCategoryId = i.IngredientSubCategoryId "
     "WHERE c.HasSubCategories = 1 AND (s.IngredientSubCategoryId IS NULL "
     "   OR s.IngredientCategoryId <> i.IngredientCategoryId "
     "   OR " INT_PART("i.Number") " NOT BETWEEN s.RangeStart AND s.RangeEnd)"},
};

TEST_F(Catalogue, HasNoOffendingRows) {
    for (const auto& rule : kRules) {
        const auto bad = rows(rule.offendingRows);
        EXPECT_TRUE(bad.empty()) << rule.problem << ":\n" << joinLines(bad);
    }
}

// Numbers are stored without the 'E', lower case: '100', '150a', '322i', '450ix', '1101iv'.
TEST_F(Catalogue, NumbersAreWrittenAsOnLabelsWithoutE) {
    const std::regex form("[1-9][0-9]{2,3}([a-j]|i{1,3}|iv|vi{0,3}|ix)?");
    std::vector<std::string> bad;
    for (const auto& number : rows("SELECT Number FROM Ingredient"))
        if (!std::regex_match(number, form))
            bad.push_back(number);
    EXPECT_TRUE(bad.empty()) << joinLines(bad);
}

TEST_F(Catalogue, CoversTheWholeAdditiveList) {
    EXPECT_GE(count("SELECT COUNT(*) FROM Ingredient"), 350);
    EXPECT_GE(count("SELECT COUNT(*) FROM IngredientCategory"), 9);
    EXPECT_GE(count("SELECT COUNT(DISTINCT IngredientCategoryId) FROM Ingredient"), 9)
        << "some category has no additives";
}

// Unknown is kept for the handful of numbered feed antibiotics that no consumer
// guide rules on. Many zeros would mean rows lost their status, so they must
// stay a small share of the catalogue.
TEST_F(Catalogue, UnknownStatusIsRare) {
    const auto total = count("SELECT COUNT(*) FROM Ingredient");
    const auto unknown = count("SELECT COUNT(*) FROM Ingredient WHERE HalalStatusId = 0");
    EXPECT_LE(unknown * 20, total) << unknown << " of " << total << " additives have no status";
}

// Statuses of well-known additives as the published halal guides give them, and
// where the guides differ (E120, E441, E920, E322, E904: see the catalogue's
// README) the cautious listing the catalogue takes; a wrong value here is what a
// shopper would be misled by.
TEST_F(Catalogue, KnownAdditivesHaveTheirGuideStatus) {
    const struct {
        const char* number;
        HalalStatus status;
    } known[] = {
        {"120", Haram},     {"441", Haram},    {"542", Haram},     {"920", Haram},
        {"1510", Haram},    {"101", Mushbooh}, {"153", Mushbooh},  {"322", Mushbooh},
        {"422", Mushbooh},  {"471", Mushbooh}, {"472e", Mushbooh}, {"481", Mushbooh},
        {"570", Mushbooh},  {"631", Mushbooh}, {"904", Mushbooh},  {"1405", Mushbooh},
        {"1443", Mushbooh}, {"100", Halal},    {"150a", Halal},    {"330", Halal},
        {"415", Halal},     {"450i", Halal},   {"500ii", Halal},   {"621", Halal},
        {"951", Halal},     {"1103", Halal},   {"1422", Halal},
    };
    for (const auto& k : known) {
        const auto got = rows(std::string("SELECT HalalStatusId FROM Ingredient WHERE Number = '") +
                              k.number + "'");
        if (got.size() != 1) {
            ADD_FAILURE() << "E" << k.number << " is missing";
            continue;
        }
        EXPECT_EQ(std::stoi(got.front()), k.status) << "E" << k.number;
    }
}

// An installed copy is replaced only by a newer version, so rows that change
// without a new version never reach anyone who launched an earlier build. When the
// rows change, raise PRAGMA user_version in core_eng.sql and record both here.
TEST_F(Catalogue, ItsVersionIsRaisedWithEveryChangeToTheRows) {
    constexpr long long kVersion = 2;
    constexpr unsigned long long kDigest = 0x4f9a83572fd85037ull;
    std::string data;
    for (const char* table : {"IngredientCategory", "IngredientSubCategory", "Ingredient"})
        data += joinLines(rows(std::string("SELECT * FROM ") + table + " ORDER BY 1"));
    // FNV-1a: any change to any row changes it.
    unsigned long long digest = 14695981039346656037ull;
    for (const unsigned char byte : data)
        digest = (digest ^ byte) * 1099511628211ull;
    EXPECT_EQ(count("PRAGMA user_version"), kVersion);
    EXPECT_EQ(digest, kDigest) << "the rows changed: raise the version and record 0x" << std::hex
                               << digest;
}

} // namespace
