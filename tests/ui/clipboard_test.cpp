// The desktop's clipboard behind the desk's Copy buttons: what the desk
// puts there is what another program pastes, line breaks and all.
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "ui/qt_clipboard.h"

namespace velorix::uitest {
namespace {

TEST(QtClipboard, WhatTheDeskCopiesIsOnTheDesktopsClipboard) {
  ui::QtClipboard clipboard;
  const std::string report = "Velorix device diagnostics\nOpen DMX USB Adapter: Working \xE2\x80\x94 ok\n";
  clipboard.setText(report);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), report);
  EXPECT_EQ(clipboard.text(), report);
}

}  // namespace
}  // namespace velorix::uitest
