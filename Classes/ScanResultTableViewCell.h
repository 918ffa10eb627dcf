#pragma once

#include "AdditiveRowCell.h"

// A row of the scan results: the additive's number, its name and its status picture.
class ScanResultTableViewCell : public AdditiveRowCell {};
