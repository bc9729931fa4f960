#pragma once
// The program's icon: three desk faders at different levels, drawn at
// every size the desktop asks for (no image file to ship).
#include <QIcon>

namespace velorix::ui {

QIcon deskIcon();

}  // namespace velorix::ui
