#include "NumberWordReading.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// A word as the engine reads it: each character's readings, separated by blanks, the first
// the one it chose; characters separated by "/". "l 1/6" is an l, maybe a one, then a 6.
std::vector<NumberWordReading::Choices> word(const std::string& spelled) {
    std::vector<NumberWordReading::Choices> characters(1);
    std::string reading;
    auto endReading = [&] {
        if (!reading.empty())
            characters.back().push_back(reading);
        reading.clear();
    };
    for (char c : spelled) {
        if (c == '/') {
            endReading();
            characters.emplace_back();
        } else if (c == ' ') {
            endReading();
        } else {
            reading += c;
        }
    }
    endReading();
    return characters;
}

} // namespace

TEST(NumberWordReading, TakesTheOneTheEngineOfferedWhereOnlyADigitFits) {
    const std::pair<std::string, std::string> cases[] = {
        {"E/l 1/6/l 1/e", "E161e"},      // between the E and a digit, and before the letter
        {"E/l 1 i/0/l 1/a/,", "E101a,"}, // the comma after the letter ends the number
        {"1/0/t 1 l/a/,", "101a,"},      // a t is no letter of a number either
        {"(/I 1/2/3/)", "(123)"},        // opening the digits after a bracket
        {"(/4/] )/1/)/,", "(411),"},     // a square bracket between digits, one not offered
        {"E/l 1/l 1/0", "E110"},         // the second one is chosen once the first is
        {"4/| 1/1", "411"},              // between two digits
        {"5/1/4/i/j i/,", "514ii,"},     // a Roman numeral's i's
        {"3/0/4/j i/j i/.", "304ii."},
        {"(/3/5/2/i/t f i/,", "(352ii,"},
        {"E/4/S 5 6/2/i/i/i", "E452iii"}, // a five for an S among digits
        {"E/S 9 5/4/3/a", "E943a"},       // the first digit offered, here a nine
        {"E/S 5 D/O 0 Q/1/i/i/,", "E501ii,"},
        {"1/6/1/¢ c e/,", "161c,"}, // a sign for the number's letter: the first offered
        {"(/1/6/1/¢ © e c/}", "(161e}"},
        {"E/-/i 1/6/1/a/)", "E-161a)"}, // a small i for a one
        {"i 1/3/0", "130"},
        {"E/1/6/i 1/h/,", "E161h,"},
        {"4/7/9/p ) b h/,", "479b,"},       // a letter no number ends in, after three digits
        {"E/-/9/2/7/h/b h )/,", "E-927b,"}, // an h before the b: the b read twice
        {"E/9/4/3/q a g", "E943a"},
        {"(/E/-/1/7/2/1 i 3/,", "(E-172i,"}, // four digits that are no additive number
        {"1/6/1/9 g q/)", "161g)"},
        {"{/1/6/0/8 a 9/}", "{160a}"},
        {"4/5/2/3 ) i/j i", "452ii"},           // and before a Roman numeral's i
        {"E/1/1/0/1/1 i/i/,", "E1101ii,"},      // five digits before one
        {"(/4/9/9 % 4/6 %/)/,", "(49%),"},      // a percent sign read as 96
        {"(/9/./2/9 % 5/6 % 0/)/,", "(9.2%),"}, // after a decimal point
        {"(/3/,/2/9 %/6 %/)/.", "(3,2%)."},     // or a decimal comma
        {"(/4/./4/5 % 9/0/)/,", "(4.4%),"},     // after a point, any two that offered it
        {"(/2/4/9 % 5/0 6 %/]/,", "(24%],"},    // or any two that both offered it
        // Every digit read as the capital it looks like, in a list in capitals.
        {"E E F/S S 5 8/O O 0 Q/O O 0 Q/I I M !/I I N/, , ;", "E500ii,"},
        {"E E F/S S 5 $/O O 0 Q/0 0 O Q/I I O l/I I l/I I l/, ,", "E500iii,"},
        {"E/S 5/O 0/S 5/)", "E505)"},
        // A closing bracket read twice after capital I's, as a nought and as the bracket.
        {"E/3/3/1/1 I l T i !/I 1 ] M l T/I 1 i T t/0 ) D 1 N/) ) 1/, , .", "E331iii),"},
        {"(/2/4/9 % 5/%/)/,", "(24%),"}, // or as a 9 before the sign
        {"(/3/5/9/% i/)", "(35%)"},      // offered or not, before digits that take no letter
        {"(/5/7/9/6/)/,", "(57%),"},     // 96 without the sign offered, opening the word
        {"4/7/4/6/,", "47%,"},           // its lower ring a 6
        {"E/A 4/7/4", "E474"},           // too few digits after the E: a look-alike opens them
        {"A 4/6/0/i/)", "460i)"},
        {"$ 5/3/0/,", "530,"},
        {"S 5/O 0/0/i/i/i", "500iii"},
        {"E/-/L 1/G 6/0/d", "E-160d"},
        {"3/4/l 1/i/i/i/,", "341iii,"},   // a one before a Roman numeral
        {"L 1/1/0/L 1/i/v/,", "1101iv,"}, // a capital L for a one
        {"1/1/0/l 1/i/v", "1101iv"},
        {"E/3/4/O 0/i/i/i/,", "E340iii,"}, // the third digit before the letters
        {"1/7/O 0/i/t i", "170ii"},
        {"E/9/6/S 5 6 8/i I j l 1 z/i I l j/,", "E965ii,"}, // its i offered a one too
        {"(/1/1/0/1/i/y v/)", "(1101iv)"},                  // a Roman iv's v
        {"3/3/9/i/l i/i/,", "339iii,"},                     // three i's
        {"3/4/0/i/j i/i/.", "340iii."}, // ii with a stray stroke or iii: the text holds both
        {"E/1/6/1/1/a/,", "E161a,"},    // four digits before a letter: one read twice
        {"E/-/1/0/1/1/a", "E-101a"},
        {"E/1/1/6/1/h", "E161h"},            // the pair that stands first
        {"E/-/1/6/1/4/d/,", "E-161d,"},      // no pair: the digit before the letter
        {"E/-/3/4/1/\\ i 1 )/,", "E-341i,"}, // a backslash for the number's letter
        {"E/4/2/0/i/1 \\ i/,", "E420ii,"},   // a one for a Roman numeral's second i
        {"4/4/0/j i )/,", "440i,"},          // a j alone after digits but E161's
        {"4/7/0/h b/,", "470b,"},            // an h after digits but E161's
        {"(/1/0/1/4 8 a/)", "(101a)"},       // no number of four digits opens 101
        {"E/-/3/3/3/9/i/i/,", "E-339ii,"},   // and none but E1101 has a Roman numeral
        {"1/1/0/1/l/i/v/,", "1101iv,"},      // a one read twice before a Roman numeral
        {"3/4/1/I/i/i/i", "341iii"},
        {"E/4/7/2/E/,", "E472e,"}, // a list in capitals: the number's letter written small
        {"(/E/1/6/0/A/)", "(E160a)"},
        {"E/3/4/1/I/I/I", "E341iii"}, // and its Roman numeral
        {"1/1/0/1/I/V", "1101iv"},
        {"(/3/2/2/1 I/)", "(322i)"}, // a capital numeral read as ones, the capital offered
        {"4/5/0/l I/I 1/1 I/)/,", "450iii),"},
        {"E/-/3/3/6/l I/,", "E-336i,"},
        {"1/1/0/1/1 I/1 I/,", "1101ii,"},
        {"(/5/0/4/I 1 l/! | 1 I/)/,", "(504ii),"}, // an I, then a stroke offering one
        {"E/3/4/0/I 1 l/L 1 I/,", "E340ii,"},      // or an L offering one
        {"(/4/5/0/i/l I/1 l I/)/,", "(450iii),"},  // an I offered among small i's
        {"3/3/2/i/I i 1/,", "332ii,"},             // an I offering an i
        {"4/7/0/h H b/,", "470b,"},                // an H is no more 470's letter than an h
        {"E/4/S 5 8/5 S 8/2/i/i/i", "E452iii"},    // one five read twice
        {"E/6/5 S/S 5 8/0/,", "E650,"},
        {"£/9/2/7/8 6 B 5/,", "£927b,"}, // a capital letter offered, for a digit too many
        {"E/1/6/0/4 A ¢/,", "E160a,"},
        {"E/-/1/0/1/l/a/,", "E-101a,"},        // a stroke after the number's last one
        {"E/1/6/1/l/i/,", "E161i,"},           // E161's i is a letter, no numeral's stroke
        {"1/6/0/¢ 6 e c/e ¢ c/,", "160e,"},    // a round letter read twice, once as a sign
        {"1/7/2/i/i/% 7 1 i/,", "172iii,"},    // a percent sign after the i's
        {"E/-/1/1/0/i/v/,", "E-1101iv,"},      // E1101's last one lost
        {"E/1/1/0/i/i/i/i/,", "E1101iii,"},    // or read as an i
        {"(/1/1/0/1/1/1/)", "(1101ii)"},       // its capital numeral read as ones
        {"(/5/0/i/i/i/)", "(501ii)"},          // the one of 501 read as an i
        {"3/4/i/i/,", "341ii,"},               // or lost
        {"(/E/5/5/3/h b/b h k/,", "(E553b,"},  // a letter read twice, once as another
        {"E/-/1/7/0/t l i/i j/,", "E-170ii,"}, // but a Roman numeral's i's are its own
        {"E/1/7/2/1 i I/1 L l/,", "E172ii,"},  // ones after one that offered an I: five digits
        {"E/3/3/2/1 I i/1/.", "E332ii."},
        {"1/1/0/1/\\ ) 1/i/)/,", "1101ii),"}, // a backslash among a numeral's strokes
        {"E/4/2/5/i/l 1/;", "E425ii;"},       // a stroke beside an i, though it offered none
        {"E/-/4/5/1/l 1 i/l/,", "E-451ii,"},
        {"(/1/4/9 %/6/)/,", "(14%),"},         // no number of four digits ends in 96
        {"(/5/4/9/6 %/)/,", "(54%),"},         // the six offered the sign
        {"E/3/4/0/h/,", "E340ii,"},            // an h for ii after digits with only numerals
        {"£/1/7/2/u a/,", "£172ii,"},          // or a u, though an a was offered
        {"E/5/1/4/n/.", "E514ii."},            // or an n
        {"E/3/3/3/I i H/H i M/,", "E333iii,"}, // the last two of iii, after an I
        {"(/1/7/2/0 h/)/,", "(172ii),"},
        // Digits read as the letters they look like, before a Roman numeral.
        {"(/S S 5/O O 0/O O 0/i/i/i/)/,", "(500iii),"},
        {"E/5/O O 0 Q/O O 0/i/i/i/,", "E500iii,"},
        {"S 5/O 0/O 0/I/I/I 1/,", "500iii,"},
        {"3 3 2 5/2 2 3 9/9 9 8 0/i/,", "339i,"}, // digits that take no numeral, one offered
        {"4 4/6 6 5 8/5 5/2 2 z/l l i/l l i/l l |/.", "452iii."}, // four digits: only 452
        {"9 9 $/0 0 9/5 5 S/8 8 B/B B 8/. .", "905b."},           // a capital letter read twice
        {"1 1/0 0/1 1/i/v/,", "1101iv,"},                         // E1101's first one lost
        {"L L/1 1/0 0/1 1/i/i/,", "L1101ii,"},
        {"E/1 1 4/7 7/2 2/I I l/I I l/l l", "E172iii"}, // l's after strokes offering I
        {"(/3/3/9/I I l i/l l/,", "(339ii,"},
        {"E/4/5/7 2/2 7/i/i/i/,", "E452iii,"},
        {"E E C/S S/O O 0 Q/O O 0 Q/i/i/i/,", "E500iii,"},      // an S that offered no digit
        {"5 5 S $/O O S Q/1 1 L/i/i/,", "501ii,"},              // a round letter that offered none
        {"5 5 S/S S 5/O O 0 Q/Q Q 0 O/i/i/,", "500ii,"},        // a five read twice, not 550
        {"E E B/S S 5/O O 0/0 0 O Q/0 0 O 6/i/i/,", "E500ii,"}, // a nought read twice
        {"5 5 S/O O 0 Q/0 0 O/O O 0 Q/i/i/,", "500ii,"},
        {"4/5/0/1 I/X/.", "450ix."}, // a one or a stroke before a numeral's V or X
        {"E/-/4/5/2/l/v/,", "E-452iv,"},
        {"(/4/4/0/I/T I/)/,", "(440ii),"},      // a T offering an I after a stroke
        {"E/4/5/0/I/I/D I/,", "E450iii,"},      // or a D
        {"(/1/1/0/1/I/D 1 0/)/,", "(1101ii),"}, // a D offering a one
        {"(/3/5/0/D ) 0 1/)/,", "(350i),"},     // first, after digits with only numerals
        {"3/4/0/D ] 1 0 ) I/)/,", "340i),"},
        {"E/3/5/0/I i/i/,", "E350ii,"}, // or a small i
        {"3/5/0/i 1/1/,", "350ii,"},    // a one after an i, offering none
        {"5/1/5/1 l I/i/,", "515ii,"},  // a one before the i's, where 5151 is no number
        {"E/3/3/9/1/i/,", "E339ii,"},
        {"E/-/3/5/0/% i \\ )/,", "E-350i,"}, // a percent sign for the i, after an E
        {"(/3/5/0/% 8 i/i/)/,", "(350ii),"}, // or a bracket, before an i
        {"1/1/0/1/% i 3/)/,", "1101i),"},
        {"E/-/3/4/1/i I 1/f i j/,", "E-341ii,"}, // an f for the i after digits that take none
        {"4/7/2/i 1/f i/,", "472f,"},            // but E472 takes an f
        {"(/1/7/2/i/1/)/,", "(172ii),"},
        {"£/4/5/0/V/i/l i/,", "£450vii,"}, // strokes after a V
        {"E/2/3/3/9/,", "E239,"},          // a digit read twice after the E
        {"E/-/5/3/3/9/,", "E-539,"},
        {"E/3/4/1/1/I/I/,", "E341ii,"},        // before a numeral in capitals
        {"3/4/3/{ j ) i/i/,", "343ii,"},       // an opening bracket among the i's
        {"E/4/5/0/y v u/,", "E450v,"},         // a y for a numeral's v
        {"£/1/1/0/1/i/y v/v y/,", "£1101iv,"}, // the v read twice, once as a y
        {"(/4/5/2/\\ i/v/)", "(452iv)"},       // a slash for the i of iv
        {"4/5/2/v y i/v/,", "452iv,"},         // a v, offering an i, before the v
        {"4/5/2/% \\ i/v/.", "452iv."},        // or a percent sign
        {"E/-/3/4/3/H 8 i/,", "E-343ii,"},     // an H for ii, though an i was offered
        {"(/3/5/2/8 i 9/)/.", "(352ii)."},     // an 8 for ii, offering an i
        {"E/-/3/4/1/8 0 H/,", "E-341ii,"},     // or an H
        {"(/3/5/0/8 0 % 2/)/.", "(350ii)."},   // or neither
        {"(/E/3/3/9/H/i/,", "(E339iii,"},      // an H and the third i after it
        {"(/E/3/3/3/i/N/.", "(E333iii."},      // or an N
        {"E/4/5/2/1/H/,", "E452iii,"},         // a one before it, four digits that are no number
        {"E/1/4/5/1/H/,", "E1451H,"},          // E1451 is a number
        {"4/2/0/: 1 t i/,", "420i,"},          // a colon for the i, before a comma
        {"4/2/0/: i/i/,", "420ii,"},
        {"E/5/1/4/: . i", "E514i"}, // or ending an E's number
        // A letter after digits that take none: the digit offered that makes a number of them
        {"1/6/2 1/f/,", "161f,"},
        {"1/6/4 1 3 i/j ) i/,", "161j,"},
        {"E/2 9/0/5/b/,", "E905b,"},
        {"E/-/9/6 4/3/b/)", "E-943b)"},
        // A four-digit number's last one read as an i, where the three take no i
        {"1/0/0/i/,", "1001,"},
        {"(/1/2/0/l/)", "(1201)"},
        // A nought read as an O before a numeral, twice or once
        {"E/5/0/0/O/i/i/i/.", "E500iii."},
        {"E/4/5/O/v/i/i/,", "E450vii,"},
        {"(/3/4/o/i/)", "(340i)"},
    };
    for (const auto& [spelled, read] : cases)
        EXPECT_EQ(NumberWordReading::read(word(spelled)), read) << spelled;
    // A slash for the number's letter, which the spelling above cannot hold: the j offered
    // first is an i after other digits than E161's.
    EXPECT_EQ(NumberWordReading::read({{"£"}, {"5"}, {"1"}, {"4"}, {"/", ")", "j", "i"}, {","}}),
              "£514i,");
    // A blank taken for a character of the word.
    EXPECT_EQ(NumberWordReading::read({{" "}, {"1"}, {"6"}, {"I", "1"}, {"1"}, {"f"}, {"."}}),
              "161f.");
}

