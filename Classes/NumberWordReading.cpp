#include "NumberWordReading.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

bool isIn(const std::string& text, const std::vector<std::string>& set) {
    return std::find(set.begin(), set.end(), text) != set.end();
}

bool isDigit(const std::string& text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

bool isLetterOrDigit(const std::string& text) {
    return text.size() == 1 && (isDigit(text) || (text[0] >= 'a' && text[0] <= 'z') ||
                                (text[0] >= 'A' && text[0] <= 'Z'));
}

// The letters that follow the digits of a lettered additive number (E160a … E161j).
bool isNumberLetter(const std::string& text) {
    return text.size() == 1 && text[0] >= 'a' && text[0] <= 'j';
}

// What stands before an additive number's digits in a word: its letter E (or the currency
// signs the engine takes it for), a hyphen or an opening bracket.
bool isNumberPrefix(const std::string& text) {
    return isIn(text, {"E", "£", "€", "-", "(", "["});
}

// Whether the number's E (or a currency sign the engine takes it for) stands right before
// `start` in `word`, a hyphen between them at most: "E-350", "£350".
bool afterTheE(const std::vector<std::string>& word, int start) {
    const auto isE = [&](int index) { return index >= 0 && isIn(word[index], {"E", "£", "€"}); };
    return isE(start - 1) || (start >= 1 && word[start - 1] == "-" && isE(start - 2));
}

// The characters taken for a one.
bool looksLikeOne(const std::string& text) {
    return isIn(text, {"l", "I", "L", "|", "!", "t", "i"});
}

// The characters taken for the small i of a Roman numeral after a number's digits.
bool looksLikeSmallI(const std::string& text) {
    return isIn(text, {"i", "j", "l", "|", "!", "t"});
}

bool isClosingBracket(const std::string& text) {
    return isIn(text, {")", "]", "}"});
}

// Letters that the engine reads for noughts and fives, and for other digits of their shape.
bool looksLikeRoundOrS(const std::string& text) {
    return isIn(text, {"O", "o", "S", "s"});
}

// Whether the characters of `word` from `from` on spell `digits`.
bool spells(const std::vector<std::string>& word, int from, const std::string& digits) {
    if (from < 0 || from + static_cast<int>(digits.size()) > static_cast<int>(word.size()))
        return false;
    for (std::size_t k = 0; k < digits.size(); ++k)
        if (word[from + k] != std::string(1, digits[k]))
            return false;
    return true;
}

// How many digits stand right before `index` in `word`.
int countDigitsBefore(const std::vector<std::string>& word, int index) {
    int digits = 0;
    while (digits < index && isDigit(word[index - 1 - digits]))
        ++digits;
    return digits;
}

// The three characters before `index` as one string: a number's digits before what follows.
std::string threeBefore(const std::vector<std::string>& word, int index) {
    return word[index - 3] + word[index - 2] + word[index - 1];
}

// A list printed in capitals prints its numbers' letters in capitals too: "E472E", "E160A",
// "E341III". The catalogue writes them small, so the capitals right after a number's three
// digits (or E1101's four) that make its letter or its Roman numeral, ending the word, are
// written small; the rules that follow then take them as they take small ones.
void writeNumberLettersSmall(std::vector<std::string>& word) {
    static const std::vector<std::string> numerals = {"I",  "II",  "III",  "IV", "V",
                                                      "VI", "VII", "VIII", "IX"};
    const int count = static_cast<int>(word.size());
    for (int start = 1; start < count; ++start) {
        if (!isDigit(word[start - 1]) || isDigit(word[start]))
            continue;
        const int digits = countDigitsBefore(word, start);
        int end = start;
        std::string capitals;
        while (end < count && word[end].size() == 1 && word[end][0] >= 'A' && word[end][0] <= 'Z')
            capitals += word[end++];
        const bool endsWord = end == count || !isLetterOrDigit(word[end]);
        const bool letter = capitals.size() == 1 && capitals[0] <= 'J';
        const bool ofNumber = digits == 3 || (digits == 4 && spells(word, start - 4, "1101"));
        if (ofNumber && endsWord && (letter || isIn(capitals, numerals)))
            for (int index = start; index < end; ++index)
                word[index][0] = static_cast<char>(word[index][0] - 'A' + 'a');
    }
}

std::string joined(const std::vector<std::string>& characters) {
    std::string whole;
    for (const std::string& character : characters)
        whole += character;
    return whole;
}

// The first of the number's letters (a to j) that the engine offered for a character, or none.
// A capital counts as its small letter: a list printed in capitals prints "E927B".
std::string numberLetterOffered(const NumberWordReading::Choices& readings) {
    for (const std::string& reading : readings) {
        if (isNumberLetter(reading))
            return reading;
        if (reading.size() == 1 && reading[0] >= 'A' && reading[0] <= 'J')
            return std::string(1, static_cast<char>(reading[0] - 'A' + 'a'));
    }
    return {};
}

// The first of the engine's readings of a character that is `small` or `capital`.
NumberWordReading::Choices::const_iterator firstOffered(const NumberWordReading::Choices& readings,
                                                        const std::string& small,
                                                        const std::string& capital) {
    return std::find_if(readings.begin(), readings.end(), [&](const std::string& reading) {
        return reading == small || reading == capital;
    });
}

// The first digit the engine offered for a character, or none.
std::string firstDigitOffered(const NumberWordReading::Choices& readings) {
    for (const std::string& reading : readings)
        if (isDigit(reading))
            return reading;
    return {};
}

// Capitals and signs that the engine reads for digits (a 4, 5, 0, 6, 2, 1, 7, or a 5 or 8).
bool looksLikeDigit(const std::string& text) {
    return isIn(text, {"A", "S", "O", "G", "Z", "I", "L", "|", "T", "/", "$", "§"});
}

// Additive numbers of four digits: E1000 and E1001, E1100 to E1105, E1200 to E1209, the
// starches of E1400 to E1452 and the carriers E1503, E1505, E1510 and E1516 to E1521. Others
// are digits misread: "E1508" is E150b, "£1500" is £150c.
bool isFourDigitNumber(const std::string& digits) {
    static const std::vector<std::string> numbers = {
        "1000", "1001", "1100", "1101", "1102", "1103", "1104", "1105", "1200", "1201",
        "1202", "1203", "1204", "1205", "1206", "1207", "1208", "1209", "1400", "1401",
        "1402", "1403", "1404", "1405", "1410", "1412", "1413", "1414", "1420", "1421",
        "1422", "1423", "1430", "1440", "1441", "1442", "1443", "1450", "1451", "1452",
        "1503", "1505", "1510", "1516", "1517", "1518", "1519", "1520", "1521"};
    return isIn(digits, numbers);
}

// The same, for a word's characters.
bool mayBeFourDigitNumber(const std::vector<std::string>& digits) {
    return isFourDigitNumber(joined(digits));
}

// The letters that the three `digits` take as an additive number's letter (E150a … E161j,
// E472f), or none. E161i is E161's ninth letter; the i's of other numbers' Roman numerals are
// not here.
std::string lettersOf(const std::string& digits) {
    static const std::vector<std::pair<std::string, std::string>> lettered = {
        {"101", "a"},   {"150", "abcd"}, {"160", "abcdef"}, {"161", "abcdefghij"}, {"407", "a"},
        {"463", "a"},   {"470", "ab"},   {"472", "abcdef"}, {"479", "b"},          {"553", "ab"},
        {"905", "abc"}, {"927", "ab"},   {"943", "ab"},     {"960", "ac"}};
    for (const auto& [number, letters] : lettered)
        if (number == digits)
            return letters;
    return {};
}

// Whether the three `digits` take `letter` as a number's letter.
bool takesLetter(const std::string& digits, char letter) {
    return lettersOf(digits).find(letter) != std::string::npos;
}

// Whether the three `digits` are a number that takes a Roman numeral (E500iii; E1101iv's
// four digits aside, and E161i, whose i is a letter).
bool takesNumeral(const std::string& digits) {
    static const std::vector<std::string> numbered = {
        "170", "172", "262", "304", "322", "331", "332", "333", "335", "336", "339",
        "340", "341", "342", "343", "350", "352", "420", "425", "440", "450", "451",
        "452", "460", "500", "501", "503", "504", "514", "515", "965"};
    return isIn(digits, numbered);
}

// Whether the three `digits` take a Roman numeral and no letter: what follows them is i's.
// E450 is left out: its h is as often a lone i as two run together.
bool takesNumeralStemsOnly(const std::string& digits) {
    return takesNumeral(digits) && lettersOf(digits).empty() && digits != "450";
}

// A capital Roman numeral is read as ones or strokes, an I or an i offered for each:
// "(3221)" for (322I), "450lI1" for 450III, "E-336l" for E-336I, "11011" for 1101I. After a
// number's three digits (or E1101's four), one to three of them ending the word are its small
// i's, unless they make a number of four digits that a number may have (E1001, E1101).
void readCapitalNumeralsAsSmall(std::vector<std::string>& word,
                                const std::vector<NumberWordReading::Choices>& characters) {
    const int count = static_cast<int>(word.size());
    for (int start = 3; start < count; ++start) {
        const int digits = countDigitsBefore(word, start);
        const bool e1101 = digits == 4 && spells(word, start - 4, "1101");
        // "110" before a one is E1101's first three digits: its numeral follows the one.
        if ((digits != 3 && !e1101) || (spells(word, start - 3, "110") && word[start] == "1"))
            continue;
        // A one or a stroke before a V or an X ending the word is the numeral's I: "4501X." for
        // 450IX, "E-452lv" for E-452iv, "(452\\v)" for (452iv), its i's slant read as a slash.
        // So is a t, a v or a percent sign that offered an i, after digits that take a numeral
        // ("452vv," or "452%v." for 452iv): no numeral has a v twice.
        const std::string after = start + 1 < count ? word[start + 1] : std::string();
        const bool oneOffersI = isIn("I", characters[start]) || isIn("i", characters[start]);
        const bool offersStroke = isIn(word[start], {"t", "v", "V", "%"}) && oneOffersI &&
                                  takesNumeral(threeBefore(word, start));
        if (isIn(after, {"V", "X", "v", "x"}) &&
            (start + 2 == count || !isLetterOrDigit(word[start + 2])) &&
            (isIn(word[start], {"l", "|", "\\", "/"}) || offersStroke ||
             (isIn(word[start], {"1", "I"}) && oneOffersI)) &&
            (e1101 || word[start] != "1" ||
             !mayBeFourDigitNumber({word[start - 3], word[start - 2], word[start - 1], "1"}))) {
            word[start] = "i";
            word[start + 1].assign(1, static_cast<char>(std::tolower(after[0])));
            continue;
        }
        // A V and one or two strokes after it, each an i or offering one, ending the word:
        // "450Vil," for 450vii.
        if (isIn(word[start], {"V", "v"})) {
            int end = start + 1;
            while (end < count && end - start <= 2 &&
                   isIn(word[end], {"i", "l", "I", "1", "|", "!"}) &&
                   (isIn("I", characters[end]) || isIn("i", characters[end])))
                ++end;
            if (end > start + 1 && (end == count || !isLetterOrDigit(word[end]))) {
                word[start] = "v";
                for (int index = start + 1; index < end; ++index)
                    word[index] = "i";
            }
            continue;
        }
        // A T or a D that offered an I (or a one) after the first stroke is another: "440IT)" for
        // 440II, "450IID," for 450III, its last stroke run together with the bracket, "(1101ID),"
        // for (1101II), the stroke and the bracket read apart and twice. So is one that is the
        // first, after digits that take a numeral and no letter ("(350D)," for (350I)). So is a
        // small i after a capital: "E350Ii," is E350ii. Not where a one stands before the
        // capital, or is it: that may be the one read twice ("E-331Iii)," is E-331ii).
        const std::string three = digits == 3 ? threeBefore(word, start) : std::string();
        const bool onlyNumerals = takesNumeral(three) && lettersOf(three).empty();
        int end = start;
        while (
            end < count && end - start < 3 &&
            (isIn(word[end], {"1", "I", "l", "|", "!", "L"}) ||
             ((end > start || onlyNumerals) && isIn(word[end], {"T", "D"})) ||
             (end > start && word[end] == "i" && word[start] != "1" && word[start - 1] != "1")) &&
            (isIn("I", characters[end]) || isIn("i", characters[end]) ||
             (isIn(word[end], {"T", "D"}) && isIn("1", characters[end]))))
            ++end;
        // A one that offered an I, then ones that did not: five digits or more, which no
        // number has ("E17211," for E172II).
        if (end > start && !e1101 && word[start] == "1" &&
            !mayBeFourDigitNumber({word[start - 3], word[start - 2], word[start - 1], "1"})) {
            int more = end;
            while (more < count && more - start < 3 && isIn(word[more], {"1", "I", "l", "L"}))
                ++more;
            if (more - start >= 2 && (more == count || !isLetterOrDigit(word[more])))
                end = more;
        }
        // Strokes that offered an I, then l's that offered none, ending the word: "E172IIl"
        // for E172III, "(339Il," for (339II. No word ends so.
        if (end > start && word[start] != "1") {
            int more = end;
            while (more < count && more - start < 3 && word[more] == "l")
                ++more;
            if (more > end && (more == count || !isLetterOrDigit(word[more])))
                end = more;
        }
        if (end == start || (end < count && isLetterOrDigit(word[end])))
            continue;
        if (!e1101 && end - start == 1 && word[start] == "1" &&
            mayBeFourDigitNumber({word[start - 3], word[start - 2], word[start - 1], "1"}))
            continue;
        for (int index = start; index < end; ++index)
            word[index] = "i";
    }
}

// The character the engine chose at each place of the word.
std::vector<std::string> firstReadings(const std::vector<NumberWordReading::Choices>& characters) {
    std::vector<std::string> word;
    for (const NumberWordReading::Choices& choices : characters)
        word.push_back(choices.empty() ? std::string() : choices.front());
    return word;
}

// A closing bracket read between a number's three digits and the letter it takes, the letter
// ending the word but for its marks: "E161}d," for a printed "E161d,", "161)j)," for "161j),".
// No bracket closes before a number's letter. The index of that bracket, or -1.
int bracketBeforeLetter(const std::vector<NumberWordReading::Choices>& characters) {
    const std::vector<std::string> word = firstReadings(characters);
    const int count = static_cast<int>(word.size());
    for (int index = 3; index + 1 < count; ++index) {
        if (!isClosingBracket(word[index]) || countDigitsBefore(word, index) != 3 ||
            !isNumberLetter(word[index + 1]) ||
            !takesLetter(threeBefore(word, index), word[index + 1].front()))
            continue;
        const bool endsWord = std::none_of(word.begin() + index + 2, word.end(),
                                           [](const std::string& c) { return isLetterOrDigit(c); });
        return endsWord ? index : -1;
    }
    return -1;
}

// A round letter or S read between two digits, one of which it offered and which offered it
// back, is that digit read twice. It is the one to drop where the digits around it make a
// number's three without it: "E4S52iii" for E452iii, "E65S0" for E650 (but "E5S3" may be E553
// and stays as read). The index of that character, or -1.
int figureReadTwice(const std::vector<NumberWordReading::Choices>& characters) {
    const std::vector<std::string> word = firstReadings(characters);
    const int count = static_cast<int>(word.size());
    for (int index = 1; index + 1 < count; ++index) {
        if (!looksLikeRoundOrS(word[index]) || !isDigit(word[index - 1]) ||
            !isDigit(word[index + 1]))
            continue;
        auto readTwice = [&](int side) {
            return isIn(word[side], characters[index]) && isIn(word[index], characters[side]);
        };
        const int before = countDigitsBefore(word, index);
        int after = index + 1;
        while (after < count && isDigit(word[after]))
            ++after;
        const bool opensNumber = before == index || isNumberPrefix(word[index - before - 1]);
        if ((readTwice(index - 1) || readTwice(index + 1)) && opensNumber &&
            before + (after - index - 1) == 3)
            return index;
    }
    return -1;
}

// Where each run of digits in `word` begins and ends.
std::vector<std::pair<std::size_t, std::size_t>> digitSpans(const std::string& word) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9')
            continue;
        std::size_t end = i;
        while (end < word.size() && word[end] >= '0' && word[end] <= '9')
            ++end;
        spans.emplace_back(i, end);
        i = end;
    }
    return spans;
}

