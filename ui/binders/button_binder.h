#pragma once
// Command buttons. A click (mouse, Space, Enter on the focused button, its
// & mnemonic) is userClick; the mouse buttons also reach MouseDown/MouseUp
// (the flash buttons act while held). A graphical button paints its back
// colour, with a caption colour that stays readable on it.
#include "ui/renderer/binder.h"

class QPushButton;

namespace velorix::toolkit {
class Button;
}

namespace velorix::ui {

class ButtonBinder : public Binder {
 public:
  ButtonBinder(toolkit::Button& button, WindowView& view);
  QPushButton* button() const;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void apply(toolkit::Property what) override;
  void applyText() override;
  void applyColours() override;
  void applyFont() override;
  bool keyPress(QKeyEvent* e) override;
  bool takesEnter() const override { return true; }
  void placed() override;

 private:
  toolkit::Button* model() const;
  void applyPicture();
};

// The icon for a picture name of the toolkit ("arrow-left"), null if unknown.
QIcon pictureIcon(const std::string& name, const QColor& colour);

}  // namespace velorix::ui