TEST(NumberWordReading, LeavesWhatMayBeRightAsRead) {
    const std::pair<std::string, std::string> cases[] = {
        {"E/l i/6/l/e", "El6le"},           // no one offered
        {"l 1/a/c/t/o/s/e", "lactose"},     // no digit in the word
        {"5/1/4/i 1/i 1", "514ii"},         // Roman numerals are letters of numbers
        {"1/6/1/j i/)", "161j)"},           // one j alone is E161j's
        {"5/1/4/i/j i/a", "514ija"},        // not a number's letters
        {"5/1/4/i/j", "514ij"},             // no i offered
        {"1/6/1/¢ €/,", "161¢,"},           // no letter of a number offered
        {"1/6/1/¢ c/a", "161¢a"},           // not the number's last
        {"4/5/1/l 1", "451l"},              // 451i or 4511: either may be printed
        {"4/5/1/1/i/,", "451i,"},           // the first one may be read twice
        {"(/3/5/0/% 9/)", "(350%)"},        // a share's sign offers no i
        {"4/2/0/i/i/% i/i", "420ii%i"},     // no numeral has four i's
        {"1/6/0/¢ 6/e/,", "160¢e,"},        // the sign offered no e
        {"3/4/i/,", "34i,"},                // E341 or E341i
        {"5/3/i/i/i/,", "53iii,"},          // no 531 takes a numeral
        {"E/./$/5/0/i/i/i/,", "E.$50iii,"}, // a digit before the two read as a sign
        {"1/1/0/1/1/,", "11011,"},          // E1101 or E1101i
        {"E/-/3/4/1/i/f/,", "E-341if,"},    // no i offered
        {"1/0/t 1/a/s", "10tas"},           // the letter after it is not the number's last
        {"M/A/S 5/5", "MAS5"},              // no digit fits after an A
        {"(/E/1/0/0 ) D/)/,", "(E100),"},   // a nought among digits before a bracket
        {"(/3/3/1/I/0/)/,", "(331I0),"},    // a nought that did not offer the bracket
        {"E/5 S/S 5/3", "E5S3"},            // one five read twice, or E553
        {"S 5/5/%", "S5%"},                 // a word may open with an S
        {"E/S/4/3", "ES43"},                // no digit offered
        {"I 1/N/S", "INS"},                 // no digit in the word
        {"3/5/0/i 1/i", "350ii"},           // and so is one before an i
        {"1/4/5/0 a", "1450"},              // E1450 has four digits
        {"1/0/0/1 a", "1001"},
        {"1/0/0/1 I", "1001"},       // E1001, not E100i
        {"1/6/1/h b/,", "161h,"},    // E161h
        {"1/6/1/h/b/,", "161hb,"},   // E161 takes an h
        {"4/5/0/h i/,", "450i,"},    // E450's h is as often a lone i
        {"4/7/2/v i/v/,", "472vv,"}, // E472 takes no numeral
        {"4/5/2/v y/v/,", "452vv,"}, // no i offered
        {"4/5/0/8 i/,", "450i,"},
        {"4/5/0/u/,", "450u,"},   // E450's u may be an i as well as ii
        {"4/7/2/u a/,", "472a,"}, // E472 takes the a offered
        {"4/7/9/8 B/,", "479b,"}, // an 8 after digits that take a letter
        {"(/4/5/0/:", "(450:"},   // a colon ending the word after a bracket
        {"3/5/2/; ,/,", "352;,"}, // a semicolon is no i
        {"1/1/0/1/i 1", "1101i"},
        {"4/1/4/0/1 i/,", "41401,"},        // five alone: a stray digit before E1401
        {"(/2/9 %/6/)", "(296)"},           // E296
        {"3/3/0/,/3/3 %/1/,", "330,331,"},  // after a comma, only a 96 is the sign
        {"(/4/./4/5/0/)/,", "(4.450),"},    // no sign offered
        {"(/1/1/9 %/5 6/)/,", "(1195),"},   // the sign offered for one digit only
        {"(/1/5/0 %/5 %/)", "(1505)"},      // E1505
        {"(/1/4/5/9 %/6/)", "(14596)"},     // five digits: a number with a stray digit
        {"(/4/7/9/6/)", "(4796)"},          // E479b's b may be read as a 6
        {"E/4/7/4/6/,", "E4746,"},          // after the E a number
        {"2/2/2/6/,", "2226,"},             // a digit read twice
        {"(/4/7/2/%/)", "(472%)"},          // the sign for E472's letter
        {"E/1/1/0/i", "E110i"},             // E1101i with its one lost, or E110 and an i
        {"4/7/0/O/i", "470Oi"},             // E470 takes no numeral
        {"$/5/0/O/i/i", "$50Oii"},          // two digits that do not open the number
        {"3/4/O/a/t/s", "34Oats"},          // no numeral after the O
        {"E/1/4/5/1 i/1/,", "E14511,"},     // E1451 and a stray one
        {"E/1/5/0/h/,", "E150h,"},          // E150 has letters, and none was offered
        {"S/O/O/i", "SOOi"},                // no digit offered
        {"S 5/O 0/O 0/O 0/i/i", "SOOOii"},  // four letters, none read twice
        {"4 3/4/1 0/i/,", "441i,"},         // E341i and E440i offered
        {"3/2/9/i/,", "329i,"},             // no digit offered
        {"4 1/7/2/i/,", "472i,"},           // E472's letter misread, not E172i
        {"1/0/1/i/,", "101i,"},             // one i after E101's digits
        {"9/0/5/8 B/D/.", "9058D."},        // E905 takes no d
        {"(/1/5/0/D ) 1/)/,", "(150d),"},   // a D after digits that take a letter
        {"(/3/4/1/D ) 0/)/,", "(341d),"},   // or offering no stroke
        {"E/1/7/2/l/l", "E172ll"},          // no stroke offered an I
        {"S/O 0/S/i/i", "SOSii"},           // E505 takes no numeral
        {"S 5/O 6/O 0/I/I/I/,", "SOOIII,"}, // a round letter offered a six, not its nought
        {"S 5/O 0/O 0/N", "SOON"},          // no numeral after the letters
        {"4/5/0/1/X", "4501X"},             // a one that offered no I
        {"4/5/0/1 i/u i", "4501u"},         // a letter after four digits
        {"4/5/1/l 1/i/i", "451lii"},        // no number is 4511
        {"4/7/1/K", "471K"},                // no letter of a number offered
        {"4/7/1/K/C/A/L", "471KCAL"},       // capitals that are no number's letters
        {"1/5/3/0/K/J", "1530KJ"},
        {"E/4/7/2/E/S", "E472ES"},
        {"s 5/1/9/)", "s19)"},              // a small letter opens a word
        {"B 8 3/1/2", "B12"},               // vitamin B12
        {"Q 9 0/1/0", "Q10"},               // coenzyme Q10
        {"{ 4/5/1/)", "{51)"},              // a bracket
        {"A 4/5/1/%", "A51%"},              // a percentage
        {"E/A 4/7/4/1", "EA741"},           // four digits then
        {"1/6/1/1/j", "1611j"},             // a j, or an i, may be E1101i's Roman numeral
        {"x/1/6/1/1/a", "x1611a"},          // not a number's opening
        {"1/6/1/1/a/b", "1611ab"},          // the letter does not end the word
        {"4/5/2/l/a", "452la"},             // a stroke after another digit than a one
        {"(/2/0/1/1/)", "(2011)"},          // four digits after a bracket: a year
        {"E/3/3/2/1/)/,", "E3321),"},       // the one may be an i, counted on the picture
        {"E/-/3/3/1/I/i/i/)", "E-331Iii)"}, // the one may be read twice
        {"1/6/2/f/,", "162f,"},             // no digit offered that makes a lettered number
        {"1 4/7 6/0/a/,", "170a,"},         // two that do: E470a and E160a
        {"", ""},
    };
    for (const auto& [spelled, read] : cases)
        EXPECT_EQ(NumberWordReading::read(word(spelled)), read) << spelled;
}