// Where the i's and v's of a numeral from `from` in `word` end; npos where a letter or a
// digit follows them.
std::size_t numeralEndingWord(const std::string& word, std::size_t from) {
    std::size_t end = from;
    while (end < word.size() && (word[end] == 'i' || word[end] == 'v'))
        ++end;
    if (end < word.size() && std::isalnum(static_cast<unsigned char>(word[end])))
        return std::string::npos;
    return end;
}

// Whether a number opens with the digits at `at` of `word`: after nothing, a bracket, a hyphen
// or its E. After "E$50iii" a digit before the two was read as a sign.
bool opensNumberAt(const std::string& word, std::size_t at) {
    return at == 0 || std::strchr("(-E", word[at - 1]) != nullptr;
}

// A number's last one lost or read as a stroke before its Roman numeral, where the digits
// before it take none: "E-110iv," for E-1101iv, "(50iii)" for (501ii), "34iiii," for 341iii
// (two digits only where they open the number). Two strokes or iv after the digits are the
// numeral and the one was lost ("34ii," for 341ii); of three or four the first is the one.
// E1101's capital numeral read as ones is its i's too: "(110111)" for (1101II); no number has
// six digits. One i after the digits, and a one after 1101, may be either and stay as read.
std::string withNumeralsOneMended(std::string word) {
    const auto spans = digitSpans(word);
    if (spans.empty())
        return word;
    const auto [at, digitsEnd] = spans.front();
    const std::string digits = word.substr(at, digitsEnd - at);
    const std::size_t end = numeralEndingWord(word, digitsEnd);
    if (end == std::string::npos)
        return word;
    std::string strokes = word.substr(digitsEnd, end - digitsEnd);
    // "110111": E1101 and its numeral's strokes read as ones.
    if (strokes.empty() && (digits == "110111" || digits == "1101111"))
        return word.substr(0, at) + "1101" + std::string(digits.size() - 4, 'i') + word.substr(end);
    // Two digits only where the number opens there.
    if (digits != "110" &&
        (digits.size() != 2 || !takesNumeral(digits + "1") || !opensNumberAt(word, at)))
        return word;
    std::string numeral;
    if (strokes == "ii" || strokes == "iv")
        numeral = strokes;
    else if (strokes == "iii" || strokes == "iiii")
        numeral = strokes.substr(1);
    else
        return word;
    return word.substr(0, at) + digits + "1" + numeral + word.substr(end);
}

// A four-digit number's last one read as a stroke, where the first three take neither a
// letter nor a numeral: "E 100i" for E 1001, "(120l)" for (1201). In some types a one's
// flag is short and its foot wide, as an i's. E110 is left: "E110i" may be E1101i with
// its one lost.
std::string withLastOneMended(std::string word) {
    const auto spans = digitSpans(word);
    if (spans.size() != 1 || spans.front().second - spans.front().first != 3)
        return word;
    const std::size_t end = spans.front().second;
    const std::string digits = word.substr(spans.front().first, 3);
    if (end >= word.size() || std::strchr("ilI|!", word[end]) == nullptr ||
        (end + 1 < word.size() && std::isalnum(static_cast<unsigned char>(word[end + 1]))))
        return word;
    if (digits == "110" || takesNumeral(digits) || !lettersOf(digits).empty() ||
        !mayBeFourDigitNumber({digits.substr(0, 1), digits.substr(1, 1), digits.substr(2, 1), "1"}))
        return word;
    word[end] = '1';
    return word;
}

