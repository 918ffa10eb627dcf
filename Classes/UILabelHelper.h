#pragma once

namespace platform {
class Label;
}

// Label utilities.
class UILabelHelper {
public:
    // Appends line feeds so that a short text is drawn nearer the top of a label of
    // several lines. Returns the same label.
    static platform::Label* alignTop(platform::Label* label);
};
