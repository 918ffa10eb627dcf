/*
 * The additive-list row adds nothing to AdditiveRowCell beyond the PLATFORM_REGISTER_CLASS line.
 */
#include "ClassIngredientTableViewCell.h"

#include "Platform/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(ClassIngredientTableViewCell)
