#pragma once
// A first-in, first-out queue of commands acting on one owner object, advanced one command at a
// time from the owner's per-frame step.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "core/services/type_name.h"

template <class T>
class ICommandBase {
 public:
  explicit ICommandBase(T* _sceneObject) : sceneObject(_sceneObject) {}
  virtual ~ICommandBase() = default;
  ICommandBase(const ICommandBase&) = delete;
  ICommandBase& operator=(const ICommandBase&) = delete;

  virtual void Cancel() {}
  virtual void End() {}
  // True when the command has finished.
  virtual bool Run() { return true; }
  virtual void Start() {}

  // The full name of the command's class; the queue tells attacks and moves apart by it.
  virtual std::string ClassName() const { return DemangledTypeName(typeid(*this)); }

  bool started = false;
  T* sceneObject;
};

template <class T>
class ICommandMgr {
 public:
  using Command = ICommandBase<T>;

  explicit ICommandMgr(T* _baseObject) : baseObject(_baseObject) {}

  bool hasCommand() const { return !cmdList.empty(); }

  void Push(std::unique_ptr<Command> _cmd) {
    if (_cmd) cmdList.push_back(std::move(_cmd));
  }

  void PushFront(std::unique_ptr<Command> _cmd) {
    if (_cmd) cmdList.push_front(std::move(_cmd));
  }

  void Run() {
    if (cmdList.empty()) return;
    // Held for the whole step: the command may clear or reorder the queue from its own steps.
    std::shared_ptr<Command> cmd = cmdList.front();
    if (!cmd->started) {
      cmd->Start();
      cmd->started = true;
    }
    if (!cmd->Run()) return;
    cmd->End();
    if (cmdList.empty()) return;
    if (cmdList.front() == cmd) {
      cmdList.pop_front();
    } else if (auto it = std::find(cmdList.begin(), cmdList.end(), cmd); it != cmdList.end()) {
      cmdList.erase(it);
    }
  }

  void Clear(bool _walk) {
    if (cmdList.empty()) return;
    std::shared_ptr<Command> cur = cmdList.front();
    const std::string name = cur->ClassName();
    const bool isAttack = name.find("Attack") != std::string::npos;
    const bool isMove = name.find("Move") != std::string::npos;
    if (isAttack && !_walk) {
      // A started attack plays out; everything queued behind it goes.
      while (cmdList.size() > 1) cmdList.pop_back();
      if (cur->started) return;
    } else if (cur->started && (!_walk || !isMove)) {
      cur->Cancel();
    }
    cmdList.clear();
  }

  void ClearAttack() {
    // Cancelled attacks stay queued; each decides in its own Run whether it has finished.
    for (std::size_t i = 0; i < cmdList.size(); ++i) {
      std::shared_ptr<Command> cmd = cmdList[i];
      if (cmd->ClassName().find("Attack") != std::string::npos) cmd->Cancel();
    }
  }

  T* baseObject;

 private:
  std::deque<std::shared_ptr<Command>> cmdList;
};