// A nought read as an O before a Roman numeral: twice, after the digits that hold it
// ("E500Oiii." for E500iii.), or once, after two digits that open the number ("E45Ovii," for
// E450vii,). Only before i's and v's that follow digits taking a numeral.
std::string withNoughtReadAsO(std::string word) {
    const auto spans = digitSpans(word);
    if (spans.empty())
        return word;
    const auto [at, end] = spans.front();
    if (end >= word.size() || (word[end] != 'O' && word[end] != 'o'))
        return word;
    const std::size_t numeralEnd = numeralEndingWord(word, end + 1);
    if (numeralEnd == std::string::npos || numeralEnd == end + 1)
        return word;
    const std::string digits = word.substr(at, end - at);
    if (digits.size() == 3 && digits.back() == '0' && takesNumeral(digits))
        word.erase(end, 1);
    else if (digits.size() == 2 && opensNumberAt(word, at) && takesNumeral(digits + "0"))
        word[end] = '0';
    return word;
}

// A closing bracket after a Roman numeral's strokes that the engine read twice, as a nought
// that offered the bracket and then as the bracket: "E3311II0)," for a printed "E331III),". No
// number has a nought after its i's. The index of that nought, or -1.
int bracketReadTwice(const std::vector<NumberWordReading::Choices>& characters) {
    for (std::size_t index = 1; index + 1 < characters.size(); ++index) {
        const NumberWordReading::Choices& nought = characters[index];
        const NumberWordReading::Choices& next = characters[index + 1];
        const NumberWordReading::Choices& before = characters[index - 1];
        if (nought.empty() || next.empty() || before.empty() || nought.front() != "0" ||
            !isClosingBracket(next.front()) || !isIn(next.front(), nought) ||
            !isIn(before.front(), {"I", "i", "l", "|"}))
            continue;
        return static_cast<int>(index);
    }
    return -1;
}

// A number whose digits all came out as the round or S-shaped capitals they look like, in a
// list in capitals: "ESOOII," for E500III. An E, three or four such capitals that each offered
// a digit, then nothing but a numeral's I's and marks. The characters with the digit each
// offered first, or none.
std::vector<NumberWordReading::Choices>
digitsReadAsCapitals(const std::vector<NumberWordReading::Choices>& characters) {
    const auto first = [&](std::size_t index) {
        return index < characters.size() && !characters[index].empty() ? characters[index].front()
                                                                       : std::string();
    };
    if (first(0) != "E")
        return {};
    std::size_t end = 1;
    while (looksLikeRoundOrS(first(end)) && !firstDigitOffered(characters[end]).empty())
        ++end;
    if (end < 4 || end > 5)
        return {};
    for (std::size_t index = end; index < characters.size(); ++index)
        if (std::isalnum(
                static_cast<unsigned char>(first(index).empty() ? ' ' : first(index)[0])) &&
            !isIn(first(index), {"I", "l", "i"}))
            return {};
    std::vector<NumberWordReading::Choices> read = characters;
    for (std::size_t index = 1; index < end; ++index)
        read[index].insert(read[index].begin(), firstDigitOffered(characters[index]));
    return read;
}

// A number whose digits came out, some or all, as the round or S-shaped letters they look
// like, before its Roman numeral: "(SOOiii)", "E5OOiii," or "SOOIII," for 500iii. After
// nothing or the number's opening, three digits or such letters, then one to three i's and
// nothing but marks. Each letter stands for its own digit (a round one for a nought, an S for
// a five) where the engine offered that digit; one that offered no digit at all counts too
// where another of the three is a digit or a letter that offered its own, and the three make
// a number that takes a numeral ("ESOOiii," whose S offered only itself). Four such characters
// are three with one figure read twice: two side by side that stand for the same digit, read
// differently, each offered for the other ("5SOQii," for 500ii); where dropping one pair or
// another would make two numbers, only one of which takes a numeral, that one is taken. The
// characters with those digits first, or none.
std::vector<NumberWordReading::Choices>
lettersBeforeNumeral(const std::vector<NumberWordReading::Choices>& characters) {
    const auto first = [&](std::size_t index) {
        return index < characters.size() && !characters[index].empty() ? characters[index].front()
                                                                       : std::string();
    };
    std::size_t start = 0;
    while (start < 2 && isNumberPrefix(first(start)))
        ++start;
    const auto digitOf = [&](std::size_t index) -> std::string {
        const std::string character = first(index);
        if (isDigit(character))
            return character;
        return isIn(character, {"O", "o", "Q"}) ? "0"
               : isIn(character, {"S", "s"})    ? "5"
                                                : std::string();
    };
    std::size_t end = start;
    while (end - start < 4 && !digitOf(end).empty())
        ++end;
    std::size_t strokes = end;
    while (strokes < characters.size() && isIn(first(strokes), {"i", "I", "l"}))
        ++strokes;
    if (end - start < 3 || strokes == end || strokes - end > 3)
        return {};
    for (std::size_t index = strokes; index < characters.size(); ++index)
        if (isLetterOrDigit(first(index)))
            return {};
    // The digits that the characters at `kept` make, or none where a letter does not stand
    // for its digit.
    const auto digitsOf = [&](const std::vector<std::size_t>& kept) -> std::string {
        int letters = 0;
        int silent = 0;
        std::string digits;
        for (const std::size_t index : kept) {
            digits += digitOf(index);
            if (isDigit(first(index)))
                continue;
            ++letters;
            if (isIn(digitOf(index), characters[index]))
                continue;
            if (!firstDigitOffered(characters[index]).empty())
                return {};
            ++silent;
        }
        if (letters == 0 || (silent > 0 && (silent == 3 || !takesNumeral(digits))))
            return {};
        return digits;
    };
    std::vector<std::size_t> kept;
    if (end - start == 3) {
        kept = {start, start + 1, start + 2};
        if (digitsOf(kept).empty())
            return {};
    } else {
        std::string number;
        for (std::size_t twice = start + 1; twice < end; ++twice) {
            const std::string& one = first(twice - 1);
            const std::string& other = first(twice);
            if (digitOf(twice - 1) != digitOf(twice) || one == other ||
                !isIn(one, characters[twice]) || !isIn(other, characters[twice - 1]))
                continue;
            std::vector<std::size_t> three;
            for (std::size_t index = start; index < end; ++index)
                if (index != twice)
                    three.push_back(index);
            const std::string digits = digitsOf(three);
            if (digits.empty() || !takesNumeral(digits) || digits == number)
                continue;
            if (!number.empty())
                return {};
            number = digits;
            kept = three;
        }
        if (number.empty())
            return {};
    }
    std::vector<NumberWordReading::Choices> read;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (index >= start && index < end &&
            std::find(kept.begin(), kept.end(), index) == kept.end())
            continue;
        read.push_back(characters[index]);
        if (index >= start && index < end && !isDigit(first(index)))
            read.back().insert(read.back().begin(), digitOf(index));
    }
    return read;
}

// The length in bytes of the E (or a currency sign the engine takes it for) that opens
// `text` from `at`, or 0.
std::size_t numbersELength(const std::string& text, std::size_t at) {
    for (const std::string e : {"E", "£", "€"})
        if (text.compare(at, e.size(), e) == 0)
            return e.size();
    return 0;
}

// A numeral in capitals whose later strokes the engine read as l's or L's, an I's serifs
// taken for an L's foot ("IL" for II, "IlI" for III), written as its I's; other text as it is.
std::string withCapitalStrokes(std::string numeral) {
    if (numeral.empty() || numeral[0] != 'I' ||
        numeral.find_first_not_of("IlL") != std::string::npos)
        return numeral;
    return std::string(numeral.size(), 'I');
}

// Where a number's digits would begin in `word`, after its opening: a bracket, the E (its
// length in `eLength`, 0 without it) and a hyphen, each if there.
std::size_t afterNumbersOpening(const std::string& word, std::size_t& eLength) {
    std::size_t at = word.rfind('(', 0) == 0 || word.rfind('[', 0) == 0 ? 1 : 0;
    eLength = numbersELength(word, at);
    at += eLength;
    if (at < word.size() && word[at] == '-')
        ++at;
    return at;
}

} // namespace