TEST(NumberWordReading, ReadsABracketThatClosesNothingAfterTheDigitsAsTheNumbersLetter) {
    struct Case {
        std::string spelled;
        int openBefore;
        std::string read;
    };
    const Case cases[] = {
        {"E/3/5/0/) i", 0, "E350i"},         // nothing open
        {"(/4/2/0/) i/)/,", 0, "(420i),"},   // two closing, one open
        {"(/1/6/1/) j/)/,", 0, "(161j),"},   // the j of E161j
        {"(/1/6/1/) j i/)/,", 0, "(161j),"}, // after 161 the one offered first
        {"(/1/6/1/) i j/)/,", 0, "(161i),"},
        {"(/3/5/0/) j i/)/,", 0, "(350i),"}, // after other digits the i
        {"E/5/0/3/} i/,", 0, "E503i,"},
        {"(/5/0/4/i/} i/)", 0, "(504ii)"},    // after the digits and an i
        {"E/-/3/0/4/i/) j/,", 0, "E-304ii,"}, // there a j offered is the numeral's stroke
        {"E/3/4/0/i/] 1/,", 0, "E340ii,"},    // and so is a one
        {"E/3/5/0/) i", 1, "E350)"},          // it closes the bracket opened before
        {"(/3/3/0/) i/,", 0, "(330),"},       // it closes the bracket in the word
        {"E/3/5/0/)", 0, "E350)"},            // no letter offered
        {"(/4/2/0/) I l/)/,", 0, "(420i),"},  // a capital offered, from a list in capitals
        {"1/6/1/] ) J/)/,", 1, "161j),"},
        {"3/3/9/] I 1/,", 1, "339i,"},      // a square bracket with a capital I offered:
        {"3/3/9/) I 1/,", 1, "339),"},      // labels open round ones
        {"E/4/5/2/i/i/]/,", 0, "E452iii,"}, // a square one after two i's is the third
        {"(/3/3/1/i/i/]", 0, "(331ii]"},    // unless it closes a bracket
        {"3/3/1/i/i/)/,", 0, "331ii),"},    // a round one there is left
        {"E/3/4/0/i/]/,", 0, "E340ii,"},    // after one i, square, no one offered
        {"E/1/6/1/}/d/,", 0, "E161d,"},     // read between the digits and their letter
        {"1/6/1/)/j/)/,", 1, "161j),"},
        {"1/6/1/)/a/n/d", 0, "161)and"}, // not before a word
        {"3/3/0/)/a/,", 0, "330)a,"},    // nor before a letter the number doesn't take
        {"4/7/2/{ { f 1/,", 0, "472f,"}, // an opening one after the digits, a letter offered
        {"4/7/2/{ { 1/,", 0, "472{,"},   // none offered
        {"3/3/0/( f/,", 0, "330(,"},     // one the number doesn't take
    };
    for (const auto& [spelled, openBefore, read] : cases)
        EXPECT_EQ(NumberWordReading::read(word(spelled), openBefore), read) << spelled;
    EXPECT_EQ(NumberWordReading::openBracketsAfter("(a [b) c", 1), 2);
    EXPECT_EQ(NumberWordReading::openBracketsAfter("a)) b", 1), 0);
    EXPECT_EQ(NumberWordReading::openBracketsAfterWord("[", 0), 0); // a bracket standing alone
    EXPECT_EQ(NumberWordReading::openBracketsAfterWord("(milk", 0), 1);
}

