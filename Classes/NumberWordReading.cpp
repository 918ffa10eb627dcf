#include "NumberWordReading.h"

#include <algorithm>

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

// The characters taken for a one.
bool looksLikeOne(const std::string& text) {
    return isIn(text, {"l", "I", "|", "!", "t"});
}

// The characters taken for the small i of a Roman numeral after a number's digits.
bool looksLikeSmallI(const std::string& text) {
    return isIn(text, {"i", "j", "l", "|", "!"});
}

bool isClosingBracket(const std::string& text) {
    return isIn(text, {")", "]", "}"});
}

// Letters that the engine reads for noughts and fives, and for other digits of their shape.
bool looksLikeRoundOrS(const std::string& text) {
    return isIn(text, {"O", "o", "S", "s"});
}

std::string joined(const std::vector<std::string>& characters) {
    std::string whole;
    for (const std::string& character : characters)
        whole += character;
    return whole;
}

} // namespace

int NumberWordReading::openBracketsAfter(const std::string& text, int openBrackets) {
    for (char c : text) {
        if (c == '(' || c == '[' || c == '{')
            ++openBrackets;
        else if ((c == ')' || c == ']' || c == '}') && openBrackets > 0)
            --openBrackets;
    }
    return openBrackets;
}

std::string NumberWordReading::read(const std::vector<Choices>& characters, int openBrackets) {
    std::vector<std::string> word;
    for (const Choices& choices : characters)
        word.push_back(choices.empty() ? std::string() : choices.front());
    if (std::none_of(word.begin(), word.end(), isDigit))
        return joined(word);

    const int count = static_cast<int>(word.size());
    auto at = [&](int index) { return index >= 0 && index < count ? word[index] : std::string(); };
    // The digit each character would be read as where only a digit fits: a one for the
    // characters taken for ones, when the engine offered it; for the round and S-shaped
    // letters the first digit the engine offered ("ES43a" is read E943a, its S offered as a 9
    // before a 5), unless that digit stands beside it offering this letter back: then the
    // engine read one figure twice ("E4S52iii" for E452iii), and no digit is put in.
    auto digitFor = [&](int index) -> std::string {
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
        const bool amongDigits = isDigit(before) && isDigit(after);
        // At the start of a word only ones: "S5" or "O2" may be a word of their own.
        const bool opening = isDigit(after) && (isNumberPrefix(before) || (start == 0 && onesOnly));
        // "10ta" for 101a; ones at the very end stay as read, for "451l" may as well be
        // 451i as 4511.
        const bool beforeLetter =
            onesOnly && isDigit(before) && isNumberLetter(after) && !isLetterOrDigit(at(end + 1));
        if (amongDigits || opening || beforeLetter)
            for (int index = start; index < end; ++index)
                word[index] = digits[index - start];
        start = end;
    }
    // A closing bracket right after the digits that closes nothing is the number's small i
    // (or E161j's j), whose dot the blur took: "E350)" for E350i, and in "(420))" one of the
    // two. Print closes only what it opened.
    for (int index = 1; index < count; ++index) {
        if (!isDigit(word[index - 1]) || !isClosingBracket(word[index]))
            continue;
        int closing = index;
        while (closing < count && isClosingBracket(word[closing]))
            ++closing;
        std::vector<std::string> ahead(word.begin(), word.begin() + index);
        if (closing - index > openBracketsAfter(joined(ahead), openBrackets)) {
            if (isIn("i", characters[index]))
                word[index].assign(1, 'i');
            else if (isIn("j", characters[index]))
                word[index].assign(1, 'j');
        }
        break;
    }
    // A sign that is no letter right after the digits ("161¢" for 161c): the first of the
    // number's letters that the engine offered for it.
    for (int index = 1; index < count; ++index) {
        if (!isDigit(word[index - 1]) || isDigit(word[index]))
            continue;
        if (word[index].size() > 1 && !isLetterOrDigit(at(index + 1)))
            for (const std::string& reading : characters[index])
                if (isNumberLetter(reading)) {
                    word[index] = reading;
                    break;
                }
        break;
    }
    // A Roman numeral after the digits ("514ij" for 514ii): two characters taken for small
    // i's, ending the word's letters. Only E161j ends in a j, a single one. Three are left as
    // read: measured on the label photos, "iji" was as often a stray stroke beside "ii" as
    // an "iii", and reading it as iii names a number the label does not print.
    for (int start = 1; start < count;) {
        if (!isDigit(word[start - 1]) || !looksLikeSmallI(word[start])) {
            ++start;
            continue;
        }
        int end = start;
        while (end < count && looksLikeSmallI(word[end]))
            ++end;
        if (end - start == 2 && !isLetterOrDigit(at(end)))
            for (int index = start; index < end; ++index)
                if (isIn("i", characters[index]))
                    word[index].assign(1, 'i');
        start = end;
    }
    return joined(word);
}
