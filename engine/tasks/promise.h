#pragma once

#include <any>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Why a promise was rejected: an exception that keeps its type.
class Error {
 public:
  Error() = default;
  /// A plain error with that message.
  explicit Error(const std::string& message) : Error(std::runtime_error(message)) {}
  template <std::derived_from<std::exception> E>
  Error(E exception) : _exception(std::make_exception_ptr(std::move(exception))) {}

  /// The exception being handled.
  static Error Current();

  std::string message() const;
  [[noreturn]] void Throw() const { std::rethrow_exception(_exception); }

  /// Null when the error is of another type. Valid for as long as this error is.
  template <class E>
  const E* As() const {
    return dynamic_cast<const E*>(exception());
  }

 private:
  const std::exception* exception() const;

  std::exception_ptr _exception;
};

template <class T = void>
class Promise;

namespace detail {

/// What the copies of one promise share. Untyped, so that little is compiled for each use.
struct PromiseState {
  enum class Status { Pending, Resolved, Rejected };
  using Pointer = std::shared_ptr<PromiseState>;
  using Handler = std::function<void(const PromiseState& settled)>;
  /// Settles `next`, now or later.
  using Step = std::function<void(const PromiseState& settled, const Pointer& next)>;

  static Pointer Make();
  static void Settle(Pointer state, Status status, std::any value, Error error);
  static void WhenSettled(Pointer state, Handler handler);
  static void Follow(const Pointer& source, const Pointer& follower);
  /// An empty step passes the outcome on, and a throwing one rejects.
  static Pointer Chain(const Pointer& source, Step onResolved, Step onRejected);
  static Pointer Finally(const Pointer& source, std::function<void()> action);
  static void ReportRejection(const Pointer& source);

  Status status = Status::Pending;
  std::any value;
  Error error;
  std::vector<Handler> handlers;
};

template <class R>
struct Flattened {
  using Value = R;
  static constexpr bool kIsPromise = false;
};
template <class T>
struct Flattened<Promise<T>> {
  using Value = T;
  static constexpr bool kIsPromise = true;
};

/// Calls `handler` with the resolved value, if there is one and it wants it.
template <class T, class F>
auto CallWithValue(F& handler, const PromiseState& settled) {
  if constexpr (std::is_void_v<T>) {
    return handler();
  } else if constexpr (std::invocable<F&, const T&>) {
    return handler(*std::any_cast<T>(&settled.value));
  } else {
    return handler();
  }
}

}  // namespace detail

/// A result that comes later. Copies share it. It settles once: later attempts are ignored. Handlers run at
/// once and in order, also when attached after it has settled, and are then released. A handler may return
/// nothing, a value or a promise, and one that throws rejects the promise returned. Main thread only.
template <class T>
class Promise {
  using State = detail::PromiseState;
  using Status = State::Status;

 public:
  /// Pending.
  Promise() : _state(State::Make()) {}

  template <class... Value>
  static Promise Resolved(Value&&... value) {
    Promise promise;
    promise.Resolve(std::forward<Value>(value)...);
    return promise;
  }
  static Promise Rejected(Error error) {
    Promise promise;
    promise.Reject(std::move(error));
    return promise;
  }

  void Resolve() const
    requires std::is_void_v<T>
  {
    State::Settle(_state, Status::Resolved, {}, {});
  }
  template <class U = T>
    requires(!std::is_void_v<U>)
  void Resolve(std::type_identity_t<U> value) const {
    State::Settle(_state, Status::Resolved, std::any(std::move(value)), {});
  }
  void Reject(Error error) const { State::Settle(_state, Status::Rejected, {}, std::move(error)); }
  /// Settles as `source` does.
  void Follow(const Promise& source) const { State::Follow(source._state, _state); }