bool NumberWordReading::isNumberBrokenOff(const std::string& word, const std::string& next) {
    std::size_t e = 0;
    std::size_t at = afterNumbersOpening(word, e);
    const auto isDigitChar = [](char c) { return c >= '0' && c <= '9'; };
    // A Roman numeral standing alone after a whole number's digits is the number's.
    const std::string digits = word.substr(at);
    const bool wholeNumber =
        (digits.size() == 3 && std::all_of(digits.begin(), digits.end(), isDigitChar)) ||
        digits == "1101";
    std::size_t numeral = 0;
    while (numeral < next.size() && std::isalnum(static_cast<unsigned char>(next[numeral])))
        ++numeral;
    if (wholeNumber &&
        isIn(withCapitalStrokes(next.substr(0, numeral)),
             {"i", "ii", "iii", "iv", "I", "II", "III", "IV"}) &&
        std::none_of(next.begin() + numeral, next.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return true;
    // Two digits, then their number's last one set apart before its numeral's i's: "E34
    // liii," for E341iii, "(33 1iii)", "33 Liii,". Some types give a one wide room on its left.
    // With or without the E: the i's make it a number.
    if (digits.size() == 2 && std::all_of(digits.begin(), digits.end(), isDigitChar) &&
        takesNumeral(digits + "1") && next.size() >= 2 && std::strchr("1lIL|", next[0]) &&
        numeral >= 2 && isIn(next.substr(1, numeral - 1), {"i", "ii", "iii", "iv"}) &&
        std::none_of(next.begin() + numeral, next.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return true;
    // The other opening labels print before a number, set apart: "INS 34" and "1III,".
    const std::size_t bracket = word.rfind('(', 0) == 0 ? 1 : 0;
    if (e == 0 && word.compare(bracket, 4, "INS ") == 0) {
        e = 3;
        at = bracket + 3;
    }
    if (e == 0)
        return false;
    if (at < word.size() && word[at] == ' ')
        ++at;
    const std::size_t opening = word.size() - at;
    if (opening < 1 || opening > 2 || !std::all_of(word.begin() + at, word.end(), isDigitChar))
        return false;
    std::size_t rest = 0;
    while (rest < next.size() && isDigitChar(next[rest]))
        ++rest;
    // An O opening the rest after two digits is the nought, before a numeral or alone: "E 34"
    // and "OIII,".
    if (rest == 0 && opening == 2 && !next.empty() && (next[0] == 'O' || next[0] == 'o') &&
        (next.size() == 1 || !std::isalnum(static_cast<unsigned char>(next[1])) ||
         std::strchr("IiLl", next[1])))
        rest = 1;
    return rest > 0 && opening + rest >= 3 && opening + rest <= 4;
}

std::string NumberWordReading::joinedNumber(const std::string& word, const std::string& next) {
    std::string rest = next;
    if (!word.empty() && std::isdigit(static_cast<unsigned char>(word.back())) && !rest.empty() &&
        (rest[0] == 'O' || rest[0] == 'o'))
        rest[0] = '0';
    // A one set apart before i's: "liii," after "E34".
    if (!word.empty() && std::isdigit(static_cast<unsigned char>(word.back())) &&
        rest.size() >= 2 && std::strchr("lIL|", rest[0]) && rest[1] == 'i')
        rest[0] = '1';
    std::size_t strokes = 0;
    while (strokes < rest.size() && std::isdigit(static_cast<unsigned char>(rest[strokes])))
        ++strokes;
    std::size_t end = strokes;
    while (end < rest.size() && std::isalnum(static_cast<unsigned char>(rest[end])))
        ++end;
    rest.replace(strokes, end - strokes, withCapitalStrokes(rest.substr(strokes, end - strokes)));
    return withNumberLettersSmall(word + rest);
}

std::string NumberWordReading::withNumberLettersSmall(const std::string& word) {
    std::vector<std::string> characters;
    for (char c : word)
        characters.emplace_back(1, c);
    writeNumberLettersSmall(characters);
    return joined(characters);
}

int NumberWordReading::openBracketsAfter(const std::string& text, int openBrackets) {
    for (char c : text) {
        if (c == '(' || c == '[' || c == '{')
            ++openBrackets;
        else if ((c == ')' || c == ']' || c == '}') && openBrackets > 0)
            --openBrackets;
    }
    return openBrackets;
}

int NumberWordReading::openBracketsAfterWord(const std::string& word, int openBrackets) {
    if (!word.empty() && word.find_first_not_of("([{") == std::string::npos)
        return openBrackets;
    return openBracketsAfter(word, openBrackets);
}

std::string NumberWordReading::read(const std::vector<Choices>& characters, int openBrackets) {
    // A blank the engine took for a character of the word is no part of it: " 16I1f." is
    // 1611f, whose one read twice the rules below find.
    const auto blank = std::find_if(characters.begin(), characters.end(), [](const Choices& c) {
        return !c.empty() && !c.front().empty() &&
               c.front().find_first_not_of(" \t") == std::string::npos;
    });
    if (blank != characters.end()) {
        std::vector<Choices> fewer = characters;
        fewer.erase(fewer.begin() + (blank - characters.begin()));
        return read(fewer, openBrackets);
    }
    if (const int twice = bracketReadTwice(characters); twice >= 0) {
        std::vector<Choices> fewer = characters;
        fewer.erase(fewer.begin() + twice);
        return read(fewer, openBrackets);
    }
    if (const int bracket = bracketBeforeLetter(characters); bracket >= 0) {
        std::vector<Choices> fewer = characters;
        fewer.erase(fewer.begin() + bracket);
        return read(fewer, openBrackets);
    }
    if (const int twice = figureReadTwice(characters); twice >= 0) {
        std::vector<Choices> fewer = characters;
        fewer.erase(fewer.begin() + twice);
        return read(fewer, openBrackets);
    }
    if (const std::vector<Choices> digits = lettersBeforeNumeral(characters); !digits.empty())
        return read(digits, openBrackets);
    std::vector<std::string> word = firstReadings(characters);
    if (std::none_of(word.begin(), word.end(), isDigit)) {
        if (const std::vector<Choices> digits = digitsReadAsCapitals(characters); !digits.empty())
            return read(digits, openBrackets);
        return joined(word);
    }

    const int count = static_cast<int>(word.size());
    auto at = [&](int index) { return index >= 0 && index < count ? word[index] : std::string(); };
    // Strokes first: "(504I!)" is (504II), whose first I alone would otherwise be taken for
    // the whole numeral.
    readCapitalNumeralsAsSmall(word, characters);
    writeNumberLettersSmall(word);
    // The digit each character would be read as where only a digit fits: a one for the
    // characters taken for ones, when the engine offered it; for the round and S-shaped
    // letters the first digit the engine offered ("ES43a" is read E943a, its S offered as a 9
    // before a 5), unless that digit stands beside it offering this letter back: then the
    // engine read one figure twice ("E5S3" for E553, or a figure too many), and no digit is
    // put in.
    auto digitFor = [&](int index) -> std::string {
        // A square bracket closes nothing between two digits: it is a one's stroke, offered or
        // not ("(4]1)" for 411).
        if (word[index] == "]" && isDigit(at(index - 1)) && isDigit(at(index + 1)))
            return "1";
        if (looksLikeOne(word[index]))
            return isIn("1", characters[index]) ? "1" : std::string();
        if (!looksLikeRoundOrS(word[index]))
            return {};
        for (const std::string& reading : characters[index]) {
            if (!isDigit(reading))
                continue;
            for (const int side : {index - 1, index + 1})
                if (side >= 0 && side < count && word[side] == reading &&
                    isIn(word[index], characters[side]))
                    return {};
            return reading;
        }
        return {};
    };
    // Each run of such characters is chosen as a whole ("Ell0" for E110, "ESO1ii" for
    // E501ii) when it stands where only digits fit.
    for (int start = 0; start < count;) {
        int end = start;
        std::vector<std::string> digits;
        while (end < count) {
            const std::string digit = digitFor(end);
            if (digit.empty())
                break;
            digits.push_back(digit);
            ++end;
        }
        if (end == start) {
            ++start;
            continue;
        }
        const std::string before = at(start - 1);
        const std::string after = at(end);
        const bool onesOnly = std::all_of(digits.begin(), digits.end(),
                                          [](const std::string& digit) { return digit == "1"; });
        // An i among digits is a Roman numeral's, read before its second i misread as a one
        // ("350i1" for 350ii); one before a Roman numeral's letters is the first of them.
        const bool smallI =
            std::find(word.begin() + start, word.begin() + end, "i") != word.begin() + end;
        const bool amongDigits = isDigit(before) && isDigit(after) && !smallI;
        // At the start of a word only ones: "S5" or "O2" may be a word of their own.
        const bool opening = isDigit(after) && (isNumberPrefix(before) || (start == 0 && onesOnly));
        // "10ta" for 101a; ones at the very end stay as read, for "451l" may as well be
        // 451i as 4511.
        // An i after three digits that take a numeral and not that letter is no one but the
        // numeral's ("E-341if," for E-341ii, below).
        const int digitsBefore = countDigitsBefore(word, start);
        const bool numeralsOnly = smallI && digitsBefore == 3 && isNumberLetter(after) &&
                                  takesNumeral(threeBefore(word, start)) &&
                                  !takesLetter(threeBefore(word, start), after.front());
        const bool beforeLetter = onesOnly && isDigit(before) && isNumberLetter(after) &&
                                  !isLetterOrDigit(at(end + 1)) &&
                                  !(smallI && isIn(after, {"i", "j"})) && !numeralsOnly;
        const bool opensNumber = digitsBefore > 0 && (start == digitsBefore ||
                                                      isNumberPrefix(at(start - digitsBefore - 1)));
        // A one before a Roman numeral ending the word, where it makes the number's third
        // digit or a fourth that a number may have: "34liii" for 341iii, "110liv" for 1101iv
        // (but "451lii" is 451ii with a stray stroke: no number is 4511).
        int roman = start + 1;
        while (roman < count && isIn(word[roman], {"i", "v", "x"}))
            ++roman;
        const bool oneBeforeRoman =
            word[start] != "i" && digits.front() == "1" && roman > start + 1 &&
            !isLetterOrDigit(at(roman)) &&
            (digitsBefore == 2 ||
             (digitsBefore == 3 &&
              mayBeFourDigitNumber({word[start - 3], word[start - 2], word[start - 1], "1"})));
        if (oneBeforeRoman) {
            word[start] = "1";
            start = end;
            continue;
        }
        // A round letter or S after the first two digits, before the number's letters that
        // end the word, is its third digit: "E34Oiii" for E340iii, "17Oit" for 170ii, and
        // "E96Sii" for E965ii, whose i's offered ones too.
        const bool beforeIs =
            end - start > 1 && looksLikeRoundOrS(word[start]) &&
            std::all_of(word.begin() + start + 1, word.begin() + end,
                        [](const std::string& character) { return character == "i"; });
        const int third = beforeIs ? start + 1 : end;
        int letters = third;
        while (letters < count && (isNumberLetter(word[letters]) || looksLikeSmallI(word[letters])))
            ++letters;
        const bool thirdDigit = third - start == 1 && !onesOnly && digitsBefore == 2 &&
                                opensNumber && letters > third && !isLetterOrDigit(at(letters));
        if (thirdDigit && beforeIs) {
            word[start] = digits.front();
            start = end;
            continue;
        }
        if (amongDigits || opening || beforeLetter || thirdDigit)
            for (int index = start; index < end; ++index)
                word[index] = digits[index - start];
        start = end;
    }
    // No additive number has fewer than three digits. One or two capitals or signs shaped
    // like digits, opening the word or following its E, before one or two digits, are the
    // number's first digits when the engine offered digits for them: "EA74" for E474,
    // "A60i" for 460i, "$30" for 530, "SO0iii" for 500iii. Small letters are left alone:
    // on a label they are words' ("s19)" was a speck), and so are B and Q, for vitamin B12
    // and coenzyme Q10.
    for (int opening = 0; opening < count; ++opening) {
        if (opening > 0 && !isNumberPrefix(word[opening - 1]))
            continue;
        int end = opening;
        std::vector<std::string> digits;
        while (end < count && end - opening < 2 && looksLikeDigit(word[end])) {
            const std::string digit = firstDigitOffered(characters[end]);
            if (digit.empty())
                break;
            digits.push_back(digit);
            ++end;
        }
        if (end == opening)
            continue;
        int after = end;
        while (after < count && isDigit(word[after]))
            ++after;
        // A percentage is no number.
        if (after > end && after - opening == 3 && at(after) != "%")
            for (int index = opening; index < end; ++index)
                word[index] = digits[index - opening];
        break;
    }
    // The strokes again, now that letters and signs have become the digits before them:
    // "ESO0III," is E500III once its S and O are read as digits.
    readCapitalNumeralsAsSmall(word, characters);
    // A closing bracket right after the digits (or after the digits and an i) that closes
    // nothing is the number's small i (or E161j's j), whose dot the blur took: "E350)" for
    // E350i, in "(420))" one of the two, "(504i})" for (504ii). Print closes only what it
    // opened. After 161, where both are numbers, it is the one the engine offered first.
    for (int index = 1; index < count; ++index) {
        // After two i's only a square or curly bracket, which labels do not print: a round
        // one there may close a bracket whose opening was misread.
        const bool afterTwoIs = index >= 5 && word[index - 1] == "i" && word[index - 2] == "i" &&
                                countDigitsBefore(word, index - 2) == 3 &&
                                takesNumeral(threeBefore(word, index - 2)) && word[index] != ")";
        const bool afterDigits =
            isDigit(word[index - 1]) ||
            (index >= 2 && word[index - 1] == "i" && isDigit(word[index - 2])) || afterTwoIs;
        if (!afterDigits || !isClosingBracket(word[index]))
            continue;
        int closing = index;
        while (closing < count && isClosingBracket(word[closing]))
            ++closing;
        std::vector<std::string> ahead(word.begin(), word.begin() + index);
        // Labels open round brackets: a lone square or curly one with a capital I offered is
        // a capital numeral's I ("(E 339]" for (E 339I), whatever it seems to close.
        const bool capitalI = closing - index == 1 && word[index] != ")" &&
                              isIn("I", characters[index]) && !isLetterOrDigit(at(closing));
        if (closing - index > openBracketsAfter(joined(ahead), openBrackets) || capitalI) {
            // A list printed in capitals prints the letter as a capital: "(420))" for (420I),
            // "161])" for 161J. After an i, a j offered is the numeral's next stroke: "E-304i),"
            // for E-304ii,.
            const bool after161 = spells(word, index - 3, "161");
            const auto i = firstOffered(characters[index], "i", "I");
            const auto j = firstOffered(characters[index], "j", "J");
            // After a numeral's i, a bracket that offered a one is its next stroke: "E3401],"
            // for E340ii,.
            // So is a square one there, offered one or not: labels open round brackets
            // ("E 452ii]," for E 452iii,).
            const bool strokeAfterI =
                (word[index - 1] == "i" && index >= 4 && countDigitsBefore(word, index - 1) == 3 &&
                 takesNumeral(threeBefore(word, index - 1)) &&
                 (isIn("1", characters[index]) || word[index] != ")")) ||
                (afterTwoIs && closing - index == 1 && !isLetterOrDigit(at(closing)));
            if (i != characters[index].end() && !(after161 && j < i))
                word[index].assign(1, 'i');
            else if (j != characters[index].end())
                word[index].assign(1, word[index - 1] == "i" ? 'i' : 'j');
            else if (strokeAfterI)
                word[index].assign(1, 'i');
        }
        break;
    }
    // A number's letter after three digits that take none is the letter of the number one of
    // those digits makes when read as the digit the engine offered for it: "162f" for 161f,
    // "164j" for 161j, "£205b" for 905b. Only where one such number is offered.
    for (int index = 3; index < count; ++index) {
        if (!isDigit(word[index - 1]) || isDigit(word[index]))
            continue;
        const int digits = countDigitsBefore(word, index);
        const std::string& letter = word[index];
        if (digits == 3 && (index == 3 || isNumberPrefix(word[index - 4])) &&
            isNumberLetter(letter) && letter != "i" && !isLetterOrDigit(at(index + 1)) &&
            !takesLetter(joined({word.begin() + index - 3, word.begin() + index}), letter[0])) {
            std::vector<std::pair<int, std::string>> offered;
            for (int place = index - 3; place < index; ++place)
                for (const std::string& reading : characters[place]) {
                    if (!isDigit(reading) || reading == word[place])
                        continue;
                    std::vector<std::string> other(word.begin() + index - 3, word.begin() + index);
                    other[place - (index - 3)] = reading;
                    if (takesLetter(joined(other), letter[0])) {
                        offered.emplace_back(place, reading);
                        break;
                    }
                }
            if (offered.size() == 1)
                word[offered.front().first] = offered.front().second;
        }
        break;
    }
    // A Roman numeral after three digits that take none is the numeral of the number one of
    // those digits makes when read as the digit the engine offered for it: "329i," for 339i.
    // Only where one such number is offered, and not after digits that take a letter, whose
    // letter it may be ("£4721," for £472f; E161i's i is a letter). E101 takes a letter but no
    // numeral: one of two strokes or more after its digits is E1101's, whose first one was lost
    // ("101iv," and "L101ii," for 1101iv and 1101ii).
    for (int index = 3; index < count; ++index) {
        if (!isDigit(word[index - 1]) || isDigit(word[index]))
            continue;
        int end = index;
        while (end < count && isIn(word[end], {"i", "v", "x"}))
            ++end;
        const std::vector<std::string> three(word.begin() + index - 3, word.begin() + index);
        const bool numeral = countDigitsBefore(word, index) == 3 && end > index &&
                             end - index <= 4 && !isLetterOrDigit(at(end));
        if (numeral && joined(three) == "101" && end - index >= 2) {
            word[index - 3].insert(0, "1");
        } else if (numeral && (index == 3 || isNumberPrefix(word[index - 4])) &&
                   !takesNumeral(joined(three)) && lettersOf(joined(three)).empty()) {
            std::vector<std::pair<int, std::string>> offered;
            for (int place = index - 3; place < index; ++place)
                for (const std::string& reading : characters[place]) {
                    if (!isDigit(reading) || reading == word[place])
                        continue;
                    std::vector<std::string> other = three;
                    other[place - (index - 3)] = reading;
                    if (takesNumeral(joined(other))) {
                        offered.emplace_back(place, reading);
                        break;
                    }
                }
            if (offered.size() == 1)
                word[offered.front().first] = offered.front().second;
        }
        break;
    }
    // What ends a number but no additive number ends in, right after the digits and ending
    // the word, is its letter misread: the first of the number's letters that the engine
    // offered for it. That is a sign ("161¢" for 161c, "E515\\" for E515i: no label prints a
    // backslash, "514/" for 514i), or a letter after three digits ("479p" for 479b, "E943q"
    // for E943a) other than a Roman numeral's and the l (451l may be 451i as well as 4511).
    // Only E161 ends in a g or an h: after other digits they are another letter misread
    // ("470h" for 470b).
    for (int index = 1; index < count; ++index) {
        if (!isDigit(word[index - 1]) || isDigit(word[index]))
            continue;
        const int digits = countDigitsBefore(word, index);
        const bool sign = word[index].size() > 1 || isIn(word[index], {"\\", "/"});
        const bool after161 = digits == 3 && spells(word, index - 3, "161");
        const bool onlyE161s = isIn(word[index], {"g", "h"}) && !after161;
        // An h, an n or a u after digits that take only numerals is their ii run together,
        // read below.
        if (isIn(word[index], {"h", "n", "u"}) && digits == 3 &&
            takesNumeralStemsOnly(threeBefore(word, index)))
            break;
        const bool strangeLetter =
            digits == 3 && isLetterOrDigit(word[index]) &&
            ((!isNumberLetter(word[index]) && !isIn(word[index], {"l", "v", "x"})) || onlyE161s);
        // A letter read twice, once as something else: "E553hb" for E553b, where the h offered
        // a b, or "E-927hb," where it did not: an h is a b with its bowl left open (a Roman
        // numeral's i's are read below: "170ti" is 170ii).
        if (strangeLetter && isNumberLetter(at(index + 1)) && !isIn(at(index + 1), {"i", "j"}) &&
            !isLetterOrDigit(at(index + 2)) &&
            (isIn(word[index + 1], characters[index]) ||
             (word[index] == "h" && word[index + 1] == "b"))) {
            word[index].clear();
            break;
        }
        // A sign before the number's letter that it offered is that letter read twice: "160¢e,"
        // for 160e, a round letter read first as a cent sign.
        if (sign && digits == 3 && isNumberLetter(at(index + 1)) &&
            takesLetter(threeBefore(word, index), at(index + 1).front()) &&
            isIn(at(index + 1), characters[index]) && !isLetterOrDigit(at(index + 2))) {
            word[index].clear();
            break;
        }
        if ((sign || strangeLetter) && !isLetterOrDigit(at(index + 1))) {
            Choices others;
            for (const std::string& reading : characters[index])
                if (!(onlyE161s && isIn(reading, {"g", "h", "j", "G", "H", "J"})))
                    others.push_back(reading);
            const std::string letter = numberLetterOffered(others);
            if (!letter.empty())
                word[index] = letter;
        }
        break;
    }
    // A y after the digits and an i, ending the word, is a Roman iv's v when the engine
    // offered one ("1101iy" for 1101iv); so is one right after three digits ("E450y," for
    // E450v). Before a v that offered a y back, it is that v read twice ("1101iyv,").
    for (int index = 2; index < count; ++index) {
        if (word[index] != "y" || !isIn("v", characters[index]) ||
            !((word[index - 1] == "i" && isDigit(word[index - 2])) ||
              countDigitsBefore(word, index) == 3))
            continue;
        if (!isLetterOrDigit(at(index + 1)))
            word[index] = "v";
        else if (at(index + 1) == "v" && isIn("y", characters[index + 1]) &&
                 !isLetterOrDigit(at(index + 2)))
            word[index].clear();
    }
    // A number's letter after three digits that take a numeral and not that letter, and after
    // one or two i's, ending the word, is the numeral's next stroke where the engine offered an
    // i for it ("E-341if," for E-341ii,).
    for (int index = 4; index < count; ++index) {
        if (word[index - 1] != "i" || word[index] == "i" || !isNumberLetter(word[index]) ||
            !isIn("i", characters[index]) || isLetterOrDigit(at(index + 1)))
            continue;
        int first = index - 1;
        while (first > 0 && word[first - 1] == "i")
            --first;
        if (index - first > 2 || countDigitsBefore(word, first) != 3)
            continue;
        const std::string three = threeBefore(word, first);
        if (takesNumeral(three) && !takesLetter(three, word[index].front()))
            word[index] = "i";
    }
    // A percent sign right after three digits that take a numeral (or E1101's four), or after
    // their i's, ending the word or before i's, is the numeral's i where the engine offered one
    // ("E-350%," for E-350i, "(350%i)," for (350ii), "1101%)," for 1101i), "172ii%," for
    // 172iii). The percent sign of a share read without its point ("(35.9%)") offers none.
    for (int index = 3; index < count; ++index) {
        if (word[index] != "%" || !isIn("i", characters[index]))
            continue;
        int strokes = index;
        while (strokes > 3 && index - strokes < 2 && word[strokes - 1] == "i")
            --strokes;
        const int digits = countDigitsBefore(word, strokes);
        const bool numeral = (digits == 3 && takesNumeral(threeBefore(word, strokes))) ||
                             (digits == 4 && spells(word, strokes - 4, "1101"));
        int end = index + 1;
        while (end < count && word[end] == "i")
            ++end;
        if (numeral && !isLetterOrDigit(at(end)) && end - strokes <= 3)
            word[index] = "i";
    }
    // An opening bracket right after three digits, ending the word but for its marks, is the
    // number's letter where the engine offered one that the number takes ("472{," for 472f):
    // no bracket opens after a number and before nothing.
    for (int index = 3; index < count; ++index) {
        if (!isIn(word[index], {"(", "[", "{"}) || countDigitsBefore(word, index) != 3 ||
            isLetterOrDigit(at(index + 1)))
            continue;
        const std::string three = threeBefore(word, index);
        for (const std::string& reading : characters[index])
            if (isNumberLetter(reading) && takesLetter(three, reading.front())) {
                word[index] = reading;
                break;
            }
    }
    // A colon right after three digits that take a numeral is its first i, the dot over a
    // stroke that blur has shortened ("420:," for 420i, "420:i," for 420ii): no label sets a
    // colon before a comma or a bracket, nor after an E's number. Before nothing else, it
    // may end a heading.
    for (int index = 3; index < count; ++index) {
        if (word[index] != ":" || countDigitsBefore(word, index) != 3 ||
            !takesNumeral(threeBefore(word, index)))
            continue;
        int end = index + 1;
        while (end < count && end - index <= 2 && word[end] == "i")
            ++end;
        if (!isLetterOrDigit(at(end)) && !isIn(at(end), {":", ";"}) &&
            (end < count || afterTheE(word, index - 3)))
            word[index] = "i";
    }
    // Digits that no additive number has, ending the word or followed by a Roman numeral's
    // i's: the last digit is the number's letter misread, when the engine offered one for
    // it. Four digits that make no such number ("1721" for 172i, "1619" for 161g, "1608" for
    // 160a, "4523j" for 452ii), or five before i's ("E11011i" for E1101ii; five alone may be
    // a number with a stray digit before it, "41401" for E1401).
    for (int start = 0; start < count;) {
        int end = start;
        while (end < count && isDigit(word[end]))
            ++end;
        int smallIs = end;
        while (smallIs < count && looksLikeSmallI(word[smallIs]))
            ++smallIs;
        const bool beforeSmallIs = smallIs > end;
        const bool noNumber = (end - start == 4 &&
                               !mayBeFourDigitNumber({word.begin() + start, word.begin() + end})) ||
                              (end - start == 5 && beforeSmallIs);
        // A percent sign read as "96" ("(4996)" for (49%), "(9.296)" or "(3,296)" for (9.2%)
        // or (3,2%): a number after a decimal point or comma is no additive's), the 9 or the 6
        // offered as the sign; or read as a 9 before the sign ("(249%)" for (24%)). After a
        // decimal point, any two digits that offered the sign are it ("(4.450)" for (4.4%)),
        // and elsewhere any two that both offered it ("(2490]" for (24%]).
        const bool decimals = start >= 2 && (word[start - 1] == "." || word[start - 1] == ",") &&
                              isDigit(word[start - 2]);
        const bool percent = (end - start == 4 || (decimals && end - start >= 3)) &&
                             (noNumber || decimals) && !beforeSmallIs &&
                             !isLetterOrDigit(at(end)) &&
                             (isIn("%", characters[end - 2]) || isIn("%", characters[end - 1])) &&
                             ((word[end - 2] == "9" && word[end - 1] == "6") ||
                              (decimals && word[start - 1] == ".") ||
                              (isIn("%", characters[end - 2]) && isIn("%", characters[end - 1])));
        // A share opening its word ("(5796)," for (57%), "4746," for 47%), the sign read as
        // two digits, the second its lower ring, a 6, offered as the sign or not: a number's
        // three digits opening a word with a fourth that is no number's are read so only where
        // those three take no letter (a bare "(4796)" may be 479b). Other than a 96, not where
        // a digit stands twice: "2226," is 226 with its 2 read twice.
        const bool opensWord = start == 0 || (start == 1 && isIn(word[0], {"(", "[", "{"}));
        const bool digitTwice = end - start == 4 && (word[start] == word[start + 1] ||
                                                     word[start + 1] == word[start + 2] ||
                                                     word[start + 2] == word[start + 3]);
        const bool shareOpening = end - start == 4 && noNumber && opensWord &&
                                  !isLetterOrDigit(at(end)) && word[end - 1] == "6" &&
                                  (word[end - 2] == "9" || !digitTwice) &&
                                  lettersOf(threeBefore(word, start + 3)).empty();
        // A share whose sign was read as a 9 and the sign ("(359%)," for (35%)), where the
        // three digits take no letter, which the sign may stand for ("(472%)" for 472e).
        const bool percentTwice = end - start == 3 && at(end) == "%" && word[end - 1] == "9" &&
                                  (isIn("%", characters[end - 1]) ||
                                   (opensWord && lettersOf(threeBefore(word, end)).empty()));
        if (percentTwice) {
            word[end - 1].clear();
        } else if (percent || shareOpening) {
            word[end - 2] = "%";
            word[end - 1].clear();
        } else if (noNumber && !isLetterOrDigit(at(smallIs))) {
            // Before i's, a one after three digits that take a numeral, and no one itself, is
            // the numeral's first stroke whatever the engine offered for it ("5151i," for
            // 515ii): a figure read twice stands beside its twin, and this one has none.
            const bool firstStroke = end - start == 4 && smallIs - end < 3 &&
                                     word[end - 1] == "1" && word[end - 2] != "1" &&
                                     takesNumeral(threeBefore(word, start + 3));
            const std::string letter =
                beforeSmallIs
                    ? (isIn("i", characters[end - 1]) || firstStroke ? "i" : std::string())
                    : numberLetterOffered(characters[end - 1]);
            // After the number's E, four digits ending the word with two equal ones side by
            // side are three with one read twice: "E2339," for E239, "E-5339," for E-539.
            // A last one may be a numeral's i, which the i's counted on the picture find.
            const bool afterE = afterTheE(word, start);
            int twice = end - 1;
            while (twice > start && word[twice] != word[twice - 1])
                --twice;
            // An 8 after three digits that take only numerals is their ii, dots and feet run
            // together by blur, whatever the engine offered for it ("(3528)." for (352ii).,
            // "(3508)." offering no i): no lone i is read as an 8.
            const bool twoStems = !beforeSmallIs && end - start == 4 && word[end - 1] == "8" &&
                                  takesNumeralStemsOnly(threeBefore(word, start + 3));
            if (twoStems)
                word[end - 1] = "ii";
            else if (!letter.empty())
                word[end - 1] = letter;
            else if (afterE && end - start == 4 && !beforeSmallIs && twice > start &&
                     word[end - 1] != "1")
                word[twice].clear();
        }
        start = std::max(end, start + 1);
    }
    // A stroke between three digits and i's and v's that it would make no Roman numeral ("iiv"
    // or "iiii") is a one read twice: "1101liv" for 1101iv, "341liii" for 341iii; so is one
    // after a number's last one, before its letter: "E-101la" for E-101a, "E161li," for
    // E161i (E161 takes no numeral, so its i and j are letters).
    for (int index = 3; index < count; ++index) {
        if (!isDigit(word[index - 1]) || isDigit(word[index]))
            continue;
        if (isDigit(word[index - 2]) && isDigit(word[index - 3]) &&
            isIn(word[index], {"l", "I", "|"})) {
            std::string numeral;
            int end = index + 1;
            while (end < count && isIn(word[end], {"i", "v"}))
                numeral += word[end++];
            const std::string three = threeBefore(word, index);
            const bool letterNotStroke =
                !isIn(at(index + 1), {"i", "j"}) ||
                (!takesNumeral(three) && takesLetter(three, at(index + 1).front()));
            const bool beforeLetter = word[index - 1] == "1" && isNumberLetter(at(index + 1)) &&
                                      letterNotStroke && !isLetterOrDigit(at(index + 2));
            if (((numeral == "iv" || numeral == "iii") && !isLetterOrDigit(at(end))) ||
                beforeLetter)
                word[index].clear();
        }
        break;
    }
    // A Roman numeral after the digits ("514ij" for 514ii, "339ili" for 339iii): two or
    // three characters taken for small i's, ending the word's letters, or a one after them
    // ("E420i1" for E420ii). Three are sometimes a stray stroke beside ii ("340iji" for
    // 340ii): then the text names 340iii beside 340ii, but with two the number itself would
    // be lost. Only E161j ends in a j, a single one: after other digits it is an i ("440j"
    // for 440i).
    for (int start = 1; start < count;) {
        // A slash or a backslash among the strokes is one of them ("1101\\i" for 1101ii), and
        // so is an opening bracket that offered an i before another ("343{i," for 343ii).
        const auto isStroke = [&](int index) {
            return looksLikeSmallI(word[index]) || isIn(word[index], {"\\", "/"}) ||
                   (isIn(word[index], {"{", "[", "("}) && isIn("i", characters[index]) &&
                    looksLikeSmallI(at(index + 1)));
        };
        if (!isDigit(word[start - 1]) || !isStroke(start)) {
            ++start;
            continue;
        }
        // A capital I offered is the same stroke ("450il1" for 450III), and a capital I that
        // offered an i is the small one ("332iI" for 332ii).
        auto iOffered = [&](int index) {
            return isIn("i", characters[index]) || isIn("I", characters[index]);
        };
        int end = start;
        while (end < count && (isStroke(end) || (word[end] == "I" && isIn("i", characters[end]))))
            ++end;
        // A one right after an i is another, whatever it offered: no digit follows a Roman
        // numeral's i ("(172i1)," for (172ii),).
        if (end - start < 3 && at(end) == "1" && (iOffered(end) || word[end - 1] == "i") &&
            !isLetterOrDigit(at(end + 1)))
            ++end;
        const bool lastLetters = !isLetterOrDigit(at(end));
        const bool loneJ =
            end - start == 1 && word[start] == "j" && !spells(word, start - 3, "161");
        // After an i, a plain stroke that offered none is another ("E425il;" for E425ii); so
        // is a slash beside one. A stroke before them may be a one ("451lii").
        bool someI = false;
        for (int index = start; index < end; ++index)
            someI = someI || word[index] == "i" || iOffered(index);
        bool iBefore = false;
        if ((end - start == 2 || end - start == 3 || loneJ) && lastLetters)
            for (int index = start; index < end; ++index) {
                const bool slash = isIn(word[index], {"\\", "/"}) && someI;
                const bool stroke = isIn(word[index], {"l", "|", "!", "1"}) && iBefore;
                if (iOffered(index) || slash || stroke)
                    word[index].assign(1, 'i');
                iBefore = iBefore || word[index] == "i";
            }
        start = end;
    }
    // Four digits before a number's letter that ends the word: no additive number of four
    // digits has a letter but E1101's Roman numerals, so one digit is a glyph read twice.
    // That is one of two equal digits side by side ("E1611a" for E161a, "E1161h" for E161h,
    // "E-3339ii" for E339ii), the later pair if there are more, else the digit before the
    // letter ("E-1614d" for E-161d).
    for (int start = 0; start + 4 < count; ++start) {
        if ((start > 0 && !isNumberPrefix(word[start - 1])) ||
            !std::all_of(word.begin() + start, word.begin() + start + 4, isDigit))
            continue;
        const std::string& letter = word[start + 4];
        // A list in capitals prints its numeral in capitals: "E3411II," for E341II.
        int roman = start + 4;
        while (roman < count && isIn(word[roman], {"i", "v", "I"}))
            ++roman;
        const bool romanNumeral =
            roman > start + 4 && !isLetterOrDigit(at(roman)) && !spells(word, start, "1101");
        // A list in capitals prints the letter as a capital: "9058B." for 905B, its B read
        // twice, once as an 8. Taken where the three digits left take that letter.
        const std::string small =
            letter.size() == 1
                ? std::string(
                      1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0]))))
                : letter;
        const bool capital = letter.size() == 1 && small != letter && isNumberLetter(small) &&
                             !isIn(small, {"i", "j"}) && !isLetterOrDigit(at(start + 5));
        if ((isNumberLetter(letter) && !isIn(letter, {"i", "j"}) &&
             !isLetterOrDigit(at(start + 5))) ||
            romanNumeral || capital) {
            int twice = start + 3;
            while (twice > start && word[twice] != word[twice - 1])
                --twice;
            int drop = twice == start ? start + 3 : twice;
            // Before a Roman numeral, the digit whose dropping leaves the one number of the
            // four's that takes a numeral: "E4572iii," for E452iii, its 7 and 2 offering each
            // other, "4652lll." for 452iii.
            if (romanNumeral) {
                std::string number;
                int only = -1;
                for (int place = start; place < start + 4 && only != -2; ++place) {
                    std::vector<std::string> three(word.begin() + start, word.begin() + start + 4);
                    three.erase(three.begin() + (place - start));
                    const std::string digits = joined(three);
                    if (!takesNumeral(digits) || digits == number)
                        continue;
                    only = number.empty() ? place : -2;
                    number = digits;
                }
                if (only >= 0)
                    drop = only;
            }
            if (capital && !romanNumeral) {
                std::vector<std::string> three(word.begin() + start, word.begin() + start + 4);
                three.erase(three.begin() + (drop - start));
                if (!takesLetter(joined(three), small.front()))
                    break;
                word[start + 4] = small;
            }
            word[drop].clear();
            for (int index = start + 4; index < roman; ++index)
                if (word[index] == "I")
                    word[index] = "i";
        }
        break;
    }
    // An h, an n or a u after digits that take only Roman numerals, ending the word, is their
    // ii, its two stems run together at the top or at the foot ("E340h," for E340ii, "E-343H,"
    // for E-343ii, "E514n." for E514ii., "350u," for 350ii), and after an i or a capital I the
    // last two of iii ("E333IH," for E333iii): no letter follows those digits. So is a capital
    // N, and one i after any of them makes the third ("(E339Hi," for (E339iii,, "E-339ui,"
    // for E-339iii,). A one before the capital, four digits that are no number, is the first
    // ("E4521H," for E452iii,).
    for (int index = 3; index < count; ++index) {
        if (!isIn(word[index], {"h", "n", "u", "H", "U", "N"}))
            continue;
        const bool strokeAfter = isIn(at(index + 1), {"i", "I"}) && !isLetterOrDigit(at(index + 2));
        if (isLetterOrDigit(at(index + 1)) && !strokeAfter)
            continue;
        const bool oneBefore =
            !strokeAfter && isIn(word[index], {"H", "N"}) && word[index - 1] == "1" &&
            countDigitsBefore(word, index) == 4 &&
            !mayBeFourDigitNumber({word.begin() + index - 4, word.begin() + index});
        const bool afterI = (isIn(word[index - 1], {"i", "I"}) && !strokeAfter) || oneBefore;
        const int numeralStart = afterI ? index - 1 : index;
        const int digits = countDigitsBefore(word, numeralStart);
        if (digits != 3 && digits != 4)
            continue;
        const std::string number =
            joined({word.begin() + numeralStart - digits, word.begin() + numeralStart});
        if (number == "1101" || takesNumeralStemsOnly(number)) {
            word[index] = "ii";
            if (afterI)
                word[index - 1] = "i";
            if (strokeAfter)
                word[index + 1] = "i";
        }
    }
    return withNoughtReadAsO(withLastOneMended(withNumeralsOneMended(joined(word))));
}

