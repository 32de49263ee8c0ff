#include "support/LogCapture.h"
