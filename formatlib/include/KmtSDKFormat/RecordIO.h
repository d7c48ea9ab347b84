#pragma once
// Field-wise serialisation of the fixed-size header records. Each record lists
// its fields once, in file order, through visit(); the visitors below derive
// its size, little-endian encoding, decoding and show() output from that list,
// so the byte layout never depends on the compiler's struct packing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

namespace VANTORIX {
namespace detail {

struct SizeVisitor {
  std::size_t n = 0;
  template <class T>
  constexpr void operator()(const char*, T& field) {
    if constexpr (std::is_arithmetic_v<T>) {
      n += sizeof(T);
    } else if constexpr (std::is_array_v<T>) {
      n += sizeof(field);
    } else {
      field.visit(*this);
    }
  }
};

template <class R>
constexpr std::size_t recordSize() {
  R r{};
  SizeVisitor v;
  r.visit(v);
  return v.n;
}

template <class T>
inline void putLe(unsigned char* p, T value) {
  static_assert(std::is_arithmetic_v<T>);
  using U = std::conditional_t<sizeof(T) == 1, uint8_t,
            std::conditional_t<sizeof(T) == 2, uint16_t,
            std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
  U u;
  std::memcpy(&u, &value, sizeof(T));
  for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

template <class T>
inline T getLe(const unsigned char* p) {
  static_assert(std::is_arithmetic_v<T>);
  using U = std::conditional_t<sizeof(T) == 1, uint8_t,
            std::conditional_t<sizeof(T) == 2, uint16_t,
            std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
  U u = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) u = static_cast<U>(u | (static_cast<U>(p[i]) << (8 * i)));
  T value;
  std::memcpy(&value, &u, sizeof(T));
  return value;
}

struct EncodeVisitor {
  unsigned char* p;
  template <class T>
  void operator()(const char*, T& field) {
    if constexpr (std::is_arithmetic_v<T>) {
      putLe(p, field);
      p += sizeof(T);
    } else if constexpr (std::is_array_v<T>) {
      for (auto& e : field) (*this)("", e);
    } else {
      field.visit(*this);
    }
  }
};

struct DecodeVisitor {
  const unsigned char* p;
  template <class T>
  void operator()(const char*, T& field) {
    if constexpr (std::is_arithmetic_v<T>) {
      field = getLe<T>(p);
      p += sizeof(T);
    } else if constexpr (std::is_array_v<T>) {
      for (auto& e : field) (*this)("", e);
    } else {
      field.visit(*this);
    }
  }
};

struct ShowVisitor {
  std::ostream& os;
  template <class T>
  static void value(std::ostream& os, const T& v) {
    if constexpr (sizeof(T) == 1 && std::is_integral_v<T>) {
      os << static_cast<int>(v);
    } else {
      os << v;
    }
  }
  template <class T>
  void operator()(const char* name, T& field) {
    if constexpr (std::is_arithmetic_v<T>) {
      os << name << " : ";
      value(os, field);
      os << '\n';
    } else if constexpr (std::is_array_v<T>) {
      os << name << " :";
      for (auto& e : field) {
        os << ' ';
        value(os, e);
      }
      os << '\n';
    } else {
      field.visit(*this);
    }
  }
};

}  // namespace detail

// Base of the fixed-size records: D lists its fields in visit() and names
// itself in kName; N is its size in bytes in the file.
template <class D, std::size_t N>
struct RecordBase {
  static constexpr std::size_t kSize = N;

  void reset() { static_cast<D&>(*this) = D{}; }

  // Writes exactly kSize bytes at p.
  void encodeTo(unsigned char* p) const {
    detail::EncodeVisitor v{p};
    const_cast<D&>(static_cast<const D&>(*this)).visit(v);
  }
  // Reads exactly kSize bytes at p; the caller has checked that they exist.
  void decodeFrom(const unsigned char* p) {
    detail::DecodeVisitor v{p};
    static_cast<D&>(*this).visit(v);
  }
  // Prints a banner with the record's name and one "name : value" line per
  // field, numbers in the C locale whatever the process locale is.
  void show() const { std::cout << showText(); }
  std::string showText() const {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << "********** " << D::kName << " **********\n";
    detail::ShowVisitor v{os};
    const_cast<D&>(static_cast<const D&>(*this)).visit(v);
    return os.str();
  }
};

}  // namespace VANTORIX