namespace {

// The one run of digits in `word` and the letters right after it (written small); no digits
// when the word holds none or more than one run.
struct DigitRun {
    std::string digits;
    std::string letters;
};

DigitRun digitRun(const std::string& word) {
    const auto spans = digitSpans(word);
    if (spans.size() != 1)
        return {};
    const auto [begin, end] = spans.front();
    DigitRun run{word.substr(begin, end - begin), {}};
    for (std::size_t i = end; i < word.size() && std::isalpha(static_cast<unsigned char>(word[i]));
         ++i)
        run.letters += static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])));
    return run;
}

// Whether the number read `surer` may stand for the one read `read` as blur misleads the
// engine (see withSurerWords).
bool isBlurredReading(const DigitRun& read, const DigitRun& surer) {
    if (read.digits.size() < 3 || read.digits.size() > 4 || surer.digits.size() < 3 ||
        surer.digits.size() > 4)
        return false;
    if (read.digits == surer.digits) {
        // A numeral's i lost after digits that end in a one, which the i's taken from the
        // other reading leave alone (NumeralStrokes::withIsFromOtherReading).
        const auto onlyIs = [](const std::string& letters) {
            return letters.find_first_not_of('i') == std::string::npos;
        };
        if (read.digits.back() == '1' && onlyIs(read.letters) && onlyIs(surer.letters) &&
            surer.letters.size() > read.letters.size() && surer.letters.size() <= 3)
            return true;
        // The letter after the digits lost.
        return read.letters.empty() && surer.letters.size() == 1 && isNumberLetter(surer.letters) &&
               surer.letters != "i";
    }
    // One digit for another.
    if (read.digits.size() == surer.digits.size()) {
        int differing = 0;
        for (std::size_t k = 0; k < read.digits.size(); ++k)
            differing += read.digits[k] != surer.digits[k];
        return differing == 1 && read.letters == surer.letters;
    }
    // A Roman numeral's i taken for a one.
    return read.digits == surer.digits + "1" && read.letters.empty() && !surer.letters.empty() &&
           surer.letters.find_first_not_of('i') == std::string::npos;
}