TEST(NumberWordReading, JoinsANumberBrokenAtAGapBetweenItsDigits) {
    struct Case {
        std::string word;
        std::string next;
        bool broken;
    };
    const Case cases[] = {
        {"E1", "10,", true},                                // E110
        {"E-1", "104,E", true},                             // E1104
        {"E94", "3a),", true},                              // E943a
        {"(E1", "10)", true},                               // in brackets
        {"£1", "10", true},                                 // the E read as a currency sign
        {"€1", "10", true},          {"5", "5%,", false},   // no E: a figure and a percentage
        {"(2", "8%),", false},       {"E1", "1000", false}, // five digits
        {"E471", "10", false},                              // a whole number before
        {"E", "471", false},                                // already found with its blank
        {"E 34", "0III,", true},                            // the E printed apart
        {"(INS 34", "1III),", true},                        // or INS
        {"E 34", "OIII,", true},     {"E 34", "O,", true},  // an O for the nought
        {"E 34", "Oats", false},     {"E 3", "OIII,", false}, {"INS34", "1", false},
        {"INS 34 1", "0", false}, // INS not apart, or a third piece
        {"E 3", "4", false},         {"E  34", "0", false},   {"E1", "a", false}, // no digit after
        {"E343", "IL,", true},       {"E343", "IlI),", true}, // the I's serifs as an L's foot
        {"E343", "Ll,", false},      {"E343", "IIL", true},   {"E333", "II,", true},
        {"(1101", "iv),", true},     {"333", "i", true}, // a numeral
        {"E33", "II,", false},       {"E333", "IIII", false}, {"E333", "Ia", false},
        {"E333,", "II", false},      {"E3333", "I", false},   {"Ea", "10", false},
        {"", "10", false},
    };
    for (const auto& [word, next, broken] : cases)
        EXPECT_EQ(NumberWordReading::isNumberBrokenOff(word, next), broken) << word << " " << next;

    // Two digits, then their one set apart before the i's: with or without the E.
    const Case oneApart[] = {
        {"E34", "liii,", true}, {"(33", "1iii),", true}, {"33", "lii,", true},
        {"33", "Liii,", true},  {"33", "l,", false},     {"33", "1%,", false},
        {"35", "liii,", false}, // E351 takes no numeral
    };
    for (const auto& [word, next, broken] : oneApart)
        EXPECT_EQ(NumberWordReading::isNumberBrokenOff(word, next), broken) << word << " " << next;

    // Joined, a number printed in capitals has its letter or numeral written small.
    const std::pair<std::string, std::string> joined[] = {
        {"340III,", "340iii,"},   {"(E943A),", "(E943a),"}, {"E1101IV", "E1101iv"},
        {"£1101I", "£1101i"},     {"E110,", "E110,"},       {"E34OAT", "E34OAT"},
        {"E340IIII", "E340IIII"},
    };
    for (const auto& [word, small] : joined)
        EXPECT_EQ(NumberWordReading::withNumberLettersSmall(word), small) << word;

    // Joined from its two words, an O for the nought and an L for a numeral's I made right.
    const std::tuple<std::string, std::string, std::string> parts[] = {
        {"E 34", "OIII,", "E 340iii,"},
        {"E343", "IL,", "E343ii,"},
        {"(INS 34", "1III),", "(INS 341iii),"},
        {"E1", "10,", "E110,"},
        {"E94", "3a),", "E943a),"},
        {"E34", "liii,", "E341iii,"},
        {"33", "Liii,", "331iii,"},
        {"(33", "1iii),", "(331iii),"},
    };
    for (const auto& [word, next, whole] : parts)
        EXPECT_EQ(NumberWordReading::joinedNumber(word, next), whole) << word << " " << next;
}

