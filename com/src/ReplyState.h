#pragma once

#include <string>
#include <vector>

namespace com {

// What the next command skips of earlier printer replies before its own
// echo. A reply runs from its echo ("CMD <word> ...") to its "ok"; a failed
// command may leave its reply open, or give up before its echo came. Every
// change of that knowledge is one event here:
//
//   event                                 -> the next command skips
//   reset: connection opened or closed    -> nothing
//   echo_read: a command read its echo    -> the rest of that reply, to its "ok"
//   echo_read, refused: the line in the   -> the same, and its echo too when the
//     echo's place was refused               refused line did not begin "CMD "
//   reply_line "ok"                       -> nothing more of that reply
//   reply_line: its pending echo          -> the rest, no longer its echo
//   echo_given_up: no echo within the     -> also that reply whole once its echo
//     time-out                               comes before another command's own
//                                            (the last 8 such commands only)
//   skip_late_reply: such an echo came    -> the rest of that reply, to its "ok"
//
// A line the earlier reply's skip meets that is a "CMD " line but neither its
// pending echo nor a late reply's is the reading command's own echo.
class ReplyState {
public:
    // A connection opened or closed: nothing received before belongs to it.
    void reset();
    // The line buffer refused a line; beganAsEcho when it began "CMD ".
    void line_refused(bool beganAsEcho) { m_refusedEcho = beganAsEcho; }
    // A command read its echo, or refused the line in its place, so its reply
    // is open.
    void echo_read(const char* word, bool refused);
    // A line inside the open reply was read.
    void reply_line(const std::string& text);
    // The command of word gave up waiting for its echo.
    void echo_given_up(const char* word);

    // A reply of an earlier command is still open: the next lines are its.
    bool open() const { return m_open; }
    // A line read while an earlier reply is open: true when it is that
    // reply's, so it is skipped.
    bool skip_earlier_line(const std::string& text);
    // True when text is the echo of a reply given up on by another command
    // than word; that reply is then open, to be skipped to its "ok".
    bool skip_late_reply(const std::string& text, const char* word);

private:
    bool m_open = false;
    // "CMD <word> " of the open reply while its echo is still to come.
    std::string m_pendingEcho;
    // Command words whose echo had not come when they gave up, oldest first.
    std::vector<std::string> m_lateReplies;
    // The last refused line began as an echo.
    bool m_refusedEcho = false;
};

}  // namespace com
