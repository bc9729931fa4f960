#pragma once
// The app may include the toolkit.
#include "toolkit/window.h"