namespace {

// Words of one line of a reading, 60 pixels apart: (text, confidence) at 0, 60, 120 …
std::vector<NumberWordReading::ReadWord>
line(const std::vector<std::pair<std::string, float>>& texts) {
    std::vector<NumberWordReading::ReadWord> words;
    float left = 0;
    for (const auto& [text, confidence] : texts) {
        words.push_back({left, 10, left + 50, 22, confidence, text});
        left += 60;
    }
    return words;
}

std::string joined(const std::vector<NumberWordReading::ReadWord>& words) {
    std::string text;
    for (const auto& word : words)
        text += (text.empty() ? "" : " ") + word.text;
    return text;
}

// A number word as two readings of a picture gave it (text, confidence), and the word taken.
struct TwoReadings {
    std::pair<std::string, float> read;
    std::pair<std::string, float> other;
    std::string expected;
};

// Each case's words read between two words of a line, the other reading's at the same place.
template <std::size_t N> void expectTaken(const TwoReadings (&cases)[N]) {
    for (const TwoReadings& c : cases) {
        const auto words = line({{"colour", 90}, c.read, {"salt", 90}});
        EXPECT_EQ(NumberWordReading::withSurerWords(
                      joined(words), words, line({{"colour", 90}, c.other, {"salt", 90}}), 5),
                  "colour " + c.expected + " salt")
            << c.read.first << " " << c.other.first;
    }
}

} // namespace

