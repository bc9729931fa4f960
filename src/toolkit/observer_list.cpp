/*
 * Keeps the two-way links between observers and lists. add and remove change both sides, while the
 * end of either side takes its pointer out of the other. forget changes the list's side only, by
 * erasing the slot or, during a telling, by leaving a hole for compact.
 */
#include "toolkit/observer_list.h"

#include <algorithm>

namespace velorix::toolkit {

namespace {

template <typename T>
void eraseOne(std::vector<T*>& v, const T* p) {
  const auto it = std::find(v.begin(), v.end(), p);
  if (it != v.end()) v.erase(it);
}

}  // namespace

Observer::~Observer() {
  // Calls forget, not remove, because remove would erase from lists_ while this loop walks it.
  for (ObserverListBase* list : lists_) list->forget(this);
}

void ObserverListBase::compact() {
  std::erase(observers_, nullptr);
  holes_ = false;
}

ObserverListBase::~ObserverListBase() {
  // The rounds live on the stack of each() and outlive the list, so the nested ones must all learn
  // not to touch it.
  for (Round* r = round_; r; r = r->outer) r->listAlive = false;
  for (Observer* o : observers_)
    if (o) eraseOne(o->lists_, this);
}

std::size_t ObserverListBase::size() const {
  return static_cast<std::size_t>(std::count_if(observers_.begin(), observers_.end(), [](Observer* o) { return o; }));
}

bool ObserverListBase::contains(const Observer* o) const {
  return o && std::find(observers_.begin(), observers_.end(), o) != observers_.end();
}

void ObserverListBase::add(Observer* o) {
  if (!o || contains(o)) return;
  observers_.push_back(o);
  o->lists_.push_back(this);
}

void ObserverListBase::remove(Observer* o) {
  if (!contains(o)) return;
  eraseOne(o->lists_, this);
  forget(o);
}

void ObserverListBase::forget(Observer* o) {
  if (round_) {
    std::replace(observers_.begin(), observers_.end(), o, static_cast<Observer*>(nullptr));
    holes_ = true;
  } else {
    eraseOne(observers_, o);
  }
}

}  // namespace velorix::toolkit
