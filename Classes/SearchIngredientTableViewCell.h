#pragma once

#include "AdditiveRowCell.h"

// A row of the search results.
class SearchIngredientTableViewCell : public AdditiveRowCell {};
