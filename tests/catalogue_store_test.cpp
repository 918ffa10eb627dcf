/*
 * Tests the three catalogue controllers against a small SQLite fixture that is written before each
 * test into the documents directory. The controllers open that file themselves, so each test
 * checks what comes back and, by capturing stderr, whether a failing query logged text ending in "
 * error\n". The failure tests remove, truncate or damage the same file to see how each load
 * reports trouble. One of them expects the process to exit when the file is missing. Status words
 * from IngredientHelper are checked at the end.
 */
#include "CategoryDataController.h"
#include "IngredientDataController.h"
#include "IngredientHelper.h"
#include "Platform/Folders.h"
#include "SubCategoryDataController.h"
#include "support/FixtureCatalogue.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The file the controllers read. Tests delete or overwrite it to cause failures.
QString catalogueFile() {
    return QDir(platform::Folders::documentsDirectory())
        .filePath(QStringLiteral("core_eng.sqlite"));
}

// A small catalogue with the awkward rows the real one does not have: out-of-range
// statuses, odd flags, lower-case letters, NULLs, a "%" and a "_" that only match as
// wildcards, non-ASCII names.
const std::string kFixture = std::string(testsupport::kCatalogueTables) + R"sql(
INSERT INTO IngredientCategory VALUES
  (1, 'Colours', 100, 199, 1, 3), (2, 'Preservatives', 200, 299, 0, 1),
  (3, 'Odd flag', 300, 399, 2, 2), (4, 'Negative flag', 400, 499, -1, 4),
  (5, 'No flag', 500, 599, NULL, 5);
INSERT INTO IngredientSubCategory VALUES
  (10, 'Reds', 120, 129, 1, 2), (11, 'Yellows', 100, 109, 1, 1), (12, 'Browns', 150, 159, 1, 3),
  (20, 'Other', 200, 299, 2, 1);
INSERT INTO Ingredient VALUES
  (1, '150c', 'Ammonia caramel', 1, 12, 3),
  (2, '100', 'Curcumin', 1, 11, 1),
  (3, '120', 'Carminé — cochineal', 1, 10, 2),
  (4, '101', 'Riboflavin', 1, 11, 0),
  (5, '200', 'Sorbic acid', 2, NULL, 4),
  (6, '300', 'Ascorbic acid', 3, NULL, -1),
  (7, '1a%', 'Percent', 1, 11, NULL),
  (8, '1b_', 'Underscore', 1, 11, 1),
  (9, 'x''y', 'Quote', 1, 11, 1);
)sql";

// The fixture is rewritten before every test, so a test that removes or damages the file leaves
// nothing behind for the next one.
class CatalogueStore : public ::testing::Test {
protected:
    void SetUp() override { testsupport::writeFixtureCatalogue(kFixture.c_str()); }
};

// Keeps load order, so comparing the lists checks the order as well as the members.
QStringList numbers(const std::vector<Ingredient>& ingredients) {
    QStringList result;
    for (const Ingredient& i : ingredients)
        result << i.number();
    return result;
}

TEST_F(CatalogueStore, SearchByNumberIsAPrefixMatchWithBoundText) {
    struct Case {
        QString text;
        QStringList expected;
    };
    // "1_0" traced: "1", any one character, then "0" matches 120, 100 and 150c but not 101. "'"
    // finds nothing because the only quoted number starts with "x". "E100" finds nothing because
    // numbers are stored without the E.
    const Case cases[] = {
        {"", {}},
        {"1", {"120", "100", "101", "1a%", "1b_", "150c"}},
        {"150C", {"150c"}}, // letters compare without case
        {"%", {"120", "100", "101", "1a%", "1b_", "x'y", "150c", "200", "300"}},
        {"1_0", {"120", "100", "150c"}}, // "_" keeps its meaning: any one character
        {"x'y", {"x'y"}},                // a quote is data, never statement text
        {"'", {}},
        {"'; DROP TABLE Ingredient; --", {}},
        {"E100", {}},
    };
    // Stderr is captured for each case, so input that looks like SQL must still run without a
    // logged error.
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        const auto found = IngredientDataController().loadIngredientsByNumber(c.text);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(numbers(found), c.expected) << c.text.toStdString();
        EXPECT_THAT(log, Not(HasSubstr("error"))) << c.text.toStdString();
    }
    // Nine rows still exist after the DROP TABLE text was searched for, which shows it was treated
    // as data.
    EXPECT_EQ(IngredientDataController().loadAllIngredients().size(), 9u);
}

