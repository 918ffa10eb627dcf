/*
 * Tests OcrController's three steps from engine text to a list of additive numbers: cleanText,
 * findIngredientsInText against a fixture catalogue, and listIngredients, which splits the
 * comma-ended result. SetUp writes the catalogue before every test.
 */
#include "OcrController.h"
#include "support/FixtureCatalogue.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Numbers that show the search's rules: one inside another, a letter, and an empty number.
void writeCatalogue() {
    testsupport::writeFixtureCatalogue(
        "CREATE TABLE Ingredient (IngredientId INTEGER PRIMARY KEY, Number TEXT);"
        "INSERT INTO Ingredient VALUES (1, '330'), (2, '1001'), (3, '100'), (4, '160a'), (5, '');");
}

class NumberExtraction : public ::testing::Test {
protected:
    void SetUp() override { writeCatalogue(); }
    // Constructed with the fixture, before SetUp writes the catalogue. The tests call only its
    // const methods.
    const OcrController ocr;
};

} // namespace

TEST_F(NumberExtraction, CleaningJoinsLinesAndDropsTheBlankAfterCommas) {
    // The cases expect a blank before a line break to merge into one blank, the other breaks to
    // become blanks, and one blank after each comma to go. So " \n\n" ends as two blanks and "a,
    // b,  c" as "a,b, c".
    const std::pair<QString, QString> cases[] = {
        {"E100,\nE200", "E100,E200"}, {"E100 \nE200", "E100 E200"},
        {"a, b,  c", "a,b, c"},       {"E100 E330 \nE120 \n\n", "E100 E330 E120  "},
        {"a\r\n\tb", "a\r \tb"},      {"", ""},
    };
    for (const auto& [text, cleaned] : cases)
        EXPECT_EQ(ocr.cleanText(text), cleaned) << text.toStdString();
}

TEST_F(NumberExtraction, FindsEveryCatalogueNumberInsideTheTextInCatalogueOrderOnce) {
    // The expected lists put 100 before 330 and 1001, though their ids are 3, 1 and 2. Each number
    // appears once and is followed by a comma.
    const std::pair<QString, QString> cases[] = {
        {"E1001", "100,1001,"}, // a number inside a longer number counts
        {"(330)", "330,"},
        {"E330a", "330,"},
        {"E160A", ""}, // case-sensitive
        {"E160a", "160a,"},
        {"E330 E100 E330", "100,330,"},
        {"no additives", ""}, // the empty stored number is never found
        {"", ""},
    };
    for (const auto& [text, found] : cases)
        EXPECT_EQ(ocr.findIngredientsInText(text), found) << text.toStdString();
}

TEST_F(NumberExtraction, ListingSplitsAtCommasAndSkipsEmptyParts) {
    const std::pair<QString, QStringList> cases[] = {
        {"100,330,", {"100", "330"}},
        {"100,,330", {"100", "330"}},
        {",", {}},
        {"", {}},
    };
    for (const auto& [text, list] : cases)
        EXPECT_EQ(ocr.listIngredients(text), list) << text.toStdString();
}

TEST_F(NumberExtraction, AnEngineTextBecomesTheFoundList) {
    const QString recognised = QStringLiteral("Acid (E330), colour: E160a, \nE100 \n\n");
    // Finding gives "100,160a,330,", and listing drops the empty part after the last comma.
    EXPECT_EQ(ocr.listIngredients(ocr.findIngredientsInText(ocr.cleanText(recognised))),
              QStringList({"100", "160a", "330"}));
}
