#pragma once

// Counts, on the picture of a printed word, the small i's that end it: the strokes of a Roman
// numeral after an additive number's digits ("172iii", "E341ii,"). At small sizes the engine
// runs the narrow strokes of "iii" together and reads "ii", though on the picture each still
// stands apart: as tall as the small letters, on the line, as narrow as a stroke.
class NumeralStrokes {
public:
    NumeralStrokes() = delete;

    // The i's (small or capital) standing in a row at the end of a word, after its last wider
    // character and before the `marksAfter` punctuation marks that end it (a bracket, a comma
    // or a full stop is one stretch of ink, a colon two); `onesBefore`: the ones the digits
    // end in, as upright as i's. 0 when the word ends otherwise, or when its print is too small
    // or too faint to tell. `gray`: a picture that begins with the word, `width` by `height`
    // levels row by row, rows `bytesPerLine` apart. The engine's rectangle of the word ends
    // `wordWidth` pixels in, and may end before its last strokes: beyond it the word goes on
    // up to the first gap as wide as a space.
    static int trailingIs(const unsigned char* gray, int width, int height, int bytesPerLine,
                          int wordWidth, int marksAfter, int onesBefore);
};
