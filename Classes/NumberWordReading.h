#pragma once

#include <string>
#include <vector>

// Chooses, among the engine's own readings of each character of a word, the ones that fit an
// additive number when the word holds one. Blurred small print leaves a one and an l, a five
// and an S, an i and a j, a backslash or a closing bracket, a c or an e and a cent sign
// nearly alike, and the engine often puts the wrong one first: "E161e" comes out as
// "El6le", "E452iii" as "E4S2iii", "514ii" as "514ij", "E350i" as "E350)", "161c" as "161¢",
// "479b" as "479p", "172i" as "1721". Where only a digit or a number's letter can stand (between
// digits, between the E and the digits, a Roman numeral's i's, a bracket right after the digits
// that closes nothing, a sign or a letter that no number ends in right after them, the last of more
// digits than a number has, a digit before a letter that its number does not take: "162f" for
// 161f) and the engine offered it, that is the reading. Nothing is chosen that the engine did not
// offer, but where the shapes allow one reading alone: ii for an h, an n, a u, an H or an N
// after digits that take only numerals ("E340h", "(E339Hi"), a numeral's stroke for a square
// bracket that closes nothing ("452ii]"), the one that E1101's or a two-digit stem's numeral
// lost ("E-110iv" for E1101iv, "(50iii)" for 501ii), a four-digit number's last one read as an
// i ("E 100i" for E1001), a nought read as an O before a numeral ("E500Oiii"), and a share's
// percent sign read as digits ("(5796)" for (57%)). Words without a digit are left as read.
class NumberWordReading {
public:
    NumberWordReading() = delete;

    // One character of a word: the engine's readings of it, the one it chose first (UTF-8).
    using Choices = std::vector<std::string>;

    // The word with its characters chosen, in UTF-8.
    // `openBrackets`: brackets opened before the word and not yet closed.
    static std::string read(const std::vector<Choices>& characters, int openBrackets = 0);

    // Whether `word` and the `next` on its line are one additive number that the engine broke
    // at a gap between its digits: "E1 10" for E110, "E-1 104" for E1104, "E94 3a" for E943a.
    // No additive number has fewer than three digits, so an E with one or two is cut short.
    // `word` may hold the E (or INS) as a word of its own and a blank before the digits: "E 34"
    // and "0III," for E 340III, "INS 34" and "1III," for INS 341III. So is a Roman numeral
    // broken off a whole number: "E333" and "II,", "E343" and "IL," (an I's serifs read as an
    // L's foot). An O may open `next` for the nought after two digits: "E 34" and "OIII,".
    static bool isNumberBrokenOff(const std::string& word, const std::string& next);

    // `word` and `next`, found one number by isNumberBrokenOff, joined: an O for the nought
    // made a 0, a numeral's strokes read as l's or L's made I's, and the number's letters in
    // capitals then written small (withNumberLettersSmall): "E 34" and "OIII," make
    // "E 340iii,", "E343" and "IL," make "E343ii,".
    static std::string joinedNumber(const std::string& word, const std::string& next);

    // `word` with the capitals after its number's digits that make the number's letter or
    // Roman numeral written small, as `read` writes them: "340III," becomes "340iii,".
    static std::string withNumberLettersSmall(const std::string& word);

    // Brackets left open after `text`, given those open before it.
    static int openBracketsAfter(const std::string& text, int openBrackets);

    // Brackets left open after the whole `word` of a line. Print sets no opening bracket apart
    // from what it holds: a word of opening brackets alone is a speck or the label's edge that
    // the engine read as one ("[ sugar syrup"), and opens nothing.
    static int openBracketsAfterWord(const std::string& word, int openBrackets);

    // A word holding digits as one reading of a picture gave it: its rectangle on the picture
    // as it was before any enlargement, the engine's confidence in it (0 to 100) and its text
    // as chosen (UTF-8).
    struct ReadWord {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
        float confidence = 0;
        std::string text;
    };

    // `text`, whose words with digits are `words` in the text's order, with a number word
    // replaced by the word that another reading of the same picture gives at its place
    // (`other`) where the engine is at least `margin` surer of that one and the two differ as
    // blurred small print misleads it: the letter after the digits lost ("960," against
    // "960a,"), one digit for another ("(574)," against "(573),"), an i taken for a one
    // ("3431" against "343i,"), a numeral's i lost after digits ending in a one ("E-451i,"
    // against "E-451ii,"). A word in which `words` read no number (no three digits in a row,
    // or more than four that begin with the other's) is replaced, however sure the engine is,
    // where the other reading gives a whole number there ("BA72i." against "E172ii.",
    // "E-1101111," against "E-1101iii,"), unless either holds a percent sign. A percentage
    // whose sign this reading took for a 9 is taken as the other reads it, however sure the
    // engine is ("(419)," against "(41%),"). Words that differ otherwise are left as read.
    // A whole number the other reading gives where no word of `words` stands, or only words
    // that hold a piece of its digits and no number ("£5" of "£5 Mil," against "E514ii,"),
    // written as a number is printed ("495),", "E333i", "(E470b,": an opening bracket, the E
    // and a hyphen before its digits at most), follows the text on a line of its own: this
    // reading lost the word or broke it apart.
    static std::string withSurerWords(std::string text, const std::vector<ReadWord>& words,
                                      const std::vector<ReadWord>& other, float margin);
};
