#pragma once
// ui/ may include Qt.
#include <QWidget>
#include "base/platform.h"
