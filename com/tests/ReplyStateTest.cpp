// What a command skips of the replies before its own, after sequences of
// commands that gave up, over the in-memory transport: replies given up on
// that come in another order than sent, more of them than are waited for,
// and one of the reading command's own word.
#include "MemoryCom.h"

#include <gtest/gtest.h>

using namespace com;

namespace {

using Command = com_errno (Com::*)(int);

struct Step {
    Command op;
    // Received before the command runs, as one chunk; nothing means it
    // gives up waiting for its echo.
    std::vector<std::string> received;
    com_errno rc;
};

std::vector<std::string> reply_of(const char* word)
{
    return {std::string("CMD ") + word + " Received.", "ok"};
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> replies)
{
    std::vector<std::string> lines;
    for (const auto& r : replies)
        lines.insert(lines.end(), r.begin(), r.end());
    return lines;
}

// Nine commands of distinct words that give up, the first one given up on
// first: only the last eight are waited for.
std::vector<Step> nine_given_up()
{
    std::vector<Step> steps;
    for (Command op : {&Com::continue_print, &Com::abort_print, &Com::stop_jog, &Com::start_fan, &Com::stop_fan,
                       &Com::enable_stepper_motor, &Com::disable_stepper_motor, &Com::open_servo,
                       &Com::close_servo})
        steps.push_back({op, {}, COM_TIMEOUT});
    return steps;
}

std::vector<Step> then(std::vector<Step> steps, const Step& last)
{
    steps.push_back(last);
    return steps;
}

TEST(ReplyStateTest, RepliesGivenUpOnAreSkippedWhateverTheirOrder)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"two late replies, the second first",
         {{&Com::continue_print, {}, COM_TIMEOUT},
          {&Com::abort_print, {}, COM_TIMEOUT},
          {&Com::pause_print, joined({reply_of("M26"), reply_of("M24"), reply_of("M25")}), COM_SUCCESS}}},
        {"ninth given up on: the first is no longer waited for, so its echo is read as the next one's",
         then(nine_given_up(), {&Com::pause_print, joined({reply_of("M24"), reply_of("M25")}), COM_EXECUTE_FAILURE})},
        {"ninth given up on: the second is still skipped",
         then(nine_given_up(), {&Com::pause_print, joined({reply_of("M26"), reply_of("M25")}), COM_SUCCESS})},
        {"late reply of the reading command's own word is its own, and leaves no wait behind",
         {{&Com::pause_print, {}, COM_TIMEOUT},
          {&Com::pause_print, reply_of("M25"), COM_SUCCESS},
          {&Com::continue_print, reply_of("M24"), COM_SUCCESS},
          {&Com::pause_print, reply_of("M25"), COM_SUCCESS}}},
        {"broken reply with its echo to come, then a late one",
         {{&Com::continue_print, {}, COM_TIMEOUT},
          {&Com::pause_print, {std::string(600, 'L')}, COM_OVERFLOW},
          {&Com::pause_print, joined({reply_of("M25"), reply_of("M24"), reply_of("M25")}), COM_SUCCESS}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCom com;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            if (!step.received.empty())
                com.reply(step.received);
            EXPECT_EQ((com.*step.op)(3000), step.rc) << "step " << i;
        }
        EXPECT_EQ(com.pending_chunks(), 0);
        EXPECT_TRUE(com.line_buffer_is_empty());
        // The next command reads its own reply.
        com.reply(reply_of("M25"));
        EXPECT_EQ(com.pause_print(3000), COM_SUCCESS);
    }
}

}  // namespace
