#pragma once

#include "Platform/Geometry.h"

#include <QString>
#include <optional>

// A rectangle given on a command line as "x,y,width,height"; none when the text is not one.
std::optional<platform::Rect> parseRectArgument(const QString& text);