  bool pending() const { return _state->status == Status::Pending; }
  bool resolved() const { return _state->status == Status::Resolved; }
  bool rejected() const { return _state->status == Status::Rejected; }
  /// Throws unless resolved.
  template <class U = T>
  const U& value() const {
    if (rejected()) error().Throw();
    return std::any_cast<const U&>(_state->value);
  }
  const Error& error() const { return _state->error; }

  /// `onResolved` takes the value or nothing.
  template <class F>
  auto Then(F onResolved) const {
    return Next<ValueResult<F>>(OnValue(std::move(onResolved)), {});
  }
  /// Both handlers give the same type. `onRejected` does not see what `onResolved` throws.
  template <class F, class G>
  auto Then(F onResolved, G onRejected) const {
    static_assert(std::same_as<ValueOf<ValueResult<F>>, ValueOf<ErrorResult<G>>>);
    return Next<ValueResult<F>>(OnValue(std::move(onResolved)), OnError(std::move(onRejected)));
  }
  /// Recovers with a `T`; a handler that gives nothing makes the result a promise without a value.
  template <class G>
  auto Catch(G onRejected) const {
    static_assert(std::same_as<ValueOf<ErrorResult<G>>, T> || std::is_void_v<ValueOf<ErrorResult<G>>>);
    return Next<ErrorResult<G>>({}, OnError(std::move(onRejected)));
  }
  /// Runs `action` either way, and passes the outcome on.
  Promise Finally(std::function<void()> action) const {
    return Promise(State::Finally(_state, std::move(action)));
  }
  /// Ends a chain: a rejection that gets here is logged as an error.
  void Done() const { State::ReportRejection(_state); }

  /// Whether the two are copies of one promise.
  bool operator==(const Promise&) const = default;

 private:
  template <class>
  friend class Promise;

  template <class R>
  using ValueOf = typename detail::Flattened<R>::Value;
  template <class F>
  using ValueResult = decltype(detail::CallWithValue<T>(std::declval<F&>(), std::declval<const State&>()));
  template <class G>
  using ErrorResult = std::decay_t<std::invoke_result_t<G&, const Error&>>;

  explicit Promise(State::Pointer state) : _state(std::move(state)) {}

  template <class R>
  Promise<ValueOf<R>> Next(State::Step onResolved, State::Step onRejected) const {
    return Promise<ValueOf<R>>(State::Chain(_state, std::move(onResolved), std::move(onRejected)));
  }

  template <class Call>
  static void SettleWithResult(const State::Pointer& next, Call call) {
    using R = std::decay_t<decltype(call())>;
    if constexpr (std::is_void_v<R>) {
      call();
      State::Settle(next, Status::Resolved, {}, {});
    } else if constexpr (detail::Flattened<R>::kIsPromise) {
      State::Follow(call()._state, next);
    } else {
      State::Settle(next, Status::Resolved, std::any(call()), {});
    }
  }

  template <class F>
  static State::Step OnValue(F handler) {
    return [handler = std::move(handler)](const State& settled, const State::Pointer& next) mutable {
      SettleWithResult(next, [&] { return detail::CallWithValue<T>(handler, settled); });
    };
  }
  template <class G>
  static State::Step OnError(G handler) {
    return [handler = std::move(handler)](const State& settled, const State::Pointer& next) mutable {
      SettleWithResult(next, [&] { return handler(settled.error); });
    };
  }

  State::Pointer _state;
};

/// Resolves once all have, or rejects with the first error.
Promise<> All(const std::vector<Promise<>>& promises);

/// The same, with the values in the order of `promises`.
template <class T>
Promise<std::vector<T>> All(const std::vector<Promise<T>>& promises) {
  auto values = std::make_shared<std::vector<T>>(promises.size());
  std::vector<Promise<>> stored;
  for (std::size_t i = 0; i < promises.size(); ++i) {
    stored.push_back(promises[i].Then([values, i](const T& value) { (*values)[i] = value; }));
  }
  return All(stored).Then([values] { return *values; });
}

}  // namespace engine
