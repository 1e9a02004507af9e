#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace quorbind {

// What a function returns when it refuses: the reason, wrapped so that a Result can tell it
// from a value even where both have the same type. `return Failure(BuyAliasRefusal::NoKey);`
template <class Reason> struct Failure {
    explicit Failure(Reason why) : reason(std::move(why)) {}
    Reason reason;
};
template <class Reason> Failure(Reason) -> Failure<Reason>;

namespace detail {
template <class T> inline constexpr bool IsFailure = false;
template <class Reason> inline constexpr bool IsFailure<Failure<Reason>> = true;

// What a Result<T, ...> takes as its value: anything T is made from, but another Result or a
// Failure.
template <class U, class T, class Self>
concept ValueOf =
    std::is_constructible_v<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, Self> &&
    !IsFailure<std::remove_cvref_t<U>>;
} // namespace detail

// A value, or the reason there is none: what every core function that can refuse returns.
// Built implicitly from a value or from a Failure; ok() tells which it holds. value() and
// reason() must only be asked for what it holds (they throw std::bad_variant_access
// otherwise). Result<void, Reason> holds no value: it is ok, or it has a reason.
//
//     Result<QStringList, CycleRefusal> lines = generateCycleAliases(inputs);
//     if (!lines.ok())
//         return wordRefusal(lines.reason());
//     append(lines.value());
template <class T, class Reason> class [[nodiscard]] Result {
  public:
    using ValueType = T;
    using ReasonType = Reason;

    // ValueOf keeps Result itself out, so copying and moving still take their own constructors.
    // NOLINTBEGIN(bugprone-forwarding-reference-overload)
    template <detail::ValueOf<T, Result> U = T>
    explicit(!std::is_convertible_v<U &&, T>) Result(U &&value)
        : m_state(std::in_place_index<0>, std::forward<U>(value)) {}
    // NOLINTEND(bugprone-forwarding-reference-overload)

    template <class R>
    Result(const Failure<R> &failure) : m_state(std::in_place_index<1>, failure.reason) {}
    template <class R>
    Result(Failure<R> &&failure) : m_state(std::in_place_index<1>, std::move(failure.reason)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<0>(m_state); }
    T &value() & { return std::get<0>(m_state); }
    T value() && { return std::get<0>(std::move(m_state)); }

    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    // The value, or `fallback` when there is a reason instead.
    template <class U> T valueOr(U &&fallback) const & {
        return ok() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

    const Reason &reason() const { return std::get<1>(m_state); }

    friend bool operator==(const Result &, const Result &) = default;

  private:
    std::variant<T, Reason> m_state;
};

template <class Reason> class [[nodiscard]] Result<void, Reason> {
  public:
    using ValueType = void;
    using ReasonType = Reason;

    // Done: nothing to say.
    Result() = default;

    template <class R> Result(const Failure<R> &failure) : m_reason(failure.reason) {}
    template <class R> Result(Failure<R> &&failure) : m_reason(std::move(failure.reason)) {}

    bool ok() const { return !m_reason.has_value(); }
    explicit operator bool() const { return ok(); }

    const Reason &reason() const { return m_reason.value(); }

    friend bool operator==(const Result &, const Result &) = default;

  private:
    std::optional<Reason> m_reason;
};

} // namespace quorbind