TEST(NumberWordReading, TakesTheSurerOfTwoReadingsOfANumberWhereBlurMisleads) {
    const TwoReadings cases[] = {
        // The letter after the digits lost, one digit for another, an i read as a one.
        {{"960,", 40}, {"960a,", 55}, "960a,"},
        {{"(574),", 61}, {"(573),", 90}, "(573),"},
        {{"E-261b,", 43}, {"E-161b,", 52}, "E-161b,"},
        {{"3431", 0}, {"343i,", 33}, "343i,"},
        // A numeral's i lost after digits ending in a one.
        {{"E-451i,", 16}, {"E-451ii,", 28}, "E-451ii,"},
        {{"1101,", 0}, {"1101iii,", 17}, "1101iii,"},
        // A number's letter read as a digit that makes no number, or as a percent sign.
        {{"(1014),", 86}, {"(101a),", 47}, "(101a),"},
        {{"(472%),", 30}, {"(472f),", 34}, "(472f),"},
        // Digits all but guessed, against the other's far surer ones.
        {{"F252i", 0}, {"£331ii", 39}, "£331ii"},
        // Left as read: the engine not surer of the other, fewer i's, two digits changed, a
        // one added, another letter, a letter lost, two numbers, two digits; digits not guessed
        // or the other not far surer.
        {{"F252", 12}, {"£331ii", 60}, "F252"},
        {{"F252", 0}, {"£331ii", 25}, "F252"},
        {{"(1505),", 86}, {"(150a),", 47}, "(1505),"}, // E1505
        {{"(4729),", 86}, {"(472i),", 47}, "(4729),"}, // E472 takes no i
        {{"(47%),", 30}, {"(472f),", 34}, "(47%),"},
        {{"E215", 87}, {"E218", 79}, "E215"},
        {{"960,", 40}, {"960a,", 44}, "960,"},
        {{"(E503ii,", 0}, {"(E503i,", 50}, "(E503ii,"},
        {{"339ii),", 15}, {"391i),", 83}, "339ii),"},
        {{"E-452TV)", 37}, {"E-4521V)", 85}, "E-452TV)"},
        {{"E479b", 50}, {"E479e", 85}, "E479b"},
        {{"E161d", 50}, {"E161", 85}, "E161d"},
        {{"E3a140)", 21}, {"E3a141)", 60}, "E3a140)"},
        {{"E16ii.", 0}, {"E17ii.", 68}, "E16ii."},
        {{"E341i.", 46}, {"E341ii.", 36}, "E341i."},
        {{"E331iii,", 20}, {"E331ii,", 60}, "E331iii,"},
        // Nor where the other's digits take no such letter or make four no number has.
        {{"943a,", 26}, {"944a,", 66}, "943a,"},
        {{"€-161b,", 0}, {"£-1616,", 31}, "€-161b,"},
    };
    expectTaken(cases);
}

