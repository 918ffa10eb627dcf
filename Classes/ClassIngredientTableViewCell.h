#pragma once

#include "AdditiveRowCell.h"

// A row of the additive list (browse tab).
class ClassIngredientTableViewCell : public AdditiveRowCell {};
