#include "assets/paint/painter.h"