TEST(NumberWordReading, TakesTheOtherReadingsNumberWhereTheFirstReadNone) {
    const TwoReadings cases[] = {
        // Digits broken apart by blur in one reading, whole in the other, however sure the
        // engine is of each.
        {{"BA72i.", 19}, {"E172ii.", 27}, "E172ii."},
        {{"47-2¢,", 0}, {"472c,", 9}, "472c,"},
        {{"{S53A,", 25}, {"[553a,", 15}, "[553a,"},
        {{"EQ59),", 76}, {"E959),", 86}, "E959),"},
        {{"SO11i,", 25}, {"501ii,", 14}, "501ii,"},
        // A numeral's strokes read as ones after the digits.
        {{"E-1101111,", 30}, {"E-1101iii,", 53}, "E-1101iii,"},
        {{"16149,", 41}, {"161g,", 64}, "161g,"},
        // A percentage's sign read as a nine in one reading and not in the other.
        {{"(419),", 88}, {"(41%),", 60}, "(41%),"},
        // Digits with a letter or numeral that no number of theirs takes, or four no number
        // has, against a number in the other reading, however sure the engine is of each.
        {{"451ji,", 60}, {"451ii,", 20}, "451ii,"},
        {{"E515f,", 80}, {"E515ii,", 10}, "E515ii,"},
        {{"E-161ii,", 40}, {"E-161f,", 20}, "E-161f,"},
        {{"E4720j.", 50}, {"£472c},", 30}, "£472c},"},
        {{"161;", 40}, {"161i", 20}, "161i"},
        // Left as read: a percentage in either, no whole number in the other (two digits, a
        // word's letters after them, a letter or numeral its digits don't take), a number read
        // in the first.
        {{"(44%)", 92}, {"(449", 35}, "(44%)"},
        {{"(949),", 30}, {"(94),", 80}, "(949),"},
        {{"(949),", 30}, {"(95%),", 80}, "(949),"},
        {{"51%", 88}, {"519", 15}, "51%"},
        {{"1.5", 50}, {"15%", 80}, "1.5"},
        {{"E1G", 30}, {"E17", 80}, "E1G"},
        {{"l00g", 30}, {"100gm", 80}, "l00g"},
        {{"E161b,", 30}, {"E161h,", 35}, "E161b,"},
        {{"E11014.", 2}, {"E120ii.", 25}, "E11014."},
        {{"451ji,", 60}, {"452ji,", 30}, "451ji,"},
        {{"E515f,", 80}, {"E51%,", 90}, "E515f,"},
    };
    expectTaken(cases);
}

