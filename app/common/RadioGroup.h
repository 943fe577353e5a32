#pragma once

// The radio group is a control like the others and lives with them; this name still
// reaches it for the files that include it from here.
#include "controls/RadioGroup.h"
