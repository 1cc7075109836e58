// Compiles only where the analysis layer's headers are visible.
#include "converter/analysis/analyzer.h"