// Below this confidence the engine all but guessed a word; the other reading of it is taken
// where the engine is this much surer of that.
constexpr float kGuessed = 10;
constexpr float kFarSurer = 30;

// Whether `word` reads as no additive number where another reading has the number `digits`:
// its digits broken apart (none three in a row), or run on past four with `digits` first (a
// numeral's strokes read as ones, "E-1101111," for "E-1101iii,").
bool readsNoNumber(const std::string& word, const std::string& digits) {
    const auto spans = digitSpans(word);
    for (const auto& [begin, end] : spans) {
        const std::size_t length = end - begin;
        if (length >= 3 && (length <= 4 || word.compare(begin, digits.size(), digits) != 0))
            return false;
    }
    return !spans.empty();
}

// Whether `run` reads as an additive number: three or four digits, then nothing, one of a
// number's letters, or up to four strokes of a Roman numeral.
bool isWholeNumber(const DigitRun& run) {
    if (run.digits.size() < 3 || run.digits.size() > 4)
        return false;
    return run.letters.empty() || isNumberLetter(run.letters) ||
           (run.letters.size() <= 4 && run.letters.find_first_not_of("ivx") == std::string::npos);
}

// Whether `run` is an additive number in a form its digits take: three digits alone where the
// number is printed so, with a letter of that number's or with a Roman numeral where it takes
// them, or one of the four-digit numbers.
bool isFormOfNumber(const DigitRun& run) {
    if (run.digits.size() == 4)
        return run.letters.empty() ? isFourDigitNumber(run.digits)
                                   : run.digits == "1101" && run.letters.size() <= 4 &&
                                         run.letters.find_first_not_of("iv") == std::string::npos;
    if (run.digits.size() != 3)
        return false;
    // These are printed only with one of their letters.
    if (run.letters.empty())
        return !isIn(run.digits, {"160", "161", "470", "472", "479", "553", "927", "943"});
    if (run.letters.size() == 1 && takesLetter(run.digits, run.letters.front()))
        return true;
    return takesNumeral(run.digits) && run.letters.size() <= 4 &&
           run.letters.find_first_not_of("ivx") == std::string::npos;
}

