#include "ui/window_arranger.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <iterator>

#include "chase/chases.h"
#include "desk/hoofdblad.h"
#include "desk/overschuif.h"
#include "desk/realout.h"
#include "files/channel_names.h"
#include "files/editpatchlist.h"
#include "network/network_output_window.h"
#include "output/portsetup.h"
#include "playback/flash_buts.h"
#include "playback/instant_screen.h"
#include "playback/namedit.h"
#include "playback/playdesk.h"
#include "ui/window_places.h"

namespace velorix::ui {
namespace {

// The order in which windows take their first places when they are all
// placed at once: the main desk, its wing, the chase wing and the output
// monitor, then the windows an operator opens now and then.
constexpr const char* kDeskOrder[] = {
    Hoofdblad::kName,     Playdesk::kName, Chases::kName,        Realout::kName,
    flash_buts::kName,    instant_screen::kName, editpatchlist::kName, Channel_Names::kName,
    Portsetup::kName,     Network_Output::kName, namedit::kName, overschuif::kName,
};

int rank(const std::string& name) {
  const auto it = std::find_if(std::begin(kDeskOrder), std::end(kDeskOrder),
                               [&](const char* n) { return name == n; });
  return static_cast<int>(it - std::begin(kDeskOrder));
}

layout::Rect toRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
layout::Size toSize(const QSize& s) { return {s.width(), s.height()}; }
QPoint toQPoint(layout::Point p) { return {p.x, p.y}; }

// The frame a shown window has around its client area.
QMargins frameAround(const QWidget& w) {
  const QRect f = w.frameGeometry(), g = w.geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

}  // namespace

WindowArranger::WindowArranger(Desk& desk, Renderer& renderer, UserSettings& settings)
    : WindowArranger(desk, renderer, settings, Options{}) {}

WindowArranger::WindowArranger(Desk& desk, Renderer& renderer, UserSettings& settings, Options options)
    : desk_(desk), renderer_(renderer), settings_(settings), options_(options) {
  saveTimer_.setSingleShot(true);
  saveTimer_.setInterval(options_.saveDelayMs);
  connect(&saveTimer_, &QTimer::timeout, this, &WindowArranger::saveNow);
  renderer_.placeView = [this](WindowView& view) { place(view); };
}

WindowArranger::~WindowArranger() {
  renderer_.placeView = nullptr;
  for (const Tracked& t : tracked_)
    if (t.view) t.view->removeEventFilter(this);
  saveNow();
}

std::vector<layout::Screen> WindowArranger::screens() {
  QList<QScreen*> list = QGuiApplication::screens();
  QScreen* primary = QGuiApplication::primaryScreen();
  std::stable_sort(list.begin(), list.end(), [&](QScreen* a, QScreen* b) {
    if ((a == primary) != (b == primary)) return a == primary;
    const QPoint pa = a->geometry().topLeft(), pb = b->geometry().topLeft();
    return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
  });
  std::vector<layout::Screen> out;
  for (QScreen* s : list) out.push_back({s->name().toStdString(), toRect(s->geometry()), toRect(s->availableGeometry())});
  return out;
}

int WindowArranger::menuBarHeight() {
  // A bar of one line, in the application's style and font, as every
  // window's menu bar is.
  QMenuBar bar;
  bar.setNativeMenuBar(false);
  bar.addMenu(QStringLiteral("&File"));
  return bar.sizeHint().height();
}

layout::Size WindowArranger::expectedFrame(const toolkit::Window& window) const {
  QSize size = renderer_.scale().size(window.width(), window.height());
  const auto& bar = window.menuBar();
  if (std::any_of(bar.begin(), bar.end(), [](const toolkit::MenuItem* m) { return !m->popupOnly; }))
    size.rheight() += menuBarHeight();
  return toSize(size.grownBy(frame_));
}

// --- Keeping track of the views ------------------------------------------------

WindowArranger::Tracked& WindowArranger::track(WindowView& view) {
  std::erase_if(tracked_, [](const Tracked& t) { return !t.view; });
  if (Tracked* t = tracked(&view)) return *t;
  Tracked t;
  t.view = &view;
  t.name = view.window() ? view.window()->name() : view.objectName().toStdString();
  t.mainDesk = t.name == Hoofdblad::kName;
  t.sizable = view.window() && view.window()->borderStyle == toolkit::BorderStyle::Sizable;
  view.installEventFilter(this);
  tracked_.push_back(std::move(t));
  return tracked_.back();
}

WindowArranger::Tracked* WindowArranger::tracked(const QObject* view) {
  for (Tracked& t : tracked_)
    if (t.view == view) return &t;
  return nullptr;
}

std::vector<WindowArranger::Tracked*> WindowArranger::inDeskOrder() {
  std::vector<Tracked*> out;
  for (Tracked& t : tracked_)
    if (t.view) out.push_back(&t);
  std::stable_sort(out.begin(), out.end(), [](const Tracked* a, const Tracked* b) {
    const int ra = rank(a->name), rb = rank(b->name);
    return ra != rb ? ra < rb : a->name < b->name;
  });
  return out;
}

// --- Frames ----------------------------------------------------------------------

layout::Size WindowArranger::frameOf(const QWidget& view) const {
  if (view.isVisible()) return toSize(view.frameGeometry().size());
  return toSize(view.size().grownBy(frame_));
}

layout::Rect WindowArranger::frameRect(const QWidget& view) const {
  if (view.isVisible()) return toRect(view.frameGeometry());
  return layout::Rect({view.pos().x(), view.pos().y()}, frameOf(view));
}

std::vector<layout::Taken> WindowArranger::taken(const Tracked* except,
                                                 const std::vector<layout::Screen>& screens) const {
  std::vector<layout::Taken> out;
  bool mainDesk = except && except->mainDesk;
  for (const Tracked& t : tracked_) {
    if (!t.view || &t == except) continue;
    // The main desk counts where it is even while it is hidden: it comes back there.
    if (!t.view->isVisible() && !t.mainDesk) continue;
    out.push_back({frameRect(*t.view), t.mainDesk});
    mainDesk = mainDesk || t.mainDesk;
  }
  if (!mainDesk) addMainDeskToCome(out, screens);
  return out;
}

void WindowArranger::addMainDeskToCome(std::vector<layout::Taken>& taken,
                                       const std::vector<layout::Screen>& screens) const {
  // At start-up the wing opens while the main desk is loading: its coming
  // place is kept free.
  const Hoofdblad* main = desk_.ifLoaded<Hoofdblad>();
  if (!main || renderer_.view(*main)) return;
  const layout::Size frame = expectedFrame(*main);
  layout::Point at = layout::mainDeskPlace(screens);
  if (const auto place = rememberedPlace(settings_, main->name()))
    if (const auto there = layout::stillThere(*place, screens, frame)) at = *there;
  taken.push_back({layout::Rect(at, frame), true});
}

// --- Placing -----------------------------------------------------------------------

void WindowArranger::place(WindowView& view) {
  Tracked& t = track(view);
  const std::vector<layout::Screen> all = screens();
  if (restore(t, all)) return;
  placeFirst(t, all, taken(&t, all));
}

bool WindowArranger::restore(Tracked& t, const std::vector<layout::Screen>& screens) {
  const std::optional<layout::Place> place = rememberedPlace(settings_, t.name);
  if (!place) return false;
  QWidget& v = *t.view;
  QSize size = v.size();
  if (t.sizable && place->size)
    size = QSize(place->size->width, place->size->height).expandedTo(v.minimumSize()).boundedTo(v.maximumSize());
  const std::optional<layout::Point> at = layout::stillThere(*place, screens, toSize(size.grownBy(frame_)));
  if (!at) return false;
  t.operators = true;
  resizeTo(t, size);
  moveTo(t, toQPoint(*at));
  return true;
}

void WindowArranger::placeFirst(Tracked& t, const std::vector<layout::Screen>& screens,
                                const std::vector<layout::Taken>& taken) {
  const layout::Point at =
      t.mainDesk ? layout::mainDeskPlace(screens) : layout::firstPlace(screens, taken, frameOf(*t.view));
  t.operators = false;
  moveTo(t, toQPoint(at));
}

void WindowArranger::moveTo(Tracked& t, QPoint at) {
  t.asked = at;
  t.askedSize = t.view->size();
  t.placedAt.start();
  // Always moved, even where it is: a window the program never placed is
  // placed by the window manager as it likes.
  t.view->move(at);
}

void WindowArranger::resizeTo(Tracked& t, QSize size) {
  t.askedSize = size;
  t.placedAt.start();
  if (t.view->size() != size) t.view->resize(size);
}

void WindowArranger::resetLayout() {
  forgetPlaces(settings_);
  unsaved_ = true;
  saveNow();
  const std::vector<layout::Screen> all = screens();
  std::vector<layout::Taken> placed;
  addMainDeskToCome(placed, all);
  for (Tracked* t : inDeskOrder()) {
    QWidget& v = *t->view;
    t->operators = false;
    if (t->sizable) resizeTo(*t, v.minimumSize());  // the window's own size
    placeFirst(*t, all, placed);
    if (v.isVisible() || t->mainDesk) placed.push_back({frameRect(v), t->mainDesk});
  }
}

// --- What happens to a window on the screen -------------------------------------

bool WindowArranger::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type type = e->type();
  if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize && type != QEvent::Hide) return false;
  Tracked* t = tracked(watched);
  if (!t || !t->view) return false;
  switch (type) {
    case QEvent::Show: learnFrame(*t->view); break;
    case QEvent::Move:
      learnFrame(*t->view);
      moved(*t);
      break;
    case QEvent::Resize:
      learnFrame(*t->view);
      resized(*t);
      break;
    case QEvent::Hide: saveNow(); break;  // a window closing
    default: break;
  }
  return false;
}

