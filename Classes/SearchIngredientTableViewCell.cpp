/*
 * Registers the search results row class with the platform's class registry.
 */
#include "SearchIngredientTableViewCell.h"

#include "Platform/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(SearchIngredientTableViewCell)
