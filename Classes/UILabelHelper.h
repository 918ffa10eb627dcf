#pragma once

namespace platform {
class Label;
}

// Label utilities. No screen calls them yet: they are kept, with their test, for the
// first label of several lines whose short text should read from the top.
class UILabelHelper {
public:
    // Appends line feeds so that a short text is drawn nearer the top of a label of
    // several lines. Returns the same label.
    static platform::Label* alignTop(platform::Label* label);
};
