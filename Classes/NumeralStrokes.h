#pragma once

#include <functional>
#include <string>

// Counts, on the picture of a printed word, the small i's that end it: the strokes of a Roman
// numeral after an additive number's digits ("172iii", "E341ii,"). At small sizes the engine
// runs the narrow strokes of "iii" together and reads "ii", though on the picture each still
// stands apart: as tall as the small letters, on the line, as narrow as a stroke.
class NumeralStrokes {
public:
    NumeralStrokes() = delete;

    // The word as read, with as many i's after its number's digits as `countIs` finds printed
    // where the engine read fewer: "172ii." for a printed "172iii.", "E452iil," or "450iu," for
    // "E452iii," or "450iii," ("E-333ui," where the picture shows all three of "E-333iii,"),
    // and "(420))" or "1101|" for a printed "(420I)" or "1101I", a capital numeral's stroke read
    // as a bracket that closes nothing or as a bar. Only a numeral read with at most two i's after
    // three or four digits is looked at, and only more i's are taken, up to three (but for a
    // stroke parted in two, below). A one read twice, as a one and a capital I before the i's
    // ("E-331Iii)"), is read once.
    //
    // Four or five digits that end in ones ("E3351," for a printed "E335I,") end in the i's
    // counted in the ones' place instead, where three or four digits are left.
    //
    // Where the engine read the numeral's first stroke as a '!' and a stroke ("E262!1," for a
    // printed "E262i,", "335!1," for "335I,": a serif i or I parted at its neck, then taken for
    // two i's), the picture's count is taken where it is lower too, if it finds that stroke at
    // least. So is a count one lower where the engine read a capital I as a one and an I ("504I1,"
    // or "E5041I," for a printed "504I,"). Not after digits that end in a one, which the count
    // may take for one of the i's. Four or more strokes read as capital I's and l's after three
    // or four digits ("339IlIl," for a printed "339III,") are more than any numeral has: the
    // picture's count of one to three is taken, written as small i's.
    //
    // `openBrackets`: brackets opened before the word and not yet closed. `countIs(marksAfter,
    // onesBefore)` counts the i's on the picture (trailingIs). `asRead`: the engine's own
    // reading of the word, before any rule.
    static std::string withIsCounted(const std::string& word, int openBrackets,
                                     const std::function<int(int, int)>& countIs,
                                     const std::string& asRead = {});

    // `text` with the i's of its Roman numerals as `other`, another reading of the same print,
    // has them where it has more: "E304i," becomes "E304ii," when `other` reads "E304ii,".
    // Numbers are matched by their digits, the first "304" of one with the first of the
    // other, and only numbers of three or four digits followed by up to three i's are taken.
    // Strokes read in part as ones ("514i1i,") are taken as `other` has them, fewer or more.
    // A number whose digits end in a one is left as read: a one beside an i is what the two
    // readings tell apart least.
    static std::string withIsFromOtherReading(std::string text, const std::string& other);

    // The i's (small or capital) standing in a row at the end of a word, after its last wider
    // character and before the `marksAfter` punctuation marks that end it (a bracket, a comma
    // or a full stop is one stretch of ink, a colon two); `onesBefore`: the ones the digits
    // end in, as upright as i's. A stroke alone is taken for a one only with a one's flag: a
    // capital I is a plain bar, or has serifs on both sides. 0 when the word ends otherwise, or
    // when its print is too small or too faint to tell.
    //
    // `gray`: a picture that begins with the word, `width` by `height` levels row by row, rows
    // `bytesPerLine` apart. The engine's rectangle of the word ends `wordWidth` pixels in, and
    // may end before its last strokes: beyond it the word goes on up to the first gap as wide as
    // a space.
    //
    // `endsLowRead`: whether the word as read ends in a comma, a full stop, a colon or a
    // semicolon. Where it does not, a comma or a full stop that ends the word on the picture is
    // one the engine left out of its reading, and counts for none of the `marksAfter`.
    static int trailingIs(const unsigned char* gray, int width, int height, int bytesPerLine,
                          int wordWidth, int marksAfter, int onesBefore, bool endsLowRead);

    // Whether the word's last character before its `marksAfter` punctuation marks has a dot over
    // it, as an i or a j has and a closing bracket has not: "161j," against "(161),". `gray` and
    // `wordWidth` as for trailingIs; false where the print is too small or too faint to tell.
    static bool endsDotted(const unsigned char* gray, int width, int height, int bytesPerLine,
                           int wordWidth, int marksAfter);
};
