#pragma once

#include "Platform/View.h"

namespace platform {
class Label;
}

// The heading over a table's one section: a bold title in the accent colour, inset by
// 10 points from the header's corner, with nothing painted behind it.
class SectionHeaderView : public platform::View {
    Q_OBJECT

public:
    explicit SectionHeaderView(const QString& title);

    platform::Label* titleLabel() const { return titleLabel_; }

private:
    platform::Label* titleLabel_;
};
