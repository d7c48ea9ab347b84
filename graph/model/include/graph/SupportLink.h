#pragma once

#include <cstddef>
#include <memory>

namespace graph {

class Support;

// A support's link to another support (a connection or an adhering). Linked
// supports name each other, so the link does not own the other support:
// owning links would keep every removed support of a linked group alive. It
// reads like the shared pointer it was made from while the other support
// lives, and like an empty one once nobody else holds it.
class SupportLink {
public:
    SupportLink() = default;
    SupportLink(std::nullptr_t) {}
    SupportLink(const std::shared_ptr<Support>& support) : m_support(support) {}

    std::shared_ptr<Support> lock() const { return m_support.lock(); }
    operator std::shared_ptr<Support>() const { return lock(); }
    explicit operator bool() const { return !m_support.expired(); }
    // The returned pointer keeps the support alive for the whole expression.
    std::shared_ptr<Support> operator->() const { return lock(); }
    Support* get() const { return lock().get(); }
    bool expired() const { return m_support.expired(); }

    friend bool operator==(const SupportLink& a, const SupportLink& b) { return a.get() == b.get(); }
    friend bool operator!=(const SupportLink& a, const SupportLink& b) { return !(a == b); }

private:
    std::weak_ptr<Support> m_support;
};

} // namespace graph
