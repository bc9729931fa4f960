#pragma once
// The fixture of the renderer's tests: the test window, shown.
#include <QApplication>
#include <gtest/gtest.h>

#include "tests/ui/test_window.h"
#include "ui/renderer/binder.h"
#include "ui/renderer/renderer.h"
#include "ui/renderer/window_view.h"
#include "virtual_environment.h"

namespace velorix::uitest {

// The test window on virtual time with scripted dialogs, shown through a
// renderer at 96 DPI (15 twips a pixel).
class UiTest : public ::testing::Test, protected testing::VirtualEnvironment {
 protected:
  void SetUp() override {
    renderer.watch(*w);
    w->show();
    view = renderer.view(*w);
    ASSERT_NE(view, nullptr);
    settle();
    w->log.clear();
  }
  void TearDown() override {
    if (w) renderer.forget(*w);
  }

  template <typename T = QWidget>
  T* widget(const Control& c) const {
    return qobject_cast<T*>(view->widget(c));
  }
  // Lets queued events run (no waiting: only what is already posted).
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Makes the view the active window, so that focus and keys behave.
  void activate() {
    view->activateWindow();
    settle();
  }

  std::unique_ptr<TestWindow> w = std::make_unique<TestWindow>(env);
  ui::Renderer renderer{ui::Renderer::Options{96}};
  ui::WindowView* view = nullptr;
};

}  // namespace velorix::uitest