TEST_F(CatalogueStore, SearchOrdersByCategoryThenSubCategoryThenNumber) {
    // Category 1 first; within it subcategory 10 (120), 11 (100, 101, 1a%, 1b_, x'y), 12.
    const auto all = IngredientDataController().loadIngredientsByNumber(QStringLiteral("%"));
    // Subcategory 10 comes before 11 even though 11 has the lower DisplayOrder, so this search
    // sorts by id, not display order. Numbers compare as text: "1a%" sorts after "101". A NULL
    // subcategory comes back as 0, hence "2/0/200".
    QStringList order;
    for (const Ingredient& i : all)
        order << QStringLiteral("%1/%2/%3")
                     .arg(*i.categoryId())
                     .arg(*i.subCategoryId())
                     .arg(i.number());
    EXPECT_THAT(order, ElementsAre("1/10/120", "1/11/100", "1/11/101", "1/11/1a%", "1/11/1b_",
                                   "1/11/x'y", "1/12/150c", "2/0/200", "3/0/300"));
}

TEST_F(CatalogueStore, LoadByNumbersFindsEachOnceInNumberOrder) {
    IngredientDataController controller;
    // Duplicate and unknown numbers collapse or drop out, and the result is sorted by number
    // regardless of request order.
    EXPECT_EQ(numbers(controller.loadIngredientsByNumbers({"300", "100", "100"})),
              QStringList({"100", "300"}));
    EXPECT_EQ(numbers(controller.loadIngredientsByNumbers({"999", "150c"})), QStringList({"150c"}));

    // An empty list never touches the database, so even a missing catalogue is fine.
    QFile::remove(catalogueFile());
    ::testing::internal::CaptureStderr();
    // Opening the database here would end the process, as the missing-catalogue test shows, so an
    // empty result with no output proves no open was attempted.
    EXPECT_THAT(controller.loadIngredientsByNumbers({}), IsEmpty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(CatalogueStore, FullFormsCarryEveryFieldAndTranslatedStatus) {
    const auto byId = [](int id) { return IngredientDataController().loadIngredientById(id); };
    const auto carmine = byId(3);
    ASSERT_EQ(carmine.size(), 1u);
    EXPECT_EQ(carmine[0].id(), 3);
    EXPECT_EQ(carmine[0].number(), "120");
    EXPECT_EQ(carmine[0].name(), QString::fromUtf8("Carminé — cochineal"));
    EXPECT_EQ(carmine[0].halalStatus(), HalalStatus::Haram);
    EXPECT_EQ(carmine[0].categoryId(), 1);
    EXPECT_EQ(carmine[0].subCategoryId(), 10);

    // Stored 1 maps to Halal and 3 to Mushbooh. Values outside 1..3 (0, 4, -1) and NULL all map to
    // Unknown.
    const std::pair<int, HalalStatus> storedToStatus[] = {
        {2, HalalStatus::Halal},   {1, HalalStatus::Mushbooh}, {4, HalalStatus::Unknown},
        {5, HalalStatus::Unknown}, {6, HalalStatus::Unknown},  {7, HalalStatus::Unknown}};
    for (const auto& [id, status] : storedToStatus)
        EXPECT_EQ(byId(id).at(0).halalStatus(), status) << "ingredient " << id;

    EXPECT_THAT(byId(999), IsEmpty());
}

TEST_F(CatalogueStore, ShortFormsComeOnlyFromTheWholeCatalogueLoad) {
    const auto all = IngredientDataController().loadAllIngredients();
    // Text order over the whole table, ignoring categories. Only id and number are filled in;
    // everything else keeps its empty default.
    EXPECT_EQ(numbers(all),
              QStringList({"100", "101", "120", "150c", "1a%", "1b_", "200", "300", "x'y"}));
    for (const Ingredient& i : all) {
        EXPECT_TRUE(i.id().has_value());
        EXPECT_TRUE(i.name().isNull());
        EXPECT_FALSE(i.categoryId().has_value());
        EXPECT_FALSE(i.subCategoryId().has_value());
        EXPECT_EQ(i.halalStatus(), HalalStatus::Unknown);
    }
}

TEST_F(CatalogueStore, GroupLoadsSelectByIdAndAbsentIdSelectsNothing) {
    IngredientDataController controller;
    EXPECT_EQ(numbers(controller.loadIngredientsByCategory(2)), QStringList({"200"}));
    EXPECT_EQ(numbers(controller.loadIngredientsBySubCategory(11)),
              QStringList({"100", "101", "1a%", "1b_", "x'y"}));
    ::testing::internal::CaptureStderr();
    EXPECT_THAT(controller.loadIngredientsByCategory(std::nullopt), IsEmpty());
    EXPECT_THAT(controller.loadIngredientsBySubCategory(std::nullopt), IsEmpty());
    EXPECT_THAT(controller.loadIngredientById(std::nullopt), IsEmpty());
    EXPECT_THAT(SubCategoryDataController().loadSubCategoriesByCategory(std::nullopt), IsEmpty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(CatalogueStore, CategoriesInDisplayOrderWithTheirFlag) {
    const auto categories = CategoryDataController().loadAllCategories();
    QStringList seen;
    for (const Category& c : categories)
        seen << QStringLiteral("%1 %2-%3 %4")
                    .arg(c.name())
                    .arg(*c.rangeStart())
                    .arg(*c.rangeEnd())
                    .arg(c.hasSubCategories());
    // Order follows DisplayOrder (1 to 5), not id or range. Any nonzero flag, including 2 and -1,
    // reads as 1, and NULL reads as 0.
    EXPECT_THAT(seen,
                ElementsAre("Preservatives 200-299 0", "Odd flag 300-399 1", "Colours 100-199 1",
                            "Negative flag 400-499 1", "No flag 500-599 0"));
}

TEST_F(CatalogueStore, SubCategoriesOfOneCategoryInDisplayOrder) {
    const auto subs = SubCategoryDataController().loadSubCategoriesByCategory(1);
    QStringList seen;
    for (const SubCategory& s : subs)
        seen << QStringLiteral("%1:%2 %3-%4 in %5")
                    .arg(*s.id())
                    .arg(s.name())
                    .arg(*s.rangeStart())
                    .arg(*s.rangeEnd())
                    .arg(*s.categoryId());
    // Yellows, Reds, Browns follow DisplayOrder 1, 2, 3, which differs from both id order and
    // range order.
    EXPECT_THAT(seen, ElementsAre("11:Yellows 100-109 in 1", "10:Reds 120-129 in 1",
                                  "12:Browns 150-159 in 1"));
}

TEST(CatalogueStoreFailures, CatalogueWithoutTablesLogsErrorAndLoadsNothing) {
    testsupport::writeFixtureCatalogue("CREATE TABLE Unrelated (x INTEGER);");
    const std::function<size_t()> loads[] = {
        [] { return IngredientDataController().loadAllIngredients().size(); },
        [] { return IngredientDataController().loadIngredientsByNumber("1").size(); },
        [] { return IngredientDataController().loadIngredientsByNumbers({"100"}).size(); },
        [] { return IngredientDataController().loadIngredientsByCategory(1).size(); },
        [] { return IngredientDataController().loadIngredientsBySubCategory(1).size(); },
        [] { return IngredientDataController().loadIngredientById(1).size(); },
        [] { return CategoryDataController().loadAllCategories().size(); },
        [] { return SubCategoryDataController().loadSubCategoriesByCategory(1).size(); },
    };
    // With the tables missing, every load gives an empty result and logs an error instead of
    // throwing or crashing.
    for (const auto& load : loads) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(load(), 0u);
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr(" error\n"));
    }
}

TEST(CatalogueStoreFailures, MissingCatalogueEndsTheProcessInOrderWithTheOpenMessage) {
    QFile::remove(catalogueFile());
    // EXPECT_EXIT runs the load in a child process, which must exit with code 1 and print the open
    // failure.
    EXPECT_EXIT(CategoryDataController().loadAllCategories(), ::testing::ExitedWithCode(1),
                "Failed to open database with message 'unable to open database file'\\.");
    // Opening read-only must not have left a new empty catalogue behind.
    EXPECT_FALSE(QFile::exists(catalogueFile()));
}

TEST(CatalogueStoreFailures, CorruptCatalogueIsReportedNotCrashedOn) {
    QFile file(catalogueFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 bytes of 'x' carry no valid SQLite header, so the first query fails to read the file.
    file.write(QByteArray(4096, 'x'));
    file.close();
    ::testing::internal::CaptureStderr();
    EXPECT_THAT(IngredientDataController().loadAllIngredients(), IsEmpty());
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr(" error\n"));
}

// Every page after the first zeroed in turn: a load that meets the damage after some rows
// gives nothing and logs "error", never the rows read so far as if they were all.
TEST(CatalogueStoreFailures, AQueryThatFailsPartWayGivesNothingRatherThanPartOfTheAnswer) {
    // Uses the real catalogue so there are enough pages to damage one at a time.
    testsupport::installCatalogue();
    QFile file(catalogueFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sound = file.readAll();
    file.close();
    const size_t all = IngredientDataController().loadAllIngredients().size();
    constexpr qint64 kPageSize = 4096;
    int failedLoads = 0;
    // Page 0, which holds the header and schema, is kept so the file still opens. Only whole pages
    // are zeroed: a 20480-byte file gives pages 1 to 4.
    for (qint64 page = 1; (page + 1) * kPageSize <= sound.size(); ++page) {
        QByteArray damaged = sound;
        damaged.replace(page * kPageSize, kPageSize, QByteArray(kPageSize, '\0'));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        ::testing::internal::CaptureStderr();
        const size_t loaded = IngredientDataController().loadAllIngredients().size();
        const std::string log = ::testing::internal::GetCapturedStderr();
        // A load must return either every row or none. A partial count means rows read before the
        // damage were passed off as the full answer.
        EXPECT_TRUE(loaded == all || loaded == 0) << "page " << page << ": " << loaded;
        if (loaded == 0) {
            ++failedLoads;
            EXPECT_THAT(log, HasSubstr(" error\n")) << "page " << page;
        }
    }
    // At least one damaged page must make a load fail; otherwise the all-or-nothing check above
    // would pass without testing anything.
    EXPECT_GT(failedLoads, 0);
}

TEST(IngredientHelperTest, StatusWords) {
    // Codes outside 1..3 name "Unknown", matching how out-of-range stored statuses load.
    const std::pair<int, const char*> words[] = {{0, "Unknown"},  {1, "Halal"},   {2, "Haram"},
                                                 {3, "Mushbooh"}, {4, "Unknown"}, {-1, "Unknown"}};
    for (const auto& [code, word] : words)
        EXPECT_EQ(IngredientHelper::getStringOfHalalStatus(static_cast<HalalStatus>(code)), word)
            << code;
}

} // namespace