TEST(NumberWordReading, TakesTheOtherReadingsWordOnlyAtTheSamePlace) {
    // The same number twice on a line: only the one the other reading read better is taken.
    const auto words = line({{"E960,", 40}, {"E960,", 40}});
    const auto other = line({{"E960,", 40}, {"E960a,", 70}});
    EXPECT_EQ(NumberWordReading::withSurerWords(joined(words), words, other, 5), "E960, E960a,");

    // A word the other reading ran together with its neighbour, or found on another line: the
    // word read here stays, and the other, where this reading found no number, follows.
    auto wide = line({{"E960a,", 70}});
    wide[0].right = 170;
    EXPECT_EQ(NumberWordReading::withSurerWords("E960, salt", line({{"E960,", 40}, {"salt", 90}}),
                                                wide, 5),
              "E960, salt");
    auto below = line({{"E960a,", 70}});
    below[0].top += 14;
    below[0].bottom += 14;
    EXPECT_EQ(NumberWordReading::withSurerWords("E960,", line({{"E960,", 40}}), below, 5),
              "E960,\nE960a,\n");
    EXPECT_EQ(NumberWordReading::withSurerWords("E960,", line({{"E960,", 40}}), {}, 5), "E960,");
}

TEST(NumberWordReading, AddsTheOtherReadingsNumberWhereTheFirstReadNoWord) {
    // The first reading's numbers stand on the first line; the other's words on the second,
    // where the first read no number.
    const auto first = line({{"E960,", 40}});
    const std::pair<std::string, std::string> cases[] = {
        {"495),", "E960,\n495),\n"},
        {"E333i", "E960,\nE333i\n"},
        {"(E-470b,", "E960,\n(E-470b,\n"},
        {"£150a,", "E960,\n£150a,\n"},
        // Left out: no whole number, or letters before the digits.
        {"49),", "E960,"},
        {"E49512,", "E960,"},
        {"&248,", "E960,"},
        {"deamnas>-308", "E960,"},
        {"INS495", "E960,"},
    };
    for (const auto& [word, expected] : cases) {
        auto other = line({{word, 50}});
        other[0].top += 14;
        other[0].bottom += 14;
        EXPECT_EQ(NumberWordReading::withSurerWords("E960,", first, other, 5), expected) << word;
    }
}

TEST(NumberWordReading, AddsTheOtherReadingsNumberWhereTheFirstBrokeItApart) {
    // The first reading broke "E514ii," in two at the same place: "£5" and "Mil,"; only "£5"
    // holds a digit. The other reading's word spans both.
    const NumberWordReading::ReadWord piece{10, 10, 30, 22, 75, "£5"};
    const auto taken = [&](const std::string& first, const std::string& other) {
        NumberWordReading::ReadWord read = piece;
        read.text = first;
        return NumberWordReading::withSurerWords(first + " Mil,", {read},
                                                 {{10, 10, 70, 22, 50, other}}, 5);
    };
    EXPECT_EQ(taken("£5", "E514ii,"), "£5 Mil,\nE514ii,\n");
    EXPECT_EQ(taken("E51", "E514ii,"), "E51 Mil,\nE514ii,\n");
    // Left as read: a number there, digits that are no piece of the other's, a percentage.
    EXPECT_EQ(taken("E514", "E514ii,"), "E514 Mil,");
    EXPECT_EQ(taken("£7", "E514ii,"), "£7 Mil,");
    EXPECT_EQ(taken("(41%)", "(419),"), "(41%) Mil,");
}
