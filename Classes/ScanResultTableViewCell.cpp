/*
 * Registers the scan results row class with the platform's class registry.
 */
#include "ScanResultTableViewCell.h"

#include "Platform/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(ScanResultTableViewCell)
