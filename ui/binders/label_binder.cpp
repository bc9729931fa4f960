/*
 * Draws a caption through a QLabel as plain text, without its mnemonic mark. Text and style
 * changes both end in applyFont, because the fit depends on the caption and on the frame around
 * it.
 */
#include "ui/binders/label_binder.h"

#include <QLabel>

#include "toolkit/label.h"

namespace velorix::ui {

using toolkit::Property;

LabelBinder::LabelBinder(toolkit::Label& label, WindowView& view) : Binder(label, view) {}

toolkit::Label* LabelBinder::model() const { return static_cast<toolkit::Label*>(control()); }
QLabel* LabelBinder::label() const { return static_cast<QLabel*>(widget()); }

QWidget* LabelBinder::createWidget(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(qs(model()->fullName()));
  l->setTextFormat(Qt::PlainText);
  return l;
}

void LabelBinder::apply(Property what) {
  if (!control() || !widget()) return;
  if (what == Property::Style) applyStyle();
  else Binder::apply(what);
}

void LabelBinder::applyText() {
  QString t = withoutMnemonic(qs(model()->text()));
  t.replace("\r\n", "\n");
  label()->setText(t);
  applyFont();
}

void LabelBinder::applyFont() {
  // The frame takes room on both sides: a frameWidth of 1 gives 2 pixels. Only an unwrapped
  // caption is fitted with this figure; a wrapped one takes Binder's font handling.
  const int frame = model()->border ? 2 * label()->frameWidth() : 0;
  if (model()->wordWrap) Binder::applyFont();
  else fitFont(label()->text(), frame);
}

void LabelBinder::applyStyle() {
  toolkit::Label& m = *model();
  QLabel* l = label();
  l->setWordWrap(m.wordWrap);
  l->setAlignment(toQtAlignment(m.alignment()) | Qt::AlignTop);
  // The frame must be set before applyFont below, which reads its width.
  l->setFrameStyle(m.border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  l->setMargin(0);
  // Left unset, the indent of a framed QLabel is half the width of an x.
  l->setIndent(0);
  applyColours();
  applyFont();
}

void LabelBinder::applyColours() {
  toolkit::Label& m = *model();
  QLabel* l = label();
  l->setAutoFillBackground(!m.transparent);
  if (!m.transparent) setRole(l, QPalette::Window, toQColor(m.backColour()));
  setRole(l, QPalette::WindowText, toQColor(m.foreColour()));
}

}  // namespace velorix::ui
