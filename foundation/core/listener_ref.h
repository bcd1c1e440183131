#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace foundation {

/// The lifetime of subscriptions to the `EventDispatcher`: they end once it is disposed of, or gone.
class IListenerRef {
 public:
  IListenerRef() = default;
  IListenerRef(const IListenerRef&) = delete;
  IListenerRef& operator=(const IListenerRef&) = delete;
  virtual ~IListenerRef() = default;

  virtual bool IsDisposed() const = 0;
  /// `false` makes it live again.
  virtual void Dispose(bool disposing) = 0;
  void Dispose() { Dispose(true); }

  /// Expires with this object.
  std::weak_ptr<const IListenerRef> Watch() const { return _self; }

 protected:
  /// On each change from live to disposed.
  virtual void OnDispose() {}

 private:
  std::shared_ptr<const IListenerRef> _self{this, [](const IListenerRef*) {}};
};

class ListenerRef : public IListenerRef {
 public:
  using IListenerRef::Dispose;

  bool IsDisposed() const override { return _disposed; }
  void Dispose(bool disposing) override {
    if (disposing && !_disposed) OnDispose();
    _disposed = disposing;
  }

 private:
  bool _disposed = false;
};

/// A behaviour that listens with itself as the reference, and so stops hearing events when it is destroyed.
class ComponentListenerRef : public engine::Behaviour, public ListenerRef {
 public:
  engine::Action OnDisposeMethod;

  // One that never woke is destroyed without its hook.
  bool IsDisposed() const override { return ListenerRef::IsDisposed() || !alive(); }

 protected:
  void OnDestroyed() override { Dispose(); }
  void OnDispose() override {
    if (OnDisposeMethod) OnDisposeMethod();
  }
};

}  // namespace foundation
