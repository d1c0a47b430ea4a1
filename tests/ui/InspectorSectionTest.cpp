#include "QmlHarness.h"
