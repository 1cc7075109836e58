// Compiles only where the accent layer's headers are visible.
#include "converter/accent/devoicing.h"
