#pragma once
#include <stdexcept>
#include <string>

// The failures the kit's query members raise. They are thrown, never logged here: callers that
// can recover catch them.

// An argument was invalid; ParamName names it.
class ArgumentException : public std::invalid_argument {
 public:
  explicit ArgumentException(const std::string& message, std::string paramName = {})
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

// A required argument (container, function) was absent.
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(const std::string& paramName)
      : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')", paramName) {}
};

// An index outside a list, as the list's indexer reports it.
class ArgumentOutOfRangeException : public std::out_of_range {
 public:
  explicit ArgumentOutOfRangeException(const std::string& paramName)
      : std::out_of_range("Index was out of range. (Parameter '" + paramName + "')"), paramName_(paramName) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

// An index outside a fixed-size array.
class IndexOutOfRangeException : public std::out_of_range {
 public:
  IndexOutOfRangeException() : std::out_of_range("Index was outside the bounds of the array.") {}
};

// The operation is not valid in the object's present state (for example an empty sequence).
class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A value was not of the type the operation needs.
class InvalidCastException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A format or composite-format text could not be read.
class FormatException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Factories of the two failures of the query members; the caller throws the result.
struct Error {
  static ArgumentNullException ArgumentNull(const std::string& paramName) { return ArgumentNullException(paramName); }
  static InvalidOperationException NoElements() { return InvalidOperationException("NoElements"); }
};
