#include "ReplyState.h"

namespace com {

namespace {

// At most this many replies given up on are waited for; older ones are
// taken as lost.
constexpr size_t kMaxLateReplies = 8;

bool starts_with(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void ReplyState::reset()
{
    // The refused-line note stays: every refusal sets it before it is read.
    m_open = false;
    m_pendingEcho.clear();
    m_lateReplies.clear();
}

void ReplyState::echo_read(const char* word, bool refused)
{
    m_open = true;
    m_pendingEcho.clear();
    // Unless the refused line was an over-long echo, the echo may still come
    // with the rest.
    if (refused && !m_refusedEcho)
        m_pendingEcho = std::string("CMD ") + word + " ";
}

void ReplyState::reply_line(const std::string& text)
{
    if (text == "ok") {
        m_open = false;
        m_pendingEcho.clear();
    } else if (!m_pendingEcho.empty() && starts_with(text, m_pendingEcho)) {
        m_pendingEcho.clear();
    }
}

void ReplyState::echo_given_up(const char* word)
{
    // A busy printer may still answer the command that was sent.
    if (m_lateReplies.size() >= kMaxLateReplies)
        m_lateReplies.erase(m_lateReplies.begin());
    m_lateReplies.emplace_back(word);
}

bool ReplyState::skip_earlier_line(const std::string& text)
{
    // Its data lines, its "ok", and its echo when that was still to come.
    const bool itsEcho = !m_pendingEcho.empty() && starts_with(text, m_pendingEcho);
    if (text == "ok" || itsEcho || !starts_with(text, "CMD ")) {
        reply_line(text);
        return true;
    }
    return false;
}

bool ReplyState::skip_late_reply(const std::string& text, const char* word)
{
    if (m_lateReplies.empty() || !starts_with(text, "CMD "))
        return false;
    const size_t end = text.find(' ', 4);
    const std::string itsWord = text.substr(4, end == std::string::npos ? std::string::npos : end - 4);
    // An echo of this command's own word is taken as its own: the printer
    // answers in order, and a reply that never comes must not make every
    // later command of that word wait for one more.
    if (itsWord == word)
        return false;
    for (auto it = m_lateReplies.begin(); it != m_lateReplies.end(); ++it) {
        if (*it == itsWord) {
            m_lateReplies.erase(it);
            // Skipped up to its "ok" like any earlier reply.
            m_open = true;
            m_pendingEcho.clear();
            return true;
        }
    }
    return false;
}

}  // namespace com