// Whether the middle of `box` lies within `within`.
bool centredIn(const NumberWordReading::ReadWord& box, const NumberWordReading::ReadWord& within) {
    const float x = (box.left + box.right) / 2;
    const float y = (box.top + box.bottom) / 2;
    return x >= within.left && x <= within.right && y >= within.top && y <= within.bottom;
}

// Whether `word` holds the three digits of a lettered number that another reading gives
// (`number`) with its letter read as a digit that makes four no additive number has ("(1014),"
// against "(101a),"), or as a percent sign, which follows no three digits ("(472%)," against
// "(472f),").
bool isLetterReadAsSign(const std::string& word, const DigitRun& number) {
    if (number.digits.size() != 3 || number.letters.size() != 1 ||
        !takesLetter(number.digits, number.letters.front()))
        return false;
    const std::size_t at = word.find(number.digits);
    if (at == std::string::npos ||
        (at > 0 && std::isdigit(static_cast<unsigned char>(word[at - 1]))))
        return false;
    const std::size_t after = at + 3;
    if (after >= word.size())
        return false;
    const bool endsAfter =
        after + 1 == word.size() || !std::isalnum(static_cast<unsigned char>(word[after + 1]));
    if (word[after] == '%')
        return endsAfter;
    if (!std::isdigit(static_cast<unsigned char>(word[after])) || !endsAfter)
        return false;
    std::vector<std::string> four;
    for (std::size_t k = at; k <= after; ++k)
        four.emplace_back(1, word[k]);
    return !mayBeFourDigitNumber(four);
}

