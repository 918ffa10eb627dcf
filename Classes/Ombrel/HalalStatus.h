#pragma once

// An additive's halal status, by the code the catalogue stores for it. A stored value
// that is none of these is read as Unknown.
enum class HalalStatus { Unknown = 0, Halal = 1, Haram = 2, Mushbooh = 3 };
