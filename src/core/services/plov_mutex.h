/*
 * Passes both directions through one helper, which calls the action on obj1 with the flag and then
 * on obj2 with its opposite: Lock() gives true, false and Unlock() false, true.
 */
#pragma once
// Ties two objects together: locking one unlocks the other, and the reverse.
#include <functional>
#include <stdexcept>
#include <utility>

template <class T>
class PlovMutex {
 public:
  using LockAction = std::function<void(T, bool)>;

  PlovMutex(T _obj1, T _obj2, LockAction _lockAction)
      : obj1(std::move(_obj1)), obj2(std::move(_obj2)), lockAction(std::move(_lockAction)) {}

  void Lock() { Apply(true); }
  void Unlock() { Apply(false); }

  T obj1;
  T obj2;
  LockAction lockAction;

 private:
  void Apply(bool locked) {
    // Checked first, so a missing action throws before either object has changed.
    if (!lockAction) throw std::logic_error("PlovMutex: no lock action");
    lockAction(obj1, locked);
    lockAction(obj2, !locked);
  }
};