bool WindowArranger::settling(const Tracked& t) const {
  return t.placedAt.isValid() && t.placedAt.elapsed() < options_.settleMs;
}

void WindowArranger::moved(Tracked& t) {
  if (!t.view->isVisible() || t.view->pos() == t.asked) return;
  if (settling(t)) {
    // The window system put it there (its own placement, or the frame it added).
    t.asked = t.view->pos();
    return;
  }
  t.operators = true;
  remember(t);
}

void WindowArranger::resized(Tracked& t) {
  QWidget& v = *t.view;
  if (!v.isVisible() || v.size() == t.askedSize) return;
  if (t.sizable && !settling(t)) {
    t.operators = true;
    remember(t);
    return;
  }
  t.askedSize = v.size();
  // The program changed the window's size (the chase wing's moving-light
  // part): a window in the first layout stays whole on its screen.
  if (t.operators) return;
  const layout::Point at = layout::keptOnScreen(screens(), frameRect(v));
  if (QPoint(at.x, at.y) != v.pos()) moveTo(t, toQPoint(at));
}

void WindowArranger::learnFrame(const QWidget& view) {
  // Learnt once, from the first ordinary window seen with a frame: dialogs
  // and tool windows may have frames of their own.
  if (!frame_.isNull() || !view.isVisible() || view.windowType() != Qt::Window) return;
  const QMargins m = frameAround(view);
  if (m.isNull()) return;
  frame_ = m;
  // Windows placed before the frame was known were placed too close to
  // each other: they take their first places again, the operator's stay.
  const std::vector<layout::Screen> all = screens();
  std::vector<Tracked*> again;
  std::vector<layout::Taken> placed;
  addMainDeskToCome(placed, all);
  for (Tracked* t : inDeskOrder()) {
    if (!t->view->isVisible()) continue;
    if (t->operators) placed.push_back({frameRect(*t->view), t->mainDesk});
    else again.push_back(t);
  }
  for (Tracked* t : again) {
    placeFirst(*t, all, placed);
    placed.push_back({frameRect(*t->view), t->mainDesk});
  }
}

// --- Remembering -----------------------------------------------------------------

void WindowArranger::remember(Tracked& t) {
  const std::vector<layout::Screen> all = screens();
  const layout::Rect frame = frameRect(*t.view);
  const layout::Screen* screen = layout::screenOf(all, frame);
  if (!screen) return;
  layout::Place place = layout::placeOn(*screen, frame);
  if (t.sizable) place.size = toSize(t.view->size());
  if (rememberedPlace(settings_, t.name) == place) return;
  rememberPlace(settings_, t.name, place);
  placesChanged();
}

void WindowArranger::placesChanged() {
  unsaved_ = true;
  saveTimer_.start();
}

void WindowArranger::saveNow() {
  saveTimer_.stop();
  if (!unsaved_) return;
  unsaved_ = false;
  const std::string problem = settings_.save();
  if (!problem.empty()) qWarning("The window places were not saved: %s", problem.c_str());
}

}  // namespace velorix::ui