// Whether `word` holds a percentage whose sign was read as a 9 where `other`, another
// reading of it, holds the sign: "(419)," against "(41%),". The sign's two rings and stroke
// blur into a 9 in one reading and not in the other.
bool isPercentageReadAsNine(const std::string& word, const std::string& other) {
    const DigitRun read = digitRun(word);
    const DigitRun percentage = digitRun(other);
    return read.digits.size() == 3 && read.digits.back() == '9' && read.letters.empty() &&
           percentage.digits.size() == 2 && read.digits.compare(0, 2, percentage.digits) == 0 &&
           other.find(percentage.digits + "%") != std::string::npos &&
           word.find('%') == std::string::npos;
}

// Whether nothing but an opening bracket, the E (or a currency sign the engine takes it for)
// and a hyphen stand before the digits of `word`, in that order: "(E-333i,", "495),".
bool isWrittenAsNumber(const std::string& word) {
    std::size_t e = 0;
    const std::size_t at = afterNumbersOpening(word, e);
    return at < word.size() && word[at] >= '0' && word[at] <= '9';
}

} // namespace

std::string NumberWordReading::withSurerWords(std::string text, const std::vector<ReadWord>& words,
                                              const std::vector<ReadWord>& other, float margin) {
    // The other reading's words that replaced one of this reading's.
    std::vector<bool> taken(other.size());
    std::size_t from = 0;
    for (const ReadWord& word : words) {
        const std::size_t found = text.find(word.text, from);
        if (found == std::string::npos)
            continue;
        from = found + word.text.size();
        // The other reading's word at the same place: each stands in the middle of the other,
        // so a word the other reading split or ran together with its neighbour is not taken.
        const auto there = std::find_if(other.begin(), other.end(), [&](const ReadWord& read) {
            return centredIn(word, read) && centredIn(read, word);
        });
        if (there == other.end())
            continue;
        const DigitRun number = digitRun(there->text);
        // Where the engine all but guessed this reading's digits and is far surer of the
        // other's, the other's number is taken however the digits differ ("F252i" at 0 against
        // "£331ii" at 39). Its numeral's i's alone are no surer for that.
        const DigitRun read = digitRun(word.text);
        const bool guessed =
            word.confidence < kGuessed && there->confidence >= word.confidence + kFarSurer &&
            isWholeNumber(number) && isWholeNumber(read) && read.digits != number.digits;
        const bool surer = guessed || (there->confidence >= word.confidence + margin &&
                                       isBlurredReading(read, number));
        // Where this reading made no number of the word (its digits broken apart by blur, or a
        // numeral's strokes read as ones after them) and the other a whole one, that is taken
        // whatever the confidences, which tell the two apart no better than chance there. A
        // percentage is left as read: its sign is read as a 9 ("(44%)" against "(449").
        const bool brokenApart = isWholeNumber(number) && readsNoNumber(word.text, number.digits) &&
                                 word.text.find('%') == std::string::npos &&
                                 there->text.find('%') == std::string::npos;
        // Where this reading's digits take no such letter or numeral ("451ji,", "E515f,") and
        // the other's make a number of the catalogue's forms, the other is taken.
        const bool misformed = isFormOfNumber(number) && !read.digits.empty() &&
                               !isFormOfNumber(read) && word.text.find('%') == std::string::npos;
        if (!surer && !brokenApart && !misformed && !isLetterReadAsSign(word.text, number) &&
            !isPercentageReadAsNine(word.text, there->text))
            continue;
        // However much surer the engine is of it, a letter or numeral that the digits don't
        // take, or four digits no number has ("944a," against "943a,"), doesn't replace a number.
        if (isFormOfNumber(read) && isWholeNumber(number) && !isFormOfNumber(number))
            continue;
        text.replace(found, word.text.size(), there->text);
        from = found + there->text.size();
        taken[static_cast<std::size_t>(there - other.begin())] = true;
    }
    for (std::size_t index = 0; index < other.size(); ++index) {
        if (taken[index])
            continue;
        const ReadWord& read = other[index];
        const DigitRun number = digitRun(read.text);
        // A word of this reading there that holds only a piece of the number's digits ("£5" of
        // "£5 Mil," for "E514ii,") is the number broken apart, and takes no place.
        const auto pieceOf = [&](const std::string& word) {
            std::string digits;
            for (const auto& [begin, end] : digitSpans(word))
                digits += word.substr(begin, end - begin);
            return word.find('%') == std::string::npos && readsNoNumber(word, number.digits) &&
                   number.digits.size() > digits.size() &&
                   (number.digits.compare(0, digits.size(), digits) == 0 ||
                    number.digits.compare(number.digits.size() - digits.size(), digits.size(),
                                          digits) == 0);
        };
        const bool overlaps = std::any_of(words.begin(), words.end(), [&](const ReadWord& word) {
            return word.left <= read.right && read.left <= word.right && word.top <= read.bottom &&
                   read.top <= word.bottom && !pieceOf(word.text);
        });
        if (overlaps || !isWholeNumber(number) || !isWrittenAsNumber(read.text))
            continue;
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        text += read.text + '\n';
    }
    return text;
}
