#include "ui/binders/button_binder.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "toolkit/button.h"
#include "toolkit/window.h"

namespace velorix::ui {

using toolkit::Button;
using toolkit::Property;

namespace {

enum class Arrow { None, Left, Right, Up, Down };

Arrow arrowOf(const std::string& name) {
  if (name == "arrow-left") return Arrow::Left;
  if (name == "arrow-right") return Arrow::Right;
  if (name == "arrow-up") return Arrow::Up;
  if (name == "arrow-down") return Arrow::Down;
  return Arrow::None;
}

QPixmap arrowPixmap(Arrow dir, const QColor& colour) {
  QPixmap pm(64, 64);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath tri;
  switch (dir) {
    case Arrow::Left: tri.moveTo(14, 32); tri.lineTo(48, 10); tri.lineTo(48, 54); break;
    case Arrow::Right: tri.moveTo(50, 32); tri.lineTo(16, 10); tri.lineTo(16, 54); break;
    case Arrow::Up: tri.moveTo(32, 14); tri.lineTo(10, 48); tri.lineTo(54, 48); break;
    case Arrow::Down: tri.moveTo(32, 50); tri.lineTo(10, 16); tri.lineTo(54, 16); break;
    case Arrow::None: break;
  }
  tri.closeSubpath();
  p.fillPath(tri, colour);
  p.end();
  return pm;
}

}  // namespace

QIcon pictureIcon(const std::string& name, const QColor& colour) {
  // Drawn rather than loaded: crisp at any scale, in the caption's colour.
  const Arrow dir = arrowOf(name);
  if (dir == Arrow::None) return {};
  return QIcon(arrowPixmap(dir, colour));
}

ButtonBinder::ButtonBinder(Button& button, WindowView& view) : Binder(button, view) {}

Button* ButtonBinder::model() const { return static_cast<Button*>(control()); }
QPushButton* ButtonBinder::button() const { return static_cast<QPushButton*>(widget()); }

QWidget* ButtonBinder::createWidget(QWidget* parent) {
  auto* b = new QPushButton(parent);
  b->setObjectName(qs(model()->fullName()));
  b->setAutoDefault(false);
  b->setDefault(model()->window().defaultButton == model());
  connect(b, &QPushButton::clicked, this, [this] {
    if (!writing()) click();
  });
  return b;
}

bool ButtonBinder::keyPress(QKeyEvent* e) {
  // Enter presses the focused button itself.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    click();
    return true;
  }
  return Binder::keyPress(e);
}

void ButtonBinder::applyText() {
  button()->setText(qs(model()->text()));
  applyFont();
}

void ButtonBinder::applyFont() {
  const int icon = button()->icon().isNull() ? 0 : button()->iconSize().width() + 4;
  fitFont(withoutMnemonic(button()->text()), 8 + icon);
}

void ButtonBinder::apply(Property what) {
  if (!control() || !widget()) return;
  switch (what) {
    case Property::Style: applyColours(); break;
    case Property::Picture: applyPicture(); break;
    default: Binder::apply(what);
  }
}

void ButtonBinder::placed() {
  if (!model()->picture().empty()) applyPicture();  // the icon follows the size
  applyFont();
}

void ButtonBinder::applyPicture() {
  QPushButton* b = button();
  // The icon carries the caption colour of both states, whichever state the
  // button is in now: Qt shows the disabled one whenever the widget is
  // disabled, also when a disabled frame disables it.
  QIcon icon;
  const Arrow dir = arrowOf(model()->picture());
  if (dir != Arrow::None) {
    const QPalette& pal = b->palette();
    icon.addPixmap(arrowPixmap(dir, pal.color(QPalette::Active, QPalette::ButtonText)), QIcon::Normal);
    icon.addPixmap(arrowPixmap(dir, pal.color(QPalette::Disabled, QPalette::ButtonText)), QIcon::Disabled);
  }
  b->setIcon(icon);
  const int side = std::max(8, std::min(b->width(), b->height()) - 8);
  b->setIconSize(QSize(side, side));
}

void ButtonBinder::applyColours() {
  Button& m = *model();
  QPushButton* b = button();
  if (m.graphical()) {
    // The face shows exactly the design's colour (a style's gradient would
    // wash it out); the caption takes a colour that reads on it.
    const QColor back = toQColor(m.backColour());
    const QColor text = m.foreColour() == colours::kButtonText ? readableOn(back) : toQColor(m.foreColour());
    const QColor edge = back.darker(170);
    const QColor disabledText = text == QColor(Qt::white) ? back.lighter(150) : back.darker(160);
    setStyleSheetOf(b, QString("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                             " border-radius: 3px; padding: 0 2px; }"
                             "QPushButton:hover { background-color: %4; }"
                             "QPushButton:pressed { background-color: %5; }"
                             "QPushButton:focus { border: 1px solid palette(highlight); }"
                             "QPushButton:disabled { color: %6; }")
                         .arg(back.name(), text.name(), edge.name(), back.lighter(110).name(),
                              back.darker(125).name(), disabledText.name()));
    setRole(b, QPalette::ButtonText, text);
    // What the style sheet shows disabled, for the picture's disabled look.
    QPalette pal = b->palette();
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    b->setPalette(pal);
  } else {
    setStyleSheetOf(b, QString());
    // The application's palette, with the design's caption colour if it has
    // one (Qt leaves an equal palette alone).
    QPalette pal;
    if (m.foreColour() != colours::kButtonText)
      for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        pal.setColor(g, QPalette::ButtonText, toQColor(m.foreColour()));
    b->setPalette(pal);
  }
  if (!m.picture().empty()) applyPicture();
}

}  // namespace velorix::ui
